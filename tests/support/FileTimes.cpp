/*
 * Converts seconds and nanoseconds since 1970 into file-time ticks, and sets or reads a file's
 * last write and last access times. On Windows it goes through a handle and also sets and reads
 * the creation time; elsewhere it uses utimensat and statx, so Created stays 0. Both directions
 * act on a symbolic link itself, never on its target.
 */
#include "tests/support/FileTimes.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include <filesystem>

#include "tests/support/TestHome.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t TicksPerSecond = 10000000;
constexpr int64_t SecondsFrom1601To1970 = 11644473600LL;

#ifdef _WIN32
// FILE_FLAG_BACKUP_SEMANTICS lets folders be opened too, and FILE_FLAG_OPEN_REPARSE_POINT opens a
// link rather than what it points to; the share flags keep other open handles from making this one
// fail.
HANDLE OpenTimes(const std::string& path, DWORD access) {
    return CreateFileW(fs::path(Native(path)).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}
// Splits the 64-bit tick count into the low and high 32-bit halves that FILETIME holds.
FILETIME FileTimeOf(int64_t ticks) {
    return {static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
}
int64_t TicksOf(const FILETIME& time) {
    return static_cast<int64_t>((uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime);
}
#endif

}  // namespace

// The sub-100 ns part is dropped: seconds 0 and ns 250 give 11644473600 * 10000000 + 2 ticks.
int64_t TicksOf(int64_t seconds, long ns) {
    return (seconds + SecondsFrom1601To1970) * TicksPerSecond + ns / 100;
}

void SetFileTimes(const std::string& path, int64_t modifiedSeconds, long modifiedNs,
                  int64_t accessedSeconds, long accessedNs) {
#ifdef _WIN32
    HANDLE file = OpenTimes(path, FILE_WRITE_ATTRIBUTES);
    // ASSERT returns from this void function at once, so a handle that failed to open is never
    // used.
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
    const FILETIME accessed = FileTimeOf(TicksOf(accessedSeconds, accessedNs));
    const FILETIME modified = FileTimeOf(TicksOf(modifiedSeconds, modifiedNs));
    // The creation time is always one day (86400 s) before the last write, at the same fraction of
    // a second.
    const FILETIME created = FileTimeOf(TicksOf(modifiedSeconds - 86400, modifiedNs));
    EXPECT_TRUE(SetFileTime(file, &created, &accessed, &modified)) << path;
    CloseHandle(file);
#else
    // utimensat takes the access time first and the modification time second.
    const struct timespec times[2] = {{static_cast<time_t>(accessedSeconds), accessedNs},
                                      {static_cast<time_t>(modifiedSeconds), modifiedNs}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
#endif
}

TimedFile TimesOf(const std::string& path) {
    TimedFile timed;
#ifdef _WIN32
    HANDLE file = OpenTimes(path, FILE_READ_ATTRIBUTES);
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
    FILETIME created{}, accessed{}, modified{};
    EXPECT_TRUE(GetFileTime(file, &created, &accessed, &modified)) << path;
    CloseHandle(file);
    timed.Created = TicksOf(created);
    timed.Modified = TicksOf(modified);
    timed.Accessed = TicksOf(accessed);
#else
    // Only the last write and last access times are read here; the creation time is left at 0.
    struct statx info {};
    EXPECT_EQ(statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &info), 0)
        << path;
    timed.Modified = TicksOf(info.stx_mtime.tv_sec, static_cast<long>(info.stx_mtime.tv_nsec));
    timed.Accessed = TicksOf(info.stx_atime.tv_sec, static_cast<long>(info.stx_atime.tv_nsec));
#endif
    return timed;
}
