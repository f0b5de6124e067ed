/*
 * Turns the numbers, dates, byte arrays and texts of cookie values into the text every front end
 * shows, and reads number and date texts back into doubles for TSolWriter. ParseNumber takes the
 * forms Number gives and ParseDate the ISO form the header describes; the previews, Base64, Short
 * and OneLine only format and have no reader.
 */
#include "content/TSolValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "settings/DateTime.h"

// to_chars with no format gives the shortest text that reads back as the same double, fixed or
// exponent, whichever is shorter: 0.1 gives "0.1" and 1e21 gives "1e+21"; 32 bytes hold the
// longest such text.
std::string TSolValueText::Number(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The names are matched first because the character filter below would turn them away.
bool TSolValueText::ParseNumber(std::string_view text, double& value) {
    if (text == "NaN") {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "-Infinity") {
        value = text[0] == '-' ? -std::numeric_limits<double>::infinity()
                               : std::numeric_limits<double>::infinity();
        return true;
    }
    // Only decimal forms: from_chars would also take "inf", "nan" and hexadecimal.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos)
        return false;
    const char* end = text.data() + text.size();
    // from_chars takes a leading '-' but not '+', so "+1" passes the filter yet fails here; ptr
    // must reach end, so "1.5.2", stopping at the second dot, is false.
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// A millisecond count of 0 becomes day 25569.0, which is 1970-01-01; a non-finite value, or any
// for which FormatIsoUtc gives empty text, is shown with its number instead, such as "not a date
// (NaN)".
std::string TSolValueText::Date(double milliseconds) {
    // Milliseconds since 1970-01-01 UTC, as a day count since 1899-12-30.
    std::string text;
    if (std::isfinite(milliseconds)) text = FormatIsoUtc(milliseconds / 86400000.0 + 25569.0);
    return text.empty() ? "not a date (" + Number(milliseconds) + ")" : text;
}

bool TSolValueText::ParseDate(std::string_view text, double& milliseconds) {
    // The year may have a sign and more than four digits, as Date writes the far past and
    // future.
    size_t at = 0;
    // count 0 reads the year, four to six digits; any other count must be met exactly, so
    // "2011-6-01" fails at the month.
    const auto digits = [&](size_t count, int64_t& number) {
        number = 0;
        size_t read = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' &&
               (count == 0 ? read < 6 : read < count)) {
            number = number * 10 + (text[at++] - '0');
            ++read;
        }
        return count == 0 ? read >= 4 : read == count;
    };
    // mark consumes a character even when it does not match; every failure returns at once, so the
    // position is never used again.
    const auto mark = [&](char c) { return at < text.size() && text[at++] == c; };
    const bool negative = !text.empty() && text[0] == '-';
    if (negative || (!text.empty() && text[0] == '+')) ++at;
    int64_t year, month, day, hour, minute, second, milli = 0;
    if (!digits(0, year) || !mark('-') || !digits(2, month) || !mark('-') || !digits(2, day) ||
        !mark('T') || !digits(2, hour) || !mark(':') || !digits(2, minute) || !mark(':') ||
        !digits(2, second))
        return false;
    // The fraction is optional, but when a dot is present exactly three digits must follow.
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!digits(3, milli)) return false;
    }
    if (!mark('Z') || at != text.size()) return false;
    // The sign is applied only after parsing, so "-000001-01-01T00:00:00Z" gives year -1.
    if (negative) year = -year;
    if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 59) return false;
    // The day must exist in its month.
    int64_t checkYear;
    unsigned checkMonth, checkDay;
    const int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    CivilFromDays(days, checkYear, checkMonth, checkDay);
    if (checkYear != year || checkMonth != month || checkDay != day) return false;
    // The time of day adds to the day's start; 12:00:00.250 adds 43200250 milliseconds.
    milliseconds = static_cast<double>(days * 86400000 + hour * 3600000 + minute * 60000 +
                                       second * 1000 + milli);
    return true;
}

// Twenty bytes give 16 hex pairs, an ellipsis and "(20 bytes)"; an empty array gives only "(0
// bytes)", as the space is added only after some text.
std::string TSolValueText::HexPreview(std::string_view bytes) {
    static const char Digits[] = "0123456789abcdef";
    std::string text;
    const size_t shown = std::min(bytes.size(), PreviewBytes);
    for (size_t i = 0; i < shown; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (i > 0) text += ' ';
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    if (shown < bytes.size()) text += " \xE2\x80\xA6";  // an ellipsis
    if (!text.empty()) text += ' ';
    return text + "(" + std::to_string(bytes.size()) + " bytes)";
}

// Bytes from 0x80 up become dots whether char is signed or unsigned.
std::string TSolValueText::AsciiPreview(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes.substr(0, PreviewBytes))
        text += byte >= 0x20 && byte < 0x7F ? byte : '.';
    return text;
}

// Each three bytes form a 24-bit group read as four 6-bit indexes; a short last group is filled
// with zero bits and padded, so "M" gives "TQ==".
std::string TSolValueText::Base64(std::string_view bytes) {
    static const char Alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t j = 0; j < 3; ++j)
            group = group << 8 | (j < count ? static_cast<uint8_t>(bytes[i + j]) : 0u);
        for (size_t j = 0; j < 4; ++j)
            text += j <= count ? Alphabet[group >> (18 - 6 * j) & 63] : '=';
    }
    return text;
}

std::string TSolValueText::Short(std::string_view text) {
    if (text.size() <= ShortTextBytes) return std::string(text);
    // Cut before a character's continuation bytes, then say how long the whole is.
    size_t cut = ShortTextBytes;
    // text[cut] is in range because the text is longer than ShortTextBytes; stepping back stops on
    // a lead byte, so a three-byte character starting at 4095 gives a cut of 4095 and is dropped
    // whole.
    for (int i = 0; i < 3 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80; ++i) --cut;
    return std::string(text.substr(0, cut)) + " \xE2\x80\xA6 (" + std::to_string(text.size()) +
           " bytes)";
}

// Only these three bytes are escaped; all others are copied as they are.
std::string TSolValueText::OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\n':
                line += "\\n";
                break;
            case '\r':
                line += "\\r";
                break;
            case '\t':
                line += "\\t";
                break;
            default:
                line += c;
        }
    }
    return line;
}
