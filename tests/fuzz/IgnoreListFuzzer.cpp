// The ignore-list file: decoding any bytes, with each byte-order mark or through the
// locale's character set, gives lines without line breaks; the list encoded again in the
// form it was read in decodes to the same entries when each entry can be written in it.
#include <string>
#include <vector>

#include "ignore/IgnoreList.h"
#include "platform/Utf8.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

const std::string Utf8 = "UTF-8";
const std::string Latin1 = "ISO-8859-1";

bool IsValidUtf8(std::string_view text, char32_t highest) {
    for (size_t pos = 0; pos < text.size();) {
        char32_t code;
        const size_t length = platform::DecodeUtf8(text, pos, code);
        if (length == 0 || code > highest) return false;
        pos += length;
    }
    return true;
}

bool Encodable(const std::vector<std::string>& entries, const std::string& charset) {
    if (charset == Utf8) return true;  // UTF-8 text is written as it is
    for (const auto& entry : entries)
        if (!IsValidUtf8(entry, 0xFF)) return false;
    return true;
}

bool StartsWithByteOrderMark(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
           bytes.starts_with("\xEF\xBB\xBF");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte chooses a byte-order mark (or none) and the locale's character set.
    static const std::string_view Marks[] = {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF", "", ""};
    const unsigned choice = data[0] % 5;
    const std::string& charset = choice == 3         ? Utf8
                                 : choice == 4       ? Latin1
                                 : (data[0] / 5) % 2 ? Latin1
                                                     : Utf8;
    std::string bytes(Marks[choice]);
    bytes.append(FuzzBytes(data + 1, size - 1));

    const std::vector<std::string> entries = DecodeIgnoreList(bytes, charset);
    for (const auto& entry : entries)
        FuzzCheck(entry.find_first_of("\r\n") == std::string::npos, "no line break in an entry");
    const bool marked = StartsWithByteOrderMark(bytes);
    if (marked) {
        const std::string& other = charset == Utf8 ? Latin1 : Utf8;
        FuzzCheck(DecodeIgnoreList(bytes, other) == entries,
                  "a byte-order mark decides over the locale");
    }
    // UTF-8 (marked or the locale's) is taken as it is; everything else is converted.
    const bool asItIs = bytes.starts_with("\xEF\xBB\xBF") || (!marked && charset == Utf8);
    if (!asItIs) {
        for (const auto& entry : entries)
            FuzzCheck(IsValidUtf8(entry, 0x10FFFF), "converted text is valid UTF-8");
    }

    // Written back in the form it was read in.
    const TIgnoreListForm form = IgnoreListFormOf(bytes);
    if (form == TIgnoreListForm::LocaleCharset && !Encodable(entries, charset)) return 0;
    const std::string encoded = EncodeIgnoreList(entries, charset, form);
    if (form == TIgnoreListForm::LocaleCharset || form == TIgnoreListForm::Utf8) {
        // Without a byte-order mark: when the first entry begins with the bytes of one
        // (U+FEFF in UTF-8, "\xFF\xFE" or "\xFE\xFF" as raw bytes in UTF-8 or as "ÿþ",
        // "þÿ" in ISO-8859-1) the file reads back in another form, and so it does when text
        // in the locale's character set happens to be valid UTF-8 beyond ASCII.
        if (StartsWithByteOrderMark(encoded)) return 0;
        if (form == TIgnoreListForm::LocaleCharset && charset != Utf8 &&
            IgnoreListFormOf(encoded) == TIgnoreListForm::Utf8)
            return 0;
    }
    FuzzCheck(DecodeIgnoreList(encoded, charset) == entries, "encoded entries decode again");
    return 0;
}
