#include "jobs/TSchedulerPlatform.h"

#include "platform/LogonEntry.h"

TSchedulerPlatform::~TSchedulerPlatform() = default;

bool TSchedulerPlatform::ElevationNeeded() const {
    return false;
}

bool TSchedulerPlatform::StartElevatedCopy() {
    return false;
}

bool TSchedulerPlatform::AddRunValue() {
    return platform::LogonEntry().Add();
}

bool TSchedulerPlatform::RemoveRunValue() {
    return platform::LogonEntry().Remove();
}
