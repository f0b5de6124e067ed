// The lock between what deletes from the stores and what writes into them, so that a
// restore never runs into a deletion: every clean and deletion holds it shared while it
// deletes, a restore holds it alone while it writes, in this process and between processes
// (an advisory lock on "stores.lock" in the data folder, platform::FileLock). Within one
// process a restore never waits for a deletion of its own, which could not end while it
// waits: it is refused.
#pragma once

#include <memory>

#include "platform/FileLock.h"

// What the lock is taken for.
enum class TStoresLockUse {
    Deleting,  // a clean or a deletion: shared with the others
    Writing,   // a restore: alone
};

class TStoresLock {
public:
    // Waits until the lock is held for use. When the lock file cannot be made or locked
    // (a data folder that cannot be written), it goes on without it. For Writing: throws
    // TDataFileError, holding nothing, while a deletion of this process holds the lock.
    explicit TStoresLock(TStoresLockUse use);
    ~TStoresLock();
    TStoresLock(const TStoresLock&) = delete;
    TStoresLock& operator=(const TStoresLock&) = delete;

    // The lock file's path.
    static std::string Path();

private:
    TStoresLockUse FUse;
    std::unique_ptr<platform::FileLock> FLock;
};
