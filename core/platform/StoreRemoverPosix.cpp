// POSIX deletion confined to the store roots: every folder below the home is opened with
// O_NOFOLLOW relative to the one above, and the entry itself is removed with unlinkat.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/Platform.h"
#include "platform/StorePathChain.h"
#include "platform/StoreRemover.h"

namespace platform {

namespace {

using Outcome = StorePathChain::Outcome;

constexpr unsigned LookUpMask = STATX_TYPE | STATX_MODE;

uint64_t DeviceOf(const struct statx& info) {
    return makedev(info.stx_dev_major, info.stx_dev_minor);
}

bool IsMountRoot(const struct statx& info) {
    return (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
           (info.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

Outcome Failure(int error) {
    return error == ENOENT ? Outcome::Gone : Outcome::Refused;
}

Outcome OpenHome(const std::string& home, StorePathChain::Folder& folder) {
    int fd = open(home.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failure(errno);
    folder = {fd, 0, false};
    return Outcome::Open;
}

Outcome OpenFolder(const StorePathChain::Folder& parent, const std::string& name, std::string_view,
                   StorePathChain::Folder& folder) {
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

    explicit State(std::vector<std::string> roots)
        : Chain(std::move(roots), GetSpecialFolderPath(CSIDL_APPDATA),
                {OpenHome, OpenFolder, Close}) {}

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
    : FState(std::make_unique<State>(std::move(roots))) {}

StoreRemover::~StoreRemover() = default;

bool StoreRemover::DeleteFile(const std::string& path) {
    StorePathChain::Target target;
    struct statx info {};
    Outcome outcome = FState->Find(path, target, info);
    if (outcome != Outcome::Open) return outcome == Outcome::Gone;
    if (S_ISDIR(info.stx_mode)) return false;
    if (!S_ISLNK(info.stx_mode) && !(info.stx_mode & S_IWUSR)) return false;  // read-only
    return unlinkat(static_cast<int>(target.Folder), target.Leaf.c_str(), 0) == 0 ||
           errno == ENOENT;
}

bool StoreRemover::RemoveDirectory(const std::string& path) {
    StorePathChain::Target target;
    struct statx info {};
    Outcome outcome = FState->Find(path, target, info);
    if (outcome != Outcome::Open) return outcome == Outcome::Gone;
    if (!S_ISDIR(info.stx_mode)) return false;  // a link is not a folder
    return unlinkat(static_cast<int>(target.Folder), target.Leaf.c_str(), AT_REMOVEDIR) == 0 ||
           errno == ENOENT;
}

}  // namespace platform
