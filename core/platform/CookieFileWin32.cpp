/*
 * Reads a whole cookie file on Windows into bytes and reports the outcome as a CookieReadStatus,
 * with reason set on Failed. The path is opened as a reparse point rather than followed, so a link
 * is reported as Link instead of being read. Handles that are not on disk, folders, and files
 * larger than limit are rejected before reading. Every exit after the open goes through done,
 * which closes the handle.
 */
#include <algorithm>
#include <cstdint>
#include <system_error>
#include <vector>

#include "platform/CookieFile.h"
#include "platform/Win32Text.h"

namespace platform {

CookieReadStatus ReadCookieFile(const std::string& path, std::string& bytes, std::string& reason,
                                size_t limit) {
    bytes.clear();
    // The reparse point itself is opened, never what it names.
    HANDLE file = CreateFileW(
        win32::LongPath(path).c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A missing file or folder on the way gives Missing and leaves reason as it was.
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return CookieReadStatus::Missing;
        // When the open fails for any other reason, the path's attributes are used to report a
        // link as Link and a folder refused with access denied as "not a regular file", rather
        // than giving the raw system text.
        const DWORD attributes = GetFileAttributesW(win32::LongPath(path).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return CookieReadStatus::Link;
        reason = error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
                         (attributes & FILE_ATTRIBUTE_DIRECTORY)
                     ? "not a regular file"
                     : std::system_category().message(static_cast<int>(error));
        return CookieReadStatus::Failed;
    }
    // On any outcome other than Ok, bytes is emptied. reason is always overwritten, so it is empty
    // for Ok, Link and TooLarge.
    const auto done = [&](CookieReadStatus status, std::string text = {}) {
        CloseHandle(file);
        if (status != CookieReadStatus::Ok) bytes.clear();
        reason = std::move(text);
        return status;
    };
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return done(CookieReadStatus::Failed, "not a regular file");
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return done(CookieReadStatus::Link);
    // The size is built from its two 32-bit halves: high 1 and low 5 give 4294967301.
    const uint64_t size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > limit) return done(CookieReadStatus::TooLarge);
    bytes.reserve(static_cast<size_t>(size));
    std::vector<char> buffer(65536);
    // One byte past the limit shows a file that grew after the check.
    while (bytes.size() <= limit) {
        // Each read asks for at most limit+1 minus the bytes already held. For example, with limit
        // 100 and 100 bytes held, want is 1. If that extra byte arrives, the loop stops and the
        // result is TooLarge.
        const DWORD want = static_cast<DWORD>(std::min(buffer.size(), limit + 1 - bytes.size()));
        DWORD got = 0;
        if (!ReadFile(file, buffer.data(), want, &got, nullptr))
            return done(CookieReadStatus::Failed,
                        std::system_category().message(static_cast<int>(GetLastError())));
        if (got == 0) break;
        bytes.append(buffer.data(), got);
    }
    return done(bytes.size() > limit ? CookieReadStatus::TooLarge : CookieReadStatus::Ok);
}

}  // namespace platform
