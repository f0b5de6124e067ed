// One value read from a Flash cookie: its name (a member name, an array index, or the
// name the file gives it), its type as the format names it, and either its value shown as
// text or the values it holds. A byte array's value is its bytes, in full.
#pragma once

#include <string>
#include <vector>

class TSolValue {
public:
    std::string Name;                 // empty for a value without a name (a dictionary key)
    std::string Type;                 // e.g. "number", "string", "object", "byte-array"
    std::string Value;                // the value as text; for a container its class, if any
    std::vector<TSolValue> Children;  // the values a container holds, in file order
    bool Container = false;           // holds values (even when it holds none)
};
