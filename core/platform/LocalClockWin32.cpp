// The local clock on Windows.
#include <cstdint>

#include "platform/FileEntry.h"
#include "platform/LocalClock.h"
#include "platform/Win32Text.h"

namespace platform {

double NowLocal() {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    FILETIME time{};
    SystemTimeToFileTime(&local, &time);
    // The local clock's reading in file-time ticks, to whole milliseconds.
    int64_t ticks = static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) |
                                         time.dwLowDateTime);
    constexpr int64_t TicksPerMillisecond = TicksPerSecond / 1000;
    const int64_t milliseconds = ticks / TicksPerMillisecond;
    return static_cast<double>(milliseconds) / (TicksPerDay / TicksPerMillisecond) -
           static_cast<double>(DaysFrom1601ToDateZero);
}

}  // namespace platform
