// Win32 implementation of the plain functions of the platform layer, and the text and
// path helpers the Win32 directory reader and store remover share with it.
//
// Paths travel through the engine as UTF-8 (WTF-8 for a name holding an unpaired
// surrogate, which Windows allows) and become UTF-16 at each system call. An absolute
// path that needs no normalising gets the \\?\ prefix, so that long paths work and a
// name is taken exactly as the directory enumeration reported it (trailing dots and
// spaces, device names such as "aux.sol").

// The platform headers come before <windows.h> and <shlobj.h>: those define CSIDL_* as
// macros, which would otherwise rewrite the constants declared in Platform.h.
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "platform/DataFileError.h"
#include "platform/Platform.h"
#include "platform/SaveTemporary.h"
#include "platform/SystemErrorText.h"
#include "platform/Utf8.h"
#include "platform/Win32Text.h"
// clang-format off: after the platform headers, as said above
#include <shellapi.h>
#include <shlobj.h>
// clang-format on

namespace platform {

namespace win32 {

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

}  // namespace win32

using win32::FillEntry;
using win32::LongPath;

namespace {

std::string ToUtf8(const std::wstring& text) {
    return win32::Utf8FromWide(text.data(), text.size());
}

std::string ErrorText(DWORD error) {
    return SystemErrorText(error);
}

std::string WithoutTrailingSeparators(std::string path) {
    while (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

// Characters FindFirstFileW would take as wildcards; none of them can be in a name.
bool HasWildcard(std::string_view name) {
    return name.find_first_of("*?<>\"") != std::string_view::npos;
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

std::string_view NamePart(std::string_view path) {
    size_t pos = path.find_last_of("\\:");
    return pos == std::string_view::npos ? path : path.substr(pos + 1);
}

std::string_view FolderPart(std::string_view path) {
    size_t pos = path.find_last_of("\\:");
    return pos == std::string_view::npos ? std::string_view() : path.substr(0, pos + 1);
}

bool LookUpEntry(const std::string& path, FileEntry& entry) {
    // FindFirstFileW on the path itself (no wildcard) reports the entry itself, a link
    // as the link. It cannot look up the root of a drive or share; the attribute query
    // below can, and it does not follow a link either.
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '\\' && trimmed[trimmed.size() - 2] != ':')
        trimmed.pop_back();
    std::string_view name = NamePart(trimmed);
    if (HasWildcard(name)) return false;
    std::wstring wide = LongPath(trimmed);
    WIN32_FIND_DATAW data{};
    if (!name.empty()) {
        HANDLE find = FindFirstFileExW(wide.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                       nullptr, 0);
        if (find != INVALID_HANDLE_VALUE) {
            FindClose(find);
            FillEntry(data, std::string(name), entry);
            return true;
        }
    }
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &attributes)) return false;
    data.dwFileAttributes = attributes.dwFileAttributes;
    data.ftCreationTime = attributes.ftCreationTime;
    data.ftLastAccessTime = attributes.ftLastAccessTime;
    data.ftLastWriteTime = attributes.ftLastWriteTime;
    data.nFileSizeHigh = attributes.nFileSizeHigh;
    data.nFileSizeLow = attributes.nFileSizeLow;
    FillEntry(data, std::string(name), entry);
    return true;
}

namespace {

struct TestRoots {
    std::mutex Lock;
    std::string Root;
    std::string RunKeyParent;
};

TestRoots& Roots() {
    static TestRoots roots;
    return roots;
}

}  // namespace

void SetTestRoots(const std::string& root, const std::string& runKeyParent) {
    std::lock_guard<std::mutex> lock(Roots().Lock);
    Roots().Root = WithoutTrailingSeparators(root);
    Roots().RunKeyParent = runKeyParent;
}

std::string win32::RunKeyParent() {
    std::lock_guard<std::mutex> lock(Roots().Lock);
    return Roots().RunKeyParent;
}

std::string GetSpecialFolderPath(int csidl) {
    {
        std::lock_guard<std::mutex> lock(Roots().Lock);
        if (!Roots().Root.empty()) {
            switch (csidl) {
                case CSIDL_PROFILE:
                case CSIDL_APPDATA:
                    return Roots().Root;
                case CSIDL_LOCAL_APPDATA:
                    return Roots().Root + "\\Local";
                default:
                    return {};
            }
        }
    }
    wchar_t buffer[MAX_PATH] = {};
    // S_FALSE (a known folder that does not exist) counts as none as well.
    if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buffer) != S_OK) return {};
    return WithoutTrailingSeparators(ToUtf8(std::wstring(buffer)));
}

std::string FlashPlayerFolder() {
    return GetSpecialFolderPath(CSIDL_APPDATA) + "\\Macromedia\\Flash Player";
}

std::string FlashPlayerCacheFolder() {
    return GetSpecialFolderPath(CSIDL_APPDATA) + "\\Adobe\\Flash Player";
}

std::string ViewFlashPlayerFolder() {
    return GetSpecialFolderPath(CSIDL_PROFILE) + "\\Application Data\\Macromedia\\Flash Player";
}

