// Text between character sets, and the case folding that compares names.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The character set of the user's locale (the ANSI code page on Windows).
std::string LocaleCharset();

// Converts text between character sets. Characters that cannot be converted become
// the target's replacement character ('?'), invalid input sequences become U+FFFD
// (or '?') as well. "UTF-8", "UTF-16LE" and "UTF-16BE" are always understood.
std::string ConvertText(std::string_view text, const std::string& from, const std::string& to);

// Unicode simple case folding of UTF-8 text; bytes that are not valid UTF-8 are kept.
std::string FoldCase(std::string_view utf8);

}  // namespace platform
