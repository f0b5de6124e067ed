// POSIX deletion confined to the store roots: every folder below the home is opened with
// O_NOFOLLOW relative to the one above, and the entry itself is removed with unlinkat.
#include <errno.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>

#include "platform/FileEntry.h"
#include "platform/KnownFolders.h"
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

// Below the store root, openat2 refuses a folder on another mount (a bind mount too) and
// any link in one call; where the kernel has no openat2, the folder is looked up after
// opening it, as above the root.
Outcome OpenBelowRoot(const StorePathChain::Folder& parent, const std::string& name,
                      StorePathChain::Folder& folder) {
    open_how how{};
    how.flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    how.resolve = RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const long fd =
        syscall(SYS_openat2, static_cast<int>(parent.Value), name.c_str(), &how, sizeof how);
    if (fd < 0) return errno == EXDEV ? Outcome::Refused : Failure(errno);
    folder = {static_cast<StorePathChain::Handle>(fd), parent.Device, false};
    return Outcome::Open;
}

std::atomic<bool> HaveOpenat2{true};

Outcome OpenFolder(const StorePathChain::Folder& parent, const std::string& name, std::string_view,
                   bool belowRoot, StorePathChain::Folder& folder) {
    if (belowRoot && HaveOpenat2) {
        const Outcome opened = OpenBelowRoot(parent, name, folder);
        if (opened == Outcome::Open || (errno != ENOSYS && errno != EPERM)) return opened;
        // A kernel (or a sandbox) without openat2.
        HaveOpenat2 = false;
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

    State(std::vector<std::string> roots, std::vector<std::string> homes)
        : Chain(std::move(roots), std::move(homes), {OpenHome, OpenFolder, Close}) {}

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

// Removes the target's leaf from its open folder; a leaf already gone counts as removed.
bool UnlinkLeaf(const StorePathChain::Target& target, std::string& reason) {
    if (unlinkat(static_cast<int>(target.Folder), target.Leaf.c_str(), 0) == 0 || errno == ENOENT)
        return true;
    reason = SystemErrorText(static_cast<unsigned long>(errno));
    return false;
}

}  // namespace

bool StoreRemover::DeleteFile(const std::string& path) {
    std::string reason;
    return DeleteFile(path, reason);
}

bool StoreRemover::DeleteFile(const std::string& path, std::string& reason) {
    StorePathChain::Target target;
    struct statx info {};
    Outcome outcome = FState->Find(path, target, info);
    if (outcome != Outcome::Open) {
        if (outcome != Outcome::Gone) reason = UnreachedReason;
        return outcome == Outcome::Gone;
    }
    if (S_ISDIR(info.stx_mode)) {
        reason = FolderReason;
        return false;
    }
    if (!S_ISLNK(info.stx_mode) && !(info.stx_mode & S_IWUSR)) {
        reason = ReadOnlyReason;
        return false;
    }
    return UnlinkLeaf(target, reason);
}

bool StoreRemover::DeleteListed(const std::string& path, uint32_t attributes, std::string& reason) {
    StorePathChain::Target target;
    Outcome outcome = FState->Chain.Resolve(path, target);
    if (outcome != Outcome::Open) {
        if (outcome != Outcome::Gone) reason = UnreachedReason;
        return outcome == Outcome::Gone;
    }
    if (attributes & AttrDirectory) {
        // Listed as one entry rather than entered: a mount point.
        reason = (attributes & AttrReparsePoint) ? UnreachedReason : FolderReason;
        return false;
    }
    if (attributes & AttrReadOnly) {
        reason = ReadOnlyReason;
        return false;
    }
    // A link goes itself; a file bound over another (a mount point) is refused (EBUSY).
    return UnlinkLeaf(target, reason);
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

}  // namespace platform
