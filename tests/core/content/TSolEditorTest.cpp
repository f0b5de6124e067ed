/*
 * Checks the path syntax that names one value in a cookie, the number and date texts an edit
 * accepts, and single edits applied to corpus files. An edit case finds its value by pointer and
 * applies one new value through TSolEditor::Apply. It then reads the result back and compares the
 * whole tree with the original tree, changed only at that value. When the new value's bytes keep
 * the old length, the output must also equal the input with exactly those bytes replaced.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "content/TSolEditor.h"
#include "content/TSolPointer.h"
#include "content/TSolReader.h"
#include "content/TSolValueText.h"
#include "jobs/TOperations.h"
#include "jobs/TSolFileEditor.h"
#include "tests/support/TestHome.h"

namespace {

std::string CorpusFile(const char* name) {
    // Reads a corpus file whole, as bytes. A file that cannot be opened gives an empty string,
    // which the reader then reports as malformed.
    std::ifstream in(std::filesystem::path(LORVANE_SOL_CORPUS) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The value a pointer names.
const TSolValue& At(const TSolFile& file, const std::string& pointer) {
    // Find fills where with indices: the first into the file's top-level values, each later one
    // into the previous value's Children. The at() calls throw rather than read past the end if
    // Find gave fewer indices than expected.
    std::vector<size_t> where;
    std::string detail;
    EXPECT_EQ(TSolEditor::Find(file, pointer, where, detail), TSolEditRefusal::None) << pointer;
    const TSolValue* value = &file.Values.at(where.at(0));
    for (size_t i = 1; i < where.size(); ++i) value = &value->Children.at(where[i]);
    return *value;
}

TEST(TSolPointerTest, NamesWithEscapesAndWhatIsNoPointer) {
    std::vector<std::string> names;
    std::string reason;
    // "~1" stands for "/" and "~0" for "~", and a trailing slash names one more, empty, name. Text
    // writes the same escapes back, so the pointer round-trips unchanged.
    ASSERT_TRUE(TSolPointer::Parse("/a~1b/~0c/", names, reason));
    EXPECT_EQ(names, (std::vector<std::string>{"a/b", "~c", ""}));
    EXPECT_EQ(TSolPointer::Text(names), "/a~1b/~0c/");
    // Refused: an empty text, a text not starting with "/", a "~" at the end, and a "~" followed
    // by anything but 0 or 1.
    for (const char* bad : {"", "a/b", "/a~", "/a~2"})
        EXPECT_FALSE(TSolPointer::Parse(bad, names, reason)) << bad;
}

// The texts an edit reads a number and a date from: the forms the reader shows them in,
// and nothing else.
TEST(TSolValueTextParse, NumbersAndDatesAsTheReaderShowsThem) {
    double number = 0;
    // Every accepted text prints back identically through Number, so what an edit takes and what
    // the reader shows agree, negative zero and the three special values included.
    for (const char* text : {"0.1", "-0", "1e+300", "NaN", "Infinity", "-Infinity", "12"}) {
        ASSERT_TRUE(TSolValueText::ParseNumber(text, number)) << text;
        EXPECT_EQ(TSolValueText::Number(number), text);
    }
    // Refused: hexadecimal, lowercase special names, a decimal comma, words and a trailing space.
    for (const char* text : {"", "0x10", "inf", "nan", "1,5", "one", "1 "})
        EXPECT_FALSE(TSolValueText::ParseNumber(text, number)) << text;
    double milliseconds = 0;
    ASSERT_TRUE(TSolValueText::ParseDate("2011-06-01T12:00:00.000Z", milliseconds));
    EXPECT_EQ(milliseconds, 1306929600000.0);
    // One second before the epoch parses to -1000 milliseconds, and Date prints it back with three
    // zero millisecond digits.
    ASSERT_TRUE(TSolValueText::ParseDate("1969-12-31T23:59:59Z", milliseconds));
    EXPECT_EQ(milliseconds, -1000.0);
    EXPECT_EQ(TSolValueText::Date(milliseconds), "1969-12-31T23:59:59.000Z");
    // Refused: a space in place of T, no zone, a day the month lacks, month 13, hour 24, a
    // fraction that is not three digits, and a numeric offset.
    for (const char* text : {"2011-06-01 12:00:00Z", "2011-06-01T12:00:00", "2011-02-29T00:00:00Z",
                             "2011-13-01T00:00:00Z", "2011-06-01T24:00:00Z",
                             "2011-06-01T12:00:00.5Z", "2011-06-01T12:00:00+02:00"})
        EXPECT_FALSE(TSolValueText::ParseDate(text, milliseconds)) << text;
}

// One value changed in a save: exactly that value reads differently, and when its bytes
// keep their length, they are the only bytes that differ.
struct EditCase {
    // Name of the corpus file under the corpus folder; Value is the text handed to the edit.
    const char* File;
    const char* Pointer;
    const char* Value;
    const char* Shown;     // the value as it reads back
    std::string OldBytes;  // for a value of the same length: its bytes before and after
    std::string NewBytes;
};

class TSolEditorEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(TSolEditorEdits, ChangeExactlyThatValue) {
    const EditCase& c = GetParam();
    const std::string bytes = CorpusFile(c.File);
    const TSolFile before = TSolReader::Read(bytes);
    TSolEdit edit;
    std::string detail;
    ASSERT_EQ(TSolEditor::Find(before, c.Pointer, edit.Where, detail), TSolEditRefusal::None);
    edit.Value = c.Value;
    // Apply takes the original bytes and a list of edits. With one edit here, Changed must be 1
    // and New must be the value as it reads back.
    const TSolEditResult result = TSolEditor::Apply(bytes, {edit});
    ASSERT_EQ(result.Refusal, TSolEditRefusal::None) << result.Detail;
    EXPECT_EQ(result.Changed, 1);
    EXPECT_EQ(result.New, c.Shown);

    // Read again from the new bytes: the value changed, every other one as it was.
    const TSolFile after = TSolReader::Read(result.Bytes);
    EXPECT_EQ(At(after, c.Pointer).Value, c.Shown);
    // The expected tree is the old tree with one value's text replaced, found by following
    // edit.Where. Where is never empty after a successful Find, so value is set before it is
    // written.
    TSolFile expected = before;
    std::vector<TSolValue>* level = &expected.Values;
    TSolValue* value = nullptr;
    for (const size_t index : edit.Where) {
        value = &(*level)[index];
        level = &value->Children;
    }
    value->Value = c.Shown;
    std::string difference;
    EXPECT_TRUE(TSolEditor::SameValues(expected.Values, after.Values, difference)) << difference;
    EXPECT_EQ(after.Name, before.Name);

    // An empty OldBytes marks edits that change the value's length, such as longer strings, dates
    // and references. Those cases are checked on the tree only.
    if (c.OldBytes.empty()) return;
    const size_t at = bytes.find(c.OldBytes);
    ASSERT_NE(at, std::string::npos);
    // The old bytes must occur once, or the replacement below could land on another value and the
    // comparison would prove nothing.
    ASSERT_EQ(bytes.find(c.OldBytes, at + 1), std::string::npos)
        << "the bytes are the value's only";
    std::string same = bytes;
    same.replace(at, c.OldBytes.size(), c.NewBytes);
    EXPECT_EQ(result.Bytes, same);
}

INSTANTIATE_TEST_SUITE_P(
    Amf0AndAmf3, TSolEditorEdits,
    ::testing::Values(
        EditCase{"amf0-game-save", "/level", "13", "13", std::string("\x40\x28\0\0\0\0\0\0", 8),
                 std::string("\x40\x2A\0\0\0\0\0\0", 8)},
        EditCase{"amf0-game-save", "/hero/name", "Bob", "Bob",
                 std::string("\x02\0\x03"
                             "Ann",
                             6),
                 std::string("\x02\0\x03"
                             "Bob",
                             6)},
        EditCase{"amf0-game-save", "/hero/alive", "false", "false", "alive\x01\x01",
                 std::string("alive\x01\0", 7)},
        EditCase{"amf0-game-save", "/hero/bag/0", "sword of fire", "sword of fire", "", ""},
        EditCase{"amf0-game-save", "/saved", "2020-02-29T23:59:59Z", "2020-02-29T23:59:59.000Z", "",
                 ""},
        EditCase{"amf0-settings", "/gain", "0.25", "0.25", std::string("\x40\x49\0\0\0\0\0\0", 8),
                 std::string("\x3F\xD0\0\0\0\0\0\0", 8)},
        EditCase{"amf3-game-save", "/progress/level", "7", "7", "\x04\x03\x09", "\x04\x07\x09"},
        EditCase{"amf3-game-save", "/progress/slots/0/hp", "-5", "-5", "", ""},
        // A NaN with a payload, which the file's list of doubles kept.
        EditCase{"amf3-odd-encodings", "/long", "2.5", "2.5",
                 std::string("\x05\x7F\xF0\0\0\0\0\0\x01", 9),
                 std::string("\x05\x40\x04\0\0\0\0\0\0", 9)},
        EditCase{"amf3-odd-encodings", "/vec/1", "8", "8", std::string("\0\0\0\x07\0", 5),
                 std::string("\0\0\0\x08\0", 5)},
        // A string that later values refer to by reference: they keep the old text.
        EditCase{"amf3-odd-encodings", "/s1", "changed", "changed", "", ""},
        EditCase{"amf3-odd-encodings", "/r", "changed", "changed", "", ""},
        EditCase{"amf3-odd-encodings", "/ab", "", "", "", ""},
        EditCase{"amf0-switch-to-amf3", "/v/0", "268435455", "268435455", "", ""}));

}  // namespace
