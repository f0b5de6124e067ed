/*
 * Parses the bytes of a Flash cookie into a TSolFile. TParser checks the header, then reads
 * top-level values one after another, each through the AMF0 or AMF3 reader, which recurse into
 * children. The parser's state is shared by all of its readers: the read position, the reference
 * tables each encoding builds as it goes, the memory charged so far, and running counts that give
 * each item its place in TSolCoding. Every byte read is checked against the declared end. A fault
 * or limit throws TFault, which Read catches to set the status and error and to drop the value
 * left half read.
 */
#include "content/TSolReader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "content/TSolValueText.h"
#include "platform/CookieFile.h"
#include "settings/DateTime.h"

namespace {

// A fault in the file, or a limit of the reader met: the offset from the file's start
// where it was found, and why.
struct TFault {
    // This is FPos when thrown. The readers that back up first (a type marker, the byte after a
    // value) make it point at the offending byte.
    size_t Offset;
    std::string Reason;
    // True when a reader limit (memory or depth) was met, which Read reports as Limited rather
    // than Malformed.
    bool Limit = false;
};

// The externalizable classes of Flex whose external data is one AMF3 value, and the name
// Flex gives that value.
struct TExternalClass {
    std::string_view Name;
    // The name given to the object's only child, which holds the class's external data.
    const char* Member;
};
// Only these classes can be read when externalizable; any other ends the reading in ReadObject3.
constexpr TExternalClass ExternalClasses[] = {
    {"flex.messaging.io.ArrayCollection", "source"},
    {"flex.messaging.io.ArrayList", "source"},
    {"flex.messaging.io.ObjectProxy", "object"},
};

// The class description of AMF3 objects, kept for objects that refer to it later.
struct TTraits {
    std::string_view ClassName;
    // Sealed member names in order; an object using these traits reads one value per name before
    // any dynamic members.
    std::vector<std::string_view> Members;
    bool Dynamic = false;
    bool Externalizable = false;
};

static_assert(sizeof(TSolValue) ==
                  3 * sizeof(std::string) + sizeof(std::vector<TSolValue>) + sizeof(uint64_t),
              "how a value was written fits in the room its other members leave");

class TParser {
public:
    // FEnd starts at the input's size; Parse narrows it to the length the header declares.
    TParser(std::string_view bytes, size_t memoryLimit)
        : FBytes(bytes), FEnd(bytes.size()), FMemoryLimit(memoryLimit) {}

    // Reads header and values into file; throws TFault at the first fault or limit.
    void Parse(TSolFile& file);
    size_t Memory() const { return FMemory; }

private:
    // Fail and Stop both throw, so nothing after them in a reader runs; the offset recorded is
    // where reading stood.
    [[noreturn]] void Fail(std::string reason) const { throw TFault{FPos, std::move(reason)}; }
    [[noreturn]] void Stop(std::string reason) const {
        throw TFault{FPos, std::move(reason), true};
    }
    void Charge(size_t bytes);
    void Reserve(std::vector<TSolValue>& values, uint64_t count, size_t bytesEach);
    void Need(uint64_t count, const char* what) const;
    uint8_t U8(const char* what);
    uint16_t U16(const char* what);
    uint32_t U32(const char* what);
    double Double(const char* what);
    uint32_t U29(const char* what);
    std::string_view Bytes(uint64_t count, const char* what);
    std::string NumberText(const char* what);
    std::string DateText(const char* what);
    template <typename T>
    void Keep(std::vector<T>& list, T item);

    TSolValue& AddValue(std::vector<TSolValue>& values);
    void Enter(TSolValue& value, int depth, const char* type);
    void Reference(TSolValue& value, size_t index, const std::vector<const char*>& table);
    void Register0(const char* type);

    void Account(const TSolValue& value);
    void ReadValue0(TSolValue& value, int depth);
    void ReadValue0Parts(TSolValue& value, int depth);
    void ReadMembers0(TSolValue& value, int depth);
    std::string_view ReadString3(uint32_t* header = nullptr);
    void Register3(const char* type);
    bool ReadReference3(TSolValue& value, uint32_t header);
    void ReadValue3(TSolValue& value, int depth);
    void ReadValue3Parts(TSolValue& value, int depth);
    void ReadObject3(TSolValue& value, int depth);

