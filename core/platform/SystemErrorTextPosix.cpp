// The system's error texts on POSIX.
#include <string.h>

#include "platform/SystemErrorText.h"

namespace platform {

std::string SystemErrorText(unsigned long code) {
    char buffer[256];
    // GNU strerror_r returns the text, which need not be in the buffer.
    return InnerSentence(strerror_r(static_cast<int>(code), buffer, sizeof buffer));
}

}  // namespace platform
