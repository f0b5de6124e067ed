// Win32 implementation of the data files' advisory lock.
#include "platform/DataFileError.h"
#include "platform/FileLock.h"
#include "platform/Win32Text.h"

namespace platform {

namespace {

std::string ErrorText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string result =
        length ? win32::Utf8FromWide(text, length) : "error " + std::to_string(error);
    LocalFree(text);
    while (!result.empty() && (result.back() == '\n' || result.back() == '\r')) result.pop_back();
    return result;
}

}  // namespace

FileLock::FileLock(const std::string& lockFile) {
    HANDLE file = CreateFileW(win32::LongPath(lockFile).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw TDataFileError(lockFile, ErrorText(GetLastError()));
    OVERLAPPED whole{};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        throw TDataFileError(lockFile, ErrorText(error));
    }
    FHandle = file;
}

FileLock::~FileLock() {
    OVERLAPPED whole{};
    UnlockFileEx(FHandle, 0, MAXDWORD, MAXDWORD, &whole);
    CloseHandle(FHandle);
}

}  // namespace platform
