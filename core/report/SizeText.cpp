/*
 * Turns a byte count into size text: SplitSize finds the largest 1024-based unit the count reaches
 * and splits it into whole units and truncated hundredths, InsertThousandsSeparators groups the
 * whole part, and FormatSizeText joins them in the fixed English form.
 */
#include "report/SizeText.h"

#include <cstdlib>

std::string InsertThousandsSeparators(const std::string& text) {
    if (text.size() < 4) return text;
    std::string result;
    // The leftmost group takes the leftover digits, or three when the length divides by three:
    // "1234567" gives "1", then ",234" and ",567".
    size_t first = text.size() % 3;
    if (first == 0) first = 3;
    result.append(text, 0, first);
    for (size_t pos = first; pos < text.size(); pos += 3) result.append(",").append(text, pos, 3);
    return result;
}

TSizeParts SplitSize(int64_t bytes) {
    struct Unit {
        int64_t Size;
        const char* Name;
    };
    static const Unit units[] = {
        {1099511627776LL, " TB"}, {1073741824LL, " GB"}, {1048576LL, " MB"}, {1024LL, " KB"}};
    for (const Unit& unit : units) {
        if (bytes < unit.Size) continue;
        const int64_t whole = bytes / unit.Size;
        // (bytes - whole * unit) < unit <= 2^40, so times 100 stays within 64 bits.
        const int64_t hundredths = (bytes - whole * unit.Size) * 100 / unit.Size;
        return {whole, static_cast<int>(hundredths), unit.Name};
    }
    return {bytes, 0, std::string()};
}

std::string FormatSizeText(const std::string& text) {
    const TSizeParts parts = SplitSize(std::strtoll(text.c_str(), nullptr, 10));
    if (parts.Unit.empty())
        return InsertThousandsSeparators(std::to_string(parts.Whole)) + " bytes";
    std::string decimals = std::to_string(parts.Hundredths);
    // 1100 bytes give Whole 1 and Hundredths 7 (7600 / 1024, truncated), and the leading zero
    // makes "1.07 KB".
    if (decimals.size() < 2) decimals = "0" + decimals;
    return InsertThousandsSeparators(std::to_string(parts.Whole)) + "." + decimals + parts.Unit;
}
