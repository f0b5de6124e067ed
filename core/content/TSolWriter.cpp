/*
 * Rebuilds a Flash cookie's bytes from a TSolFile, using the coding the reader recorded (header
 * bytes, U29s written longer than needed, the bits of each double, and which strings were written
 * as references) so that an unchanged tree comes out as the file was. TEmitter walks the values in
 * file order and counts each U29, AMF3 string and double it writes; each coding list is consumed
 * with one forward index, so its places must be in increasing order. AMF3's string and class
 * description tables are rebuilt as they are written. A value that cannot be written throws
 * TWriteFault, which Write turns into its reason.
 */
#include "content/TSolWriter.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/TSolValueText.h"

namespace {

// A value that cannot be written as its type needs it.
struct TWriteFault {
    // Thrown only through Fail and caught only in Write.
    std::string Reason;
};

// What an AMF3 class description tells the objects that refer to it.
struct TTraits {
    // The count of sealed member names, which come first among an object's children.
    size_t Sealed = 0;
    bool Dynamic = false;
    bool Externalizable = false;
};

[[noreturn]] void Fail(std::string reason) {
    throw TWriteFault{std::move(reason)};
}

// The whole text must be a decimal integer within the range: "0x10" stops at the x and "-5" is
// taken when lowest allows it.
int64_t IntegerOf(const TSolValue& value, int64_t lowest, int64_t highest, const char* what) {
    int64_t number = 0;
    const char* end = value.Value.data() + value.Value.size();
    const auto result = std::from_chars(value.Value.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || number < lowest || number > highest)
        Fail("\"" + value.Value + "\" is not " + what + " (" + std::to_string(lowest) + " to " +
             std::to_string(highest) + ")");
    return number;
}

class TEmitter {
public:
    explicit TEmitter(const TSolCoding& coding) : FCoding(coding) {}

    void File(const TSolFile& file);
    std::string& Bytes() { return FOut; }

private:
    void U8(uint32_t byte) { FOut += static_cast<char>(byte & 0xFF); }
    void U16(uint32_t value);
    void U32(uint32_t value);
    void U29(uint32_t value);
    void Double(const TSolValue& value, bool date);
    void String0(std::string_view text, const char* what);
    void String3(std::string_view text, const uint32_t* header = nullptr);
    void AddString(std::string_view text);
    void Value0(const TSolValue& value);
    void Value3(const TSolValue& value);
    void Object3(const TSolValue& value);

