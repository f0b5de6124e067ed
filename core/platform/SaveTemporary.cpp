#include "platform/SaveTemporary.h"

namespace platform {

std::string SaveTemporaryName(std::string_view name, uint64_t random) {
    static constexpr char Alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string result = ".";
    result += name;
    result += ".lorvane-save-";
    for (int i = 0; i < 6; ++i, random /= 62) result += Alphabet[random % 62];
    return result;
}

}  // namespace platform
