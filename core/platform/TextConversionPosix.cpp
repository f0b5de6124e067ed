// Text conversion on POSIX: iconv, and the C library's wide-character case tables.
#include <errno.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <vector>

#include "platform/TextConversion.h"
#include "platform/Utf8.h"

namespace platform {

std::string LocaleCharset() {
    // The plain C locale (ASCII) is taken as UTF-8, as Qt and Python take it: a program
    // started without a locale (from cron, say) must read the files that the user's own
    // UTF-8 session wrote, or it would lose every name beyond ASCII.
    const char* codeset = nl_langinfo(CODESET);
    std::string name = codeset && *codeset ? codeset : "";
    if (name.empty() || name == "ANSI_X3.4-1968" || name == "ASCII" || name == "US-ASCII")
        return "UTF-8";
    return name;
}

namespace {

bool IsUtf8Name(const std::string& charset) {
    std::string lower;
    for (char c : charset) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "utf-8" || lower == "utf8";
}

// iconv, one character at a time past any sequence it cannot take.
std::string Iconv(std::string_view text, const std::string& from, const std::string& to,
                  std::string_view replacement) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    std::string out;
    std::vector<char> buffer(text.size() * 4 + 16);
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), static_cast<size_t>(outPtr - buffer.data()));
        if (result != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: one input unit cannot be taken; replace it and go on.
        out += replacement;
        size_t unit = (from == "UTF-16LE" || from == "UTF-16BE") ? 2 : 1;
        if (IsUtf8Name(from)) {
            char32_t code;
            size_t length = DecodeUtf8(std::string_view(in, inLeft), 0, code);
            unit = length ? length : 1;
        }
        unit = std::min(unit, inLeft);
        in += unit;
        inLeft -= unit;
    }
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer.data(), static_cast<size_t>(outPtr - buffer.data()));
    iconv_close(cd);
    return out;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    size_t count = bytes.size() / 2;
    auto unit = [&](size_t i) -> char16_t {
        unsigned char a = static_cast<unsigned char>(bytes[2 * i]);
        unsigned char b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return bigEndian ? static_cast<char16_t>((a << 8) | b)
                         : static_cast<char16_t>((b << 8) | a);
    };
    for (size_t i = 0; i < count; ++i) {
        char16_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            char32_t code = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            AppendUtf8(out, code);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (bytes.size() % 2) AppendUtf8(out, 0xFFFD);
    return out;
}

locale_t Utf8Locale() {
    static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

}  // namespace

std::string ConvertText(std::string_view text, const std::string& from, const std::string& to) {
    if (from == to || (IsUtf8Name(from) && IsUtf8Name(to))) return std::string(text);
    if (IsUtf8Name(to) && (from == "UTF-16LE" || from == "UTF-16BE"))
        return Utf16ToUtf8(text, from == "UTF-16BE");
    std::string replacement = IsUtf8Name(to) ? "\xEF\xBF\xBD" : "?";
    return Iconv(text, from, to, replacement);
}

std::string FoldCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    locale_t locale = Utf8Locale();
    for (size_t pos = 0; pos < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[pos]);
        if (c < 0x80) {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            ++pos;
            continue;
        }
        char32_t code;
        size_t length = DecodeUtf8(utf8, pos, code);
        if (length == 0) {
            out += static_cast<char>(c);
            ++pos;
            continue;
        }
        if (locale) {
            // Simple folding: the lower case of the upper case, so that the letters
            // with several cases (final sigma, long s, Kelvin sign ...) meet.
            wint_t folded = towlower_l(towupper_l(static_cast<wint_t>(code), locale), locale);
            code = static_cast<char32_t>(folded);
        }
        AppendUtf8(out, code);
        pos += length;
    }
    return out;
}

}  // namespace platform
