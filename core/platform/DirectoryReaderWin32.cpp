// Win32 directory enumeration: FindFirstFileExW/FindNextFileW over "<folder>\*", whose
// find data already holds each entry's attributes, size and times (a link reported as
// the link). A sub-folder is opened by its path below the parent's; before that, a
// handle to the sub-folder itself (reparse point not followed) proves it is a real
// folder and not a junction or symbolic link, and, held without delete sharing while
// the folder is read, keeps it from being renamed away or replaced by a link meanwhile.

// The platform headers come before <windows.h> (see Win32Text.h).
#include <cwchar>

#include "platform/DirectoryReader.h"
#include "platform/Win32Text.h"

namespace platform {

namespace {

// A failure for want of a folder (gone, or no folder any more) rather than of access or
// resources.
bool Vanished(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_DIRECTORY || error == ERROR_INVALID_NAME;
}

}  // namespace

struct DirectoryReader::State {
    std::string Path;                    // the folder's own path, for its sub-folders
    HANDLE Find = INVALID_HANDLE_VALUE;  // the enumeration
    HANDLE Pin = INVALID_HANDLE_VALUE;   // a sub-folder's own handle, held while it is read
    WIN32_FIND_DATAW Data{};
    bool Pending = false;  // Data holds the first entry, not yet returned
    bool Empty = false;    // open, but the folder has no entry at all (a drive's root)
    bool Failed = false;   // see DirectoryReader::Failed

    void Open(const std::string& path) {
        std::wstring pattern = win32::LongPath(path);
        if (pattern.empty() || pattern.back() != L'\\') pattern += L'\\';
        pattern += L'*';
        Find = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &Data, FindExSearchNameMatch,
                                nullptr, FIND_FIRST_EX_LARGE_FETCH);
        if (Find != INVALID_HANDLE_VALUE) {
            Pending = true;
        } else if (const DWORD error = GetLastError(); error == ERROR_FILE_NOT_FOUND) {
            // No match at all, not even "." and "..": an empty root folder, if a folder.
            DWORD attributes = GetFileAttributesW(win32::LongPath(path).c_str());
            Empty =
                attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
        } else {
            Failed = !Vanished(error);
        }
        if (Find != INVALID_HANDLE_VALUE || Empty) Path = path;
    }
};

DirectoryReader::DirectoryReader(const std::string& path) : FState(std::make_unique<State>()) {
    FState->Open(path);
}

DirectoryReader::DirectoryReader(const DirectoryReader& parent, const std::string& name)
    : FState(std::make_unique<State>()) {
    if (!parent.IsOpen()) return;
    // One component only: a separator or a stream name (':') would lead elsewhere.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("\\/:") != std::string::npos)
        return;
    const std::string& above = parent.FState->Path;
    std::string path = above;
    if (path.empty() || path.back() != '\\') path += '\\';
    path += name;

    HANDLE pin = CreateFileW(win32::LongPath(path).c_str(),
                             FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (pin == INVALID_HANDLE_VALUE) {
        FState->Failed = !Vanished(GetLastError());
        return;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(pin, &info) ||
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        // A junction or symbolic link (or no folder at all) is never entered.
        CloseHandle(pin);
        return;
    }
    FState->Pin = pin;
    FState->Open(path);
}

DirectoryReader::~DirectoryReader() {
    if (FState->Find != INVALID_HANDLE_VALUE) FindClose(FState->Find);
    if (FState->Pin != INVALID_HANDLE_VALUE) CloseHandle(FState->Pin);
}

bool DirectoryReader::IsOpen() const {
    return FState->Find != INVALID_HANDLE_VALUE || FState->Empty;
}

bool DirectoryReader::Failed() const {
    return FState->Failed;
}

// Handles are no scarce resource on Windows; what a suspended folder lets go of is its
// path, which its sub-folder's path holds again.
void DirectoryReader::Suspend() {
    std::string().swap(FState->Path);
}

bool DirectoryReader::Resume(const DirectoryReader& child) {
    if (!IsOpen()) return false;
    if (FState->Path.empty()) {
        const std::string& below = child.FState->Path;
        const size_t cut = below.rfind('\\');
        if (cut == std::string::npos) {
            FState->Failed = true;
            return false;
        }
        FState->Path.assign(below, 0, cut);
    }
    return true;
}

bool DirectoryReader::Next(FileEntry& entry) {
    State& state = *FState;
    if (state.Find == INVALID_HANDLE_VALUE) return false;
    for (;;) {
        if (state.Pending) {
            state.Pending = false;
        } else if (!FindNextFileW(state.Find, &state.Data)) {
            // ERROR_NO_MORE_FILES, or a folder that went away: the end either way.
            const DWORD error = GetLastError();
            if (error != ERROR_NO_MORE_FILES && !Vanished(error)) state.Failed = true;
            return false;
        }
        const wchar_t* name = state.Data.cFileName;
        if (std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0) continue;
        win32::FillEntry(state.Data, win32::Utf8FromWide(name, std::wcslen(name)), entry);
        return true;
    }
}

}  // namespace platform