    // A view of the caller's bytes. The string views in FStrings3 and in TTraits point into it, so
    // the bytes must outlive the parse.
    std::string_view FBytes;
    size_t FPos = 0;
    // Every read stops here, so bytes past the declared end are never parsed.
    size_t FEnd;
    size_t FMemoryLimit;
    // This never exceeds FMemoryLimit, which Charge relies on to subtract without wrapping.
    size_t FMemory = 0;
    // AMF0 reference table, the type of each entry: the shared object's data object is #0.
    std::vector<const char*> FObjects0{"shared object"};
    // AMF3 string table: each non-empty inline string in reading order, looked up by index by
    // later references.
    std::vector<std::string_view> FStrings3;
    // AMF3 object table: the type of each complex value. Each is registered before its contents
    // are read, so references inside it count it.
    std::vector<const char*> FObjects3;
    // Class descriptions in reading order, referred to by index from object headers whose bit 1 is
    // clear.
    std::vector<TTraits> FTraits3;
    // How the file wrote what the values do not keep, and the places in it that counts.
    TSolFile* FFile = nullptr;
    TSolCoding* FCoding = nullptr;
    // Running counts of U29s, strings and doubles read. Each count gives the place recorded in
    // Coding, so it is bumped for every item, whether the item is kept or not.
    uint32_t FU29s = 0;
    uint32_t FStrings = 0;
    uint32_t FDoubles = 0;
};

void TParser::Need(uint64_t count, const char* what) const {
    // FPos never passes FEnd, so left cannot wrap. Comparing count with left, rather than FPos +
    // count with FEnd, keeps a huge count from overflowing.
    const size_t left = FEnd - FPos;
    if (count > left)
        Fail(std::string(what) + " needs " + std::to_string(count) + " bytes, only " +
             std::to_string(left) + " left");
}

uint8_t TParser::U8(const char* what) {
    Need(1, what);
    return static_cast<uint8_t>(FBytes[FPos++]);
}

uint16_t TParser::U16(const char* what) {
    Need(2, what);
    // Big-endian: the first byte is the high one.
    const uint16_t high = static_cast<uint8_t>(FBytes[FPos]);
    const uint16_t low = static_cast<uint8_t>(FBytes[FPos + 1]);
    FPos += 2;
    return static_cast<uint16_t>(high << 8 | low);
}

uint32_t TParser::U32(const char* what) {
    Need(4, what);
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(FBytes[FPos++]);
    return value;
}

double TParser::Double(const char* what) {
    Need(8, what);
    uint64_t bits = 0;
    // The bytes are put together big-endian, then copied into the double bit for bit, so a NaN's
    // payload survives.
    for (int i = 0; i < 8; ++i) bits = bits << 8 | static_cast<uint8_t>(FBytes[FPos++]);
    double value;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

uint32_t TParser::U29(const char* what) {
    // Up to three bytes of seven bits with a continuation bit, then a fourth of eight.
    const uint32_t place = FU29s++;
    uint32_t value = 0;
    uint8_t length = 4;
    // length stays 4 while every byte so far had its continuation bit set. For example, 81 00
    // gives the value 128 with length 2.
    for (uint8_t i = 0; i < 3 && length == 4; ++i) {
        const uint8_t byte = U8(what);
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80)) length = i + 1;
    }
    // Only after three continued bytes does a fourth byte come, and all eight of its bits count.
    if (length == 4) value = value << 8 | U8(what);
    // needed is the length of the shortest encoding. 80 05 reads 5 in two bytes, but needed is 1,
    // so (place, 2) is kept for the writer.
    const uint8_t needed = value < 0x80 ? 1 : value < 0x4000 ? 2 : value < 0x200000 ? 3 : 4;
    if (length != needed) Keep(FCoding->LongU29s, {place, length});
    return value;
}

