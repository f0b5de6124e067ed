// Size texts of the domain details: "1,023 bytes", "1.07 KB", "1,500.50 TB".
#pragma once

#include <string>

// A comma between every group of three characters counted from the right.
std::string InsertThousandsSeparators(const std::string& text);
// A byte count given as decimal digits, in bytes, KB, MB, GB or TB with two decimals.
std::string FormatSizeText(const std::string& text);
