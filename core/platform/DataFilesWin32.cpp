// The data files on Windows.
#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/DataFileError.h"
#include "platform/DataFiles.h"
#include "platform/PathText.h"
#include "platform/SaveTemporary.h"
#include "platform/SystemErrorText.h"
#include "platform/Win32Text.h"

namespace platform {

using win32::IsLink;
using win32::LongPath;
using win32::WithoutTrailingSeparators;

namespace {

std::string ErrorText(DWORD error) {
    return SystemErrorText(error);
}

std::string TooLargeText() {
    return "larger than " + std::to_string(DataFileSizeLimit >> 20) + " MiB";
}

// The file a link at path finally names (in the \\?\ form); path itself when it is no
// link. A link whose target cannot be opened (dangling) is given as itself and replaced.
std::wstring FinalTarget(const std::string& path) {
    std::wstring wide = LongPath(path);
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
        !IsLink(wide))
        return wide;
    HANDLE file =
        CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return wide;
    std::wstring target(MAX_PATH, L'\0');
    const DWORD flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    DWORD length =
        GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()), flags);
    if (length >= target.size()) {  // too small: length is the size it needs
        target.resize(length);
        length = GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()),
                                           flags);
    }
    CloseHandle(file);
    if (length == 0 || length >= target.size()) return wide;
    target.resize(length);
    return target;
}

}  // namespace

bool ForceDirectories(const std::string& path) {
    if (path.empty()) return false;
    DWORD attributes = GetFileAttributesW(LongPath(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    std::string trimmed = WithoutTrailingSeparators(path);
    std::string parent = WithoutTrailingSeparators(std::string(FolderPart(trimmed)));
    // Stop at a drive ("C:") or the start of a share or device path ("\\server").
    if (!parent.empty() && parent.back() != ':' && parent.size() < trimmed.size() &&
        parent.find_first_not_of('\\') != std::string::npos)
        ForceDirectories(parent);
    if (CreateDirectoryW(LongPath(trimmed).c_str(), nullptr)) return true;
    attributes = GetFileAttributesW(LongPath(trimmed).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

ReadStatus ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason,
                         size_t limit) {
    bytes.clear();
    HANDLE file =
        CreateFileW(LongPath(path).c_str(), GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return ReadStatus::Missing;
        // A folder cannot be opened as a file (ERROR_ACCESS_DENIED): told as on POSIX.
        const DWORD attributes = GetFileAttributesW(LongPath(path).c_str());
        reason = error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
                         (attributes & FILE_ATTRIBUTE_DIRECTORY)
                     ? "not a regular file"
                     : ErrorText(error);
        return ReadStatus::Failed;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        reason = "not a regular file";
        CloseHandle(file);
        return ReadStatus::Failed;
    }
    const uint64_t size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > DataFileSizeLimit) {
        reason = TooLargeText();
        CloseHandle(file);
        return ReadStatus::Failed;
    }
    // One byte past the limit shows a file that grew after the check.
    const size_t total = std::min(limit, DataFileSizeLimit + 1);
    bytes.reserve(std::min(total, static_cast<size_t>(size)));
    std::vector<char> buffer(65536);
    while (bytes.size() < total) {
        DWORD want = static_cast<DWORD>(std::min(buffer.size(), total - bytes.size()));
        DWORD got = 0;
        if (!ReadFile(file, buffer.data(), want, &got, nullptr)) {
            reason = ErrorText(GetLastError());
            CloseHandle(file);
            bytes.clear();
            return ReadStatus::Failed;
        }
        if (got == 0) break;
        bytes.append(buffer.data(), got);
    }
    CloseHandle(file);
    if (bytes.size() > DataFileSizeLimit) {
        reason = TooLargeText();
        bytes.clear();
        return ReadStatus::Failed;
    }
    return ReadStatus::Ok;
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    // A link stays; the file it names is replaced. The temporary file sits next to that
    // file (same folder, same volume), so that the replacement is a rename, never a copy.
    const std::wstring target = FinalTarget(path);
    const size_t cut = target.find_last_of(L"\\/");
    const std::wstring folder = target.substr(0, cut + 1);
    const std::string name = win32::Utf8FromWide(target.substr(cut + 1));
    static std::atomic<uint64_t> counter{0};
    uint64_t state = (GetTickCount64() << 20) ^
                     (static_cast<uint64_t>(GetCurrentProcessId()) << 40) ^
                     counter.fetch_add(0x9E3779B97F4A7C15u);
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
        // A SplitMix64 step for the random part of the name.
        uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        temporary = folder + win32::WideFromUtf8(SaveTemporaryName(name, z));
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    if (file == INVALID_HANDLE_VALUE) throw TDataFileError(path, ErrorText(GetLastError()));
    auto fail = [&](DWORD error) {
        CloseHandle(file);
        DeleteFileW(temporary.c_str());
        throw TDataFileError(path, ErrorText(error));
    };
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD put = 0;
        if (!WriteFile(file, bytes.data() + done, want, &put, nullptr)) fail(GetLastError());
        done += put;
    }
    if (!FlushFileBuffers(file)) fail(GetLastError());
    CloseHandle(file);
    // Over an existing file, ReplaceFileW gives the new one the old one's security and
    // attributes (what permissions are here); where it cannot, a plain rename does.
    DWORD old = GetFileAttributesW(target.c_str());
    if (old != INVALID_FILE_ATTRIBUTES &&
        !(old & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
        ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                     nullptr, nullptr))
        return;
    if (!MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        throw TDataFileError(path, ErrorText(error));
    }
}

bool DeleteDataFile(const std::string& path, std::string& reason) {
    if (DeleteFileW(LongPath(path).c_str())) return true;
    reason = ErrorText(GetLastError());
    return false;
}

DataFileStamp StampOfDataFile(const std::string& path) {
    DataFileStamp stamp;
    // Opened for no access at all: a reader or writer holding the file is not disturbed.
    HANDLE file = CreateFileW(LongPath(path).c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return stamp;
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO basic{};
    if (GetFileInformationByHandle(file, &info) &&
        GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) {
        stamp.Exists = true;
        stamp.Device = info.dwVolumeSerialNumber;
        stamp.File = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
        stamp.Size = (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
        stamp.ChangeTime = basic.ChangeTime.QuadPart;
        stamp.WriteTime = basic.LastWriteTime.QuadPart;
    }
    CloseHandle(file);
    return stamp;
}

}  // namespace platform