// A number's text; its bits kept when the text does not give them back.
std::string TParser::NumberText(const char* what) {
    // Numbered before reading, like the U29s, so each double's place follows the order the doubles
    // come in the file.
    const uint32_t place = FDoubles++;
    const double value = Double(what);
    std::string text = TSolValueText::Number(value);
    double back;
    // This compares bits, not values, so any difference in sign or payload counts, not only a
    // difference in value; only then are the exact bits kept.
    if (!TSolValueText::ParseNumber(text, back) || std::memcmp(&back, &value, sizeof value) != 0)
        Keep(FCoding->Doubles, {place, std::bit_cast<uint64_t>(value)});
    return text;
}

// A date's text; its bits kept when the text does not give them back.
std::string TParser::DateText(const char* what) {
    const uint32_t place = FDoubles++;
    const double value = Double(what);
    std::string text = TSolValueText::Date(value);
    double back;
    if (!TSolValueText::ParseDate(text, back) || std::memcmp(&back, &value, sizeof value) != 0)
        Keep(FCoding->Doubles, {place, std::bit_cast<uint64_t>(value)});
    return text;
}

// Adds to one of the lists of how the file was written, its memory charged.
template <typename T>
void TParser::Keep(std::vector<T>& list, T item) {
    if (list.size() == list.capacity()) {
        // Growth doubles, starting from at least 4. It is charged before reserving, so the limit
        // stops the reading before the memory is taken.
        const size_t wanted = std::max<size_t>(4, list.capacity() * 2);
        Charge((wanted - list.capacity()) * sizeof(T));
        list.reserve(wanted);
    }
    list.push_back(item);
}

std::string_view TParser::Bytes(uint64_t count, const char* what) {
    Need(count, what);
    // The view points into the input. Need has checked that count fits in what is left, so the
    // cast to size_t loses nothing.
    std::string_view bytes = FBytes.substr(FPos, static_cast<size_t>(count));
    FPos += static_cast<size_t>(count);
    return bytes;
}

void TParser::Charge(size_t bytes) {
    // Written as a subtraction so that a large request cannot overflow FMemory + bytes. Stop makes
    // this a limit, not a fault.
    if (bytes > FMemoryLimit - FMemory)
        Stop("the values need more than the " + TSolReader::MemoryText(FMemoryLimit) +
             " of memory the reader gives one file");
    FMemory += bytes;
}

// Makes room for count values, of which each takes at least bytesEach bytes of the file:
// a count larger than the bytes left allow is a lie, and the reading will end at the
// file's end.
void TParser::Reserve(std::vector<TSolValue>& values, uint64_t count, size_t bytesEach) {
    // For example, a count of 1000000 with 10 bytes left and bytesEach 1 reserves only 10;
    // elements beyond that still grow through AddValue or fail at the file's end.
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(count, (FEnd - FPos) / bytesEach));
    // When the capacity is already enough, nothing is charged, so repeated calls do not charge
    // twice.
    if (wanted <= values.capacity()) return;
    Charge((wanted - values.capacity()) * sizeof(TSolValue));
    values.reserve(wanted);
}

TSolValue& TParser::AddValue(std::vector<TSolValue>& values) {
    // Growing here, rather than leaving it to emplace_back, lets the added capacity be charged
    // first. The reserve moves the vector, so earlier references into this vector become invalid.
    if (values.size() == values.capacity()) {
        const size_t wanted = std::max<size_t>(4, values.capacity() * 2);
        Charge((wanted - values.capacity()) * sizeof(TSolValue));
        values.reserve(wanted);
    }
    return values.emplace_back();
}

void TParser::Enter(TSolValue& value, int depth, const char* type) {
    // depth counts from 1 for top-level values, so the check stops a container at depth DepthLimit
    // + 1 before anything inside it is read.
    if (depth > TSolReader::DepthLimit)
        Stop("values nested more than " + std::to_string(TSolReader::DepthLimit) +
             " deep, the most the reader follows");
    // A container gets its type first, so after a fault DropUnfinished keeps it and goes down into
    // its children.
    value.Type = type;
    value.Container = true;
}

void TParser::Reference(TSolValue& value, size_t index, const std::vector<const char*>& table) {
    // An AMF3 reference must point to an object already registered; unlike AMF0, a missing one is
    // a fault.
    if (index >= table.size())
        Fail("reference to object #" + std::to_string(index) + ", but only " +
             std::to_string(table.size()) + " were read");
    // For example, index 2 into a table whose entry is "array" gives "#2 (array)".
    value.Value = "#" + std::to_string(index) + " (" + table[index] + ")";
    value.Type = "reference";
}

