// POSIX implementation of the plain functions of the platform layer.
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <wctype.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/DataFileError.h"
#include "platform/Platform.h"
#include "platform/PosixFileTimes.h"
#include "platform/PosixOwner.h"
#include "platform/SaveTemporary.h"
#include "platform/SystemErrorText.h"
#include "platform/Utf8.h"

namespace platform {

std::string SystemErrorText(unsigned long code) {
    char buffer[256];
    // GNU strerror_r returns the text, which need not be in the buffer.
    return InnerSentence(strerror_r(static_cast<int>(code), buffer, sizeof buffer));
}

namespace {

std::string ErrorText(int error) {
    return SystemErrorText(static_cast<unsigned long>(error));
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// A folder as the user's environment spells it, in one spelling only, so that one folder
// is always the same path: CleanPath, and where ".." is left, the path up to the last one
// as the system resolves it (links included), the rest after it.
std::string OneSpelling(const std::string& path) {
    std::string clean = CleanPath(path);
    size_t cut = std::string::npos;
    for (size_t at = 0; (at = clean.find("..", at)) != std::string::npos; at += 2)
        if ((at == 0 || clean[at - 1] == '/') && (at + 2 == clean.size() || clean[at + 2] == '/'))
            cut = at + 2;
    if (cut == std::string::npos) return clean;
    char* resolved = realpath(clean.substr(0, cut).c_str(), nullptr);
    if (!resolved) return clean;
    std::string real = resolved;
    std::free(resolved);
    return CleanPath(real + clean.substr(cut));
}

std::string HomeFolder() {
    std::string home = EnvironmentValue("HOME");
    if (!home.empty()) return OneSpelling(home);
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return OneSpelling(found->pw_dir);
    return {};
}

std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// An XDG folder variable: set and absolute, else empty (a relative value is invalid).
std::string XdgFolder(const char* name) {
    std::string value = EnvironmentValue(name);
    return !value.empty() && value.front() == '/' ? OneSpelling(value) : std::string();
}

}  // namespace

std::string_view NamePart(std::string_view path) {
    size_t pos = path.rfind('/');
    return pos == std::string_view::npos ? path : path.substr(pos + 1);
}

std::string_view FolderPart(std::string_view path) {
    size_t pos = path.rfind('/');
    return pos == std::string_view::npos ? std::string_view() : path.substr(0, pos + 1);
}

bool LookUpEntry(const std::string& path, FileEntry& entry) {
    struct statx info {};
    if (statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, StatxMask, &info) != 0) return false;
    FillEntry(info, std::string(NamePart(path)), entry);
    return true;
}

std::string GetSpecialFolderPath(int csidl) {
    switch (csidl) {
        case CSIDL_APPDATA:
        case CSIDL_PROFILE:
            return HomeFolder();
        case CSIDL_LOCAL_APPDATA: {
            // XDG: a relative value is invalid and ignored.
            std::string data = XdgFolder("XDG_DATA_HOME");
            if (!data.empty()) return data;
            std::string home = HomeFolder();
            if (home.empty()) return {};
            return CleanPath(home + "/.local/share");
        }
        default:
            return {};
    }
}

std::string FlashPlayerFolder() {
    return GetSpecialFolderPath(CSIDL_APPDATA) + "/.macromedia/Flash_Player";
}

std::string ViewFlashPlayerFolder() {
    return FlashPlayerFolder();
}

std::string FlashPlayerCacheFolder() {
    return GetSpecialFolderPath(CSIDL_APPDATA) + "/.adobe/Flash_Player";
}

bool IdentityOf(const std::string& path, FileIdentity& identity) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return false;
    identity = {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
    return true;
}

std::string PhysicalPath(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return {};
    std::string physical = resolved;
    std::free(resolved);
    return physical;
}

PathKind KindOfPath(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return PathKind::Missing;
    if (S_ISREG(info.st_mode)) return PathKind::File;
    if (S_ISDIR(info.st_mode)) return PathKind::Folder;
    return PathKind::Other;
}

namespace {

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
    const bool replacing = lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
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

std::string LocaleCharset() {
    // The plain C locale (ASCII) is taken as UTF-8, as Qt and Python take it: a program
    // started without a locale (from cron, say) must read the files that the user's own
    // UTF-8 session wrote, or it would lose every name beyond ASCII.
    const char* codeset = nl_langinfo(CODESET);
    std::string name = codeset && *codeset ? codeset : "";
    if (name.empty() || name == "ANSI_X3.4-1968" || name == "ASCII" || name == "US-ASCII")
        return "UTF-8";
    return name;
}

namespace {

bool IsUtf8Name(const std::string& charset) {
    std::string lower;
    for (char c : charset) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "utf-8" || lower == "utf8";
}

// iconv, one character at a time past any sequence it cannot take.
std::string Iconv(std::string_view text, const std::string& from, const std::string& to,
                  std::string_view replacement) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    std::string out;
    std::vector<char> buffer(text.size() * 4 + 16);
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), static_cast<size_t>(outPtr - buffer.data()));
        if (result != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: one input unit cannot be taken; replace it and go on.
        out += replacement;
        size_t unit = (from == "UTF-16LE" || from == "UTF-16BE") ? 2 : 1;
        if (IsUtf8Name(from)) {
            char32_t code;
            size_t length = DecodeUtf8(std::string_view(in, inLeft), 0, code);
            unit = length ? length : 1;
        }
        unit = std::min(unit, inLeft);
        in += unit;
        inLeft -= unit;
    }
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer.data(), static_cast<size_t>(outPtr - buffer.data()));
    iconv_close(cd);
    return out;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    size_t count = bytes.size() / 2;
    auto unit = [&](size_t i) -> char16_t {
        unsigned char a = static_cast<unsigned char>(bytes[2 * i]);
        unsigned char b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return bigEndian ? static_cast<char16_t>((a << 8) | b)
                         : static_cast<char16_t>((b << 8) | a);
    };
    for (size_t i = 0; i < count; ++i) {
        char16_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            char32_t code = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            AppendUtf8(out, code);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (bytes.size() % 2) AppendUtf8(out, 0xFFFD);
    return out;
}

