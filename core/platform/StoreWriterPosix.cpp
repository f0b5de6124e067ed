// POSIX writing confined to one store root: every folder is opened with O_NOFOLLOW relative
// to the one above; below the root openat2 refuses links and other file systems in one call
// (or, without openat2, the folder's device is compared with the root's); the file is made
// with O_EXCL under a temporary name and renamed onto its place with renameat2, which
// refuses to replace anything unless replacing was asked for. What a run as root makes in
// another user's folders goes to that user.
#include <errno.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <random>

#include "platform/DataFiles.h"
#include "platform/PathLookup.h"
#include "platform/PathText.h"
#include "platform/PosixMounts.h"
#include "platform/PosixOwner.h"
#include "platform/SaveTemporary.h"
#include "platform/StoreWriter.h"
#include "platform/SystemErrorText.h"

namespace platform {

namespace {

constexpr const char* LinkOnTheWay =
    "not reached inside its store (a link, another file system or no folder on the way)";

std::string ErrorText(int error) {
    if (error == ELOOP || error == EXDEV || error == ENOTDIR) return LinkOnTheWay;
    return SystemErrorText(static_cast<unsigned long>(error));
}

// A descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : FValue(fd) {}
    ~Fd() { Reset(-1); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : FValue(other.FValue) { other.FValue = -1; }
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            Reset(other.FValue);
            other.FValue = -1;
        }
        return *this;
    }
    void Reset(int fd) {
        if (FValue >= 0) close(FValue);
        FValue = fd;
    }
    int Get() const { return FValue; }
    bool Valid() const { return FValue >= 0; }

private:
    int FValue;
};

std::atomic<bool> HaveOpenat2{true};

// Opens the folder name inside parent, which lies at or below the root on device: never
// through a link, never on another file system. -1 with errno on failure.
int OpenBelowRoot(int parent, const std::string& name, uint64_t device) {
    if (HaveOpenat2) {
        open_how how{};
        how.flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        how.resolve =
            RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS | RESOLVE_BENEATH;
        const long fd = syscall(SYS_openat2, parent, name.c_str(), &how, sizeof how);
        if (fd >= 0 || (errno != ENOSYS && errno != EPERM)) return static_cast<int>(fd);
        HaveOpenat2 = false;
    }
    Fd fd(openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.Valid()) return -1;
    struct statx info {};
    if (statx(fd.Get(), "", AT_EMPTY_PATH, STATX_TYPE, &info) != 0) return -1;
    if (DeviceOf(info) != device || IsMountRoot(info)) {
        errno = EXDEV;
        return -1;
    }
    const int result = fd.Get();
    fd = Fd(-1);  // handed over
    return result;
}

// file-time ticks to a timespec.
struct timespec TimeOf(int64_t ticks) {
    constexpr int64_t TicksPerSecond = 10000000;
    constexpr int64_t SecondsFrom1601To1970 = 11644473600LL;
    int64_t seconds = ticks / TicksPerSecond;
    int64_t rest = ticks % TicksPerSecond;
    if (rest < 0) {
        rest += TicksPerSecond;
        --seconds;
    }
    struct timespec time {};
    time.tv_sec = static_cast<time_t>(seconds - SecondsFrom1601To1970);
    time.tv_nsec = static_cast<long>(rest * 100);
    return time;
}

int64_t TicksOf(const struct statx_timestamp& stamp) {
    constexpr int64_t SecondsFrom1601To1970 = 11644473600LL;
    return (stamp.tv_sec + SecondsFrom1601To1970) * 10000000LL + stamp.tv_nsec / 100;
}

// Makes the folder name in parent when missing: true when it is there afterwards (errno
// set otherwise). A folder made is given to the owner of parent, as a run as root must
// leave the store to its user.
bool MakeFolder(int parent, const std::string& name) {
    if (mkdirat(parent, name.c_str(), 0777) != 0) return errno == EEXIST;
    Fd made(openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (made.Valid()) GiveNewEntryToFolderOwner(made.Get(), parent);
    return true;
}

// While a temporary file of the writer exists, the signals that end a process by default
// wait: once the file is in its place, or removed, they take their course. So a restore
// stopped with Ctrl+C or a kill leaves no temporary in the store.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal);
        pthread_sigmask(SIG_BLOCK, &held, &FBefore);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &FBefore, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t FBefore;
};

