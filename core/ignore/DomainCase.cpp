/*
 * Folds a domain name one character at a time. ASCII bytes are folded by arithmetic, other valid
 * UTF-8 characters through a table searched by binary search, and invalid bytes are copied through
 * unchanged, so names equal under the table's rule give equal strings.
 */
#include "ignore/DomainCase.h"

#include <algorithm>
#include <iterator>

#include "platform/Utf8.h"

namespace {

struct TCasePair {
    char32_t From;
    char32_t To;
};

// Sorted by From.
constexpr TCasePair CaseTable[] = {
#include "ignore/DomainCaseTable.inc"
};

// lower_bound needs the table in From order; a code point with no entry is returned unchanged.
char32_t FoldLetter(char32_t code) {
    const auto* found =
        std::lower_bound(std::begin(CaseTable), std::end(CaseTable), code,
                         [](const TCasePair& pair, char32_t wanted) { return pair.From < wanted; });
    return found != std::end(CaseTable) && found->From == code ? found->To : code;
}

}  // namespace

std::string FoldDomainCase(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t pos = 0; pos < name.size();) {
        const unsigned char c = static_cast<unsigned char>(name[pos]);
        if (c < 0x80) {
            // ASCII needs no table: 'A'..'Z' become 'a'..'z' by adding 32, so 'Q' (0x51) becomes
            // 'q' (0x71).
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            ++pos;
            continue;
        }
        char32_t code;
        const size_t length = platform::DecodeUtf8(name, pos, code);
        // A byte that does not start valid UTF-8 is copied alone and decoding resumes at the next
        // byte, so bad input never stops the fold.
        if (length == 0) {
            out += static_cast<char>(c);
            ++pos;
            continue;
        }
        platform::AppendUtf8(out, FoldLetter(code));
        pos += length;
    }
    return out;
}
