// An advisory lock that processes of the program take around a read-modify-write of a
// data file, so that two of them never lose each other's change: an exclusive lock on a
// lock file beside the data file (flock on POSIX, LockFileEx on Windows), held for the
// lifetime of the object and released by the system if the process dies. A shared lock
// lets others share it and keeps the exclusive one out.
#pragma once

#include <string>

namespace platform {

class FileLock {
public:
    // Creates the lock file when missing and waits until this process holds the lock
    // (shared: with other holders of the shared lock). Throws TDataFileError (the lock
    // file's path and the system's reason) when it cannot.
    explicit FileLock(const std::string& lockFile, bool shared = false);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    void* FHandle;  // the open lock file (a descriptor on POSIX, a HANDLE on Windows)
};

}  // namespace platform
