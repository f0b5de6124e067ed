// Turns statx results into directory entries: attribute bits and file-time ticks.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/FileEntry.h"

namespace platform {

inline constexpr unsigned StatxMask = STATX_BASIC_STATS | STATX_BTIME;

// 100 ns ticks since 1601-01-01 UTC of a statx time stamp.
inline int64_t TicksOf(const struct statx_timestamp& stamp) {
    // A time too far off for 64-bit ticks stays at the nearest end of their range.
    int64_t ticks;
    if (__builtin_add_overflow(stamp.tv_sec, SecondsFrom1601To1970, &ticks) ||
        __builtin_mul_overflow(ticks, TicksPerSecond, &ticks) ||
        __builtin_add_overflow(ticks, stamp.tv_nsec / 100, &ticks))
        return stamp.tv_sec < 0 ? INT64_MIN : INT64_MAX;
    return ticks;
}

// The name is copied into the entry's own, whose room a walk reuses entry after entry.
inline void FillEntry(const struct statx& info, std::string_view name, FileEntry& entry) {
    uint32_t attributes = 0;
    if (S_ISDIR(info.stx_mode)) attributes |= AttrDirectory;
    if (S_ISLNK(info.stx_mode)) attributes |= AttrReparsePoint;
    if (!S_ISLNK(info.stx_mode) && !(info.stx_mode & S_IWUSR)) attributes |= AttrReadOnly;
    if (!name.empty() && name.front() == '.') attributes |= AttrHidden;
    if (attributes == 0) attributes = AttrNormal;
    entry.Name.assign(name);
    entry.Attributes = attributes;
    // A link is one entry of its own; like a folder it has no size of contents.
    entry.Size = S_ISREG(info.stx_mode) ? static_cast<int64_t>(info.stx_size) : 0;
    entry.LastWriteTicks = TicksOf(info.stx_mtime);
    entry.LastAccessTicks = TicksOf(info.stx_atime);
    entry.CreationTicks =
        (info.stx_mask & STATX_BTIME) ? TicksOf(info.stx_btime) : entry.LastWriteTicks;
}

}  // namespace platform
