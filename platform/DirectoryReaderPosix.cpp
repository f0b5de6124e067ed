// POSIX directory enumeration: readdir plus one statx per entry, relative to the
// folder's own descriptor so that no path is resolved twice.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include "platform/DirectoryReader.h"
#include "platform/PosixFileTimes.h"

namespace platform {

struct DirectoryReader::State {
    DIR* Dir = nullptr;
};

namespace {

DIR* OpenFolder(int dirfd, const char* name, int extraFlags) {
    int fd = openat(dirfd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | extraFlags);
    if (fd < 0) return nullptr;
    DIR* dir = fdopendir(fd);
    if (!dir) close(fd);
    return dir;
}

}  // namespace

DirectoryReader::DirectoryReader(const std::string& path) : FState(std::make_unique<State>()) {
    FState->Dir = OpenFolder(AT_FDCWD, path.c_str(), 0);
}

DirectoryReader::DirectoryReader(const DirectoryReader& parent, const std::string& name)
    : FState(std::make_unique<State>()) {
    if (parent.FState->Dir)
        FState->Dir = OpenFolder(dirfd(parent.FState->Dir), name.c_str(), O_NOFOLLOW);
}

DirectoryReader::~DirectoryReader() {
    if (FState->Dir) closedir(FState->Dir);
}

bool DirectoryReader::IsOpen() const { return FState->Dir != nullptr; }

bool DirectoryReader::Next(FileEntry& entry) {
    if (!FState->Dir) return false;
    int fd = dirfd(FState->Dir);
    for (;;) {
        errno = 0;
        dirent* found = readdir(FState->Dir);
        if (!found) return false;
        const char* name = found->d_name;
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
        struct statx info {};
        // An entry that vanished since the folder was read is passed over.
        if (statx(fd, name, AT_SYMLINK_NOFOLLOW, StatxMask, &info) != 0) continue;
        FillEntry(info, name, entry);
        return true;
    }
}

}  // namespace platform
