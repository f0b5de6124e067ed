// Text conversion on Windows: the code pages' own conversions and the invariant locale's
// case tables.
#include <climits>
#include <string>

#include "platform/TextConversion.h"
#include "platform/Utf8.h"
#include "platform/Win32Text.h"

namespace platform {

std::string LocaleCharset() {
    return "CP" + std::to_string(GetACP());
}

namespace {

enum class CharsetKind { Unknown, Utf8, Utf16LE, Utf16BE, CodePage };

struct Charset {
    CharsetKind Kind = CharsetKind::Unknown;
    UINT CodePage = 0;
};

// "UTF-8", "UTF-16LE", "UTF-16BE", "CP<n>" (the form LocaleCharset gives), and a few
// common aliases: "windows-<n>", "ISO-8859-<n>", "US-ASCII".
Charset ParseCharset(const std::string& name) {
    std::string lower;
    for (char c : name) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    auto number = [](std::string_view digits) -> long {
        if (digits.empty() || digits.size() > 5 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos)
            return -1;
        return std::stol(std::string(digits));
    };
    long codePage = -1;
    if (lower == "utf-8" || lower == "utf8")
        codePage = CP_UTF8;
    else if (lower == "utf-16le")
        codePage = 1200;
    else if (lower == "utf-16be")
        codePage = 1201;
    else if (lower == "us-ascii" || lower == "ascii" || lower == "ansi_x3.4-1968")
        codePage = 20127;
    else if (lower.rfind("cp", 0) == 0)
        codePage = number(std::string_view(lower).substr(2));
    else if (lower.rfind("windows-", 0) == 0)
        codePage = number(std::string_view(lower).substr(8));
    else if (lower.rfind("iso-8859-", 0) == 0) {
        long part = number(std::string_view(lower).substr(9));
        if (part > 0) codePage = 28590 + part;
    }
    Charset charset;
    if (codePage == CP_UTF8)
        charset.Kind = CharsetKind::Utf8;
    else if (codePage == 1200)
        charset.Kind = CharsetKind::Utf16LE;
    else if (codePage == 1201)
        charset.Kind = CharsetKind::Utf16BE;
    else if (codePage > 0 && IsValidCodePage(static_cast<UINT>(codePage)))
        charset.Kind = CharsetKind::CodePage;
    charset.CodePage = codePage > 0 ? static_cast<UINT>(codePage) : 0;
    return charset;
}

// UTF-16 bytes to text; an unpaired surrogate and an odd last byte become U+FFFD.
std::wstring DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::wstring out;
    size_t count = bytes.size() / 2;
    out.reserve(count + 1);
    auto unit = [&](size_t i) -> wchar_t {
        unsigned char a = static_cast<unsigned char>(bytes[2 * i]);
        unsigned char b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return bigEndian ? static_cast<wchar_t>((a << 8) | b) : static_cast<wchar_t>((b << 8) | a);
    };
    for (size_t i = 0; i < count; ++i) {
        wchar_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < count && unit(i + 1) >= 0xDC00 &&
            unit(i + 1) <= 0xDFFF) {
            out += u;
            out += unit(++i);
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out += static_cast<wchar_t>(0xFFFD);
        } else {
            out += u;
        }
    }
    if (bytes.size() % 2) out += static_cast<wchar_t>(0xFFFD);
    return out;
}

