// Changes values of a Flash cookie without breaking it. A file is changed only when the
// reader read it in full; a value only as the type it has (a number, an integer, a string,
// a boolean or a date), never into another type, and no member is added or removed. The
// new file is made in memory with TSolWriter and read back, and it must hold exactly the
// values intended (the changed ones changed, every other name, type, value and order the
// same) before anyone may save it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/TSolFile.h"

// Why a change was not made; Detail in TSolEditResult says more. Nothing is written for any.
enum class TSolEditRefusal {
    None,
    Unreadable,           // the file could not be read (Detail: why)
    Malformed,            // the file breaks its format (Detail: where and why)
    UnknownClass,         // an externalizable class the reader does not know (Detail: its name)
    Limited,              // the reading met one of the reader's limits (Detail: which)
    TrailingBytes,        // bytes follow the end its header gives (Detail: how many)
    UnresolvedReference,  // AMF0 references to objects the file does not hold (Detail: count)
    BadPointer,           // not a JSON Pointer (Detail: why)
    NoSuchValue,          // no value there (Detail: the pointer as far as it names one)
    AmbiguousName,        // more than one value bears a name on the way (Detail: the pointer)
    NotEditable,          // a value of a type that is not changed this way (Detail: the type)
    NotOfType,            // the text is not of the value's type (Detail: the type)
    OutOfRange,           // the number does not fit the value's type (Detail: the range)
    TooLong,              // the text does not fit the value's type (Detail: the most bytes)
    Changed,              // the file no longer holds what it held when its values were shown
    NotVerified,          // the file made does not read back as intended (Detail: why)
    BackupFailed,         // the original could not be kept (Detail: why)
    WriteFailed,          // the file could not be replaced (Detail: why)
};

// One change: a value, by the index of each value on the way to it from the top, and its
// new value as text.
struct TSolEdit {
    std::vector<size_t> Where;
    std::string Value;
    // What the value held when it was shown, when it was: a file holding another value
    // there is Changed.
    std::optional<std::string> Was;
};

// What a change gave.
struct TSolEditResult {
    TSolEditRefusal Refusal = TSolEditRefusal::None;
    std::string Detail;   // for a refusal, the reason's particulars
    std::string Pointer;  // the value refused, or the last one changed
    int Changed = 0;      // values changed (0: they held those values already)
    std::string Old;      // the last value changed as it was, and as it is
    std::string New;
    TSolFile File;       // the file as the new bytes read back (as read, when nothing changed)
    std::string Bytes;   // the new file (empty when nothing changed or a refusal)
    std::string Backup;  // where the original was kept (filled by the operation that saves)
};

class TSolEditor {
public:
    // Refused unless the reader read file in full: no fault, no limit, no unknown class,
    // no bytes after its end, no AMF0 reference to an object it does not hold.
    static TSolEditRefusal CheckReadInFull(const TSolFile& file, std::string& detail);
    // The value's text as text gives it for the value's type, in the form the reader shows
    // (a number in its shortest form, a date in ISO 8601 UTC to the millisecond); a
    // refusal when its type is not changed this way or the text does not fit it.
    static TSolEditRefusal Convert(const TSolValue& value, std::string_view text,
                                   std::string& converted, std::string& detail);
    // The value a pointer (RFC 6901, over the values' names) names in file, as its way.
    static TSolEditRefusal Find(const TSolFile& file, std::string_view pointer,
                                std::vector<size_t>& where, std::string& detail);
    // The file in bytes with edits made, written and read back; a refusal for the first
    // change that cannot be made, or a file that does not read back as intended.
    static TSolEditResult Apply(std::string_view bytes, const std::vector<TSolEdit>& edits);
    // Whether two trees hold the same names, types, values and order; where not, the
    // pointer of the first value that differs in difference.
    static bool SameValues(const std::vector<TSolValue>& a, const std::vector<TSolValue>& b,
                           std::string& difference);
};
