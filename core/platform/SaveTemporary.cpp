/*
 * Builds hidden names for the temporary files of saves and restores, each ending in alphanumerics
 * drawn from a caller's random number.
 */
#include "platform/SaveTemporary.h"

namespace platform {

namespace {

void AppendRandom(std::string& text, uint64_t random, int count) {
    static constexpr char Alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Each character is the next base-62 digit of random, lowest first; random 63 with count 6
    // gives "BBAAAA".
    for (int i = 0; i < count; ++i, random /= 62) text += Alphabet[random % 62];
}

}  // namespace

std::string SaveTemporaryName(std::string_view name, uint64_t random) {
    std::string result = ".";
    result += name;
    result += ".lorvane-save-";
    AppendRandom(result, random, 6);
    return result;
}

std::string RestoreTemporaryName(uint64_t random) {
    std::string result = ".lorvane-restore-";
    AppendRandom(result, random, 12);
    return result;
}

}  // namespace platform
