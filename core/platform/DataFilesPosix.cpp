// The data files on POSIX.
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "platform/DataFileError.h"
#include "platform/DataFiles.h"
#include "platform/PathText.h"
#include "platform/PosixOwner.h"
#include "platform/SaveTemporary.h"
#include "platform/SystemErrorText.h"

namespace platform {

namespace {

std::string ErrorText(int error) {
    return SystemErrorText(static_cast<unsigned long>(error));
}

std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// A folder that root made in a folder of another user's (a run with sudo keeping HOME) is
// given to that user, so that the user's own runs can save in it afterwards. It is reached
// from the folder it was made in without following a link, so that nothing else changes
// owner, and it goes only to the owner of the folder it is in.
void GiveToTheOwnerAbove(const std::string& folder) {
    const std::string trimmed = WithoutTrailingSeparators(folder);
    const std::string above(FolderPart(trimmed));
    int aboveFd = open(above.empty() ? "." : above.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (aboveFd < 0) return;
    struct stat owner {};
    if (fstat(aboveFd, &owner) == 0 && owner.st_uid != 0) {
        int fd = openat(aboveFd, std::string(NamePart(trimmed)).c_str(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            (void)!fchown(fd, owner.st_uid, owner.st_gid);
            close(fd);
        }
    }
    close(aboveFd);
}

}  // namespace

void GiveNewFileToFolderOwner(int fd, const std::string& folder) {
    struct stat holder {};
    if (geteuid() == 0 && stat(folder.empty() ? "." : folder.c_str(), &holder) == 0 &&
        holder.st_uid != 0)
        (void)!fchown(fd, holder.st_uid, holder.st_gid);
}

void GiveNewEntryToFolderOwner(int fd, int folderFd) {
    struct stat holder {};
    if (geteuid() == 0 && fstat(folderFd, &holder) == 0 && holder.st_uid != 0)
        (void)!fchown(fd, holder.st_uid, holder.st_gid);
}

bool ForceDirectories(const std::string& path) {
    if (path.empty()) return false;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    std::string parent(FolderPart(WithoutTrailingSeparators(path)));
    if (parent.size() > 1) ForceDirectories(WithoutTrailingSeparators(parent));
    if (mkdir(path.c_str(), 0777) == 0) {
        if (geteuid() == 0) GiveToTheOwnerAbove(path);
        return true;
    }
    return errno == EEXIST && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

std::string TooLargeText() {
    return "larger than " + std::to_string(DataFileSizeLimit >> 20) + " MiB";
}

// True when gid is the user's own private group: a group of the user's own name and number
// with no other member (as pam_umask's usergroups test takes it), so that its write bit
// lets no one else in.
bool IsPrivateGroupOf(uid_t user, gid_t gid) {
    if (user != gid) return false;
    std::vector<char> names(16384), members(16384);
    passwd account{};
    passwd* foundAccount = nullptr;
    group team{};
    group* foundTeam = nullptr;
    if (getpwuid_r(user, &account, names.data(), names.size(), &foundAccount) != 0 ||
        !foundAccount || getgrgid_r(gid, &team, members.data(), members.size(), &foundTeam) != 0 ||
        !foundTeam || std::strcmp(foundAccount->pw_name, foundTeam->gr_name) != 0)
        return false;
    for (char** member = foundTeam->gr_mem; member && *member; ++member)
        if (std::strcmp(*member, foundAccount->pw_name) != 0) return false;
    return true;
}

// Why the link at path (lstat gave info) is not followed; empty when it may be: it must
// belong to the user running, in a folder of that user (or of root) that no one else can
// write to, so that no one else can have put it there or change it. The kernel applies
// this rule to links in sticky folders; a data file's link meets it wherever it is.
std::string UnsafeLinkReason(const std::string& path, const struct stat& info) {
    const uid_t user = geteuid();
    if (info.st_uid != user) return "a link that belongs to another user is not followed";
    const std::string folder(FolderPart(path));
    struct stat holder {};
    if (stat(folder.empty() ? "." : folder.c_str(), &holder) != 0) return ErrorText(errno);
    if (holder.st_uid != user && holder.st_uid != 0)
        return "a link in a folder that belongs to another user is not followed";
    if ((holder.st_mode & S_IWOTH) ||
        ((holder.st_mode & S_IWGRP) && !IsPrivateGroupOf(user, holder.st_gid)))
        return "a link in a folder that other users can write to is not followed";
    return {};
}

// The file path finally names: links followed one by one (a relative link read from the
// link's own folder), each only when UnsafeLinkReason has nothing against it. A dangling
// link gives the missing file it names; linked tells whether a link was followed. Empty,
// or why the path is not used.
std::string FinalTarget(const std::string& path, std::string& target, bool& linked) {
    target = path;
    linked = false;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return {};
        if (hops == 40) return ErrorText(ELOOP);  // the kernel's own limit
        if (std::string unsafe = UnsafeLinkReason(target, info); !unsafe.empty()) return unsafe;
        std::string link(256, '\0');
        ssize_t length;
        while ((length = readlink(target.c_str(), link.data(), link.size())) ==
               static_cast<ssize_t>(link.size()))
            link.resize(link.size() * 2);
        if (length <= 0) return ErrorText(length < 0 ? errno : ENOENT);
        link.resize(static_cast<size_t>(length));
        target = link.front() == '/' ? link : std::string(FolderPart(target)) + link;
        linked = true;
    }
}

// 64 random bits for a temporary file's name.
uint64_t RandomBits() {
    uint64_t bits = 0;
    if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) == sizeof bits) return bits;
    static std::atomic<uint64_t> counter{0};
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return (static_cast<uint64_t>(now.tv_nsec) << 20) ^ (static_cast<uint64_t>(getpid()) << 40) ^
           counter.fetch_add(0x9E3779B97F4A7C15u);
}

}  // namespace

