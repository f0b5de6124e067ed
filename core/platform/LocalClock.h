// The local clock.
#pragma once

namespace platform {

// The current local date and time as a day count since 1899-12-30, millisecond resolution.
double NowLocal();

}  // namespace platform
