// What was read from one .sol file: the shared object's name, its encoding, the values in
// file order, and how far the reading got. A file that breaks a rule keeps the values read
// before the break; Error then says where and why.
#pragma once

#include <string>
#include <vector>

#include "content/TSolValue.h"

enum class TSolStatus {
    Complete,    // read to its end
    Malformed,   // read up to a fault; Values holds what came before it
    Unreadable,  // not read at all (missing, not a regular file, too large)
};

class TSolFile {
public:
    std::string Path;               // as given to the reader; empty for bytes in memory
    std::string Name;               // the shared object's name from the header
    int Encoding = -1;              // 0 (AMF0) or 3 (AMF3); -1 before the header was read
    std::vector<TSolValue> Values;  // the top-level values, in file order
    TSolStatus Status = TSolStatus::Complete;
    std::string Error;  // empty when Complete
};
