// POSIX directory enumeration: getdents64 straight on the folder's own descriptor, plus
// one statx per entry relative to it, so that no path is resolved twice and no folder
// costs more than its open, its reads and its close.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/DirectoryReader.h"
#include "platform/PosixFileTimes.h"
#include "platform/PosixMounts.h"

namespace platform {

namespace {

constexpr size_t BufferSize = 32768;

// The buffers folder reads on this thread let go of last, for the next folder reads here:
// a walk reads tens of thousands of folders, each while the folders above it hold theirs,
// and a buffer taken on one thread and given back on another costs both threads the
// allocator's lock. As many as a walk's usual depth below a site folder are kept.
constexpr size_t SpareBuffers = 4;
thread_local std::unique_ptr<char[]> Spare[SpareBuffers];
thread_local size_t SpareCount = 0;

std::unique_ptr<char[]> TakeBuffer() {
    if (SpareCount > 0) return std::move(Spare[--SpareCount]);
    return std::unique_ptr<char[]>(new char[BufferSize]);
}

void GiveBack(std::unique_ptr<char[]>& buffer) {
    if (buffer && SpareCount < SpareBuffers) Spare[SpareCount++] = std::move(buffer);
    buffer.reset();
}

bool SameDevice(const struct statx& info, unsigned major, unsigned minor) {
    return info.stx_dev_major == major && info.stx_dev_minor == minor;
}

// An open that failed for want of a folder (gone, or no folder any more) rather than of
// access or resources.
bool Vanished(int error) {
    return error == ENOENT || error == ENOTDIR || error == ELOOP;
}

}  // namespace

struct DirectoryReader::State {
    int Fd = -1;
    unsigned DevMajor = 0, DevMinor = 0;  // the folder's own device
    uint64_t Inode = 0;                   // and inode, to know it again on Resume
    size_t Pos = 0;
    size_t End = 0;
    bool Done = false;
    bool Suspended = false;
    bool Failed = false;
    bool Confined = false;  // opened by the store remover, or below such a folder
    off_t Resume = 0;       // where the entry after the last one returned starts
    // Taken on the first read, on the thread that reads; given back while the folder is
    // suspended and at its end; not zeroed.
    std::unique_ptr<char[]> Buffer;

    // Takes the open descriptor fd as the folder's; on Resume only when it is the same
    // folder again.
    void Adopt(int fd, bool again) {
        struct statx info {};
        if (statx(fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_INO, &info) != 0 ||
            (again && (info.stx_ino != Inode || !SameDevice(info, DevMajor, DevMinor)))) {
            close(fd);
            Failed = true;
            return;
        }
        DevMajor = info.stx_dev_major;
        DevMinor = info.stx_dev_minor;
        Inode = info.stx_ino;
        Open(fd);
    }
    void Open(int fd) {
        Fd = fd;
        Pos = End = 0;
    }
};

DirectoryReader::DirectoryReader(const std::string& path) : FState(std::make_unique<State>()) {
    int fd = openat(AT_FDCWD, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
        FState->Adopt(fd, false);
    else
        FState->Failed = !Vanished(errno);
}

DirectoryReader::DirectoryReader(const DirectoryReader& parent, const std::string& name)
    : FState(std::make_unique<State>()) {
    if (parent.FState->Fd < 0) return;
    // Confined, a link anywhere and another mount are refused in the open itself (EXDEV).
    const int fd = parent.FState->Confined
                       ? OpenBelowRoot(parent.FState->Fd, name.c_str(),
                                       makedev(parent.FState->DevMajor, parent.FState->DevMinor))
                       : openat(parent.FState->Fd, name.c_str(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        FState->Failed = !Vanished(errno);
        return;
    }
    FState->Confined = parent.FState->Confined;
    // Entered only when listed as a folder on the parent's device, so no look-up of its
    // own: should a mount be swapped in meanwhile, every folder in it differs from the
    // parent's device and is not entered, and the remover refuses all of it anyway.
    FState->DevMajor = parent.FState->DevMajor;
    FState->DevMinor = parent.FState->DevMinor;
    FState->Open(fd);
}

DirectoryReader::DirectoryReader(std::intptr_t handle, Adopted)
    : FState(std::make_unique<State>()) {
    FState->Confined = true;
    FState->Adopt(static_cast<int>(handle), false);
}

DirectoryReader::~DirectoryReader() {
    if (FState->Fd >= 0) close(FState->Fd);
    GiveBack(FState->Buffer);
}

bool DirectoryReader::IsOpen() const {
    return FState->Fd >= 0;
}

bool DirectoryReader::Failed() const {
    return FState->Failed;
}

bool DirectoryReader::IsConfined() const {
    return FState->Confined;
}

int DirectoryReader::Handle() const {
    return FState->Fd;
}

bool DirectoryReader::Next(FileEntry& entry) {
    State& s = *FState;
    if (s.Fd < 0) return false;
    for (;;) {
        if (s.Pos >= s.End) {
            if (s.Done) return false;
            if (!s.Buffer) s.Buffer = TakeBuffer();
            ssize_t got = getdents64(s.Fd, s.Buffer.get(), BufferSize);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                // A folder removed while it is read ends as if empty.
                if (got < 0 && errno != ENOENT) s.Failed = true;
                s.Done = true;
                GiveBack(s.Buffer);
                return false;
            }
            s.Pos = 0;
            s.End = static_cast<size_t>(got);
        }
        // Records are 8-byte aligned in a buffer from new, which is aligned for any type.
        const auto* found = reinterpret_cast<const dirent64*>(s.Buffer.get() + s.Pos);
        s.Pos += found->d_reclen;
        s.Resume = found->d_off;
        const char* name = found->d_name;
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) continue;
        struct statx info {};
        // An entry that vanished since the folder was read is passed over.
        if (statx(s.Fd, name, AT_SYMLINK_NOFOLLOW, StatxMask, &info) != 0) continue;
        FillEntry(info, name, entry);
        if (S_ISDIR(info.stx_mode) &&
            (IsMountRoot(info) || !SameDevice(info, s.DevMajor, s.DevMinor)))
            entry.Attributes |= AttrReparsePoint;
        return true;
    }
}

void DirectoryReader::Suspend() {
    State& s = *FState;
    if (s.Fd < 0) return;
    // Who the folder is, to know it again on Resume.
    struct statx info {};
    if (statx(s.Fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_INO, &info) == 0) {
        s.DevMajor = info.stx_dev_major;
        s.DevMinor = info.stx_dev_minor;
        s.Inode = info.stx_ino;
    } else {
        s.Done = true;
        s.Failed = true;
    }
    close(s.Fd);
    s.Fd = -1;
    GiveBack(s.Buffer);
    s.Suspended = true;
}

bool DirectoryReader::Resume(const DirectoryReader& child) {
    State& s = *FState;
    if (!s.Suspended) return s.Fd >= 0;
    s.Suspended = false;
    // Read to its end already, or not known well enough to be known again (Failed).
    if (s.Done) return false;
    int fd = child.FState->Fd >= 0
                 ? openat(child.FState->Fd, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                 : -1;
    if (fd >= 0) s.Adopt(fd, true);
    if (s.Fd >= 0 && lseek(s.Fd, s.Resume, SEEK_SET) == s.Resume) return true;
    if (s.Fd >= 0) close(s.Fd);
    s.Fd = -1;
    s.Buffer.reset();
    s.Failed = true;
    return false;
}

}  // namespace platform
