// UTF-8 coding shared by the platform layer and the front ends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Decodes the UTF-8 sequence at pos; returns its length, or 0 when it is not valid UTF-8
// (overlong forms, values past U+10FFFF, and surrogates unless allowSurrogates, which
// accepts the three-byte form of U+D800..U+DFFF as WTF-8 writes it).
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& code, bool allowSurrogates = false);

void AppendUtf8(std::string& out, char32_t code);

}  // namespace platform
