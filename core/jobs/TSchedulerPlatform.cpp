/*
 * The system's scheduler: each virtual method hands on to platform::LogonEntry, which is built
 * anew for each call.
 */
#include "jobs/TSchedulerPlatform.h"

#include "platform/LogonEntry.h"

TSchedulerPlatform::~TSchedulerPlatform() = default;

bool TSchedulerPlatform::ElevationNeeded() const {
    return platform::LogonEntry::ChangeNeedsElevation();
}

bool TSchedulerPlatform::StartElevatedCopy() {
    return platform::LogonEntry::StartElevatedCopy();
}

bool TSchedulerPlatform::AddRunValue() {
    // Only adding depends on FProgram: the command-line form writes its entry through
    // ForCommandLine, while removal and lookup use a default LogonEntry either way.
    return (FProgram == TLogonProgram::CommandLine ? platform::LogonEntry::ForCommandLine()
                                                   : platform::LogonEntry())
        .Add();
}

bool TSchedulerPlatform::RemoveRunValue() {
    return platform::LogonEntry().Remove();
}

bool TSchedulerPlatform::RunValueExists() const {
    return platform::LogonEntry().Exists();
}