bool IdentityOf(const std::string& path, FileIdentity& identity) {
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
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && IsLink(wide)) return PathKind::Other;
    if (attributes & FILE_ATTRIBUTE_DEVICE) return PathKind::Other;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PathKind::Folder;
    return PathKind::File;
}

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
    const std::string name = ToUtf8(target.substr(cut + 1));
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

std::string LocaleCharset() {
    return "CP" + std::to_string(GetACP());
}

namespace {

enum class CharsetKind { Unknown, Utf8, Utf16LE, Utf16BE, CodePage };

struct Charset {
    CharsetKind Kind = CharsetKind::Unknown;
    UINT CodePage = 0;
};

// "UTF-8", "UTF-16LE", "UTF-16BE", "CP<n>" (the form LocaleCharset gives), and a few
// common aliases: "windows-<n>", "ISO-8859-<n>", "US-ASCII".
Charset ParseCharset(const std::string& name) {
    std::string lower;
    for (char c : name) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    auto number = [](std::string_view digits) -> long {
        if (digits.empty() || digits.size() > 5 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos)
            return -1;
        return std::stol(std::string(digits));
    };
    long codePage = -1;
    if (lower == "utf-8" || lower == "utf8")
        codePage = CP_UTF8;
    else if (lower == "utf-16le")
        codePage = 1200;
    else if (lower == "utf-16be")
        codePage = 1201;
    else if (lower == "us-ascii" || lower == "ascii" || lower == "ansi_x3.4-1968")
        codePage = 20127;
    else if (lower.rfind("cp", 0) == 0)
        codePage = number(std::string_view(lower).substr(2));
    else if (lower.rfind("windows-", 0) == 0)
        codePage = number(std::string_view(lower).substr(8));
    else if (lower.rfind("iso-8859-", 0) == 0) {
        long part = number(std::string_view(lower).substr(9));
        if (part > 0) codePage = 28590 + part;
    }
    Charset charset;
    if (codePage == CP_UTF8)
        charset.Kind = CharsetKind::Utf8;
    else if (codePage == 1200)
        charset.Kind = CharsetKind::Utf16LE;
    else if (codePage == 1201)
        charset.Kind = CharsetKind::Utf16BE;
    else if (codePage > 0 && IsValidCodePage(static_cast<UINT>(codePage)))
        charset.Kind = CharsetKind::CodePage;
    charset.CodePage = codePage > 0 ? static_cast<UINT>(codePage) : 0;
    return charset;
}

// UTF-16 bytes to text; an unpaired surrogate and an odd last byte become U+FFFD.
std::wstring DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::wstring out;
    size_t count = bytes.size() / 2;
    out.reserve(count + 1);
    auto unit = [&](size_t i) -> wchar_t {
        unsigned char a = static_cast<unsigned char>(bytes[2 * i]);
        unsigned char b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return bigEndian ? static_cast<wchar_t>((a << 8) | b) : static_cast<wchar_t>((b << 8) | a);
    };
    for (size_t i = 0; i < count; ++i) {
        wchar_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            out += u;
            out += unit(++i);
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out += static_cast<wchar_t>(0xFFFD);
        } else {
            out += u;
        }
    }
    if (bytes.size() % 2) out += static_cast<wchar_t>(0xFFFD);
    return out;
}

std::string EncodeUtf16(const std::wstring& text, bool bigEndian) {
    std::string out;
    out.reserve(text.size() * 2);
    for (wchar_t u : text) {
        char high = static_cast<char>((u >> 8) & 0xFF), low = static_cast<char>(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

std::wstring DecodeCodePage(std::string_view text, UINT codePage) {
    if (text.empty() || text.size() > INT_MAX) return {};
    // Without MB_ERR_INVALID_CHARS, bytes with no character in the code page become its
    // default character (U+FFFD or '?', as the code page defines).
    int length =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) return std::wstring(1, static_cast<wchar_t>(0xFFFD));
    std::wstring out(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(),
                        length);
    return out;
}

std::string EncodeCodePage(const std::wstring& text, UINT codePage) {
    if (text.empty() || text.size() > INT_MAX) return {};
    // No best fit: a character the code page lacks becomes '?', never a look-alike.
    DWORD flags = WC_NO_BEST_FIT_CHARS;
    const char* defaultChar = "?";
    int size = static_cast<int>(text.size());
    int length =
        WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, defaultChar, nullptr);
    if (length <= 0 && GetLastError() == ERROR_INVALID_FLAGS) {
        // Code pages such as 50220 or 42 take no flags and no default character.
        flags = 0;
        defaultChar = nullptr;
        length =
            WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, nullptr, nullptr);
    }
    if (length <= 0) return {};
    std::string out(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), size, out.data(), length, defaultChar,
                        nullptr);
    return out;
}

