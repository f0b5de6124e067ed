/*
 * Trims trailing line breaks and blanks from a system text, then at most one final full stop.
 */
#include "platform/SystemErrorText.h"

namespace platform {

std::string InnerSentence(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    // "Wait..." stays whole, because a stop after another stop is kept.
    if (text.size() >= 1 && text.back() == '.' && (text.size() < 2 || text[text.size() - 2] != '.'))
        text.pop_back();
    return text;
}

}  // namespace platform
