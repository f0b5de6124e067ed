/*
 * Hashes a byte range with Nettle's SHA-256 and spells the 32-byte digest as 64 lower-case
 * hexadecimal digits.
 */
#include "backup/TSha256.h"

#include <nettle/sha2.h>

std::string TSha256::HexOf(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    static constexpr char Digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : digest) {
        // Each byte gives two digits, high nibble first, so a byte 0x0f gives "0f".
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return hex;
}
