// The letter-case rule for domain names, one table on every system: two names are the
// same domain when they are equal after folding each letter to the one that stands for
// its case class (Unicode's simple case folding of the simple lower case of the simple
// upper case: dotless and dotted i meet i, the Kelvin sign meets k). The ignore list also
// takes the system's own case-insensitive comparison as equal (platform::FoldCase), so a
// domain is kept when either says so.
#pragma once

#include <string>
#include <string_view>

// name with every letter folded by the table; bytes that are not valid UTF-8 are kept.
std::string FoldDomainCase(std::string_view name);