// Whether two times in seconds lie further apart than a file system's grain explains.
bool TimesApart(int64_t a, int64_t b) {
    constexpr int64_t Grain = 2 * 86400;
    return a - b > Grain || b - a > Grain;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

struct StoreWriter::State {
    std::string Root;
    std::string Base;
    Fd RootFd;
    uint64_t RootDevice = 0;

    // Opens (with create, makes) the root from the base, no link on the way.
    bool OpenRoot(bool create, std::string& reason) {
        if (RootFd.Valid()) return true;
        const size_t start = StartBelow(Root, Base);
        if (Base.empty() || start == std::string_view::npos) {
            reason = "the store's folder does not lie in a folder of the user";
            return false;
        }
        Fd folder(open(Base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder.Valid()) {
            reason = ErrorText(errno);
            return false;
        }
        std::string_view rest = std::string_view(Root).substr(start);
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            const std::string name(rest.substr(0, slash));
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            if (name.empty() || name == "." || name == "..") {
                reason = LinkOnTheWay;
                return false;
            }
            if (create && !MakeFolder(folder.Get(), name)) {
                reason = ErrorText(errno);
                return false;
            }
            Fd next(openat(folder.Get(), name.c_str(),
                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!next.Valid()) {
                reason = errno == ENOENT ? std::string("missing") : ErrorText(errno);
                return false;
            }
            folder = std::move(next);
        }
        struct statx info {};
        if (statx(folder.Get(), "", AT_EMPTY_PATH, STATX_TYPE, &info) != 0) {
            reason = ErrorText(errno);
            return false;
        }
        RootDevice = DeviceOf(info);
        RootFd = std::move(folder);
        return true;
    }

    // Opens the folder holding the last of names (creating the folders with create).
    bool OpenParent(const std::vector<std::string>& names, bool create, Fd& parent,
                    std::string& reason) {
        if (names.empty()) {
            reason = "no name";
            return false;
        }
        for (const std::string& name : names)
            if (!NameAllowed(name, reason)) return false;
        if (!OpenRoot(create, reason)) return false;
        Fd folder(fcntl(RootFd.Get(), F_DUPFD_CLOEXEC, 0));
        if (!folder.Valid()) {
            reason = ErrorText(errno);
            return false;
        }
        for (size_t i = 0; i + 1 < names.size(); ++i) {
            if (create && !MakeFolder(folder.Get(), names[i])) {
                reason = ErrorText(errno);
                return false;
            }
            Fd next(OpenBelowRoot(folder.Get(), names[i], RootDevice));
            if (!next.Valid()) {
                reason = errno == ENOENT ? std::string("missing") : ErrorText(errno);
                return false;
            }
            folder = std::move(next);
        }
        parent = std::move(folder);
        return true;
    }
};

StoreWriter::StoreWriter(std::string root, std::string base) : FState(std::make_unique<State>()) {
    FState->Root = std::move(root);
    FState->Base = std::move(base);
}

StoreWriter::~StoreWriter() = default;

StoreWriter::TestSeams& StoreWriter::Seams() {
    static TestSeams seams;
    return seams;
}

bool StoreWriter::NameAllowed(const std::string& name, std::string& reason) {
    if (name.empty() || name == "." || name == "..") {
        reason = "an empty, \".\" or \"..\" name";
        return false;
    }
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
        reason = "a name with a separator";
        return false;
    }
    // The temporary name beside it is as long whatever the name.
    if (name.size() > NAME_MAX) {
        reason = "a name longer than this file system holds";
        return false;
    }
    return true;
}

StoreEntryState StoreWriter::LookUp(const std::vector<std::string>& names, int64_t& lastWriteTicks,
                                    std::string& reason) {
    Fd parent;
    if (!FState->OpenParent(names, false, parent, reason))
        return reason == "missing" ? StoreEntryState::Missing : StoreEntryState::Refused;
    struct statx info {};
    if (statx(parent.Get(), names.back().c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_MTIME,
              &info) != 0) {
        if (errno == ENOENT) return StoreEntryState::Missing;
        reason = ErrorText(errno);
        return StoreEntryState::Refused;
    }
    if (!S_ISREG(info.stx_mode)) {
        reason = S_ISLNK(info.stx_mode) ? "a link is there" : "something not a file is there";
        return StoreEntryState::Refused;
    }
    if (DeviceOf(info) != FState->RootDevice || IsMountRoot(info)) {
        reason = LinkOnTheWay;
        return StoreEntryState::Refused;
    }
    lastWriteTicks = TicksOf(info.stx_mtime);
    return StoreEntryState::File;
}

bool StoreWriter::Put(const std::vector<std::string>& names, std::string_view bytes,
                      int64_t lastWriteTicks, int64_t lastAccessTicks, int64_t /*creationTicks*/,
                      bool replace, std::string& reason, std::string* note) {
    Fd parent;
    if (!FState->OpenParent(names, true, parent, reason)) return false;
    const std::string& leaf = names.back();
    if (replace) {
        // Only a regular file on the root's file system is replaced.
        struct statx info {};
        if (statx(parent.Get(), leaf.c_str(), AT_SYMLINK_NOFOLLOW, STATX_TYPE, &info) == 0 &&
            (!S_ISREG(info.stx_mode) || DeviceOf(info) != FState->RootDevice ||
             IsMountRoot(info))) {
            reason = S_ISLNK(info.stx_mode) ? "a link is there" : "something not a file is there";
            return false;
        }
    }
    std::random_device random;
    std::string temporary;
    const SignalsHeld held;
    Fd file;
    for (int attempt = 0; attempt < 16 && !file.Valid(); ++attempt) {
        temporary = RestoreTemporaryName((uint64_t{random()} << 32) | random());
        file.Reset(openat(parent.Get(), temporary.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file.Valid() && errno != EEXIST) break;
    }
    if (!file.Valid()) {
        reason = ErrorText(errno);
        return false;
    }
    GiveNewEntryToFolderOwner(file.Get(), parent.Get());
    const struct timespec times[2] = {TimeOf(lastAccessTicks), TimeOf(lastWriteTicks)};
    bool written =
        WriteAll(file.Get(), bytes) && fsync(file.Get()) == 0 && futimens(file.Get(), times) == 0;
    int error = errno;
    // A file system keeps times of a range of its own (ext4 1901 to 2446, FAT 1980 to
    // 2107) and silently clamps others: what it kept is read back, and a difference beyond
    // its grain (FAT keeps the day of the last access only) said.
    struct statx kept {};
    if (written && note &&
        statx(file.Get(), "", AT_EMPTY_PATH, STATX_ATIME | STATX_MTIME, &kept) == 0 &&
        (TimesApart(kept.stx_mtime.tv_sec, times[1].tv_sec) ||
         TimesApart(kept.stx_atime.tv_sec, times[0].tv_sec)))
        *note = TimesNotHeld;
    file.Reset(-1);
    if (written && Seams().TemporaryWritten) Seams().TemporaryWritten();
    if (written) {
        const unsigned flags = replace ? 0 : RENAME_NOREPLACE;
        const bool noReplaceKnown = replace || !Seams().NoRenameNoReplace;
        written = noReplaceKnown && renameat2(parent.Get(), temporary.c_str(), parent.Get(),
                                              leaf.c_str(), flags) == 0;
        error = noReplaceKnown ? errno : EINVAL;
        // A file system that cannot rename without replacing (FUSE, NFS, sshfs): a second
        // name made for the file (refused when the place is taken), then the temporary
        // one let go below.
        if (!written && error == EINVAL && !replace) {
            written = linkat(parent.Get(), temporary.c_str(), parent.Get(), leaf.c_str(), 0) == 0;
            error = errno;
            if (written) unlinkat(parent.Get(), temporary.c_str(), 0);
        }
    }
    if (!written) {
        unlinkat(parent.Get(), temporary.c_str(), 0);
        reason = error == EEXIST ? std::string("a file is there") : ErrorText(error);
        return false;
    }
    return true;
}

}  // namespace platform
