// The system's texts about errors, made to stand inside a sentence of ours ("...: Sharing
// violation; nothing is deleted"): one line, without the final full stop.
#pragma once

#include <string>

namespace platform {

// The system's message for an error code (errno on POSIX, GetLastError on Windows), in
// UTF-8; "Windows error N" where the system has none.
std::string SystemErrorText(unsigned long code);

// A system text as a part of a sentence: trailing line breaks and blanks and one final
// full stop taken off ("Access is denied.\r\n" gives "Access is denied"); an ellipsis
// stays.
std::string InnerSentence(std::string text);

}  // namespace platform
