// Where a statx result lives: its file system and whether a mount starts there, and the
// confined opening of a folder below a store root. Shared by the confined remover, the
// confined writer and the walk that deletes as it goes.
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace platform {

inline uint64_t DeviceOf(const struct statx& info) {
    return makedev(info.stx_dev_major, info.stx_dev_minor);
}

inline bool IsMountRoot(const struct statx& info) {
    return (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) &&
           (info.stx_attributes & STATX_ATTR_MOUNT_ROOT);
}

// Cleared once openat2 turned out to be missing (an old kernel, or a sandbox refusing it).
inline std::atomic<bool> HaveOpenat2{true};

// Opens the sub-folder name of the open folder parent, which lies on device at or below a
// store root: never through a link and never onto another mount (a bind mount of the same
// file system too), with one openat2. Where there is no openat2, the folder is opened
// without following a link and then looked up: another device than device, or the start
// of a mount, is refused. The descriptor, or -1 with errno set (EXDEV: another mount).
inline int OpenBelowRoot(int parent, const char* name, uint64_t device) {
    constexpr int Flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    if (HaveOpenat2.load(std::memory_order_relaxed)) {
        open_how how{};
        how.flags = Flags;
        how.resolve = RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
        const long fd = syscall(SYS_openat2, parent, name, &how, sizeof how);
        if (fd >= 0 || (errno != ENOSYS && errno != EPERM)) return static_cast<int>(fd);
        HaveOpenat2.store(false, std::memory_order_relaxed);
    }
    const int fd = openat(parent, name, Flags);
    if (fd < 0) return -1;
    struct statx info {};
    if (statx(fd, "", AT_EMPTY_PATH, STATX_TYPE, &info) != 0 || DeviceOf(info) != device ||
        IsMountRoot(info)) {
        close(fd);
        errno = EXDEV;
        return -1;
    }
    return fd;
}

}  // namespace platform
