// One entry of a folder as the system reports it.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Attribute bits as the directory enumeration reports them.
inline constexpr uint32_t AttrReadOnly = 0x01;
inline constexpr uint32_t AttrHidden = 0x02;
inline constexpr uint32_t AttrDirectory = 0x10;
inline constexpr uint32_t AttrNormal = 0x80;
inline constexpr uint32_t AttrReparsePoint = 0x400;  // symbolic link or junction

// The file-time epoch, the one statement of it: ticks of 100 ns since 1601-01-01 UTC.
inline constexpr int64_t TicksPerSecond = 10000000;
inline constexpr int64_t TicksPerDay = 86400 * TicksPerSecond;
inline constexpr int64_t SecondsFrom1601To1970 = 11644473600LL;
// Days from 1601-01-01 to 1899-12-30, day 0 of a TDateTime.
inline constexpr int64_t DaysFrom1601ToDateZero = 109205;

// One directory entry: its name, attribute bits, size and three file times in
// file-time ticks (100 ns since 1601-01-01 UTC).
struct FileEntry {
    std::string Name;
    uint32_t Attributes = 0;
    int64_t Size = 0;
    int64_t LastWriteTicks = 0;
    int64_t LastAccessTicks = 0;
    int64_t CreationTicks = 0;
};

}  // namespace platform
