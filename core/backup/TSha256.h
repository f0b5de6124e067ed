// SHA-256 of the bytes a backup holds, written into its manifest and checked again on
// restore. Computed by Nettle, the small cryptographic library that libarchive itself
// links on Debian.
#pragma once

#include <string>
#include <string_view>

class TSha256 {
public:
    // The digest of bytes as 64 lower-case hexadecimal digits.
    static std::string HexOf(std::string_view bytes);
};
