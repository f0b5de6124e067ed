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
