// What was read from one .sol file: the shared object's name, its encoding, the values in
// file order, and how far the reading got. A file that breaks a rule keeps the values read
// before the break; Error then says where and why. A file stopped by one of the reader's
// limits keeps what was read before the limit; Error then names the limit.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "content/TSolValue.h"

enum class TSolStatus {
    Complete,    // read to its end
    Malformed,   // read up to a fault; Values holds what came before it
    Limited,     // read up to one of the reader's limits; Values holds what came before it
    Unreadable,  // not read at all (missing, a link, not a regular file, too large)
};

class TSolFile {
public:
    std::string Path;               // as given to the reader; empty for bytes in memory
    std::string Store;              // the name of the store the file was found in, if any
    std::string Name;               // the shared object's name from the header
    int Encoding = -1;              // 0 (AMF0) or 3 (AMF3); -1 before the header was read
    std::vector<TSolValue> Values;  // the top-level values, in file order
    TSolStatus Status = TSolStatus::Complete;
    std::string Error;               // empty when Complete
    std::vector<std::string> Notes;  // what is odd but no fault (bytes after the end)
    size_t Memory = 0;               // the memory the values take, as the reader counts it
};
