// What a path leads to, on Windows.
#include "platform/PathLookup.h"
#include "platform/PathText.h"
#include "platform/Win32Text.h"

namespace platform {

using win32::FillEntry;
using win32::IsLink;
using win32::LongPath;

namespace {

// Characters FindFirstFileW would take as wildcards; none of them can be in a name.
bool HasWildcard(std::string_view name) {
    // A name holding one of these characters is reported as not found rather than matched as a
    // pattern.
    return name.find_first_of("*?<>\"") != std::string_view::npos;
}

}  // namespace

bool LookUpEntry(const std::string& path, FileEntry& entry) {
    // FindFirstFileW on the path itself (no wildcard) reports the entry itself, a link
    // as the link. It cannot look up the root of a drive or share; the attribute query
    // below can, and it does not follow a link either.
    std::string trimmed = path;
    // Removes trailing backslashes, but never the one after a drive colon. "C:\\dir\\\\" becomes
    // "C:\\dir", while "C:\\" stays and so names the drive's root.
    while (trimmed.size() > 1 && trimmed.back() == '\\' && trimmed[trimmed.size() - 2] != ':')
        trimmed.pop_back();
    // For a root such as "C:\\" the name part is empty, so the find call is skipped and only the
    // attribute query runs.
    std::string_view name = NamePart(trimmed);
    if (HasWildcard(name)) return false;
    std::wstring wide = LongPath(trimmed);
    WIN32_FIND_DATAW data{};
    if (!name.empty()) {
        HANDLE find = FindFirstFileExW(wide.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                       nullptr, 0);
        if (find != INVALID_HANDLE_VALUE) {
            FindClose(find);
            // The name comes from the path, not from data.cFileName, so the caller's spelling is
            // kept.
            FillEntry(data, std::string(name), entry);
            return true;
        }
    }
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &attributes)) return false;
    // The attribute query returns no find record, so the fields are copied over one by one. Every
    // other field stays zeroed from the initialiser.
    data.dwFileAttributes = attributes.dwFileAttributes;
    data.ftCreationTime = attributes.ftCreationTime;
    data.ftLastAccessTime = attributes.ftLastAccessTime;
    data.ftLastWriteTime = attributes.ftLastWriteTime;
    data.nFileSizeHigh = attributes.nFileSizeHigh;
    data.nFileSizeLow = attributes.nFileSizeLow;
    FillEntry(data, std::string(name), entry);
    return true;
}

bool IdentityOf(const std::string& path, FileIdentity& identity) {
    // FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened too. Without
    // FILE_FLAG_OPEN_REPARSE_POINT, links are followed, as stat follows them on POSIX.
    HANDLE handle = CreateFileW(LongPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool found = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    if (found)
        identity = {info.dwVolumeSerialNumber,
                    (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
    return found;
}

std::string PhysicalPath(const std::string& path) {
    HANDLE handle = CreateFileW(LongPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return {};
    std::wstring physical(MAX_PATH, L'\0');
    DWORD length =
        GetFinalPathNameByHandleW(handle, physical.data(), static_cast<DWORD>(physical.size()), 0);
    // When MAX_PATH is too small, the call returns the size needed, including the null. The buffer
    // grows and the call runs again; a zero or still-too-large answer gives an empty path.
    if (length >= physical.size()) {
        physical.resize(length);
        length = GetFinalPathNameByHandleW(handle, physical.data(),
                                           static_cast<DWORD>(physical.size()), 0);
    }
    CloseHandle(handle);
    if (length == 0 || length >= physical.size()) return {};
    physical.resize(length);
    // The system's answer is a long path: "\\?\C:\..." or "\\?\UNC\server\...".
    if (physical.rfind(L"\\\\?\\UNC\\", 0) == 0)
        physical.replace(0, 8, L"\\\\");
    else if (physical.rfind(L"\\\\?\\", 0) == 0)
        physical.erase(0, 4);
    return win32::Utf8FromWide(physical.data(), physical.size());
}

PathKind KindOfPath(const std::string& path) {
    std::wstring wide = LongPath(path);
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
    // Only reparse points that IsLink accepts count as Other. Any other reparse point falls
    // through to the folder and file tests.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsLink(wide)) return PathKind::Other;
    if (attributes & FILE_ATTRIBUTE_DEVICE) return PathKind::Other;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PathKind::Folder;
    return PathKind::File;
}

}  // namespace platform