void TParser::Register0(const char* type) {
    FObjects0.push_back(type);
}

void TParser::Parse(TSolFile& file) {
    FFile = &file;
    FCoding = &file.Coding;
    if (U8("the file's first byte") != 0x00 || U8("the file's second byte") != 0xBF)
        Fail("not a Flash cookie: the file does not begin with 00 BF");
    const uint64_t declared = U32("the file's length");
    // FPos is 6 here. A 100-byte file declaring 90 gets FEnd 96, and its last 4 bytes are noted
    // below. One declaring 120 gets FEnd 100 and fails below, 26 bytes short.
    FEnd = static_cast<size_t>(std::min<uint64_t>(FBytes.size(), FPos + declared));
    if (Bytes(4, "the signature") != "TCSO") Fail("not a Flash cookie: no TCSO signature");
    // HeaderBytes gathers these 6 bytes and the 3 after the name, in file order, for the writer.
    file.Coding.HeaderBytes = std::string(Bytes(6, "the header"));
    const uint16_t nameLength = U16("the length of the object's name");
    file.Name = std::string(Bytes(nameLength, "the object's name"));
    file.Coding.HeaderBytes += Bytes(3, "the header");
    const uint8_t encoding = U8("the encoding");
    if (encoding != 0 && encoding != 3) {
        // Backs up so that the fault's offset is the encoding byte itself.
        --FPos;
        Fail("unknown encoding " + std::to_string(encoding));
    }
    file.Encoding = encoding;
    while (FPos < FEnd) {
        // The value is added before it is read, so a fault leaves it in Values with an empty type
        // for DropUnfinished to remove.
        TSolValue& value = AddValue(file.Values);
        if (encoding == 0) {
            value.Name = std::string(Bytes(U16("a value's name length"), "a value's name"));
            ReadValue0(value, 1);
        } else {
            // An AMF3 name goes through the string table, so a name can be a reference, and it
            // counts in FStrings.
            value.Name = std::string(ReadString3());
            ReadValue3(value, 1);
        }
        if (const uint8_t end = U8("the 00 byte after a value"); end != 0) {
            --FPos;
            Fail("a value is followed by " + std::to_string(end) + " rather than 0");
        }
    }
    // Checked after the loop, because the loop stops at FEnd. FBytes.size() is at least 6 here,
    // since the length was read.
    if (FBytes.size() - 6 < declared)
        Fail("the file ends " + std::to_string(declared - (FBytes.size() - 6)) +
             " bytes before the length its header gives");
    if (FEnd < FBytes.size())
        file.Notes.push_back(std::to_string(FBytes.size() - FEnd) +
                             " bytes follow the end its header gives, not read");
}

void TParser::ReadMembers0(TSolValue& value, int depth) {
    for (;;) {
        const std::string_view name = Bytes(U16("a member's name length"), "a member's name");
        // The 09 is looked at before it is consumed. An empty name with anything else after it is
        // read as a member named by the empty string.
        if (name.empty() && FPos < FEnd && FBytes[FPos] == 0x09) {
            ++FPos;  // the object end
            return;
        }
        TSolValue& member = AddValue(value.Children);
        member.Name = std::string(name);
        ReadValue0(member, depth + 1);
    }
}

// Charges the text of a value read: its name and value, unless they fit in the strings
// themselves (the values' own size is charged as they are added).
void TParser::Account(const TSolValue& value) {
    // Capacity, not size, is what the heap holds; the +1 is for the terminator.
    for (const std::string* text : {&value.Name, &value.Value})
        if (text->capacity() > std::string().capacity()) Charge(text->capacity() + 1);
}

void TParser::ReadValue0(TSolValue& value, int depth) {
    ReadValue0Parts(value, depth);
    Account(value);
}

