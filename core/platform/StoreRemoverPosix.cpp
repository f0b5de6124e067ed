// POSIX deletion confined to the store roots: every folder below the home is opened with
// O_NOFOLLOW relative to the one above, and the entry itself is removed with unlinkat. A
// walk that deletes as it goes reads folders opened the same way (OpenFolder, then
// DirectoryReader's own confined opening below) and deletes in them without a path.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DirectoryReader.h"
#include "platform/FileEntry.h"
#include "platform/KnownFolders.h"
#include "platform/PathText.h"
#include "platform/PosixMounts.h"
#include "platform/StorePathChain.h"
#include "platform/StoreRemover.h"
#include "platform/SystemErrorText.h"

namespace platform {

namespace {

using Outcome = StorePathChain::Outcome;

constexpr unsigned LookUpMask = STATX_TYPE | STATX_MODE;

Outcome Failure(int error) {
    return error == ENOENT ? Outcome::Gone : Outcome::Refused;
}

Outcome OpenHome(const std::string& home, StorePathChain::Folder& folder) {
    int fd = open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failure(errno);
    folder = {fd, 0, false};
    return Outcome::Open;
}

Outcome OpenChainFolder(const StorePathChain::Folder& parent, const std::string& name,
                        std::string_view, bool belowRoot, StorePathChain::Folder& folder) {
    if (belowRoot) {
        // Below the store root, a link and another mount are refused at once.
        const int fd = OpenBelowRoot(static_cast<int>(parent.Value), name.c_str(), parent.Device);
        if (fd < 0) return errno == EXDEV ? Outcome::Refused : Failure(errno);
        folder = {fd, parent.Device, false};
        return Outcome::Open;
    }
    int fd = openat(static_cast<int>(parent.Value), name.c_str(),
                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return Failure(errno);
    struct statx info {};
    if (statx(fd, "", AT_EMPTY_PATH, LookUpMask, &info) != 0) {
        close(fd);
        return Outcome::Refused;
    }
    folder = {fd, DeviceOf(info), IsMountRoot(info)};
    return Outcome::Open;
}

void Close(StorePathChain::Handle handle) {
    close(static_cast<int>(handle));
}

}  // namespace

struct StoreRemover::State {
    StorePathChain Chain;
    std::unique_ptr<UndoSetFolder::Mover> Keeper;  // set when deleted files are kept

    State(std::vector<std::string> roots, std::vector<std::string> homes)
        : Chain(std::move(roots), std::move(homes), {OpenHome, OpenChainFolder, Close}) {}