    // Held by reference: the file being written must outlive the emitter, and the string_views in
    // the tables point into its values.
    const TSolCoding& FCoding;
    std::string FOut;
    // The places among the U29s, strings and doubles written, and the next of each list
    // of the coding not yet reached.
    uint32_t FU29s = 0, FStrings = 0, FDoubles = 0;
    size_t FNextLongU29 = 0, FNextReference = 0, FNextDouble = 0;
    // AMF3's string table as written; the entry of the file's table each entry of the
    // table written holds, -1 for one changed to the empty string (which is never kept).
    std::vector<std::string_view> FStrings3;
    std::unordered_map<std::string_view, uint32_t> FStringIndex;
    std::vector<int64_t> FFileToWritten;
    std::vector<TTraits> FTraits3;
};

void TEmitter::U16(uint32_t value) {
    U8(value >> 8);
    U8(value);
}

void TEmitter::U32(uint32_t value) {
    U16(value >> 16);
    U16(value & 0xFFFF);
}

// One to three bytes carry 7 bits each with the high bit marking one more; the fourth byte carries
// a full 8. 300 gives 0x82 0x2C. A place listed in LongU29s is written in at least the length the
// file used, so a 5 written as 0x80 0x05 stays two bytes.
void TEmitter::U29(uint32_t value) {
    if (value > 0x1FFFFFFF) Fail("a length or number beyond the 29 bits AMF3 gives it");
    // Every U29 takes a place, including references, headers and lengths, so a change that adds or
    // drops one moves every later place.
    const uint32_t place = FU29s++;
    uint8_t length = value < 0x80 ? 1 : value < 0x4000 ? 2 : value < 0x200000 ? 3 : 4;
    const auto& longs = FCoding.LongU29s;
    if (FNextLongU29 < longs.size() && longs[FNextLongU29].first == place)
        length = std::max(length, longs[FNextLongU29++].second);
    // Here the first three bytes take 7 bits each from bit 22 down and the last takes the low 8;
    // U8 masks away the higher bits.
    if (length == 4) {
        U8(value >> 22 | 0x80);
        U8(value >> 15 | 0x80);
        U8(value >> 8 | 0x80);
        U8(value);
        return;
    }
    for (int i = length - 1; i >= 0; --i) U8((value >> (7 * i) & 0x7F) | (i > 0 ? 0x80 : 0));
}

// A number or a date: the file's own bits while the text still says them.
void TEmitter::Double(const TSolValue& value, bool date) {
    const uint32_t place = FDoubles++;
    double number;
    const auto& doubles = FCoding.Doubles;
    // The recorded bits are used only while their text still equals the value's text, so a NaN
    // with its own payload or a -0 is written back bit for bit; once edited, the text is parsed.
    if (FNextDouble < doubles.size() && doubles[FNextDouble].first == place &&
        (date ? TSolValueText::Date(std::bit_cast<double>(doubles[FNextDouble].second))
              : TSolValueText::Number(std::bit_cast<double>(doubles[FNextDouble].second))) ==
            value.Value) {
        number = std::bit_cast<double>(doubles[FNextDouble].second);
    } else if (!(date ? TSolValueText::ParseDate(value.Value, number)
                      : TSolValueText::ParseNumber(value.Value, number))) {
        Fail("\"" + value.Value + "\" is not " + (date ? "a date" : "a number"));
    }
    // The list advances once its place is reached, whether the recorded bits were used or not.
    if (FNextDouble < doubles.size() && doubles[FNextDouble].first == place) ++FNextDouble;
    const uint64_t bits = std::bit_cast<uint64_t>(number);
    U32(static_cast<uint32_t>(bits >> 32));
    U32(static_cast<uint32_t>(bits));
}

void TEmitter::String0(std::string_view text, const char* what) {
    if (text.size() > 0xFFFF)
        Fail(std::string(what) + " of " + std::to_string(text.size()) +
             " bytes is longer than the 65535 bytes AMF0 gives it");
    // AMF0 strings and names take a big-endian 16-bit length, so 65535 bytes at most.
    U16(static_cast<uint32_t>(text.size()));
    FOut += text;
}

void TEmitter::AddString(std::string_view text) {
    // emplace keeps the first index of a text, so a reference by text always names its earliest
    // entry.
    FStringIndex.emplace(text, static_cast<uint32_t>(FStrings3.size()));
    FStrings3.push_back(text);
}

// An AMF3 string: by reference where the file referred, and the entry referred to holds
// the same text; in full where the file wrote it in full. header: a string value's header
// as read, which tells whether the file's own text (changed since) was kept in its table.
void TEmitter::String3(std::string_view text, const uint32_t* header) {
    // Names and values share this count, so each member name of an AMF3 object takes a place too.
    const uint32_t place = FStrings++;
    const auto& references = FCoding.StringReferences;
    if (FNextReference < references.size() && references[FNextReference].first == place) {
        const uint32_t index = references[FNextReference++].second;
        if (index < FFileToWritten.size() && FFileToWritten[index] >= 0 &&
            FStrings3[static_cast<size_t>(FFileToWritten[index])] == text) {
            // A reference is the entry's index shifted left with the low bit clear; the low bit
            // set means text in full.
            U29(static_cast<uint32_t>(FFileToWritten[index]) << 1);
            return;
        }
        // The entry's text changed, or this value did: any entry holding the text serves.
        if (const auto found = FStringIndex.find(text); found != FStringIndex.end()) {
            U29(found->second << 1);
            return;
        }
        if (text.size() > 0x0FFFFFFF) Fail("a string longer than AMF3 allows");
        U29(static_cast<uint32_t>(text.size()) << 1 | 1);
        FOut += text;
        // The file wrote a reference here, so its own table gained no entry, and FFileToWritten is
        // not extended; this keeps the file's later indices aligned.
        if (!text.empty()) AddString(text);
        return;
    }
    if (text.size() > 0x0FFFFFFF) Fail("a string longer than AMF3 allows");
    U29(static_cast<uint32_t>(text.size()) << 1 | 1);
    FOut += text;
    // The file's table held the string only when it was not empty; a string value's header gives
    // the length it had then, so a text since emptied still takes a file entry, mapped to -1, and
    // a text once empty takes none even if it now has bytes.
    const bool fileKept = header ? (*header >> 1) > 0 : !text.empty();
    if (!text.empty()) AddString(text);
    if (fileKept) FFileToWritten.push_back(text.empty() ? -1 : int64_t(FStrings3.size()) - 1);
}

void TEmitter::File(const TSolFile& file) {
    // The nine header bytes are split: six before the name and three after it, then the encoding
    // byte.
    if (file.Coding.HeaderBytes.size() != 9) Fail("the header was not read");
    U8(0x00);
    U8(0xBF);
    // The length counts every byte after the first six: a 50-byte file gets 44, patched in
    // big-endian at the end.
    U32(0);  // the length, once known
    FOut += "TCSO";
    FOut += std::string_view(file.Coding.HeaderBytes).substr(0, 6);
    String0(file.Name, "the object's name");
    FOut += std::string_view(file.Coding.HeaderBytes).substr(6);
    U8(static_cast<uint32_t>(file.Encoding));
    // Each top-level value is its name, the value and a zero byte; in AMF3 files the names go
    // through the string table.
    for (const TSolValue& value : file.Values) {
        if (file.Encoding == 0) {
            String0(value.Name, "a value's name");
            Value0(value);
        } else {
            String3(value.Name);
            Value3(value);
        }
        U8(0);
    }
    const uint64_t length = FOut.size() - 6;
    if (length > 0xFFFFFFFF) Fail("the file would be larger than its length field allows");
    for (int i = 0; i < 4; ++i) FOut[2 + i] = static_cast<char>(length >> (24 - 8 * i) & 0xFF);
}

void TEmitter::Value0(const TSolValue& value) {
    // An AMF3 value inside an AMF0 file is marked by 0x11 and written as AMF3 from there on.
    if (value.Amf3) {
        U8(0x11);
        Value3(value);
        return;
    }
    U8(value.Marker);
    switch (value.Marker) {
        case 0x00:
            Double(value, false);
            return;
        case 0x01:
            // Any byte but 0 is true; the file's own byte while the value stays.
            if (value.Value != "true" && value.Value != "false")
                Fail("\"" + value.Value + "\" is not a boolean");
            // The file's own byte is kept while the truth stays: a true written as 0x05 stays
            // 0x05, and changed to false it becomes 0x00; a newly true value becomes 0x01.
            U8((value.Value == "true") == (value.Flag != 0) ? value.Flag : value.Value == "true");
            return;
        case 0x02:
            String0(value.Value, "a string");
            return;
        case 0x03:
        case 0x08:
        case 0x10:
            // The count written is the one the file gave, kept in Header, not the number of
            // children.
            if (value.Marker == 0x08) U32(value.Header);
            if (value.Marker == 0x10) String0(value.Value, "a class name");
            // Members are ended by an empty name followed by 0x09.
            for (const TSolValue& member : value.Children) {
                String0(member.Name, "a member's name");
                Value0(member);
            }
            U16(0);
            U8(0x09);
            return;
        case 0x05:
        case 0x06:
            return;
        case 0x07:
            U16(value.Header);
            return;
        case 0x0A:
            // Here the count is the children's number, as these elements carry no names.
            U32(static_cast<uint32_t>(value.Children.size()));
            for (const TSolValue& element : value.Children) Value0(element);
            return;
        case 0x0B:
            Double(value, true);
            U16(value.Header);
            return;
        case 0x0C:
        case 0x0F:
            if (value.Value.size() > 0xFFFFFFFF) Fail("a long string longer than AMF0 allows");
            U32(static_cast<uint32_t>(value.Value.size()));
            FOut += value.Value;
            return;
        default:
            Fail("a value of type " + value.Type + " that AMF0 has no marker for");
    }
}

void TEmitter::Value3(const TSolValue& value) {
    const uint8_t marker = value.Marker;
    if (marker == 0x02 || marker == 0x03) {
        if (value.Value != "true" && value.Value != "false")
            Fail("\"" + value.Value + "\" is not a boolean");
        // AMF3 has no boolean payload; the marker itself is chosen from the text, not from Marker.
        U8(value.Value == "true" ? 0x03 : 0x02);
        return;
    }
    U8(marker);
    // A value written as a reference to an object read before it.
    const bool byReference = !(value.Header & 1);
    switch (marker) {
        case 0x00:
        case 0x01:
            return;
        case 0x04: {
            const int64_t number = IntegerOf(value, -0x10000000, 0x0FFFFFFF, "an AMF3 integer");
            // An integer of 29 bits in two's complement: -1 becomes 0x1FFFFFFF, written as four
            // bytes of 0xFF.
            U29(static_cast<uint32_t>(number) & 0x1FFFFFFF);
            return;
        }
        case 0x05:
            Double(value, false);
            return;
        case 0x06:
            String3(value.Value, &value.Header);
            return;
        case 0x07:
        case 0x0B:
        case 0x0C:
            // A reference writes only its header; the length is taken from the text, not from the
            // header as read.
            if (byReference) return U29(value.Header);
            if (value.Value.size() > 0x0FFFFFFF) Fail("a value longer than AMF3 allows");
            U29(static_cast<uint32_t>(value.Value.size()) << 1 | 1);
            FOut += value.Value;
            return;
        case 0x08:
            U29(value.Header);
            if (!byReference) Double(value, true);
            return;
        case 0x09: {
            U29(value.Header);
            if (byReference) return;
            // The header gives the dense count; the children hold the named entries first and the
            // dense ones after. A header of 5 with three children writes one named entry, the
            // empty name, then two values.
            const size_t dense = value.Header >> 1;
            if (dense > value.Children.size()) Fail("an array holds fewer values than it did");
            const size_t associative = value.Children.size() - dense;
            for (size_t i = 0; i < associative; ++i) {
                String3(value.Children[i].Name);
                Value3(value.Children[i]);
            }
            String3("");
            for (size_t i = associative; i < value.Children.size(); ++i) Value3(value.Children[i]);
            return;
        }
        case 0x0A:
            Object3(value);
            return;
        case 0x0D:
        case 0x0E:
        case 0x0F:
        case 0x10:
            U29(value.Header);
            if (byReference) return;
            // The count is the header's, so the children's number must still match it.
            if (value.Header >> 1 != value.Children.size())
                Fail("a vector holds another number of values than it did");
            U8(value.Flag);
            if (marker == 0x10) String3(value.Value);
            // An object vector writes whole values; the other three write each element as eight
            // bytes of a double or four of an integer, signed or unsigned as the error text says.
            for (const TSolValue& element : value.Children) {
                if (marker == 0x10)
                    Value3(element);
                else if (marker == 0x0F)
                    Double(element, false);
                else if (marker == 0x0D)
                    U32(static_cast<uint32_t>(
                        IntegerOf(element, INT32_MIN, INT32_MAX, "a 32-bit integer")));
                else
                    U32(static_cast<uint32_t>(
                        IntegerOf(element, 0, UINT32_MAX, "a 32-bit unsigned integer")));
            }
            return;
        case 0x11:
            U29(value.Header);
            if (byReference) return;
            if (value.Header >> 1 != value.Children.size())
                Fail("a dictionary holds another number of entries than it did");
            U8(value.Flag);
            // Each entry is a container of key then value, both written as full AMF3 values.
            for (const TSolValue& entry : value.Children) {
                if (entry.Children.size() != 2) Fail("a dictionary entry without key and value");
                Value3(entry.Children[0]);
                Value3(entry.Children[1]);
            }
            return;
        default:
            Fail("a value of type " + value.Type + " that AMF3 has no marker for");
    }
}

// The header's bits: 1 inline, 2 inline class description, 4 externalizable, 8 dynamic, and from
// bit 4 the sealed count; 0x2B is an inline dynamic object with its own description and two sealed
// members.
void TEmitter::Object3(const TSolValue& value) {
    const uint32_t header = value.Header;
    U29(header);
    if (!(header & 1)) return;  // by reference
    TTraits traits;
    if (header & 2) {
        traits.Externalizable = header & 4;
        traits.Dynamic = header & 8;
        traits.Sealed = traits.Externalizable ? 0 : header >> 4;
        if (traits.Sealed > value.Children.size())
            Fail("an object holds fewer members than it did");
        String3(value.Value);
        for (size_t i = 0; i < traits.Sealed; ++i) String3(value.Children[i].Name);
        // Descriptions are appended in the order they are written, so a later header's index,
        // header >> 2, finds the same one.
        FTraits3.push_back(traits);
    } else {
        if ((header >> 2) >= FTraits3.size()) Fail("a class description that was not written");
        traits = FTraits3[header >> 2];
    }
    if (traits.Externalizable) {
        if (value.Children.size() != 1) Fail("an externalizable object without its one value");
        Value3(value.Children[0]);
        return;
    }
    // A dynamic object may hold more children than its sealed count; any other must hold exactly
    // that many.
    if (traits.Sealed > value.Children.size() ||
        (!traits.Dynamic && traits.Sealed != value.Children.size()))
        Fail("an object holds another number of members than its class gives");
    for (size_t i = 0; i < traits.Sealed; ++i) Value3(value.Children[i]);
    if (!traits.Dynamic) return;
    // Dynamic members follow as name and value pairs, ended by the empty string.
    for (size_t i = traits.Sealed; i < value.Children.size(); ++i) {
        String3(value.Children[i].Name);
        Value3(value.Children[i]);
    }
    String3("");
}

}  // namespace

// Only a file read to the end in AMF0 or AMF3 is written; on failure bytes keeps what it held and
// reason tells why.
bool TSolWriter::Write(const TSolFile& file, std::string& bytes, std::string& reason) {
    if (file.Status != TSolStatus::Complete || (file.Encoding != 0 && file.Encoding != 3)) {
        reason = "the file was not read in full";
        return false;
    }
    TEmitter emitter(file.Coding);
    try {
        emitter.File(file);
    } catch (const TWriteFault& fault) {
        reason = fault.Reason;
        return false;
    }
    bytes = std::move(emitter.Bytes());
    return true;
}
