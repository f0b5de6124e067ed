// POSIX directory enumeration: getdents64 straight on the folder's own descriptor, plus
// one statx per entry relative to it, so that no path is resolved twice and no folder
// costs more than its open, its reads and its close.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include "platform/DirectoryReader.h"
#include "platform/PosixFileTimes.h"

namespace platform {

struct DirectoryReader::State {
    int Fd = -1;
    size_t Pos = 0;
    size_t End = 0;
    bool Done = false;
    alignas(dirent64) char Buffer[32768];
};

DirectoryReader::DirectoryReader(const std::string& path) : FState(std::make_unique<State>()) {
    FState->Fd = openat(AT_FDCWD, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

DirectoryReader::DirectoryReader(const DirectoryReader& parent, const std::string& name)
    : FState(std::make_unique<State>()) {
    if (parent.FState->Fd >= 0)
        FState->Fd = openat(parent.FState->Fd, name.c_str(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
}

DirectoryReader::~DirectoryReader() {
    if (FState->Fd >= 0) close(FState->Fd);
}

bool DirectoryReader::IsOpen() const {
    return FState->Fd >= 0;
}

bool DirectoryReader::Next(FileEntry& entry) {
    State& s = *FState;
    if (s.Fd < 0) return false;
    for (;;) {
        if (s.Pos >= s.End) {
            if (s.Done) return false;
            ssize_t got = getdents64(s.Fd, s.Buffer, sizeof s.Buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                s.Done = true;
                return false;
            }
            s.Pos = 0;
            s.End = static_cast<size_t>(got);
        }
        const auto* found = reinterpret_cast<const dirent64*>(s.Buffer + s.Pos);
        s.Pos += found->d_reclen;
        const char* name = found->d_name;
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
        struct statx info {};
        // An entry that vanished since the folder was read is passed over.
        if (statx(s.Fd, name, AT_SYMLINK_NOFOLLOW, StatxMask, &info) != 0) continue;
        FillEntry(info, name, entry);
        return true;
    }
}

}  // namespace platform
