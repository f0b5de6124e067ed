#include "backup/TStoresLock.h"

#include <atomic>

#include "platform/DataFileError.h"
#include "platform/DataFiles.h"
#include "platform/PathText.h"
#include "settings/DataFolder.h"

namespace {

// The deletions of this process that hold the lock.
std::atomic<int> DeletionsHere{0};

}  // namespace

TStoresLock::TStoresLock(TStoresLockUse use) : FUse(use) {
    const bool deleting = use == TStoresLockUse::Deleting;
    if (!deleting && DeletionsHere > 0)
        throw TDataFileError(Path(), "a deletion of cookies is running; nothing is restored");
    try {
        platform::ForceDirectories(ProgramDataFolder());
        FLock = std::make_unique<platform::FileLock>(Path(), deleting);
    } catch (const TDataFileError&) {
        // Without the lock file the lock is only this process's own.
    }
    if (deleting) ++DeletionsHere;
}

TStoresLock::~TStoresLock() {
    if (FUse == TStoresLockUse::Deleting) --DeletionsHere;
}

std::string TStoresLock::Path() {
    return ProgramDataFolder() + platform::PathSeparator + "stores.lock";
}
