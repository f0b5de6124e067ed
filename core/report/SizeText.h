// Size texts of the domain details: "1,023 bytes", "1.07 KB", "1,500.50 TB".
#pragma once

#include <cstdint>
#include <string>

// A byte count in the unit its size text uses: Whole and Hundredths (truncated) of Unit
// (" KB", " MB", " GB" or " TB"), or Whole bytes when Unit is empty. The window writes these
// in the user's locale; FormatSizeText writes them in the stable English form.
struct TSizeParts {
    int64_t Whole = 0;
    int Hundredths = 0;
    std::string Unit;
};
TSizeParts SplitSize(int64_t bytes);

// A comma between every group of three characters counted from the right.
std::string InsertThousandsSeparators(const std::string& text);
// A byte count given as decimal digits, in bytes, KB, MB, GB or TB with two decimals (the
// command line's form, also for scripts).
std::string FormatSizeText(const std::string& text);