locale_t Utf8Locale() {
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

}  // namespace

std::string ConvertText(std::string_view text, const std::string& from, const std::string& to) {
    if (from == to || (IsUtf8Name(from) && IsUtf8Name(to))) return std::string(text);
    if (IsUtf8Name(to) && (from == "UTF-16LE" || from == "UTF-16BE"))
        return Utf16ToUtf8(text, from == "UTF-16BE");
    std::string replacement = IsUtf8Name(to) ? "\xEF\xBF\xBD" : "?";
    return Iconv(text, from, to, replacement);
}

std::string FoldCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    locale_t locale = Utf8Locale();
    for (size_t pos = 0; pos < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[pos]);
        if (c < 0x80) {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            ++pos;
            continue;
        }
        char32_t code;
        size_t length = DecodeUtf8(utf8, pos, code);
        if (length == 0) {
            out += static_cast<char>(c);
            ++pos;
            continue;
        }
        if (locale) {
            // Simple folding: the lower case of the upper case, so that the letters
            // with several cases (final sigma, long s, Kelvin sign ...) meet.
            wint_t folded = towlower_l(towupper_l(static_cast<wint_t>(code), locale), locale);
            code = static_cast<char32_t>(folded);
        }
        AppendUtf8(out, code);
        pos += length;
    }
    return out;
}

double NowLocal() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    time_t seconds = now.tv_sec;
    tm local{};
    localtime_r(&seconds, &local);
    // Seconds since the epoch as they read on the local clock.
    long long localSeconds = static_cast<long long>(seconds) + local.tm_gmtoff;
    long long milliseconds = localSeconds * 1000 + now.tv_nsec / 1000000;
    return 25569.0 + static_cast<double>(milliseconds) / 86400000.0;
}

bool RunningAsRoot() {
    return geteuid() == 0;
}

namespace {

std::string ConfigFolder() {
    std::string config = XdgFolder("XDG_CONFIG_HOME");
    if (!config.empty()) return config;
    std::string home = HomeFolder();
    return home.empty() ? std::string() : CleanPath(home + "/.config");
}

// A folder as the user reads it: below the home with "~" for the home.
std::string ShortFolderName(const std::string& path) {
    const std::string home = HomeFolder();
    const size_t start = StartBelow(path, home);
    return start == std::string_view::npos ? path : "~/" + path.substr(start);
}

}  // namespace

std::vector<ProgramFolder> ChromiumUserDataFolders() {
    const std::string config = ConfigFolder();
    if (config.empty()) return {};
    std::vector<ProgramFolder> folders;
    for (const ChromiumBrowser& browser : ChromiumBrowsers())
        if (*browser.Linux)
            folders.push_back({browser.Name, config + '/' + browser.Linux, browser.Profiles});
    return folders;
}

std::string RuffleStoreFolder() {
    const std::string data = GetSpecialFolderPath(CSIDL_LOCAL_APPDATA);
    return data.empty() ? std::string() : data + "/ruffle/SharedObjects";
}

std::vector<ProgramFolder> WinePrefixes() {
    std::vector<ProgramFolder> prefixes;
    const std::string chosen = XdgFolder("WINEPREFIX");
    if (!chosen.empty()) prefixes.push_back({"Wine (" + ShortFolderName(chosen) + ")", chosen});
    const std::string home = HomeFolder();
    if (home.empty()) return prefixes;
    const std::string wine = CleanPath(home + "/.wine");
    // The same prefix by another path (a link to it) is the same prefix.
    FileIdentity chosenId, wineId;
    if (wine != chosen && !(!chosen.empty() && IdentityOf(chosen, chosenId) &&
                            IdentityOf(wine, wineId) && chosenId == wineId))
        prefixes.push_back({"Wine (~/.wine)", wine});
    return prefixes;
}

std::vector<std::string> StoreBaseFolders() {
    std::vector<std::string> bases{GetSpecialFolderPath(CSIDL_APPDATA)};
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "WINEPREFIX"}) {
        std::string folder = XdgFolder(name);
        if (!folder.empty()) bases.push_back(std::move(folder));
    }
    return bases;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void UseUtf8Console() {}

bool ErrorOutputIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

}  // namespace platform
