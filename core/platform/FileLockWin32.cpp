// Win32 implementation of the data files' advisory lock.
#include "platform/DataFileError.h"
#include "platform/FileLock.h"
#include "platform/SystemErrorText.h"
#include "platform/Win32Text.h"

namespace platform {

// Sharing read, write and delete lets other processes open the same lock file, and lets it be
// removed, while this handle holds it; OPEN_ALWAYS creates the file when it is missing.
FileLock::FileLock(const std::string& lockFile, bool shared) {
    HANDLE file = CreateFileW(win32::LongPath(lockFile).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw TDataFileError(lockFile, SystemErrorText(GetLastError()));
    OVERLAPPED whole{};
    // The range from offset 0 with length MAXDWORD:MAXDWORD covers any size the file may have.
    // Without LOCKFILE_FAIL_IMMEDIATELY the call waits until the lock is granted.
    if (!LockFileEx(file, shared ? 0 : LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        throw TDataFileError(lockFile, SystemErrorText(error));
    }
    FHandle = file;
}

FileLock::~FileLock() {
    OVERLAPPED whole{};
    UnlockFileEx(FHandle, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(FHandle);
}

}  // namespace platform