void TParser::ReadValue0Parts(TSolValue& value, int depth) {
    const size_t start = FPos;
    const uint8_t marker = U8("a type marker");
    value.Marker = marker;
    switch (marker) {
        case 0x00:
            value.Value = NumberText("a number");
            value.Type = "number";
            return;
        case 0x01:
            // Any non-zero byte reads as true; the byte itself is kept in Flag.
            value.Flag = U8("a boolean");
            value.Value = value.Flag ? "true" : "false";
            value.Type = "boolean";
            return;
        case 0x02:
            value.Value = std::string(Bytes(U16("a string's length"), "a string"));
            value.Type = "string";
            return;
        case 0x03:
        case 0x08:
        case 0x10: {
            // Object, ECMA array (its count is only a hint: members run to the end
            // marker) and typed object.
            const char* type = marker == 0x03   ? "object"
                               : marker == 0x08 ? "ecma-array"
                                                : "typed-object";
            Enter(value, depth, type);
            // The count is kept in Header but does not bound the members that are read.
            if (marker == 0x08) value.Header = U32("an array's count");
            if (marker == 0x10)
                value.Value = std::string(Bytes(U16("a class name's length"), "a class name"));
            // Registered before its members are read, so a member referring back to this object
            // finds it.
            Register0(type);
            ReadMembers0(value, depth);
            return;
        }
        case 0x05:
            value.Type = "null";
            return;
        case 0x06:
            value.Type = "undefined";
            return;
        case 0x07: {
            // Two bytes whatever they say: a reference to an object not read is shown as
            // such, and the reading goes on.
            const size_t index = U16("a reference");
            // For example, 0 gives "#0 (shared object)". An index beyond the table is counted in
            // UnresolvedReferences and shown as "unresolved" rather than failing.
            value.Header = static_cast<uint32_t>(index);
            if (index >= FObjects0.size()) ++FFile->UnresolvedReferences;
            value.Value = "#" + std::to_string(index) + " (" +
                          (index < FObjects0.size() ? FObjects0[index] : "unresolved") + ")";
            value.Type = "reference";
            return;
        }
        case 0x0A: {
            Enter(value, depth, "strict-array");
            // Every element takes at least a byte, so a lying count ends at the file's end.
            const uint32_t count = U32("an array's count");
            Register0("strict-array");
            Reserve(value.Children, count, 1);
            for (uint32_t i = 0; i < count; ++i) {
                TSolValue& element = AddValue(value.Children);
                // Elements are named by their index, so a pointer such as "/items/3" finds them by
                // Name.
                element.Name = std::to_string(i);
                ReadValue0(element, depth + 1);
            }
            return;
        }
        case 0x0B:
            value.Value = DateText("a date");
            value.Header = U16("a date's time zone");  // 0 as Flash writes it: dates are UTC
            value.Type = "date";
            return;
        case 0x0C:
        case 0x0F:
            value.Value = std::string(Bytes(U32("a long string's length"), "a long string"));
            value.Type = marker == 0x0C ? "long-string" : "xml-document";
            return;
        case 0x11:
            // Marker 11 switches to AMF3 for this one value; depth carries over, and the AMF3
            // tables last for the whole file.
            ReadValue3Parts(value, depth);
            return;
        default:
            // Reset so the offset reported is the marker's.
            FPos = start;
            Fail(marker == 0x09 ? std::string("an object end outside an object")
                                : "unknown AMF0 type marker " + std::to_string(marker));
    }
}

std::string_view TParser::ReadString3(uint32_t* headerRead) {
    const uint32_t place = FStrings++;
    // Low bit 1 means an inline string of header >> 1 bytes (header 7 gives 3 bytes). Low bit 0
    // means a reference to string header >> 1 (header 4 gives #2).
    const uint32_t header = U29("a string's length");
    if (headerRead) *headerRead = header;
    if (!(header & 1)) {
        const size_t index = header >> 1;
        if (index >= FStrings3.size())
            Fail("reference to string #" + std::to_string(index) + ", but only " +
                 std::to_string(FStrings3.size()) + " were read");
        // The string's place and its table index are kept so the writer can write it as a
        // reference again.
        Keep(FCoding->StringReferences, {place, static_cast<uint32_t>(index)});
        return FStrings3[index];
    }
    const std::string_view text = Bytes(header >> 1, "a string");
    // The empty string is never kept for reference.
    if (!text.empty()) FStrings3.push_back(text);
    return text;
}

