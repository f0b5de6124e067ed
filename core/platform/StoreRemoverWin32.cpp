// Win32 deletion confined to the store roots. Every folder below the application-data
// folder down to the entry's own folder is opened with FILE_FLAG_OPEN_REPARSE_POINT and
// refused when it is a reparse point (junction, symbolic link, mounted folder) or no
// folder; the handles stay open, without delete sharing, so that none of those folders
// can be renamed away or replaced by a link while the entry below is deleted.
//
// The entry itself is never followed either: DeleteFileW and RemoveDirectoryW act on a
// link, not on what it points to.

// StoreRemover.h comes before <windows.h>, whose DeleteFile and RemoveDirectory macros
// are undone below so that the member functions keep their names.
#include "platform/KnownFolders.h"
#include "platform/PathText.h"
#include "platform/StorePathChain.h"
#include "platform/StoreRemover.h"
#include "platform/SystemErrorText.h"
#include "platform/Win32Text.h"

#undef DeleteFile
#undef RemoveDirectory

namespace platform {

namespace {

using Outcome = StorePathChain::Outcome;

// A root must be fully qualified: "X:\..." or "\\server\share\...". A relative root
// (a special folder Windows could not tell) would depend on the current folder.
bool IsFullyQualified(std::string_view path) {
    if (path.size() >= 3 && path[1] == ':' && path[2] == '\\' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        return true;
    return path.size() > 2 && path[0] == '\\' && path[1] == '\\';
}

bool IsGoneError(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Folders are opened by their whole path, so the home needs no handle of its own.
Outcome OpenHome(const std::string&, StorePathChain::Folder& folder) {
    folder = {};
    return Outcome::Open;
}

Outcome OpenChainFolder(const StorePathChain::Folder&, const std::string&, std::string_view path,
                        bool, StorePathChain::Folder& folder) {
    BY_HANDLE_FILE_INFORMATION info{};
    HANDLE handle = win32::OpenFolderNoLink(path, info);
    if (handle == INVALID_HANDLE_VALUE)
        return IsGoneError(GetLastError()) ? Outcome::Gone : Outcome::Refused;
    folder = {reinterpret_cast<StorePathChain::Handle>(handle), info.dwVolumeSerialNumber, false};
    return Outcome::Open;
}

void Close(StorePathChain::Handle handle) {
    if (handle) CloseHandle(reinterpret_cast<HANDLE>(handle));
}

std::vector<std::string> FullyQualified(std::vector<std::string> roots) {
    for (std::string& root : roots)
        if (!IsFullyQualified(root)) root.clear();  // matches no path
    return roots;
}

}  // namespace

struct StoreRemover::State {
    StorePathChain Chain;
    std::unique_ptr<UndoSetFolder::Mover> Keeper;  // set when deleted files are kept

    State(std::vector<std::string> roots, std::vector<std::string> homes)
        : Chain(FullyQualified(std::move(roots)), std::move(homes),
                {OpenHome, OpenChainFolder, Close}) {}

    // Resolves path to its Win32 form and the entry's own attributes (a link's own).
    Outcome Find(const std::string& path, std::wstring& full, DWORD& attributes) {
        StorePathChain::Target target;
        Outcome outcome = Chain.Resolve(path, target);
        if (outcome != Outcome::Open) return outcome;
        full = win32::LongPath(path);
        attributes = GetFileAttributesW(full.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return IsGoneError(GetLastError()) ? Outcome::Gone : Outcome::Refused;
        return Outcome::Open;
    }
};

StoreRemover::StoreRemover(std::vector<std::string> roots)
    : StoreRemover(std::move(roots), {GetSpecialFolderPath(CSIDL_APPDATA)}) {}

StoreRemover::StoreRemover(std::vector<std::string> roots, std::vector<std::string> homes)
    : FState(std::make_unique<State>(std::move(roots), std::move(homes))) {}

StoreRemover::~StoreRemover() = default;

bool StoreRemover::DeleteFile(const std::string& path) {
    std::string reason;
    return DeleteFile(path, reason);
}

bool StoreRemover::DeleteFile(const std::string& path, std::string& reason) {
    FLastGone = false;
    std::wstring full;
    DWORD attributes = 0;
    Outcome outcome = FState->Find(path, full, attributes);
    if (outcome != Outcome::Open) {
        if (outcome != Outcome::Gone) reason = UnreachedReason;
        return FLastGone = outcome == Outcome::Gone;
    }
    const auto done = [this, &reason](bool deleted) {
        const DWORD error = deleted ? 0 : GetLastError();
        if (deleted) return true;
        if (IsGoneError(error)) return FLastGone = true;
        reason = SystemErrorText(error);
        return false;
    };
    if (attributes & FILE_ATTRIBUTE_READONLY) {
        reason = ReadOnlyReason;
        return false;
    }
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // The link itself goes, never what it points to. A directory junction or
        // directory symbolic link can only be removed as a folder: RemoveDirectoryW
        // removes the link alone, whatever the target holds. A mounted volume stays.
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            wchar_t volume[64];
            if (GetVolumeNameForVolumeMountPointW((full + L'\\').c_str(), volume, 64)) {
                reason = "a mounted volume";
                return false;
            }
            return done(RemoveDirectoryW(full.c_str()) != 0);
        }
        return done(DeleteFileW(full.c_str()) != 0);
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {  // a folder is no file
        reason = FolderReason;
        return false;
    }
    if (FState->Keeper)
        switch (FState->Keeper->Keep(0, FolderPart(path), std::string(NamePart(path)), nullptr,
                                     reason)) {
            case KeepOutcome::Kept:
                return true;
            case KeepOutcome::Failed:
                return false;
            case KeepOutcome::NotKeepable:
                break;
        }
    return done(DeleteFileW(full.c_str()) != 0);
}

bool StoreRemover::DeleteListed(const std::string& path, uint32_t, std::string& reason) {
    // The entry's attributes come with the resolution of its path here, at no extra cost.
    return DeleteFile(path, reason);
}

bool StoreRemover::RemoveDirectory(const std::string& path) {
    std::wstring full;
    DWORD attributes = 0;
    Outcome outcome = FState->Find(path, full, attributes);
    if (outcome != Outcome::Open) return outcome == Outcome::Gone;
    // A link (junction or symbolic link) or a mounted folder is not a folder here.
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) || (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    return RemoveDirectoryW(full.c_str()) != 0 || IsGoneError(GetLastError());
}

// Windows reads and deletes by path: the walk's folders are reached as any path here is.
std::unique_ptr<DirectoryReader> StoreRemover::OpenFolder(const std::string& path) {
    return std::make_unique<DirectoryReader>(path);
}

bool StoreRemover::DeleteListed(const DirectoryReader&, const std::string& folderPath,
                                const FileEntry& entry, std::string& reason) {
    return DeleteListed(folderPath + PathSeparator + entry.Name, entry.Attributes, reason);
}

bool StoreRemover::RemoveDirectory(const DirectoryReader&, const std::string& parentPath,
                                   const std::string& name) {
    return RemoveDirectory(parentPath + PathSeparator + name);
}

void StoreRemover::KeepIn(UndoSetFolder* set) {
    FState->Keeper = set ? std::make_unique<UndoSetFolder::Mover>(*set) : nullptr;
}

}  // namespace platform
