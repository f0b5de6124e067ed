#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "platform/CookieFile.h"

namespace platform {

CookieReadStatus ReadCookieFile(const std::string& path, std::string& bytes, std::string& reason,
                                size_t limit) {
    bytes.clear();
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
#ifdef O_NOATIME
    // Reading a cookie to show or back it up leaves its access time as the game's own last
    // use; only the file's owner (or root) may ask so, anyone else reads it as it is.
    int fd = open(path.c_str(), flags | O_NOATIME);
    if (fd < 0 && errno == EPERM) fd = open(path.c_str(), flags);
#else
    const int fd = open(path.c_str(), flags);
#endif
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return CookieReadStatus::Missing;
        struct stat info {};
        if (error == ELOOP && lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            return CookieReadStatus::Link;
        reason = std::system_category().message(error);
        return CookieReadStatus::Failed;
    }
    const auto done = [&](CookieReadStatus status, std::string text = {}) {
        close(fd);
        if (status != CookieReadStatus::Ok) bytes.clear();
        reason = std::move(text);
        return status;
    };
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return done(CookieReadStatus::Failed, std::system_category().message(errno));
    if (!S_ISREG(info.st_mode)) return done(CookieReadStatus::Failed, "not a regular file");
    if (static_cast<uintmax_t>(info.st_size) > limit) return done(CookieReadStatus::TooLarge);
    bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    // One byte past the limit shows a file that grew after the check.
    while (bytes.size() <= limit) {
        const ssize_t got = read(fd, buffer, std::min(sizeof buffer, limit + 1 - bytes.size()));
        if (got < 0) {
            if (errno == EINTR) continue;
            return done(CookieReadStatus::Failed, std::system_category().message(errno));
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return done(bytes.size() > limit ? CookieReadStatus::TooLarge : CookieReadStatus::Ok);
}

}  // namespace platform
