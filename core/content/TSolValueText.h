// How the values read from Flash cookies are shown as text, the same in every front end:
// numbers in their shortest exact form (NaN and the infinities by name), byte arrays as a
// short hexadecimal and ASCII preview or in full as base64, long texts cut in a tree view,
// and a value's line breaks and tabs as the escapes \n, \r and \t, so that one value
// stays on one line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class TSolValueText {
public:
    // Bytes of a byte array shown in a preview.
    static constexpr size_t PreviewBytes = 16;
    // A text is shown in a tree up to this many bytes, followed by its full length.
    static constexpr size_t ShortTextBytes = 4096;

    // The shortest text that reads back as value; "NaN", "Infinity", "-Infinity".
    static std::string Number(double value);
    // A number's text as Number gives it (or any decimal or exponent form) read back; false
    // for anything else.
    static bool ParseNumber(std::string_view text, double& value);
    // A date (milliseconds since 1970-01-01 UTC) as ISO 8601 UTC to the millisecond,
    // 2011-06-01T12:00:00.000Z; "not a date (NaN)" for one that has none.
    static std::string Date(double milliseconds);
    // An ISO 8601 UTC date and time, YYYY-MM-DDTHH:MM:SS with optional milliseconds and a
    // final "Z", read back as milliseconds since 1970; false for anything else.
    static bool ParseDate(std::string_view text, double& milliseconds);
    // "01 ff … (20 bytes)": the first PreviewBytes bytes in hexadecimal, then the length.
    static std::string HexPreview(std::string_view bytes);
    // The same bytes as ASCII, a dot for each byte that is not a printable ASCII character.
    static std::string AsciiPreview(std::string_view bytes);
    // All bytes in base64 (RFC 4648, with padding).
    static std::string Base64(std::string_view bytes);
    // text of at most ShortTextBytes bytes; a longer one cut before a character, followed
    // by an ellipsis and its full length.
    static std::string Short(std::string_view text);
    // text with CR, LF and tab written as \r, \n and \t.
    static std::string OneLine(std::string_view text);
};
