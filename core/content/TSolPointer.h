// JSON Pointers (RFC 6901) over the values of a Flash cookie, as `show --json` names them:
// "/player/level" is the member "level" of the top-level value "player", "/items/3" the
// fourth element of "items"; "~1" stands for "/" and "~0" for "~" in a name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/TSolValue.h"

class TSolPointer {
public:
    // The names a pointer gives, one per level; false, with why, for a text that is no
    // pointer or names no value (the empty pointer, the whole file).
    static bool Parse(std::string_view text, std::vector<std::string>& names, std::string& reason);
    // The pointer of names.
    static std::string Text(const std::vector<std::string>& names);
    // The value names give among values, as the indexes of the values on its way; false,
    // with the pointer of the first name that is missing or that more than one value bears
    // in reason, and ambiguous telling which.
    static bool Find(const std::vector<TSolValue>& values, const std::vector<std::string>& names,
                     std::vector<size_t>& where, bool& ambiguous, std::string& reason);
    // The pointer of the value where gives.
    static std::string Of(const std::vector<TSolValue>& values, const std::vector<size_t>& where);
};