// Every table entry takes at least a byte of the file, so the tables stay within its size.
void TParser::Register3(const char* type) {
    FObjects3.push_back(type);
}

bool TParser::ReadReference3(TSolValue& value, uint32_t header) {
    value.Header = header;
    if (header & 1) return false;
    Reference(value, header >> 1, FObjects3);
    return true;
}

void TParser::ReadValue3(TSolValue& value, int depth) {
    ReadValue3Parts(value, depth);
    Account(value);
}

void TParser::ReadValue3Parts(TSolValue& value, int depth) {
    static const char* const VectorTypes[] = {"vector-int", "vector-uint", "vector-double",
                                              "vector-object"};
    const size_t start = FPos;
    const uint8_t marker = U8("a type marker");
    value.Marker = marker;
    value.Amf3 = true;
    switch (marker) {
        case 0x00:
            value.Type = "undefined";
            return;
        case 0x01:
            value.Type = "null";
            return;
        case 0x02:
        case 0x03:
            value.Value = marker == 0x03 ? "true" : "false";
            value.Type = "boolean";
            return;
        case 0x04: {
            // 29 bits, sign-extended.
            const uint32_t bits = U29("an integer");
            // Bit 28 is the sign: 0x1FFFFFFF gives -1, and 0x0FFFFFFF gives 268435455.
            const int32_t number = (bits & 0x10000000) ? static_cast<int32_t>(bits) - 0x20000000
                                                       : static_cast<int32_t>(bits);
            value.Value = std::to_string(number);
            value.Type = "integer";
            return;
        }
        case 0x05:
            value.Value = NumberText("a double");
            value.Type = "double";
            return;
        case 0x06:
            value.Value = std::string(ReadString3(&value.Header));
            value.Type = "string";
            return;
        case 0x07:
        case 0x0B:
        case 0x0C: {
            // XML document, XML and byte array: a length and bytes, or a reference.
            const uint32_t header = U29("a length");
            // A reference returns with Type "reference"; only an inline value is registered and
            // read.
            if (ReadReference3(value, header)) return;
            const char* type = marker == 0x07   ? "xml-document"
                               : marker == 0x0B ? "xml"
                                                : "byte-array";
            Register3(type);
            const std::string_view bytes = Bytes(header >> 1, type);
            // A byte array in full: its bytes are shown in more than one form.
            value.Value = marker == 0x0C ? std::string(bytes) : std::string(bytes);
            value.Type = type;
            return;
        }
        case 0x08: {
            if (ReadReference3(value, U29("a date's header"))) return;
            Register3("date");
            value.Value = DateText("a date");
            value.Type = "date";
            return;
        }
        case 0x09: {
            const uint32_t header = U29("an array's header");
            // Low bit 1 means inline, with the dense count in the bits above. The associative
            // members come first, ended by an empty name.
            if (ReadReference3(value, header)) return;
            Enter(value, depth, "array");
            Register3("array");
            for (;;) {
                const std::string_view name = ReadString3();
                if (name.empty()) break;
                TSolValue& member = AddValue(value.Children);
                member.Name = std::string(name);
                ReadValue3(member, depth + 1);
            }
            const uint32_t count = header >> 1;
            // The associative members already in Children are added to the count, so the dense
            // elements get room after them.
            Reserve(value.Children, value.Children.size() + uint64_t{count}, 1);
            for (uint32_t i = 0; i < count; ++i) {
                TSolValue& element = AddValue(value.Children);
                element.Name = std::to_string(i);
                ReadValue3(element, depth + 1);
            }
            return;
        }
        case 0x0A:
            ReadObject3(value, depth);
            return;
        case 0x0D:
        case 0x0E:
        case 0x0F:
        case 0x10: {
            const uint32_t header = U29("a vector's header");
            if (ReadReference3(value, header)) return;
            // Markers 0D to 10 index VectorTypes in order.
            const char* type = VectorTypes[marker - 0x0D];
            Enter(value, depth, type);
            Register3(type);
            const uint32_t count = header >> 1;
            // The fixed-length flag comes in every kind of vector, before the object vector's type
            // name.
            value.Flag = U8("a vector's fixed-length flag");
            if (marker == 0x10) {
                value.Value = std::string(ReadString3());
                Reserve(value.Children, count, 1);
                for (uint32_t i = 0; i < count; ++i) {
                    TSolValue& element = AddValue(value.Children);
                    element.Name = std::to_string(i);
                    ReadValue3(element, depth + 1);
                }
                return;
            }
            // The elements' bytes must all be there before any is shown.
            const uint64_t size = marker == 0x0F ? 8 : 4;
            // count * size cannot overflow: count is below 2^29 and size is at most 8.
            Need(count * size, type);
            Reserve(value.Children, count, size);
            for (uint32_t i = 0; i < count; ++i) {
                TSolValue& element = AddValue(value.Children);
                element.Name = std::to_string(i);
                if (marker == 0x0F) {
                    element.Type = "double";
                    element.Value = NumberText("a double");
                } else {
                    const uint32_t bits = U32("an integer");
                    element.Type = marker == 0x0D ? "integer" : "uint";
                    // 0D elements are taken as signed 32-bit integers; 0E elements stay unsigned.
                    element.Value = marker == 0x0D ? std::to_string(static_cast<int32_t>(bits))
                                                   : std::to_string(bits);
                }
                // These elements do not go through ReadValue3, so their text is charged here.
                Account(element);
            }
            return;
        }
        case 0x11: {
            const uint32_t header = U29("a dictionary's header");
            if (ReadReference3(value, header)) return;
            Enter(value, depth, "dictionary");
            Register3("dictionary");
            value.Flag = U8("a dictionary's weak-keys flag");
            const uint32_t count = header >> 1;
            // Each entry holds at least a key marker and a value marker, so 2 bytes each bound the
            // count.
            Reserve(value.Children, count, 2);
            for (uint32_t i = 0; i < count; ++i) {
                // An entry only pairs its key with its value: the two are one level below
                // the dictionary, as an array's elements are below the array.
                TSolValue& entry = AddValue(value.Children);
                entry.Name = std::to_string(i);
                entry.Type = "entry";
                entry.Container = true;
                // An entry always has exactly two children, so room for both is made at once.
                Reserve(entry.Children, 2, 1);
                TSolValue& key = AddValue(entry.Children);
                key.Name = "key";
                ReadValue3(key, depth + 1);
                TSolValue& item = AddValue(entry.Children);
                item.Name = "value";
                ReadValue3(item, depth + 1);
            }
            return;
        }
        default:
            FPos = start;
            Fail("unknown AMF3 type marker " + std::to_string(marker));
    }
}

