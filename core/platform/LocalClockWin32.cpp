// The local clock on Windows.
#include <cstdint>

#include "platform/LocalClock.h"
#include "platform/Win32Text.h"

namespace platform {

double NowLocal() {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    FILETIME time{};
    SystemTimeToFileTime(&local, &time);
    // The local clock's reading in file-time ticks; 109205 days lie between 1601-01-01
    // and 1899-12-30.
    int64_t ticks = static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) |
                                         time.dwLowDateTime);
    int64_t milliseconds = ticks / 10000;
    return static_cast<double>(milliseconds) / 86400000.0 - 109205.0;
}

}  // namespace platform
