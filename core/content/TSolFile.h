// What was read from one .sol file: the shared object's name, its encoding, the values in
// file order, and how far the reading got. A file that breaks a rule keeps the values read
// before the break; Error then says where and why. A file stopped by one of the reader's
// limits keeps what was read before the limit; Error then names the limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/TSolValue.h"

// How the file wrote what its values do not keep, for TSolWriter: the header's bytes the
// reader does not use, and the rare encoding choices of a file, each found by its place in
// the order the reader met them (an edit of a value never changes that order).
struct TSolCoding {
    std::string HeaderBytes;  // the 6 bytes after "TCSO" and the 3 before the encoding
    // AMF3: each string written as a reference: (its number among the strings read, names
    // included), the string table entry it refers to). The others were written in full.
    std::vector<std::pair<uint32_t, uint32_t>> StringReferences;
    // AMF3: each U29 written in more bytes than it needs: (its number among the U29s read,
    // its length in bytes).
    std::vector<std::pair<uint32_t, uint8_t>> LongU29s;
    // Each 8-byte double whose text does not give it back exactly (a NaN with a payload, a
    // date between milliseconds): (its number among the doubles read, its bits).
    std::vector<std::pair<uint32_t, uint64_t>> Doubles;
};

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
    int UnresolvedReferences = 0;    // AMF0 references to an object the file does not hold
    std::string UnknownClass;  // the externalizable class, unknown to the reader, that ended it
    size_t Memory = 0;         // the memory the values take, as the reader counts it
    TSolCoding Coding;         // how the file wrote what the values do not keep
};
