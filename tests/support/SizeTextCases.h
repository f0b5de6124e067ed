// The sizes and the texts the program shows for them, for the engine's size text and the
// window's detail panel alike.
#pragma once

#include <cstdint>

struct TSizeTextCase {
    int64_t Bytes;
    const char* Text;
};

inline constexpr TSizeTextCase SizeTextCases[] = {
    {1, "1 bytes"},
    {1023, "1,023 bytes"},
    {1024, "1.00 KB"},
    {1100, "1.07 KB"},
    {1536, "1.50 KB"},
    {1048575, "1,023.99 KB"},
    {1048576, "1.00 MB"},
    {5767168, "5.50 MB"},
    {1073741824, "1.00 GB"},
    {1099511627776LL, "1.00 TB"},
    {1649817197477888LL, "1,500.50 TB"},
    {INT64_MAX, "8,388,607.99 TB"},
};