ReadStatus ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason,
                         size_t limit) {
    bytes.clear();
    std::string target;
    bool linked = false;
    if (std::string unsafe = FinalTarget(path, target, linked); !unsafe.empty()) {
        reason = std::move(unsafe);
        return ReadStatus::Failed;
    }
    // Without blocking: a FIFO or a device put at the path must never hold the program up.
    // The file the links name is opened as it was looked at: a link put there since then
    // is not followed.
    int fd = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        int error = errno;
        if (error == ENOENT || error == ENOTDIR) return ReadStatus::Missing;
        reason = ErrorText(error);
        return ReadStatus::Failed;
    }
    auto fail = [&](std::string text) {
        reason = std::move(text);
        close(fd);
        bytes.clear();
        return ReadStatus::Failed;
    };
    struct stat info {};
    if (fstat(fd, &info) != 0) return fail(ErrorText(errno));
    if (!S_ISREG(info.st_mode))
        return fail(S_ISDIR(info.st_mode) ? ErrorText(EISDIR) : "not a regular file");
    if (static_cast<uintmax_t>(info.st_size) > DataFileSizeLimit) return fail(TooLargeText());
    // One byte past the limit shows a file that grew after the check.
    const size_t want = std::min(limit, DataFileSizeLimit + 1);
    bytes.reserve(std::min(want, static_cast<size_t>(info.st_size)));
    char buffer[65536];
    while (bytes.size() < want) {
        ssize_t got = read(fd, buffer, std::min(sizeof buffer, want - bytes.size()));
        if (got < 0) {
            if (errno == EINTR) continue;
            return fail(ErrorText(errno));
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    if (bytes.size() > DataFileSizeLimit) return fail(TooLargeText());
    close(fd);
    return ReadStatus::Ok;
}

void ReplaceFileAtomically(const std::string& path, std::string_view bytes) {
    // The link stays; the file it names is replaced, from a temporary in its own folder
    // (a rename cannot cross file systems).
    std::string target;
    bool linked = false;
    if (std::string unsafe = FinalTarget(path, target, linked); !unsafe.empty())
        throw TDataFileError(path, unsafe);
    const std::string folder(FolderPart(target));
    const char* const folderName = folder.empty() ? "." : folder.c_str();
    if (linked) {
        // Never a file of ours in a folder of someone else's that a link led to.
        struct stat holder {};
        if (stat(folderName, &holder) != 0) throw TDataFileError(path, ErrorText(errno));
        if (holder.st_uid != geteuid())
            throw TDataFileError(path,
                                 "the file its link names is in a folder that belongs to another "
                                 "user, and is not replaced");
    }
    struct stat old {};
    const bool there = lstat(target.c_str(), &old) == 0;
    // A FIFO, a device or a folder in the file's place is never renamed over (as root, a
    // device node of the system could be).
    if (there && !S_ISREG(old.st_mode))
        throw TDataFileError(path, "not a regular file; it is not replaced");
    const bool replacing = there;
    // A new file is made as the user's umask (and the folder's default ACL) make it; one
    // that replaces another starts owner-only and takes the old one's owner and mode below.
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + SaveTemporaryName(NamePart(target), RandomBits());
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  replacing ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw TDataFileError(path, ErrorText(errno));
    // From here on the temporary file is this save's own, and removed when it fails.
    auto fail = [&](int error) {
        close(fd);
        unlink(temporary.c_str());
        throw TDataFileError(path, ErrorText(error));
    };
    if (replacing) {
        // The owner and group first (root can give back both, a user a group of theirs),
        // since a change of owner clears bits that the mode then sets. Whatever the system
        // does not permit stays as created: the file is then the user's own.
        if (fchown(fd, old.st_uid, old.st_gid) != 0 && old.st_gid != getegid())
            (void)!fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        (void)!fchmod(fd, old.st_mode & 0777);
    } else {
        GiveNewFileToFolderOwner(fd, folder);
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        done += static_cast<size_t>(put);
    }
    if (fsync(fd) != 0) fail(errno);
    if (close(fd) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        throw TDataFileError(path, ErrorText(error));
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        int error = errno;
        unlink(temporary.c_str());
        throw TDataFileError(path, ErrorText(error));
    }
    // Make the rename itself durable; a failure here loses nothing already written.
    int dirfd = open(folderName, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd >= 0) {
        fsync(dirfd);
        close(dirfd);
    }
}

bool DeleteDataFile(const std::string& path, std::string& reason) {
    if (unlink(path.c_str()) == 0) return true;
    reason = ErrorText(errno);
    return false;
}

DataFileStamp StampOfDataFile(const std::string& path) {
    DataFileStamp stamp;
    struct statx info {};
    if (statx(AT_FDCWD, path.c_str(), AT_STATX_SYNC_AS_STAT,
              STATX_INO | STATX_SIZE | STATX_CTIME | STATX_MTIME, &info) != 0)
        return stamp;
    stamp.Exists = true;
    stamp.Device = makedev(info.stx_dev_major, info.stx_dev_minor);
    stamp.File = info.stx_ino;
    stamp.Size = info.stx_size;
    stamp.ChangeTime = info.stx_ctime.tv_sec * 1000000000LL + info.stx_ctime.tv_nsec;
    stamp.WriteTime = info.stx_mtime.tv_sec * 1000000000LL + info.stx_mtime.tv_nsec;
    return stamp;
}

}  // namespace platform
