// The text and path helpers the Win32 files of the platform layer share.
//
// Paths travel through the engine as UTF-8 (WTF-8 for a name holding an unpaired
// surrogate, which Windows allows) and become UTF-16 at each system call. An absolute
// path that needs no normalising gets the \\?\ prefix, so that long paths work and a
// name is taken exactly as the directory enumeration reported it (trailing dots and
// spaces, device names such as "aux.sol").
#include "platform/Win32Text.h"

#include "platform/Utf8.h"

namespace platform::win32 {

namespace {

void AppendUtf16(std::wstring& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<wchar_t>(code);
    } else {
        code -= 0x10000;
        out += static_cast<wchar_t>(0xD800 + (code >> 10));
        out += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
    }
}

bool IsDriveAbsolute(std::string_view path) {
    return path.size() >= 3 &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
           path[1] == ':' && path[2] == '\\';
}

// True when Windows would change nothing in path while normalising it: no '/', no "."
// or ".." component and no doubled separator after the start.
bool IsNormalised(std::string_view path, size_t from) {
    if (path.find('/') != std::string_view::npos) return false;
    size_t pos = from;
    while (pos <= path.size()) {
        size_t next = path.find('\\', pos);
        if (next == std::string_view::npos) next = path.size();
        std::string_view part = path.substr(pos, next - pos);
        if (part == "." || part == "..") return false;
        if (part.empty() && next != path.size()) return false;
        pos = next + 1;
    }
    return true;
}

}  // namespace

// UTF-8 to UTF-16; each byte that does not begin a valid sequence becomes U+FFFD.
std::wstring DecodeUtf8Text(std::string_view text, bool allowSurrogates) {
    std::wstring out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t code;
        size_t length = DecodeUtf8(text, pos, code, allowSurrogates);
        if (length == 0) {
            out += static_cast<wchar_t>(0xFFFD);
            ++pos;
        } else {
            AppendUtf16(out, code);
            pos += length;
        }
    }
    return out;
}

std::wstring WideFromUtf8(std::string_view text) {
    return DecodeUtf8Text(text, true);
}

// UTF-16 to UTF-8; an unpaired surrogate keeps its three-byte form (WTF-8), so that a
// name read from the file system finds its way back to the same entry.
std::string Utf8FromWide(const wchar_t* text, size_t length) {
    std::string out;
    out.reserve(length + length / 2);
    for (size_t i = 0; i < length; ++i) {
        char32_t u = static_cast<char16_t>(text[i]);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) +
                                (static_cast<char16_t>(text[i + 1]) - 0xDC00));
            ++i;
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

std::wstring LongPath(std::string_view path) {
    std::wstring wide = WideFromUtf8(path);
    // Already in the device form (\\?\ or \\.\): taken as it is.
    if (path.size() >= 4 && path[0] == '\\' && path[1] == '\\' &&
        (path[2] == '?' || path[2] == '.') && path[3] == '\\')
        return wide;
    if (IsDriveAbsolute(path)) {
        if (IsNormalised(path, 3)) return L"\\\\?\\" + wide;
    } else if (path.size() > 2 && path[0] == '\\' && path[1] == '\\') {
        if (IsNormalised(path, 2)) return L"\\\\?\\UNC\\" + wide.substr(2);
    }
    // Relative, drive-relative or not normalised: Windows resolves it as usual.
    return wide;
}

void FillEntry(const WIN32_FIND_DATAW& data, std::string name, FileEntry& entry) {
    auto ticks = [](const FILETIME& time) {
        return static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) |
                                    time.dwLowDateTime);
    };
    entry.Name = std::move(name);
    entry.Attributes = data.dwFileAttributes;
    // A folder, and a link (which is one entry of its own), have no size of contents.
    if (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
        entry.Size = 0;
    else
        entry.Size = static_cast<int64_t>((static_cast<uint64_t>(data.nFileSizeHigh) << 32) |
                                          data.nFileSizeLow);
    entry.LastWriteTicks = ticks(data.ftLastWriteTime);
    entry.LastAccessTicks = ticks(data.ftLastAccessTime);
    entry.CreationTicks = ticks(data.ftCreationTime);
}

std::string WithoutTrailingSeparators(std::string path) {
    while (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

// A symbolic link or a junction (a reparse point that names another entry), as opposed
// to a reparse point that stands for the entry itself (a cloud placeholder, a
// deduplicated file ...).
bool IsLink(const std::wstring& widePath) {
    WIN32_FIND_DATAW data{};
    HANDLE find = FindFirstFileExW(widePath.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                   nullptr, 0);
    if (find == INVALID_HANDLE_VALUE) return true;  // it is a reparse point; be careful
    FindClose(find);
    return !(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
           IsReparseTagNameSurrogate(data.dwReserved0);
}

HANDLE OpenFolderNoLink(std::string_view path, BY_HANDLE_FILE_INFORMATION& info) {
    HANDLE handle = CreateFileW(LongPath(path).c_str(),
                                FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return handle;
    if (!GetFileInformationByHandle(handle, &info) ||
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        CloseHandle(handle);
        SetLastError(ERROR_DIRECTORY);
        return INVALID_HANDLE_VALUE;
    }
    return handle;
}

}  // namespace platform::win32
