// Writes a Flash cookie (.sol file, AMF0 or AMF3) from what TSolReader read, as the file
// wrote it: its header and length field, its name and encoding, and every value with the
// choices the file made (integer or double, strings and objects by reference where the file
// referred to them, the order of members and class descriptions, sealed and dynamic members,
// the associative and dense parts of arrays, the padding bytes). A file read in full and not
// changed is written back byte for byte.
//
// A changed value is written as its type needs it. A string of AMF3 that later values
// refer to by reference may be changed where it stands: the first later value that refers
// to it then holds the old text in full, and the values after refer to that one, so only
// the value changed reads differently.
#pragma once

#include <string>

#include "content/TSolFile.h"

class TSolWriter {
public:
    // The bytes of file, into bytes. False, with why, when the file was not read in full
    // (its status not Complete) or a value does not fit its type (an AMF0 string of more
    // than 65535 bytes, an AMF3 integer beyond 29 bits, a number that is no number).
    static bool Write(const TSolFile& file, std::string& bytes, std::string& reason);
};
