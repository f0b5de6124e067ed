// What a path leads to, on POSIX.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>

#include "platform/PathLookup.h"
#include "platform/PathText.h"
#include "platform/PosixFileTimes.h"

namespace platform {

bool LookUpEntry(const std::string& path, FileEntry& entry) {
    struct statx info {};
    // AT_SYMLINK_NOFOLLOW makes statx describe a link itself rather than its target.
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, StatxMask, &info) != 0) return false;
    FillEntry(info, NamePart(path), entry);
    return true;
}

bool IdentityOf(const std::string& path, FileIdentity& identity) {
    struct stat info {};
    // stat follows links, so a link and its target share one identity.
    if (stat(path.c_str(), &info) != 0) return false;
    identity = {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
    return true;
}

std::string PhysicalPath(const std::string& path) {
    // A null buffer lets realpath allocate the result. It is copied, then released with free.
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return {};
    std::string physical = resolved;
    std::free(resolved);
    return physical;
}

PathKind KindOfPath(const std::string& path) {
    struct stat info {};
    // Uses lstat, so a link is Other, even a link to a folder or a file.
    if (lstat(path.c_str(), &info) != 0) return PathKind::Missing;
    if (S_ISREG(info.st_mode)) return PathKind::File;
    if (S_ISDIR(info.st_mode)) return PathKind::Folder;
    return PathKind::Other;
}

}  // namespace platform