// Lower case of the upper case, per UTF-16 run, with the invariant locale's simple
// (non-linguistic) case tables.
std::wstring FoldWide(std::wstring text) {
    for (DWORD flags : {static_cast<DWORD>(LCMAP_UPPERCASE), static_cast<DWORD>(LCMAP_LOWERCASE)}) {
        int size = static_cast<int>(text.size());
        int length = LCMapStringEx(LOCALE_NAME_INVARIANT, flags, text.data(), size, nullptr, 0,
                                   nullptr, nullptr, 0);
        if (length <= 0) return text;
        std::wstring mapped(static_cast<size_t>(length), L'\0');
        if (LCMapStringEx(LOCALE_NAME_INVARIANT, flags, text.data(), size, mapped.data(), length,
                          nullptr, nullptr, 0) <= 0)
            return text;
        text = std::move(mapped);
    }
    return text;
}

}  // namespace

std::string ConvertText(std::string_view text, const std::string& from, const std::string& to) {
    if (from == to) return std::string(text);
    const Charset source = ParseCharset(from);
    const Charset target = ParseCharset(to);
    if (source.Kind == CharsetKind::Unknown || target.Kind == CharsetKind::Unknown)
        return std::string(text);
    if (source.Kind == target.Kind && source.CodePage == target.CodePage) return std::string(text);

    std::wstring wide;
    switch (source.Kind) {
        case CharsetKind::Utf8:
            wide = win32::DecodeUtf8Text(text, false);
            break;
        case CharsetKind::Utf16LE:
        case CharsetKind::Utf16BE:
            wide = DecodeUtf16(text, source.Kind == CharsetKind::Utf16BE);
            break;
        default:
            wide = DecodeCodePage(text, source.CodePage);
            break;
    }
    switch (target.Kind) {
        case CharsetKind::Utf8:
            return ToUtf8(wide);
        case CharsetKind::Utf16LE:
        case CharsetKind::Utf16BE:
            return EncodeUtf16(wide, target.Kind == CharsetKind::Utf16BE);
        default:
            return EncodeCodePage(wide, target.CodePage);
    }
}

// Case folding. Windows has no simple case folding function of its own; the closest
// to CompareStringW with NORM_IGNORECASE that is independent of the user's language
// is the invariant locale's case mapping (LCMapStringEx without LCMAP_LINGUISTIC_CASING,
// so no Turkish dotted/dotless i rules). As on POSIX, a character is folded to the lower
// case of its upper case, so that letters with several cases (final sigma, long s,
// Kelvin sign ...) meet.
std::string FoldCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        // The longest run of valid UTF-8 from pos; ASCII is folded on the spot.
        size_t end = pos;
        bool ascii = true;
        char32_t code;
        while (end < utf8.size()) {
            size_t length = DecodeUtf8(utf8, end, code, false);
            if (length == 0) break;
            if (length > 1) ascii = false;
            end += length;
        }
        std::string_view run = utf8.substr(pos, end - pos);
        if (ascii) {
            for (char c : run) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        } else {
            out += ToUtf8(FoldWide(win32::DecodeUtf8Text(run, false)));
        }
        if (end < utf8.size()) out += utf8[end++];  // not valid UTF-8: kept as it is
        pos = end;
    }
    return out;
}

double NowLocal() {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    FILETIME time{};
    SystemTimeToFileTime(&local, &time);
    // The local clock's reading in file-time ticks; 109205 days lie between 1601-01-01
    // and 1899-12-30.
    int64_t ticks = static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) |
                                         time.dwLowDateTime);
    int64_t milliseconds = ticks / 10000;
    return static_cast<double>(milliseconds) / 86400000.0 - 109205.0;
}

bool RunningAsRoot() {
    return false;
}

std::vector<ProgramFolder> ChromiumUserDataFolders() {
    const std::string local = GetSpecialFolderPath(CSIDL_LOCAL_APPDATA);
    const std::string roaming = GetSpecialFolderPath(CSIDL_APPDATA);
    std::vector<ProgramFolder> folders;
    for (const ChromiumBrowser& browser : ChromiumBrowsers()) {
        const std::string& base = browser.RoamingOnWindows ? roaming : local;
        if (*browser.Windows && !base.empty())
            folders.push_back({browser.Name, base + '\\' + browser.Windows, browser.Profiles});
    }
    return folders;
}

std::string RuffleStoreFolder() {
    const std::string local = GetSpecialFolderPath(CSIDL_LOCAL_APPDATA);
    return local.empty() ? std::string() : local + "\\ruffle\\SharedObjects";
}

std::vector<ProgramFolder> WinePrefixes() {
    return {};
}

std::vector<std::string> StoreBaseFolders() {
    return {GetSpecialFolderPath(CSIDL_APPDATA), GetSpecialFolderPath(CSIDL_LOCAL_APPDATA)};
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(ToUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

void UseUtf8Console() {
    // The console's own code page comes back when the program ends, so that the window it
    // runs in shows what comes after as before.
    static const UINT previous = GetConsoleOutputCP();
    if (previous != 0 && previous != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        std::atexit([] { SetConsoleOutputCP(previous); });
}

bool ErrorOutputIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

std::string SystemErrorText(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text = length && buffer ? win32::Utf8FromWide(buffer, length) : std::string();
    if (buffer) LocalFree(buffer);
    text = InnerSentence(std::move(text));
    return text.empty() ? "Windows error " + std::to_string(code) : text;
}

}  // namespace platform
