/*
 * Tests the Flash cookie reader, writer and value texts on files built byte by byte in the tests
 * themselves. B appends big-endian integers, doubles, variable-length integers and strings, and
 * Sol wraps a body in a file header. Tree prints the values read as one compact string, so each
 * case states its whole expected result in a line. Parameterised cases check that each type reads
 * and writes back identically and that each fault reports where it broke and what came before.
 * Further tests cover depth, memory and size limits, reference numbering, real file shapes,
 * reading from disk, and the threaded reader that hands files to a window thread in runs.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "content/TSolReader.h"
#include "content/TSolValueText.h"
#include "content/TSolWriter.h"
#include "jobs/TOperations.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestWindowThread.h"

namespace {

// Builds the bytes of a Flash cookie piece by piece.
class B {
public:
    // Appends the low byte of the argument. U16 and U32 build on it high byte first, so
    // U16(0x1234) appends 12 then 34.
    B& U8(int byte) {
        FBytes += static_cast<char>(byte);
        return *this;
    }
    B& U16(unsigned value) { return U8(value >> 8 & 0xFF).U8(value & 0xFF); }
    B& U32(uint32_t value) { return U16(value >> 16).U16(value & 0xFFFF); }
    // The double's bits are copied rather than cast so that its exact IEEE 754 pattern, payload
    // included, is written high word first.
    B& Double(double value) {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return U32(static_cast<uint32_t>(bits >> 32)).U32(static_cast<uint32_t>(bits));
    }
    // A variable-length integer of up to 29 bits: 7 bits per byte with the high bit meaning more
    // follows, and a fourth byte that carries a full 8 bits. For example, 300 becomes 0x82 0x2C.
    B& U29(uint32_t value) {
        // Masked to 29 bits, so values meant as negative wrap into range; 0x1FFFFFFF gives four
        // 0xFF bytes.
        value &= 0x1FFFFFFF;
        if (value >= 0x200000)
            return U8(value >> 22 | 0x80)
                .U8(value >> 15 & 0x7F | 0x80)
                .U8(value >> 8 & 0x7F | 0x80)
                .U8(value & 0xFF);
        // No 7-bit mask is needed here because a value below 0x200000, shifted right by 14, is
        // already under 0x80.
        if (value >= 0x4000) U8(value >> 14 | 0x80);
        if (value >= 0x80) U8(value >> 7 & 0x7F | 0x80);
        return U8(value & 0x7F);
    }
    B& Raw(const std::string& bytes) {
        FBytes += bytes;
        return *this;
    }
    // An AMF0 string without marker; an AMF3 string (inline) without marker.
    B& S0(const std::string& text) { return U16(static_cast<unsigned>(text.size())).Raw(text); }
    // The low bit 1 marks an inline string of size bits, so "ab" starts with 0x05. U29(n << 1)
    // elsewhere in these tests refers to entry n of a table instead.
    B& S3(const std::string& text) {
        return U29(static_cast<uint32_t>(text.size()) << 1 | 1).Raw(text);
    }
    std::string Bytes() const { return FBytes; }

private:
    std::string FBytes;
};

// The 32-bit length counts everything after itself. A file cut short or extended therefore
// disagrees with its own header, which the fault cases and the trailing-bytes test rely on. The
// encoding byte, 0 or 3 here, picks the body's format.
std::string Sol(const std::string& name, int encoding, const std::string& body) {
    std::string rest = B().Raw("TCSO")
                           .Raw(std::string("\0\4\0\0\0\0", 6))
                           .S0(name)
                           .U16(0)
                           .U8(0)
                           .U8(encoding)
                           .Raw(body)
                           .Bytes();
    return B().U8(0x00).U8(0xBF).U32(static_cast<uint32_t>(rest.size())).Raw(rest).Bytes();
}
// One AMF0 pair "v" or one AMF3 pair "v" with its closing byte.
std::string Pair0(const std::string& value) {
    return B().S0("v").Raw(value).U8(0).Bytes();
}
std::string Pair3(const std::string& value) {
    return B().S3("v").Raw(value).U8(0).Bytes();
}

// A tree as compact text: name:type=value, children in braces.
std::string Tree(const std::vector<TSolValue>& values) {
    // Writes name:type, then =value when the value text is not empty, then braces for any
    // container even when it has no children. Pairs are separated by spaces. For example, an
    // object holding one null member a prints as v:object{a:null}.
    std::string text;
    for (const TSolValue& value : values) {
        if (!text.empty()) text += ' ';
        text += value.Name + ':' + value.Type;
        if (!value.Value.empty()) text += '=' + value.Value;
        if (value.Container) text += '{' + Tree(value.Children) + '}';
    }
    return text;
}

struct TypeCase {
    const char* What;
    int Encoding;
    // Encoding 0 wraps Value with Pair0 and 3 with Pair3. Expected is the whole Tree text.
    std::string Value;  // the value's bytes, marker included
    const char* Expected;
};

class TSolReaderTypes : public ::testing::TestWithParam<TypeCase> {};

// Besides reading the value, the case requires the writer to rebuild the input byte for byte. Read
// followed by write must therefore lose nothing for every type listed.
TEST_P(TSolReaderTypes, ReadsTheValue) {
    const TypeCase& c = GetParam();
    const std::string bytes =
        Sol("so", c.Encoding, c.Encoding == 0 ? Pair0(c.Value) : Pair3(c.Value));
    const TSolFile file = TSolReader::Read(bytes);
    EXPECT_EQ(file.Status, TSolStatus::Complete) << file.Error;
    EXPECT_EQ(file.Name, "so");
    EXPECT_EQ(file.Encoding, c.Encoding);
    EXPECT_EQ(Tree(file.Values), c.Expected);
    // And the writer gives the same bytes back.
    std::string written, reason;
    EXPECT_TRUE(TSolWriter::Write(file, written, reason)) << reason;
    EXPECT_EQ(written, bytes);
}

// An empty name followed by marker 0x09 closes an AMF0 object. On its own, with no object open,
// the same marker is a fault.
const std::string End0 = B().S0("").U8(0x09).Bytes();

// The reference cases number from the shared object's data as #0, so the first object in the body
// is #1. An index past those read, #2 here, stays a shown unresolved reference rather than a
// fault. The ECMA array declares 9 members but holds one, and reading still ends at End0.
INSTANTIATE_TEST_SUITE_P(
    Amf0, TSolReaderTypes,
    ::testing::Values(
        TypeCase{"number", 0, B().U8(0).Double(0.1).Bytes(), "v:number=0.1"},
        TypeCase{"boolean", 0, B().U8(1).U8(2).Bytes(), "v:boolean=true"},
        TypeCase{"string", 0, B().U8(2).S0("h\xC3\xA9").Bytes(), "v:string=h\xC3\xA9"},
        TypeCase{"object", 0, B().U8(3).S0("a").U8(5).Raw(End0).Bytes(), "v:object{a:null}"},
        TypeCase{"null and undefined", 0, B().U8(0x0A).U32(2).U8(5).U8(6).Bytes(),
                 "v:strict-array{0:null 1:undefined}"},
        TypeCase{"reference to itself (the shared object's data is #0)", 0,
                 B().U8(3).S0("me").U8(7).U16(1).Raw(End0).Bytes(),
                 "v:object{me:reference=#1 (object)}"},
        TypeCase{"reference to the shared object's data", 0, B().U8(7).U16(0).Bytes(),
                 "v:reference=#0 (shared object)"},
        TypeCase{"reference to nothing, shown unresolved", 0,
                 B().U8(0x0A).U32(2).U8(7).U16(2).U8(1).U8(1).Bytes(),
                 "v:strict-array{0:reference=#2 (unresolved) 1:boolean=true}"},
        TypeCase{"ECMA array, its count a hint only", 0,
                 B().U8(8).U32(9).S0("k").U8(1).U8(0).Raw(End0).Bytes(),
                 "v:ecma-array{k:boolean=false}"},
        TypeCase{"date in UTC", 0, B().U8(0x0B).Double(1306929600000.0).U16(0).Bytes(),
                 "v:date=2011-06-01T12:00:00.000Z"},
        TypeCase{"long string", 0, B().U8(0x0C).U32(3).Raw("abc").Bytes(), "v:long-string=abc"},
        TypeCase{"XML document", 0, B().U8(0x0F).U32(4).Raw("<a/>").Bytes(), "v:xml-document=<a/>"},
        TypeCase{"typed object", 0,
                 B().U8(0x10).S0("Hero").S0("hp").U8(0).Double(3).Raw(End0).Bytes(),
                 "v:typed-object=Hero{hp:number=3}"},
        TypeCase{"switch to AMF3", 0, B().U8(0x11).U8(4).U29(7).Bytes(), "v:integer=7"}));

// An array opens with U29(n << 1 | 1) for n dense items, then associative name-value pairs ended
// by the empty inline string U8(1). In the integer case, bit 28 sign-extends: 0x1FFFFFFF reads as
// -1 and 0x10000000 as -268435456. In the strings case, the pair name "v" is string #0 and the
// empty string takes no entry, so U29(0) reads "v". In the object case, the array is object #0 and
// the first P is #1, so U29(1 << 1) shows as reference #1. U29(0 << 2 | 1) reuses class
// description #0.
INSTANTIATE_TEST_SUITE_P(
    Amf3, TSolReaderTypes,
    ::testing::Values(
        TypeCase{"undefined, null, false, true", 3,
                 B().U8(9).U29(4 << 1 | 1).U8(1).U8(0).U8(1).U8(2).U8(3).Bytes(),
                 "v:array{0:undefined 1:null 2:boolean=false 3:boolean=true}"},
        TypeCase{"integers, sign-extended", 3,
                 B().U8(9)
                     .U29(3 << 1 | 1)
                     .U8(1)
                     .U8(4)
                     .U29(0x0FFFFFFF)
                     .U8(4)
                     .U29(0x1FFFFFFF)
                     .U8(4)
                     .U29(0x10000000)
                     .Bytes(),
                 "v:array{0:integer=268435455 1:integer=-1 2:integer=-268435456}"},
        TypeCase{"double, shortest round-trip", 3, B().U8(5).Double(1.0 / 3).Bytes(),
                 "v:double=0.3333333333333333"},
        TypeCase{"strings by reference, names among them (the empty one never kept)", 3,
                 B().U8(9).U29(3 << 1 | 1).U8(1).U8(6).S3("").U8(6).S3("ab").U8(6).U29(0).Bytes(),
                 "v:array{0:string 1:string=ab 2:string=v}"},
        TypeCase{"XML document and XML", 3,
                 B().U8(9).U29(2 << 1 | 1).U8(1).U8(7).S3("<a/>").U8(0x0B).S3("<b/>").Bytes(),
                 "v:array{0:xml-document=<a/> 1:xml=<b/>}"},
        TypeCase{"date", 3, B().U8(8).U8(1).Double(-1000).Bytes(),
                 "v:date=1969-12-31T23:59:59.000Z"},
        TypeCase{"array, associative and dense", 3,
                 B().U8(9).U29(1 << 1 | 1).S3("k").U8(4).U8(1).S3("").U8(4).U8(2).Bytes(),
                 "v:array{k:integer=1 0:integer=2}"},
        TypeCase{"object: sealed, dynamic, traits by reference, object by reference", 3,
                 B().U8(9)
                     .U29(3 << 1 | 1)
                     .U8(1)
                     .U8(0x0A)
                     .U29(1 << 4 | 0x0B)
                     .S3("P")
                     .S3("x")
                     .U8(4)
                     .U8(1)
                     .S3("d")
                     .U8(2)
                     .S3("")
                     .U8(0x0A)
                     .U29(0 << 2 | 1)
                     .U8(4)
                     .U8(2)
                     .S3("")
                     .U8(0x0A)
                     .U29(1 << 1)
                     .Bytes(),
                 "v:array{0:object=P{x:integer=1 d:boolean=false} 1:object=P{x:integer=2} "
                 "2:reference=#1 (object)}"},
        TypeCase{"byte array: its bytes in full", 3,
                 B().U8(0x0C).U29(5 << 1 | 1).Raw("ab\x01\n\xFF").Bytes(),
                 "v:byte-array=ab\x01\n\xFF"},
        TypeCase{"Flex's ArrayCollection: its source array", 3,
                 B().U8(0x0A)
                     .U29(7)
                     .S3("flex.messaging.io.ArrayCollection")
                     .U8(9)
                     .U29(1 << 1 | 1)
                     .U8(1)
                     .U8(4)
                     .U8(5)
                     .Bytes(),
                 "v:object=flex.messaging.io.ArrayCollection{source:array{0:integer=5}}"},
        TypeCase{
            "Flex's ArrayList and ObjectProxy, the class description by reference", 3,
            B().U8(9)
                .U29(3 << 1 | 1)
                .U8(1)
                .U8(0x0A)
                .U29(7)
                .S3("flex.messaging.io.ObjectProxy")
                .U8(0x0A)
                .U29(0x0B)
                .S3("")
                .S3("a")
                .U8(3)
                .S3("")
                .U8(0x0A)
                .U29(0 << 2 | 1)
                .U8(1)
                .U8(0x0A)
                .U29(7)
                .S3("flex.messaging.io.ArrayList")
                .U8(9)
                .U29(1)
                .U8(1)
                .Bytes(),
            "v:array{0:object=flex.messaging.io.ObjectProxy{object:object{a:boolean=true}} "
            "1:object=flex.messaging.io.ObjectProxy{object:null} "
            "2:object=flex.messaging.io.ArrayList{source:array{}}}"},
        TypeCase{
            "vectors of int, uint and double", 3,
            B().U8(9)
                .U29(3 << 1 | 1)
                .U8(1)
                .U8(0x0D)
                .U29(1 << 1 | 1)
                .U8(0)
                .U32(0xFFFFFFFF)
                .U8(0x0E)
                .U29(1 << 1 | 1)
                .U8(1)
                .U32(0xFFFFFFFF)
                .U8(0x0F)
                .U29(1 << 1 | 1)
                .U8(0)
                .Double(2.5)
                .Bytes(),
            "v:array{0:vector-int{0:integer=-1} 1:vector-uint{0:uint=4294967295} "
            "2:vector-double{0:double=2.5}}"},
        TypeCase{"vector of objects", 3, B().U8(0x10).U29(1 << 1 | 1).U8(0).S3("T").U8(1).Bytes(),
                 "v:vector-object=T{0:null}"},
        TypeCase{"dictionary", 3, B().U8(0x11).U29(1 << 1 | 1).U8(0).U8(4).U8(5).U8(3).Bytes(),
                 "v:dictionary{0:entry{key:integer=5 value:boolean=true}}"}));

// Expected is the tree of values read before the break, which the reader keeps rather than
// discards.
struct FaultCase {
    const char* What;
    std::string File;
    const char* Error;     // the error text ends with it
    const char* Expected;  // what is still shown
};

class TSolReaderFaults : public ::testing::TestWithParam<FaultCase> {};

// Every fault gives Malformed, with an error that starts with the byte offset and ends with the
// case's text. Values still holds whatever was read up to that point.
TEST_P(TSolReaderFaults, GivesWhatWasReadAndWhereItBroke) {
    const FaultCase& c = GetParam();
    const TSolFile file = TSolReader::Read(c.File);
    EXPECT_EQ(file.Status, TSolStatus::Malformed);
    EXPECT_EQ(file.Error.rfind("at byte ", 0), 0u) << file.Error;
    EXPECT_TRUE(file.Error.ends_with(c.Error)) << file.Error;
    EXPECT_EQ(Tree(file.Values), c.Expected);
}

// Wraps a null in levels objects, each holding one member "o". A levels value of 0 leaves just the
// null.
std::string Nested0(int levels) {
    std::string value = B().U8(5).Bytes();
    for (int i = 0; i < levels; ++i) value = B().U8(3).S0("o").Raw(value).Raw(End0).Bytes();
    return Sol("so", 0, Pair0(value));
}
// The second pair ends in the five bytes "sword" and a closing zero. Cutting three bytes leaves
// three of the string's five, while cutting one drops only the closing zero.
const std::string GameSave0 =
    Sol("so", 0, Pair0(B().U8(0).Double(1).Bytes()) + Pair0(B().U8(2).S0("sword").Bytes()));

// The numbers in the expected texts follow from the bytes. The long string finds only the pair's
// closing byte left. The one string read is the name "v", so #5 is past it. The vector checks its
// whole size first: 0x0FFFFFFF items times 4 bytes is 1073741820. The strict array and the
// dictionary instead fail at their first missing item. That leaves an empty array and one
// dictionary entry, whose key is the closing zero read as undefined.
INSTANTIATE_TEST_SUITE_P(
    Faults, TSolReaderFaults,
    ::testing::Values(
        FaultCase{"empty file", "", "the file's first byte needs 1 bytes, only 0 left", ""},
        FaultCase{"not a cookie", "PK\3\4",
                  "not a Flash cookie: the file does not begin with 00 BF", ""},
        FaultCase{"no signature", B().U8(0).U8(0xBF).U32(4).Raw("TCSX").Bytes(),
                  "not a Flash cookie: no TCSO signature", ""},
        FaultCase{"unknown encoding", Sol("so", 7, ""), "unknown encoding 7", ""},
        FaultCase{"string ends early (truncated in a value)",
                  GameSave0.substr(0, GameSave0.size() - 3), "a string needs 5 bytes, only 3 left",
                  "v:number=1"},
        FaultCase{"file shorter than its header says", GameSave0.substr(0, GameSave0.size() - 1),
                  "the 00 byte after a value needs 1 bytes, only 0 left",
                  "v:number=1 v:string=sword"},
        FaultCase{"a value not followed by 00", Sol("so", 0, B().S0("v").U8(5).U8(7).Bytes()),
                  "a value is followed by 7 rather than 0", "v:null"},
        FaultCase{"long string's length past the end",
                  Sol("so", 0, Pair0(B().U8(0x0C).U32(0xFFFFFFFF).Bytes())),
                  "a long string needs 4294967295 bytes, only 1 left", ""},
        FaultCase{"unknown marker", Sol("so", 0, Pair0(B().U8(0x04).Bytes())),
                  "unknown AMF0 type marker 4", ""},
        FaultCase{"object end outside an object", Sol("so", 0, Pair0(B().U8(0x09).Bytes())),
                  "an object end outside an object", ""},
        FaultCase{"AMF3 string reference to nothing",
                  Sol("so", 3, Pair3(B().U8(6).U29(5 << 1).Bytes())),
                  "reference to string #5, but only 1 were read", ""},
        FaultCase{"AMF3 object reference to nothing",
                  Sol("so", 3, Pair3(B().U8(0x0A).U29(0).Bytes())),
                  "reference to object #0, but only 0 were read", ""},
        FaultCase{"AMF3 traits reference to nothing",
                  Sol("so", 3, Pair3(B().U8(0x0A).U29(1).Bytes())),
                  "reference to class description #0, but only 0 were read", ""},
        FaultCase{"externalizable object ends the reading",
                  Sol("so", 3,
                      Pair3(B().U8(4).U8(1).Bytes()) +
                          Pair3(B().U8(0x0A).U29(7).S3("flex.ArrayCollection").U8(1).Bytes())),
                  "an object of class \"flex.ArrayCollection\" writes itself (externalizable) "
                  "and cannot be read without that class",
                  "v:integer=1 v:object=flex.ArrayCollection{}"},
        FaultCase{"strict array with a huge count and no data",
                  Sol("so", 0, Pair0(B().U8(0x0A).U32(0xFFFFFFFF).Bytes())),
                  "a number needs 8 bytes, only 0 left", "v:strict-array{}"},
        FaultCase{"vector with a huge count and no data",
                  Sol("so", 3, Pair3(B().U8(0x0D).U29(0x0FFFFFFF << 1 | 1).U8(0).Bytes())),
                  "vector-int needs 1073741820 bytes, only 1 left", "v:vector-int{}"},
        FaultCase{"dictionary with a huge count and no data",
                  Sol("so", 3, Pair3(B().U8(0x11).U29(0x0FFFFFFF << 1 | 1).U8(0).Bytes())),
                  "a type marker needs 1 bytes, only 0 left",
                  "v:dictionary{0:entry{key:undefined}}"}));

TEST(TSolReaderLimits, NestingIsReadToSixtyFourLevelsAndStopsAsALimitBeyond) {
    // At exactly DepthLimit levels the file reads completely. One more level, or 1000, gives
    // Limited rather than Malformed.
    EXPECT_EQ(TSolReader::Read(Nested0(TSolReader::DepthLimit)).Status, TSolStatus::Complete);
    for (const int levels : {TSolReader::DepthLimit + 1, 1000}) {
        const TSolFile file = TSolReader::Read(Nested0(levels));
        ASSERT_EQ(file.Status, TSolStatus::Limited);
        EXPECT_TRUE(
            file.Error.ends_with("values nested more than 64 deep, the most the reader "
                                 "follows"))
            << file.Error;
        int depth = 0;
        // Follows the first child down until a level is empty. The values kept reach exactly
        // DepthLimit levels, so the limit cuts the tree rather than dropping it.
        for (const std::vector<TSolValue>* level = &file.Values; !level->empty();
             level = &level->front().Children)
            ++depth;
        EXPECT_EQ(depth, TSolReader::DepthLimit);
    }
}

// levels containers of one AMF3 kind, one in the other, around a null.
std::string Nested3(int levels, bool dictionary) {
    // The innermost value is a null. Each array level has one dense item and an empty associative
    // part. Each dictionary level has a zero weak-keys byte and one entry keyed by integer 1.
    std::string value = B().U8(1).Bytes();
    for (int i = 0; i < levels; ++i)
        value = dictionary ? B().U8(0x11).U29(1 << 1 | 1).U8(0).U8(4).U29(1).Raw(value).Bytes()
                           : B().U8(9).U29(1 << 1 | 1).U8(1).Raw(value).Bytes();
    return Sol("so", 3, Pair3(value));
}

// Objects, arrays and dictionaries each add exactly one level, so the same DepthLimit passes and
// one more fails for all three kinds.
TEST(TSolReaderLimits, EveryKindOfContainerCountsOneLevelPerLevel) {
    const struct {
        const char* Kind;
        std::function<std::string(int)> Nested;
    } kinds[] = {
        {"AMF0 object", [](int levels) { return Nested0(levels); }},
        {"AMF3 array", [](int levels) { return Nested3(levels, false); }},
        {"AMF3 dictionary", [](int levels) { return Nested3(levels, true); }},
    };
    for (const auto& kind : kinds) {
        EXPECT_EQ(TSolReader::Read(kind.Nested(TSolReader::DepthLimit)).Status,
                  TSolStatus::Complete)
            << kind.Kind;
        EXPECT_EQ(TSolReader::Read(kind.Nested(TSolReader::DepthLimit + 1)).Status,
                  TSolStatus::Limited)
            << kind.Kind;
    }
}

// A count of every value in a tree.
size_t CountValues(const std::vector<TSolValue>& values) {
    // Counts every value at every depth, containers included.
    size_t count = values.size();
    for (const TSolValue& value : values) count += CountValues(value.Children);
    return count;
}

// A file of about size bytes holding one dictionary of one-byte keys and values: the
// most values (and the most memory) a file of that size can hold without references.
std::string DenseDictionary(size_t size) {
    // Each entry is two one-byte values, so (size - 64) / 2 entries fit, leaving 64 bytes for the
    // header, name and counts. For example, 20000 bytes give 9968 entries.
    const uint32_t entries = static_cast<uint32_t>((size - 64) / 2);
    B body;
    // The zero after the count is the weak-keys byte, and the final zero closes the pair.
    body.S3("v").U8(0x11).U29(entries << 1 | 1).U8(0);
    for (uint32_t i = 0; i < entries; ++i) body.U8(i % 2 ? 1 : 0).U8(i % 3 ? 2 : 3);
    return Sol("so", 3, body.U8(0).Bytes());
}

TEST(TSolReaderLimits, EveryValueOfTheLargestFileIsRead) {
    // Over 100,000 values, as real game saves hold: 150,000 integers in 600 KB.
    B many;
    // 150,000 four-byte integers fill 600,000 bytes. The count of 150,001 is the vector itself
    // plus its items.
    many.U8(0x0D).U29(150000 << 1 | 1).U8(0).Raw(std::string(600000, '\x01'));
    TSolFile file = TSolReader::Read(Sol("so", 3, Pair3(many.Bytes())));
    EXPECT_EQ(file.Status, TSolStatus::Complete) << file.Error;
    EXPECT_EQ(CountValues(file.Values), 150001u);

    // The largest file read, filled with the densest values there are.
    const std::string dense = DenseDictionary(TSolReader::FileSizeLimit);
    ASSERT_LE(dense.size(), TSolReader::FileSizeLimit);
    file = TSolReader::Read(dense);
    EXPECT_EQ(file.Status, TSolStatus::Complete) << file.Error;
    EXPECT_GT(CountValues(file.Values), 1500000u);
    EXPECT_LE(file.Memory, TSolReader::MemoryLimit);
}

// The second argument of Read replaces the memory limit. Reading once without a limit gives the
// exact need, so needed passes and needed - 1 must stop with that number in its error.
TEST(TSolReaderLimits, MemoryIsBoundedAndItsLimitIsALimitNotAFault) {
    // At the limit's edge: the memory a file needs is enough, a byte less stops it.
    const std::string file = DenseDictionary(20000);
    const size_t needed = TSolReader::Read(file).Memory;
    ASSERT_GT(needed, 0u);
    EXPECT_EQ(TSolReader::Read(file, needed).Status, TSolStatus::Complete);
    const TSolFile stopped = TSolReader::Read(file, needed - 1);
    EXPECT_EQ(stopped.Status, TSolStatus::Limited);
    EXPECT_TRUE(stopped.Error.ends_with("the values need more than the " +
                                        std::to_string(needed - 1) +
                                        " bytes of memory the reader gives one file"))
        << stopped.Error;
    // Even a stopped read never reports more memory than its limit.
    EXPECT_LE(stopped.Memory, needed - 1);

    // One long string and a great many references to it: each is kept in full until the
    // memory runs out.
    B refs;
    // One 100,000-byte string is inline, then 299,999 references U29(1 << 1) point to it as string
    // #1, since #0 is the name "v". Expanding all 300,000 would take about 30 GB. The reader must
    // stop at the limit having kept over 2000 full copies, the last one whole.
    refs.U8(9).U29(300000 << 1 | 1).U8(1).U8(6).S3(std::string(100000, 'a'));
    for (int i = 1; i < 300000; ++i) refs.U8(6).U29(1 << 1);
    const TSolFile bomb = TSolReader::Read(Sol("so", 3, Pair3(refs.Bytes())));
    EXPECT_EQ(bomb.Status, TSolStatus::Limited);
    EXPECT_TRUE(bomb.Error.ends_with("of memory the reader gives one file")) << bomb.Error;
    EXPECT_LE(bomb.Memory, TSolReader::MemoryLimit);
    ASSERT_FALSE(bomb.Values.empty());
    EXPECT_GT(bomb.Values[0].Children.size(), 2000u);
    EXPECT_EQ(bomb.Values[0].Children.back().Value, std::string(100000, 'a'));
}

TEST(TSolReaderLimits, BytesAfterTheEndTheHeaderGivesAreANote) {
    // Two bytes past the length the header gives: the read is still Complete, and the extra bytes
    // are only noted.
    const TSolFile file = TSolReader::Read(GameSave0 + "xy");
    EXPECT_EQ(file.Status, TSolStatus::Complete) << file.Error;
    EXPECT_EQ(Tree(file.Values), "v:number=1 v:string=sword");
    EXPECT_EQ(file.Notes,
              std::vector<std::string>{"2 bytes follow the end its header gives, not read"});
}

TEST(TSolReaderLimits, ReferenceLoopsStayReferences) {
    // An object whose member is the object itself, and an array holding itself twice.
    const TSolFile file = TSolReader::Read(Sol(
        "so", 3,
        Pair3(B().U8(0x0A).U29(0x0B).S3("").S3("self").U8(0x0A).U29(0).S3("").Bytes()) +
            Pair3(B().U8(9).U29(2 << 1 | 1).U8(1).U8(9).U29(1 << 1).U8(9).U29(1 << 1).Bytes())));
    EXPECT_EQ(file.Status, TSolStatus::Complete) << file.Error;
    EXPECT_EQ(Tree(file.Values),
              "v:object{self:reference=#0 (object)} "
              "v:array{0:reference=#1 (array) 1:reference=#1 (array)}");
}

// Reference numbers as Flash Player writes them. In AMF0 the shared object's data object
// is #0: a tank whose fishes refer back to it, fishes that refer to an earlier fish, a
// member that refers to the object holding it.
TEST(TSolReaderReferences, Amf0NumbersFromTheSharedObjectsData) {
    const std::string fish = B().U8(3).S0("tank").U8(7).U16(1).Raw(End0).Bytes();
    // Counting from the data as #0 gives tank #1, fishes #2, the two fish #3 and #4, and the typed
    // object #5. U16(3) is therefore the first fish, U16(5) the holder itself, and U16(0) the
    // data.
    const TSolFile file = TSolReader::Read(Sol("aquarium", 0,
                                               B().S0("tank")
                                                   .U8(3)
                                                   .S0("size")
                                                   .U8(0)
                                                   .Double(3)
                                                   .Raw(End0)
                                                   .U8(0)
                                                   .S0("fishes")
                                                   .U8(0x0A)
                                                   .U32(3)
                                                   .Raw(fish)
                                                   .Raw(fish)
                                                   .U8(7)
                                                   .U16(3)
                                                   .U8(0)
                                                   .S0("me")
                                                   .U8(0x10)
                                                   .S0("Holder")
                                                   .S0("self")
                                                   .U8(7)
                                                   .U16(5)
                                                   .Raw(End0)
                                                   .U8(0)
                                                   .S0("data")
                                                   .U8(7)
                                                   .U16(0)
                                                   .U8(0)
                                                   .Bytes()));
    EXPECT_EQ(file.Status, TSolStatus::Complete) << file.Error;
    EXPECT_EQ(Tree(file.Values),
              "tank:object{size:number=3} "
              "fishes:strict-array{0:object{tank:reference=#1 (object)} "
              "1:object{tank:reference=#1 (object)} 2:reference=#3 (object)} "
              "me:typed-object=Holder{self:reference=#5 (typed-object)} "
              "data:reference=#0 (shared object)");
}

// In AMF3 each table starts with the body: the first object is #0. Dates, byte arrays and
// arrays take their places among the objects; strings and class descriptions count apart.
TEST(TSolReaderReferences, Amf3NumbersFromTheFirstObjectOfTheBody) {
    // Objects are the date #0, the first Fish #1, the array #2 and its byte array #3. U29(1)
    // builds a new Fish from class description #0, with its name given by string reference #4.
    // U29(1 << 1) points back to the first Fish, and U29(2 << 1) to the array that holds it.
    const TSolFile file = TSolReader::Read(
        Sol("so", 3,
            Pair3(B().U8(8).U8(1).Double(0).Bytes()) +
                Pair3(B().U8(0x0A).U29(1 << 4 | 3).S3("Fish").S3("name").U8(6).S3("Nemo").Bytes()) +
                Pair3(B().U8(9)
                          .U29(4 << 1 | 1)
                          .U8(1)
                          .U8(0x0C)
                          .U29(1 << 1 | 1)
                          .U8(7)
                          .U8(0x0A)
                          .U29(1)
                          .U8(6)
                          .U29(4 << 1)  // "v", "v", "Fish", "name", "Nemo"
                          .U8(0x0A)
                          .U29(1 << 1)
                          .U8(9)
                          .U29(2 << 1)
                          .Bytes())));
    EXPECT_EQ(file.Status, TSolStatus::Complete) << file.Error;
    EXPECT_EQ(Tree(file.Values),
              "v:date=1970-01-01T00:00:00.000Z v:object=Fish{name:string=Nemo} "
              "v:array{0:byte-array=\x07 1:object=Fish{name:string=Nemo} "
              "2:reference=#1 (object) 3:reference=#2 (array)}");
}

// The three shapes met in real stores.
TEST(TSolReaderShapes, GameSaveTrackerAndPlayerSettings) {
    // The class Save declares two sealed members through U29(2 << 4 | 3). The first slot is an
    // anonymous dynamic object ended by S3(""). The second is a new Save found by class
    // description reference U29(1), holding the empty array U8(9).U8(1).U8(1).
    const std::string save = Sol("savegame", 3,
                                 Pair3(B().U8(0x0A)
                                           .U29(2 << 4 | 3)
                                           .S3("Save")
                                           .S3("level")
                                           .S3("slots")
                                           .U8(4)
                                           .U8(3)
                                           .U8(9)
                                           .U29(2 << 1 | 1)
                                           .U8(1)
                                           .U8(0x0A)
                                           .U29(0x0B)
                                           .S3("")
                                           .S3("hp")
                                           .U8(4)
                                           .U29(100)
                                           .S3("")
                                           .U8(0x0A)
                                           .U29(1)
                                           .U8(4)
                                           .U8(1)
                                           .U8(9)
                                           .U8(1)
                                           .U8(1)
                                           .Bytes()));
    TSolFile file = TSolReader::Read(save);
    EXPECT_EQ(file.Status, TSolStatus::Complete) << file.Error;
    EXPECT_EQ(Tree(file.Values),
              "v:object=Save{level:integer=3 slots:array{0:object{hp:integer=100} "
              "1:object=Save{level:integer=1 slots:array{}}}}");

    file =
        TSolReader::Read(Sol("uid", 0, B().S0("id").U8(2).S0("5f3c9a7e-1b2d-4c8e").U8(0).Bytes()));
    EXPECT_EQ(file.Status, TSolStatus::Complete) << file.Error;
    EXPECT_EQ(Tree(file.Values), "id:string=5f3c9a7e-1b2d-4c8e");

    // A settings file mixes numbers, booleans, an empty string and an empty object, and each must
    // read with its own type.
    file = TSolReader::Read(Sol("settings", 0,
                                B().S0("gain")
                                    .U8(0)
                                    .Double(50)
                                    .U8(0)
                                    .S0("echosuppression")
                                    .U8(1)
                                    .U8(0)
                                    .U8(0)
                                    .S0("defaultmicrophone")
                                    .U8(2)
                                    .S0("")
                                    .U8(0)
                                    .S0("defaultklimit")
                                    .U8(0)
                                    .Double(100)
                                    .U8(0)
                                    .S0("crossdomainAllow")
                                    .U8(1)
                                    .U8(1)
                                    .U8(0)
                                    .S0("trustedPaths")
                                    .U8(3)
                                    .Raw(End0)
                                    .U8(0)
                                    .Bytes()));
    EXPECT_EQ(file.Status, TSolStatus::Complete) << file.Error;
    EXPECT_EQ(file.Name, "settings");
    EXPECT_EQ(Tree(file.Values),
              "gain:number=50 echosuppression:boolean=false defaultmicrophone:string "
              "defaultklimit:number=100 crossdomainAllow:boolean=true trustedPaths:object{}");
}

// How values are shown: the same in the command line's text and JSON and in the window.
TEST(TSolValueTextTest, NumbersBytesAndLongTexts) {
    EXPECT_EQ(TSolValueText::Number(std::nan("")), "NaN");
    EXPECT_EQ(TSolValueText::Number(-1.0 / 0.0), "-Infinity");
    EXPECT_EQ(TSolValueText::Number(0.1), "0.1");
    // Output is padded: one byte gives two characters and "==", two give three and "=", and three
    // give four.
    for (const auto& [bytes, base64] : std::vector<std::pair<std::string, std::string>>{
             {"", ""},
             {"H", "SA=="},
             {"Hi", "SGk="},
             {"Hi!", "SGkh"},
             {std::string("\xFF\xFE\x00\x01", 4), "//4AAQ=="}})
        EXPECT_EQ(TSolValueText::Base64(bytes), base64) << bytes;
    const std::string bytes = std::string(19, 'A') + "\x01";
    // Only the first 16 of the 20 bytes are shown, followed by an ellipsis and the total count.
    EXPECT_EQ(TSolValueText::HexPreview(bytes),
              "41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 41 \xE2\x80\xA6 (20 bytes)");
    // Bytes outside printable ASCII each show as a dot.
    EXPECT_EQ(TSolValueText::AsciiPreview("a\x01\xFFz"), "a..z");
    EXPECT_EQ(TSolValueText::OneLine("a\nb\r\tc"), "a\\nb\\r\\tc");
    EXPECT_EQ(TSolValueText::Short("short"), "short");
    // Cut before the character that would cross the limit, then the whole length.
    const std::string text = std::string(TSolValueText::ShortTextBytes - 1, 'a') + "\xC3\xA9" + "b";
    // The text is ShortTextBytes - 1 letters, a two-byte letter and one more, 4098 bytes in all,
    // so ShortTextBytes is 4096. The two-byte letter would cross the limit, so the cut comes
    // before it.
    EXPECT_EQ(TSolValueText::Short(text),
              std::string(TSolValueText::ShortTextBytes - 1, 'a') + " \xE2\x80\xA6 (4098 bytes)");
}

class TSolReaderFiles : public TestHome {};

TEST_F(TSolReaderFiles, OnlyRegularFilesUpToTheLimitAreRead) {
    // One byte more than the limit, so the size check alone must refuse it.
    WriteFile("big.sol", std::string(TSolReader::FileSizeLimit + 1, '\0'));
    {
        // Exactly at the limit: a long string fills the file.
        const std::string empty = Sol("so", 0, Pair0(B().U8(0x0C).U32(0).Bytes()));
        // The empty long string already accounts for the header, the pair and the length field, so
        // fill more bytes bring the file to the limit exactly.
        const size_t fill = TSolReader::FileSizeLimit - empty.size();
        WriteFile("limit.sol", Sol("so", 0,
                                   Pair0(B().U8(0x0C)
                                             .U32(static_cast<uint32_t>(fill))
                                             .Raw(std::string(fill, 'a'))
                                             .Bytes())));
    }
#ifndef _WIN32
    // 10 GB, all a hole: refused by its size alone, with the contents reader's own limit.
    {
        const std::string huge = Home + "/huge.sol";
        WriteFile("huge.sol", "");
        // off_t{10} << 30 is 10 × 2^30 bytes. The file grows by truncation, with no data written.
        ASSERT_EQ(truncate(huge.c_str(), off_t{10} << 30), 0);
    }
    WriteFile("target.sol", Sol("so", 0, Pair0(B().U8(5).Bytes())));
    // The link's target is a valid cookie, so the refusal comes from the link itself.
    ASSERT_EQ(symlink((Home + "/target.sol").c_str(), (Home + "/link.sol").c_str()), 0);
#endif
    WriteFile("ok.sol", Sol("so", 0, Pair0(B().U8(5).Bytes())));
#ifdef _WIN32
    MakeFolder("fifo.sol");  // Windows has no FIFO in the file system; a folder is no file either
#else
    // A FIFO with no writer could block a reader that opened it, so it must be refused as not a
    // regular file.
    ASSERT_EQ(mkfifo((Home + "/fifo.sol").c_str(), 0600), 0);
#endif
    struct Case {
        std::string Name;
        TSolStatus Status;
        const char* Error;
    };
    // The expected error names 1 MiB, which is FileSizeLimit in bytes.
    const char* tooLarge = "larger than 1 MiB, the most the contents reader reads; not read";
    for (const Case& c : {Case{"big.sol", TSolStatus::Unreadable, tooLarge},
#ifndef _WIN32
                          Case{"huge.sol", TSolStatus::Unreadable, tooLarge},
                          Case{"link.sol", TSolStatus::Unreadable, "a link, not read"},
#endif
                          Case{"limit.sol", TSolStatus::Complete, ""},
                          Case{"missing.sol", TSolStatus::Unreadable, "no such file"},
                          Case{"fifo.sol", TSolStatus::Unreadable, "not a regular file"},
                          Case{"ok.sol", TSolStatus::Complete, ""}}) {
        // Path must be the path asked for, even for a file that is missing or refused.
        const TSolFile file = TSolReader::ReadFile(Home + Native("/") + c.Name);
        EXPECT_EQ(file.Status, c.Status) << c.Name;
        EXPECT_EQ(file.Error, c.Error) << c.Name;
        EXPECT_EQ(file.Path, Home + Native("/") + c.Name);
    }
}

TEST_F(TSolReaderFiles, DomainFilesComeFromAFreshScanAndAreReadOnTheWorker) {
    const std::string cookie = Sol("so", 0, Pair0(B().U8(5).Bytes()));
    // The 40 cookies plus the domain's settings file make 41 locations. notes.txt and the other
    // domain's file must not be among them.
    for (int i = 0; i < 40; ++i)
        WriteFile(SharedRoot + "/x1/games.example.net/g.swf/s" + std::to_string(i) + ".sol",
                  cookie);
    WriteFile(SharedRoot + "/x1/games.example.net/g.swf/notes.txt", "not a cookie");
    WriteFile(SharedRoot + "/x1/other.example/a.sol", cookie);
    WriteFile(SettingsRoot + "/#games.example.net/settings.sol", "broken");

    std::string scanError;
    // The domain is given in mixed case, and all 41 files of the lower-case folders are still
    // expected.
    const std::vector<TSolLocation> locations =
        TOperations::DomainCookieFiles("Games.Example.NET", scanError);
    EXPECT_EQ(scanError, "");
    ASSERT_EQ(locations.size(), 41u);
    int malformed = 0;
    for (const TSolLocation& location : locations) {
        const TSolFile file = TOperations::ReadCookieContents(location);
        EXPECT_TRUE(file.Path.ends_with(".sol")) << file.Path;
        EXPECT_EQ(file.Path.find("other.example"), std::string::npos);
        EXPECT_EQ(file.Store, "Flash Player");
        // The game is the SWF's folder below the site's; the settings store's file has none.
        EXPECT_EQ(location.Game, location.Path.ends_with("settings.sol") ? "" : "g.swf");
        EXPECT_GT(location.Saved, 0);
        // Only the settings file, which holds "broken", reads as malformed.
        malformed += file.Status == TSolStatus::Malformed;
    }
    EXPECT_EQ(malformed, 1);

    // The window program's form: the list first, then the files in runs, in list order.
    TestWindowThread window;
    std::vector<TSolLocation> found;
    std::vector<size_t> runs;
    size_t read = 0;
    // The list callback comes first, then run callbacks each giving the first index and a run in
    // list order, all on the window thread through the synchronizer. The 41 files come as runs of
    // 32 and 9.
    auto reader = TOperations::StartContentsReading(
        "games.example.net",
        [&](const std::vector<TSolLocation>& files, const std::string&) { found = files; },
        [&](size_t first, std::vector<TSolFile>& run) {
            EXPECT_EQ(first, read);
            EXPECT_EQ(run.front().Path, found.at(first).Path);
            runs.push_back(run.size());
            read += run.size();
        },
        window.Synchronizer());
    // Pumps the window thread until all 41 files have arrived; the reset then releases the reader.
    window.RunUntil([&] { return read == 41; });
    reader.reset();
    EXPECT_EQ(found.size(), 41u);
    EXPECT_EQ(runs, (std::vector<size_t>{32, 9}));
}

TEST_F(TSolReaderFiles, ReleasingTheReaderMidwayStopsIt) {
    for (int i = 0; i < 100; ++i)
        WriteFile(SharedRoot + "/x1/games.example.net/s" + std::to_string(i) + ".sol", "x");
    // A window thread as the window program's: a hand-over is queued and returns at once.
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> queue;
    // Runs one queued hand-over, waiting until one is posted. The lock is released before running,
    // so a worker posting meanwhile is not blocked.
    auto runNext = [&] {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] { return !queue.empty(); });
        auto fn = std::move(queue.front());
        queue.pop_front();
        guard.unlock();
        fn();
    };
    size_t read = 0;
    auto reader = TOperations::StartContentsReading(
        "games.example.net", [](const std::vector<TSolLocation>&, const std::string&) {},
        [&](size_t, std::vector<TSolFile>& run) { read += run.size(); },
        [&](std::function<void()> fn) {
            std::lock_guard<std::mutex> guard(lock);
            queue.push_back(std::move(fn));
            changed.notify_all();
        });
    runNext();                    // the list
    runNext();                    // the first run
    reader.reset();               // returns although the worker may be handing over the next run
    for (auto& fn : queue) fn();  // a dropped hand-over does nothing
    // Only the first run was delivered, so exactly RunLength files were counted, and later
    // hand-overs did nothing.
    EXPECT_EQ(read, TThreadSolContentsReader::RunLength);
}

// The window's bound for one domain: files whose values would take the whole past it are
// handed over without them, as not read, with the reason.
TEST_F(TSolReaderFiles, TheWindowHoldsOneDomainsValuesWithinItsBound) {
    // An array of 50 nulls. Each file costs each bytes, and the bound passed below is 2 * each, so
    // the first two fit and the last two do not.
    const std::string cookie =
        Sol("so", 3, Pair3(B().U8(9).U29(50 << 1 | 1).U8(1).Raw(std::string(50, '\1')).Bytes()));
    const size_t each = TSolReader::Read(cookie).Memory;
    for (int i = 0; i < 4; ++i)
        WriteFile(SharedRoot + "/x1/games.example.net/s" + std::to_string(i) + ".sol", cookie);
    TestWindowThread window;
    std::vector<TSolFile> files;
    auto reader = TThreadSolContentsReader::Create(
        "games.example.net", [](const std::vector<TSolLocation>&, const std::string&) {},
        [&](size_t, std::vector<TSolFile>& run) {
            for (TSolFile& file : run) files.push_back(std::move(file));
        },
        window.Synchronizer(), false, 2 * each);
    window.RunUntil([&] { return files.size() == 4; });
    reader.reset();
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        // Files past the bound come back Limited with no values, in list order, with an error
        // naming the bound.
        EXPECT_EQ(files[i].Status, i < 2 ? TSolStatus::Complete : TSolStatus::Limited);
        EXPECT_EQ(files[i].Values.empty(), i >= 2);
        EXPECT_EQ(files[i].Error,
                  i < 2 ? ""
                        : "the files read before it take the " + std::to_string(2 * each) +
                              " bytes of memory the contents of one domain may take");
    }
}

}  // namespace
