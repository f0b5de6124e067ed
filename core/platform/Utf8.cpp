/*
 * Converts between Unicode code points and UTF-8: DecodeUtf8 reads one sequence at a position and
 * checks it, and AppendUtf8 writes one code point in its shortest form.
 */
#include "platform/Utf8.h"

namespace platform {

// pos must be below text.size(). For C3 A9 the length is 2 and code starts at 0x03, then (0x03 <<
// 6) | 0x29 gives 0xE9, above the minimum 0x80, so 2 is returned; the overlong C0 80 decodes to 0,
// below 0x80, and gives 0.
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& code, bool allowSurrogates) {
    unsigned char c = static_cast<unsigned char>(text[pos]);
    size_t length;
    char32_t min;
    if (c < 0x80) {
        code = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        length = 2, code = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3, code = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4, code = c & 0x07, min = 0x10000;
    } else {
        // A continuation byte or a lead byte from 0xF8 up starts no sequence.
        return 0;
    }
    if (pos + length > text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    if (code < min || code > 0x10FFFF) return 0;
    if (code >= 0xD800 && code <= 0xDFFF && !allowSurrogates) return 0;
    return length;
}

// Nothing is checked: a surrogate gets its three-byte form, as WTF-8 needs.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace platform