std::string EncodeUtf16(const std::wstring& text, bool bigEndian) {
    std::string out;
    out.reserve(text.size() * 2);
    for (wchar_t u : text) {
        char high = static_cast<char>((u >> 8) & 0xFF), low = static_cast<char>(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

std::wstring DecodeCodePage(std::string_view text, UINT codePage) {
    if (text.empty() || text.size() > INT_MAX) return {};
    // Without MB_ERR_INVALID_CHARS, bytes with no character in the code page become its
    // default character (U+FFFD or '?', as the code page defines).
    int length =
        MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) return std::wstring(1, static_cast<wchar_t>(0xFFFD));
    std::wstring out(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), out.data(),
                        length);
    return out;
}

std::string EncodeCodePage(const std::wstring& text, UINT codePage) {
    if (text.empty() || text.size() > INT_MAX) return {};
    // No best fit: a character the code page lacks becomes '?', never a look-alike.
    DWORD flags = WC_NO_BEST_FIT_CHARS;
    const char* defaultChar = "?";
    int size = static_cast<int>(text.size());
    int length =
        WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, defaultChar, nullptr);
    if (length <= 0 && GetLastError() == ERROR_INVALID_FLAGS) {
        // Code pages such as 50220 or 42 take no flags and no default character.
        flags = 0;
        defaultChar = nullptr;
        length =
            WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, nullptr, nullptr);
    }
    if (length <= 0) return {};
    std::string out(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), size, out.data(), length, defaultChar,
                        nullptr);
    return out;
}

// Lower case of the upper case, per UTF-16 run, with the invariant locale's simple
// (non-linguistic) case tables.
std::wstring FoldWide(std::wstring text) {
    for (DWORD flags : {static_cast<DWORD>(LCMAP_UPPERCASE), static_cast<DWORD>(LCMAP_LOWERCASE)}) {
        int size = static_cast<int>(text.size());
        int length = LCMapStringEx(LOCALE_NAME_INVARIANT, flags, text.data(), size, nullptr, 0,
                                   nullptr, nullptr, 0);
        if (length <= 0) return text;
        std::wstring mapped(static_cast<size_t>(length), L'\0');
        if (LCMapStringEx(LOCALE_NAME_INVARIANT, flags, text.data(), size, mapped.data(), length,
                          nullptr, nullptr, 0) <= 0)
            return text;
        text = std::move(mapped);
    }
    return text;
}

}  // namespace

std::string ConvertText(std::string_view text, const std::string& from, const std::string& to) {
    if (from == to) return std::string(text);
    const Charset source = ParseCharset(from);
    const Charset target = ParseCharset(to);
    if (source.Kind == CharsetKind::Unknown || target.Kind == CharsetKind::Unknown)
        return std::string(text);
    if (source.Kind == target.Kind && source.CodePage == target.CodePage) return std::string(text);

    std::wstring wide;
    switch (source.Kind) {
        case CharsetKind::Utf8:
            wide = win32::DecodeUtf8Text(text, false);
            break;
        case CharsetKind::Utf16LE:
        case CharsetKind::Utf16BE:
            wide = DecodeUtf16(text, source.Kind == CharsetKind::Utf16BE);
            break;
        default:
            wide = DecodeCodePage(text, source.CodePage);
            break;
    }
    switch (target.Kind) {
        case CharsetKind::Utf8:
            return win32::Utf8FromWide(wide);
        case CharsetKind::Utf16LE:
        case CharsetKind::Utf16BE:
            return EncodeUtf16(wide, target.Kind == CharsetKind::Utf16BE);
        default:
            return EncodeCodePage(wide, target.CodePage);
    }
}

// Case folding. Windows has no simple case folding function of its own; the closest
// to CompareStringW with NORM_IGNORECASE that is independent of the user's language
// is the invariant locale's case mapping (LCMapStringEx without LCMAP_LINGUISTIC_CASING,
// so no Turkish dotted/dotless i rules). As on POSIX, a character is folded to the lower
// case of its upper case, so that letters with several cases (final sigma, long s,
// Kelvin sign ...) meet.
std::string FoldCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        // The longest run of valid UTF-8 from pos; ASCII is folded on the spot.
        size_t end = pos;
        bool ascii = true;
        char32_t code;
        while (end < utf8.size()) {
            size_t length = DecodeUtf8(utf8, end, code, false);
            if (length == 0) break;
            if (length > 1) ascii = false;
            end += length;
        }
        std::string_view run = utf8.substr(pos, end - pos);
        if (ascii) {
            for (char c : run) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        } else {
            out += win32::Utf8FromWide(FoldWide(win32::DecodeUtf8Text(run, false)));
        }
        if (end < utf8.size()) out += utf8[end++];  // not valid UTF-8: kept as it is
        pos = end;
    }
    return out;
}

}  // namespace platform