    // Resolves path and looks its entry up. Gone when it or its folder no longer exists.
    Outcome Find(const std::string& path, StorePathChain::Target& target, struct statx& info) {
        Outcome outcome = Chain.Resolve(path, target);
        if (outcome != Outcome::Open) return outcome;
        if (statx(static_cast<int>(target.Folder), target.Leaf.c_str(), AT_SYMLINK_NOFOLLOW,
                  LookUpMask, &info) != 0)
            return Failure(errno);
        // A mount point below the root, or a file bound over one, stays.
        if (target.BelowRoot && (DeviceOf(info) != target.RootDevice || IsMountRoot(info)))
            return Outcome::Refused;
        return Outcome::Open;
    }
};

StoreRemover::StoreRemover(std::vector<std::string> roots)
    : StoreRemover(std::move(roots), {GetSpecialFolderPath(CSIDL_APPDATA)}) {}

StoreRemover::StoreRemover(std::vector<std::string> roots, std::vector<std::string> homes)
    : FState(std::make_unique<State>(std::move(roots), std::move(homes))) {}

StoreRemover::~StoreRemover() = default;

namespace {

// Removes the entry name from the open folder; an entry already gone counts as removed,
// and sets gone.
bool UnlinkIn(int folder, const std::string& name, std::string& reason, bool& gone) {
    if (unlinkat(folder, name.c_str(), 0) == 0) return true;
    if (errno == ENOENT) return gone = true;
    reason = SystemErrorText(static_cast<unsigned long>(errno));
    return false;
}

// UnlinkIn, or, with keeper, the entry moved into its undo set (listed: the walk's entry).
bool RemoveIn(UndoSetFolder::Mover* keeper, int folder, std::string_view folderPath,
              const std::string& name, const FileEntry* listed, std::string& reason, bool& gone) {
    if (keeper) switch (keeper->Keep(folder, folderPath, name, listed, reason)) {
            case KeepOutcome::Kept:
                return true;
            case KeepOutcome::Failed:
                return false;
            case KeepOutcome::NotKeepable:
                break;
        }
    return UnlinkIn(folder, name, reason, gone);
}

// Why an entry listed with attributes stays, judged by the listing alone; null when it goes.
const char* ListedReason(uint32_t attributes) {
    // Listed as one entry rather than entered: a mount point.
    if (attributes & AttrDirectory)
        return (attributes & AttrReparsePoint) ? UnreachedReason : FolderReason;
    if (attributes & AttrReadOnly) return ReadOnlyReason;
    return nullptr;
}

std::string PathIn(const std::string& folderPath, const std::string& name) {
    std::string path = folderPath;
    path.push_back(PathSeparator);
    return path.append(name);
}

}  // namespace

bool StoreRemover::DeleteFile(const std::string& path) {
    std::string reason;
    return DeleteFile(path, reason);
}

bool StoreRemover::DeleteFile(const std::string& path, std::string& reason) {
    FLastGone = false;
    StorePathChain::Target target;
    struct statx info {};
    Outcome outcome = FState->Find(path, target, info);
    if (outcome != Outcome::Open) {
        if (outcome != Outcome::Gone) reason = UnreachedReason;
        return FLastGone = outcome == Outcome::Gone;
    }
    if (S_ISDIR(info.stx_mode)) {
        reason = FolderReason;
        return false;
    }
    if (!S_ISLNK(info.stx_mode) && !(info.stx_mode & S_IWUSR)) {
        reason = ReadOnlyReason;
        return false;
    }
    return RemoveIn(FState->Keeper.get(), static_cast<int>(target.Folder), FolderPart(path),
                    target.Leaf, nullptr, reason, FLastGone);
}

bool StoreRemover::DeleteListed(const std::string& path, uint32_t attributes, std::string& reason) {
    FLastGone = false;
    StorePathChain::Target target;
    Outcome outcome = FState->Chain.Resolve(path, target);
    if (outcome != Outcome::Open) {
        if (outcome != Outcome::Gone) reason = UnreachedReason;
        return FLastGone = outcome == Outcome::Gone;
    }
    if (const char* stays = ListedReason(attributes)) {
        reason = stays;
        return false;
    }
    // A link goes itself; a file bound over another (a mount point) is refused (EBUSY).
    return RemoveIn(FState->Keeper.get(), static_cast<int>(target.Folder), FolderPart(path),
                    target.Leaf, nullptr, reason, FLastGone);
}

bool StoreRemover::RemoveDirectory(const std::string& path) {
    StorePathChain::Target target;
    Outcome outcome = FState->Chain.Resolve(path, target);
    if (outcome != Outcome::Open) return outcome == Outcome::Gone;
    // rmdir itself refuses what must stay: anything but a folder (ENOTDIR, a link
    // included), a folder that is not empty, and a mount point (EBUSY).
    return unlinkat(static_cast<int>(target.Folder), target.Leaf.c_str(), AT_REMOVEDIR) == 0 ||
           errno == ENOENT;
}

std::unique_ptr<DirectoryReader> StoreRemover::OpenFolder(const std::string& path) {
    StorePathChain::Target target;
    if (FState->Chain.ResolveFolder(path, target) != Outcome::Open) return nullptr;
    const int fd = fcntl(static_cast<int>(target.Folder), F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    return std::unique_ptr<DirectoryReader>(new DirectoryReader(fd, DirectoryReader::Adopted{}));
}

bool StoreRemover::DeleteListed(const DirectoryReader& folder, const std::string& folderPath,
                                const FileEntry& entry, std::string& reason) {
    if (!folder.IsConfined())
        return DeleteListed(PathIn(folderPath, entry.Name), entry.Attributes, reason);
    FLastGone = false;
    if (const char* stays = ListedReason(entry.Attributes)) {
        reason = stays;
        return false;
    }
    return RemoveIn(FState->Keeper.get(), folder.Handle(), folderPath, entry.Name, &entry, reason,
                    FLastGone);
}

bool StoreRemover::RemoveDirectory(const DirectoryReader& parent, const std::string& parentPath,
                                   const std::string& name) {
    if (!parent.IsConfined()) return RemoveDirectory(PathIn(parentPath, name));
    if (!parent.IsOpen()) return false;
    return unlinkat(parent.Handle(), name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT;
}

void StoreRemover::KeepIn(UndoSetFolder* set) {
    FState->Keeper = set ? std::make_unique<UndoSetFolder::Mover>(*set) : nullptr;
}

}  // namespace platform
