// One value read from a Flash cookie: its name (a member name, an array index, or the
// name the file gives it), its type as the format names it, and either its value shown as
// text or the values it holds. A byte array's value is its bytes, in full.
//
// Beside what is shown, a value keeps the few bytes of how the file wrote it that its
// text does not say (TSolWriter writes the file back from them byte for byte); they fit
// in the room the members above leave, so a value takes no more memory for them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TSolValue {
public:
    std::string Name;                 // empty for a value without a name (a dictionary key)
    std::string Type;                 // e.g. "number", "string", "object", "byte-array"
    std::string Value;                // the value as text; for a container its class, if any
    std::vector<TSolValue> Children;  // the values a container holds, in file order
    bool Container = false;           // holds values (even when it holds none)

    // How the file wrote the value.
    bool Amf3 = false;    // written in AMF3 (an AMF3 file, or after AMF0's switch to it)
    uint8_t Marker = 0;   // its type marker (none for a vector's element or an entry)
    uint8_t Flag = 0;     // AMF0 boolean: its byte; vector: fixed length; dictionary: weak keys
    uint32_t Header = 0;  // AMF3: the U29 header of a string, object, array, vector, date,
                          // dictionary, XML or byte array; AMF0: a reference's number, an
                          // ECMA array's count, a date's time zone
};
