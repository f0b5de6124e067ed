// POSIX undo sets: renameat2 from the walk's open folder into the set's folder of the same
// path, opened relative to the set's own; EXDEV (another file system) takes the copy.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

#include "platform/PathText.h"
#include "platform/PosixFileTimes.h"
#include "platform/SystemErrorText.h"
#include "platform/UndoSetFolder.h"

namespace platform {

namespace {

// Read by Keep with relaxed order and set by CopyOnly, so tests can force the copy path.
std::atomic<bool> CopyOnlySeam{false};

std::string ErrorText(int error) {
    return SystemErrorText(static_cast<unsigned long>(error));
}

// Owns one file descriptor and closes it on Reset or destruction; copying is deleted so that only
// one owner closes it.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : FFd(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    void Reset(int fd = -1) {
        if (FFd >= 0) close(FFd);
        FFd = fd;
    }
    int Get() const { return FFd; }

private:
    int FFd;
};

// The sub-folder name of parent, created private when missing; -1 with errno otherwise.
int OpenOrMakeFolder(int parent, const std::string& name) {
    // An existing entry of that name passes the mkdirat step; O_DIRECTORY and O_NOFOLLOW then make
    // openat fail when that entry is not a folder or is a link.
    if (mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST) return -1;
    return openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool WriteAll(int fd, const char* bytes, size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop advances by what was written; EINTR
        // retries the same bytes.
        const ssize_t written = write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

ssize_t ReadSome(int fd, char* bytes, size_t size, off_t at) {
    ssize_t got;
    // pread reads at an explicit offset and leaves the descriptor's position alone, so the source
    // can be read a second time from offset 0.
    do got = pread(fd, bytes, size, at);
    while (got < 0 && errno == EINTR);
    return got;
}

// The file in source is copied to a new file name in target, flushed, read back and compared
// with the source, given the source's times; false with why (and no copy left) otherwise.
bool CopyVerified(int source, int target, const std::string& name, const struct stat& info,
                  std::string& reason) {
    // O_EXCL refuses a name already in the set, so a file kept earlier is never overwritten; the
    // copy starts private (0600).
    Descriptor copy(openat(target, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (copy.Get() < 0) {
        reason = "could not be kept for undo: " + ErrorText(errno);
        return false;
    }
    // Closes the copy before unlinking it, so a failure leaves no partial file in the set.
    const auto fail = [&](const std::string& why) {
        reason = "could not be kept for undo: " + why;
        copy.Reset();
        unlinkat(target, name.c_str(), 0);
        return false;
    };
    char buffer[65536];
    off_t at = 0;
    for (;;) {
        const ssize_t got = ReadSome(source, buffer, sizeof buffer, at);
        if (got < 0) return fail(ErrorText(errno));
        if (got == 0) break;
        if (!WriteAll(copy.Get(), buffer, static_cast<size_t>(got))) return fail(ErrorText(errno));
        at += got;
    }
    // The copy is flushed before it is checked, and so before the caller unlinks the source.
    if (fsync(copy.Get()) != 0) return fail(ErrorText(errno));
    // Read back through a descriptor of its own, so that what is compared is what the file
    // system holds.
    Descriptor check(openat(target, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (check.Get() < 0) return fail(ErrorText(errno));
    char again[sizeof buffer];
    // Both files are read in step at the same offset; a length or byte mismatch fails the check,
    // and two zero-length reads end it.
    for (off_t offset = 0;;) {
        const ssize_t a = ReadSome(source, buffer, sizeof buffer, offset);
        const ssize_t b = ReadSome(check.Get(), again, sizeof again, offset);
        if (a < 0 || b < 0) return fail(ErrorText(errno));
        if (a != b || std::memcmp(buffer, again, static_cast<size_t>(a)) != 0)
            return fail("the copy differs from the file (it changed while it was copied)");
        if (a == 0) break;
        offset += a;
    }
    // The copy takes the source's access and modification times, the only two that futimens sets.
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    futimens(copy.Get(), times);
    return true;
}

// Removes everything below the open folder fd of device, never following a link nor
// entering another file system.
bool EmptyFolder(int fd, dev_t device, std::string& reason) {
    // fdopendir gets a duplicate because closedir closes the descriptor it wraps; fd itself stays
    // open for the fstatat and unlinkat calls.
    const int listing = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (listing < 0) {
        reason = ErrorText(errno);
        return false;
    }
    DIR* dir = fdopendir(listing);
    if (!dir) {
        reason = ErrorText(errno);
        close(listing);
        return false;
    }
    bool whole = true;
    while (struct dirent* item = readdir(dir)) {
        const char* name = item->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        struct stat info {};
        // An entry that cannot be looked at, for example one gone meanwhile, is skipped without
        // marking the tree as not whole.
        if (fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(info.st_mode)) {
            // A folder on another device, such as a mount point below, is left in place and the
            // tree counts as not whole.
            if (info.st_dev != device) {
                reason = std::string(name) + ": another file system";
                whole = false;
                continue;
            }
            Descriptor below(openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            // The sub-folder is emptied through its own descriptor before it is removed; reason
            // keeps the last failure seen.
            if (below.Get() < 0 || !EmptyFolder(below.Get(), device, reason)) {
                if (below.Get() < 0) reason = ErrorText(errno);
                whole = false;
                continue;
            }
            // ENOENT counts as removed, since something else took the entry first.
            if (unlinkat(fd, name, AT_REMOVEDIR) != 0 && errno != ENOENT) {
                reason = ErrorText(errno);
                whole = false;
            }
        } else if (unlinkat(fd, name, 0) != 0 && errno != ENOENT) {
            reason = ErrorText(errno);
            whole = false;
        }
    }
    closedir(dir);
    return whole;
}

}  // namespace

// The set's own folder, opened once by the constructor; every mirror folder is reached relative to
// it.
struct UndoSetFolder::State {
    Descriptor Folder;
};

// One mover's cache: the last store folder, its opened mirror in the set, and any failure, so
// later files of that folder neither walk down nor retry.
struct UndoSetFolder::Mover::State {
    std::string FolderPath;  // the store folder moved from last
    bool Known = false;
    size_t Store = 0;
    std::string Below;  // its path below the root, "" or ending in '/'
    Descriptor Mirror;  // the set's folder for it
    std::string MirrorError;
};

UndoSetFolder::UndoSetFolder(std::string path, std::vector<std::string> roots,
                             std::vector<std::string> storeNames)
    : FPath(std::move(path)),
      FRoots(std::move(roots)),
      FStoreNames(std::move(storeNames)),
      FState(std::make_unique<State>()) {
    // When the folder cannot be made, Folder stays -1, so IsOpen is false and Keep reports FError.
    if (!MakePrivateFolder(FPath, FError)) return;
    FState->Folder.Reset(open(FPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (FState->Folder.Get() < 0) FError = FPath + ": " + ErrorText(errno);
}

UndoSetFolder::~UndoSetFolder() = default;

bool UndoSetFolder::IsOpen() const {
    return FState->Folder.Get() >= 0;
}

// Moves the list out under the lock; movers still alive have not handed theirs in yet.
std::vector<KeptFile> UndoSetFolder::TakeKept() {
    const std::lock_guard<std::mutex> lock(FKeptLock);
    return std::move(FKept);
}

void UndoSetFolder::CopyOnly(bool on) {
    CopyOnlySeam = on;
}

UndoSetFolder::Mover::Mover(UndoSetFolder& set) : FSet(set), FState(std::make_unique<State>()) {}

// Hands this mover's files to the set once, under the set's lock, so movers on several threads
// hold no lock while they work.
UndoSetFolder::Mover::~Mover() {
    if (FKept.empty()) return;
    const std::lock_guard<std::mutex> lock(FSet.FKeptLock);
    for (KeptFile& file : FKept) FSet.FKept.push_back(std::move(file));
}

// Resets the cache first, so a failure leaves Mirror at -1 with MirrorError set, and later files
// of the same folder fail at once.
void UndoSetFolder::Mover::OpenMirror(std::string_view folderPath) {
    State& state = *FState;
    state.Known = true;
    state.FolderPath = folderPath;
    state.Mirror.Reset();
    state.MirrorError.clear();
    // The store the folder lies in: the root that holds it most closely.
    std::string below;
    const size_t best = ClosestRoot(folderPath, FSet.FRoots, below);
    if (best == std::string_view::npos) {
        state.MirrorError = "not inside a store";
    } else {
        state.Store = best;
        std::vector<std::string> names{FSet.FStoreNames[best]};
        // Example: with below "a/b", names becomes {storeName, "a", "b"}, Below becomes "a/b/",
        // and the mirror is <set>/storeName/a/b.
        for (size_t from = 0; !below.empty() && from <= below.size();) {
            size_t to = below.find(PathSeparator, from);
            if (to == std::string::npos) to = below.size();
            names.push_back(below.substr(from, to - from));
            from = to + 1;
        }
        state.Below.clear();
        for (size_t i = 1; i < names.size(); ++i) state.Below += names[i] + "/";
        // Each component is opened relative to the one before, starting at the set's folder, so no
        // full path is resolved and no link is followed.
        int fd = FSet.FState->Folder.Get();
        Descriptor walked;
        for (const std::string& component : names) {
            const int next = OpenOrMakeFolder(fd, component);
            if (next < 0) {
                state.MirrorError = ErrorText(errno);
                break;
            }
            // Reset closes the previous folder once the next one is open, so the walk holds at
            // most one folder at a time.
            walked.Reset(next);
            fd = next;
        }
        // dup gives Mirror its own descriptor, because walked closes its copy when the block ends.
        if (state.MirrorError.empty()) state.Mirror.Reset(dup(walked.Get()));
    }
}

KeepOutcome UndoSetFolder::Mover::Keep(intptr_t folderHandle, std::string_view folderPath,
                                       const std::string& name, const FileEntry* listed,
                                       std::string& reason) {
    // A listed link or folder goes back for plain deletion without any file-system call.
    if (listed && (listed->Attributes & (AttrReparsePoint | AttrDirectory)))
        return KeepOutcome::NotKeepable;
    // A path's folder part may end in its separator.
    while (folderPath.size() > 1 && folderPath.back() == PathSeparator) folderPath.remove_suffix(1);
    State& state = *FState;
    if (!FSet.IsOpen()) {
        reason = "could not be kept for undo: " + FSet.FError;
        return KeepOutcome::Failed;
    }
    // The mirror is reopened only when the folder changes, so a walk that lists one folder at a
    // time reuses it for every file.
    if (!state.Known || folderPath != state.FolderPath) OpenMirror(folderPath);
    if (!state.MirrorError.empty() || state.Mirror.Get() < 0) {
        reason =
            "could not be kept for undo: " +
            (state.MirrorError.empty() ? std::string("no folder in the set") : state.MirrorError);
        return KeepOutcome::Failed;
    }
    const int folder = static_cast<int>(folderHandle);
    FileEntry entry;
    if (listed) {
        entry.Size = listed->Size;
        entry.LastWriteTicks = listed->LastWriteTicks;
        entry.LastAccessTicks = listed->LastAccessTicks;
        entry.CreationTicks = listed->CreationTicks;
    } else {
        struct statx info {};
        // AT_SYMLINK_NOFOLLOW looks at a link itself, so the S_ISREG check turns links away.
        if (statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, StatxMask, &info) != 0)
            return KeepOutcome::NotKeepable;  // gone: the deletion says so
        if (!S_ISREG(info.stx_mode)) return KeepOutcome::NotKeepable;
        FillEntry(info, name, entry);
    }
    const auto kept = [&] {
        FKept.push_back({state.Store, state.Below + name, entry.Size, entry.LastWriteTicks,
                         entry.LastAccessTicks, entry.CreationTicks});
        return KeepOutcome::Kept;
    };
    // On the same file system, RENAME_NOREPLACE makes the move fail with EEXIST rather than
    // replace a file kept there before.
    if (!CopyOnlySeam.load(std::memory_order_relaxed)) {
        if (renameat2(folder, name.c_str(), state.Mirror.Get(), name.c_str(), RENAME_NOREPLACE) ==
            0)
            return kept();
        if (errno == ENOENT) return KeepOutcome::NotKeepable;
        // Only EXDEV falls through to the copy; any other failure leaves the file where it was.
        if (errno != EXDEV) {
            reason = "could not be kept for undo: " + ErrorText(errno);
            return KeepOutcome::Failed;
        }
    }
    // Another file system: copied, read back, compared, and only then deleted.
    Descriptor source(openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK keeps a FIFO from blocking the open.
    if (source.Get() < 0) {
        if (errno == ENOENT || errno == ELOOP) return KeepOutcome::NotKeepable;
        reason = "could not be kept for undo: " + ErrorText(errno);
        return KeepOutcome::Failed;
    }
    struct stat info {};
    // The type is checked again on the opened descriptor, since the entry may have changed after
    // it was listed.
    if (fstat(source.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return KeepOutcome::NotKeepable;
    if (!CopyVerified(source.Get(), state.Mirror.Get(), name, info, reason))
        return KeepOutcome::Failed;
    // The source is deleted only after the copy is verified; if that deletion fails, the copy is
    // removed, so the file stays in exactly one place.
    if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) {
        reason = ErrorText(errno);
        unlinkat(state.Mirror.Get(), name.c_str(), 0);
        return KeepOutcome::Failed;
    }
    entry.Size = static_cast<int64_t>(info.st_size);
    return kept();
}

bool UndoSetFolder::MakePrivateFolder(const std::string& path, std::string& reason) {
    struct stat info {};
    // lstat does not follow a link, so a link to a folder counts as not a folder.
    if (lstat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return true;
        reason = path + ": not a folder";
        return false;
    }
    // Missing folders above are made first, recursively. Example: "/a/b/c" with only "/a" present
    // makes "/a/b" and then "/a/b/c".
    std::string_view parent = FolderPart(path);
    while (parent.size() > 1 && parent.back() == PathSeparator) parent.remove_suffix(1);
    if (!parent.empty() && parent != path && !MakePrivateFolder(std::string(parent), reason))
        return false;
    // EEXIST is accepted because another thread may make the same folder between the lstat and
    // this call.
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        reason = path + ": " + ErrorText(errno);
        return false;
    }
    return true;
}

bool UndoSetFolder::WriteInPieces(const std::string& path,
                                  const std::function<bool(std::string& chunk)>& next,
                                  std::string& reason) {
    // The temporary name sits beside path, so the final rename stays within one folder and
    // replaces path whole.
    const std::string temporary = path + ".lorvane-writing";
    Descriptor file(
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.Get() < 0) {
        reason = temporary + ": " + ErrorText(errno);
        return false;
    }
    std::string chunk;
    bool written = true;
    // The comma expression empties chunk before each call to next; the loop stops when next
    // returns false or a write fails.
    while (written && (chunk.clear(), next(chunk)))
        written = WriteAll(file.Get(), chunk.data(), chunk.size());
    written = written && fsync(file.Get()) == 0;
    // errno is saved before the close in Reset can change it, so the reason names the write or
    // fsync failure.
    const int error = errno;
    file.Reset();
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        reason = path + ": " + ErrorText(written ? errno : error);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool UndoSetFolder::RemoveFile(const std::string& path, std::string& reason) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    reason = path + ": " + ErrorText(errno);
    return false;
}

// The device is taken from the opened root, so EmptyFolder stays on that one file system.
bool UndoSetFolder::RemoveTree(const std::string& path, std::string& reason) {
    Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.Get() < 0) {
        if (errno == ENOENT) return true;
        reason = path + ": " + ErrorText(errno);
        return false;
    }
    struct stat info {};
    if (fstat(folder.Get(), &info) != 0 || !EmptyFolder(folder.Get(), info.st_dev, reason)) {
        reason = path + ": " + reason;
        return false;
    }
    // The descriptor is closed before rmdir removes the emptied folder itself.
    folder.Reset();
    if (rmdir(path.c_str()) == 0 || errno == ENOENT) return true;
    reason = path + ": " + ErrorText(errno);
    return false;
}

}  // namespace platform