void TParser::ReadObject3(TSolValue& value, int depth) {
    const size_t start = FPos;
    const uint32_t header = U29("an object's header");
    // Header bit 0 clear means a reference to object header >> 1, and nothing more is read.
    if (ReadReference3(value, header)) return;
    TTraits traits;
    // Bit 1 clear: the class description is #header >> 2 in FTraits3. Bit 1 set: bit 2 is
    // externalizable, bit 3 dynamic, and the sealed count sits in the bits above. For example,
    // 0x0B is inline, dynamic, not externalizable, with no sealed members.
    if (!(header & 2)) {
        const size_t index = header >> 2;
        if (index >= FTraits3.size())
            Fail("reference to class description #" + std::to_string(index) + ", but only " +
                 std::to_string(FTraits3.size()) + " were read");
        traits = FTraits3[index];
    } else {
        traits.Externalizable = header & 4;
        traits.Dynamic = header & 8;
        traits.ClassName = ReadString3();
        // Every name takes at least a byte, so a lying count ends at the file's end.
        const uint32_t count = header >> 4;
        // An externalizable class's member names are not read: its data follows in the class's own
        // form.
        for (uint32_t i = 0; i < count && !traits.Externalizable; ++i)
            traits.Members.push_back(ReadString3());
        // Stored before the object is registered or its members are read, so later objects can
        // refer to it. The local copy stays valid as the table grows.
        FTraits3.push_back(traits);
    }
    Enter(value, depth, "object");
    Register3("object");
    // The class name, empty for an anonymous object, is shown as the value.
    value.Value = std::string(traits.ClassName);
    if (traits.Externalizable) {
        const auto known = std::find_if(
            std::begin(ExternalClasses), std::end(ExternalClasses),
            [&](const TExternalClass& external) { return external.Name == traits.ClassName; });
        if (known == std::end(ExternalClasses)) {
            // Reset so the error points at the object's header; UnknownClass gives the class to
            // the caller.
            FPos = start;
            FFile->UnknownClass = value.Value;
            Fail("an object of class \"" + value.Value +
                 "\" writes itself (externalizable) and cannot be read without that class");
        }
        TSolValue& data = AddValue(value.Children);
        data.Name = known->Member;
        ReadValue3(data, depth + 1);
        return;
    }
    for (const std::string_view name : traits.Members) {
        TSolValue& member = AddValue(value.Children);
        member.Name = std::string(name);
        ReadValue3(member, depth + 1);
    }
    // Dynamic members follow the sealed ones, each a name and a value, until an empty name.
    if (!traits.Dynamic) return;
    for (;;) {
        const std::string_view name = ReadString3();
        if (name.empty()) return;
        TSolValue& member = AddValue(value.Children);
        member.Name = std::string(name);
        ReadValue3(member, depth + 1);
    }
}

