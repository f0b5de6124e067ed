// The local clock on POSIX.
#include <time.h>

#include "platform/LocalClock.h"

namespace platform {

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

}  // namespace platform
