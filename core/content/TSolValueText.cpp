#include "content/TSolValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

std::string TSolValueText::Number(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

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

std::string TSolValueText::AsciiPreview(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes.substr(0, PreviewBytes))
        text += byte >= 0x20 && byte < 0x7F ? byte : '.';
    return text;
}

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
    for (int i = 0; i < 3 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80; ++i) --cut;
    return std::string(text.substr(0, cut)) + " \xE2\x80\xA6 (" + std::to_string(text.size()) +
           " bytes)";
}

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