// Drops the value a fault interrupted before it was whole (a value gets its type last,
// a container first); only the last value of each level can be the one.
void DropUnfinished(std::vector<TSolValue>& values) {
    if (values.empty()) return;
    // A last value that has its type can still hold an unfinished last child, so the search goes
    // down into it.
    if (values.back().Type.empty())
        values.pop_back();
    else
        DropUnfinished(values.back().Children);
}

}  // namespace

TSolFile TSolReader::Read(std::string_view bytes, size_t memoryLimit) {
    TSolFile file;
    TParser parser(bytes, memoryLimit);
    try {
        parser.Parse(file);
    } catch (const TFault& fault) {
        // Values read before the fault stay; only the unfinished one is dropped.
        file.Status = fault.Limit ? TSolStatus::Limited : TSolStatus::Malformed;
        file.Error = "at byte " + std::to_string(fault.Offset) + ": " + fault.Reason;
        DropUnfinished(file.Values);
    }
    // Memory is taken even after a fault, so a Limited file reports how much was charged.
    file.Memory = parser.Memory();
    return file;
}

std::string TSolReader::MemoryText(size_t bytes) {
    // Only exact multiples of a MiB are shown in MiB: 8388608 gives "8 MiB", and 1500000 gives
    // "1500000 bytes".
    if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

std::string TSolReader::TooLargeText() {
    return "larger than " + std::to_string(FileSizeLimit >> 20) +
           " MiB, the most the contents reader reads; not read";
}

TSolFile TSolReader::ReadFile(const std::string& path, std::string* bytesRead) {
    TSolFile file;
    std::string bytes, reason;
    // FileSizeLimit is passed to the platform reader, which answers TooLarge for a file above it.
    switch (platform::ReadCookieFile(path, bytes, reason, FileSizeLimit)) {
        case platform::CookieReadStatus::Ok:
            // Read leaves an in-memory file's Path empty, so it is set here.
            file = Read(bytes);
            file.Path = path;
            // bytes is moved only after Read has returned, since the parser's views point into it
            // while reading.
            if (bytesRead) *bytesRead = std::move(bytes);
            return file;
        case platform::CookieReadStatus::Missing:
            reason = "no such file";
            break;
        case platform::CookieReadStatus::Link:
            reason = "a link, not read";
            break;
        case platform::CookieReadStatus::TooLarge:
            reason = TooLargeText();
            break;
        // Failed keeps the reason the platform reader gave.
        case platform::CookieReadStatus::Failed:
            break;
    }
    file.Path = path;
    file.Status = TSolStatus::Unreadable;
    file.Error = reason;
    return file;
}

TSolFile TSolReader::ReadFile(const TSolLocation& location) {
    TSolFile file = ReadFile(location.Path);
    // Only the location knows the store, so it is set here.
    file.Store = location.Store;
    return file;
}
