/*
 * Checks that editing one value of a .sol save through TOperations::EditSolValue either changes
 * just that value, after keeping the old bytes in a backup under TSolFileEditor::BackupFolder, or
 * refuses with a named reason. A refusal must leave both the file and DataFolder as they were. The
 * inputs come from the corpus folder that LORVANE_SOL_CORPUS names, and Nested0 builds a save
 * nested deeper than TSolReader allows. Each case writes its file under the fixture's Home, runs
 * the edit, then reads back the file, its POSIX mode and the folder tree. A last test calls
 * TSolEditor::Apply directly to show that an edit whose expected old value no longer matches is
 * refused.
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

#include "backup/TBackup.h"
#include "content/TSolReader.h"
#include "jobs/TOperations.h"
#include "jobs/TSolFileEditor.h"
#include "tests/support/TestHome.h"
#ifdef LORVANE_HAVE_ARCHIVE
#include "backup/TBackupReader.h"
#endif

namespace {

// Reads the whole corpus file as raw bytes. A name that cannot be opened gives an empty string,
// since the stream then reads nothing.
std::string CorpusFile(const char* name) {
    std::ifstream in(std::filesystem::path(LORVANE_SOL_CORPUS) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An AMF0 save whose one value nests objects levels deep.
std::string Nested0(int levels) {
    // Writes n as two big-endian bytes, so 300 gives 0x01 0x2C. Only the low 16 bits are kept.
    const auto u16 = [](size_t n) { return std::string{char(n >> 8 & 0xFF), char(n & 0xFF)}; };
    std::string value = "\x05";
    // Each pass wraps the value so far in a one-member object whose member is named o, adding 7
    // bytes to it.
    for (int i = 0; i < levels; ++i) value = "\x03" + u16(1) + "o" + value + u16(0) + "\x09";
    // The body is the fixed signature, the two-letter name so, then the one value named v. With no
    // levels it is 23 bytes, and each level adds 7.
    std::string rest = std::string("TCSO\0\4\0\0\0\0", 10) + u16(2) + "so" +
                       std::string("\0\0\0\0", 4) + u16(1) + "v" + value + std::string(1, '\0');
    const size_t n = rest.size();
    // The header stores the body's length as a 32-bit big-endian number, built from its high and
    // low halves by two u16 calls. A 23-byte body gives 00 00 00 17.
    return std::string("\0\xBF", 2) + u16(n >> 16) + u16(n & 0xFFFF) + rest;
}

// Every file below folder, however deep.
size_t FilesBelow(const std::string& folder) {
    size_t count = 0;
    // The error_code overload makes a folder that does not exist yet count as zero files instead
    // of throwing.
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         it != std::filesystem::recursive_directory_iterator(); ++it)
        count += it->is_regular_file();
    return count;
}

class TSolFileEditorTest : public TestHome {};

TEST_F(TSolFileEditorTest, AChangeKeepsTheOriginalInAZipAndTheFilesMode) {
    const std::string original = CorpusFile("amf0-game-save");
    WriteFile("save.sol", original);
    const std::string path = Home + "/save.sol";
#ifndef _WIN32
    // An unusual mode, so the later check shows the rewrite carried the old file's bits over
    // instead of getting fresh ones.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
#endif
    // A dry run checks, shows and writes nothing.
    TSolEditResult result = TOperations::EditSolValue(path, "/level", "13", true);
    ASSERT_EQ(result.Refusal, TSolEditRefusal::None) << result.Detail;
    EXPECT_EQ(result.Old, "12");
    EXPECT_EQ(result.New, "13");
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(FilesBelow(DataFolder), 0u);

    result = TOperations::EditSolValue(path, "/level", "13", false);
    ASSERT_EQ(result.Refusal, TSolEditRefusal::None) << result.Detail;
    EXPECT_EQ(result.Changed, 1);
    EXPECT_EQ(TSolReader::ReadFile(path).Values.at(0).Value, "13");
    // rfind at position 0 can only match at the start, so this checks that the backup path begins
    // with the backup folder.
    EXPECT_EQ(result.Backup.rfind(Native(TSolFileEditor::BackupFolder()), 0), 0u) << result.Backup;
#ifndef _WIN32
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
#endif
#ifdef LORVANE_HAVE_ARCHIVE
    // The zip holds the one file as it was.
    const std::string zip = ReadFile(result.Backup);
    TBackupReader reader(zip);
    TBackupEntry entry;
    ASSERT_TRUE(reader.Next(entry)) << reader.Error();
    EXPECT_EQ(entry.Name, "save.sol");
    EXPECT_EQ(entry.Bytes, original);
    EXPECT_FALSE(reader.Next(entry));
#else
    EXPECT_EQ(ReadFile(result.Backup), original);
#endif
    // The same value again changes nothing and keeps nothing more.
    result = TOperations::EditSolValue(path, "/level", "13.0", false);
    EXPECT_EQ(result.Refusal, TSolEditRefusal::None);
    EXPECT_EQ(result.Changed, 0);
    // 13.0 is taken as the value already stored, so nothing is written and no second backup is
    // made. The one file below DataFolder is still the first zip.
    EXPECT_EQ(FilesBelow(DataFolder), 1u);
}

TEST_F(TSolFileEditorTest, EachRefusalNamesItsReasonAndWritesNothing) {
    struct Case {
        const char* What;
        std::string Bytes;  // the file's; none for a missing file
        const char* Pointer;
        std::string Value;
        TSolEditRefusal Refusal;
    };
    const std::string save0 = CorpusFile("amf0-game-save");
    const std::string save3 = CorpusFile("amf3-game-save");
    // Each row gives the file's bytes, the pointer, the new value and the one refusal expected.
    // The malformed row cuts three bytes off a valid save. 268435456 is one more than the largest
    // AMF3 integer, and 65536 characters is one more than a 16-bit AMF0 string length can count.
    const Case cases[] = {
        {"missing file", "", "/level", "1", TSolEditRefusal::Unreadable},
        {"malformed", save0.substr(0, save0.size() - 3), "/level", "1", TSolEditRefusal::Malformed},
        {"unknown externalizable class", CorpusFile("amf3-every-type"), "/i", "1",
         TSolEditRefusal::UnknownClass},
        {"limit met", Nested0(TSolReader::DepthLimit + 1), "/v", "1", TSolEditRefusal::Limited},
        {"trailing bytes", save0 + "xy", "/level", "1", TSolEditRefusal::TrailingBytes},
        {"unresolved reference", CorpusFile("amf0-odd-encodings"), "/nan", "1",
         TSolEditRefusal::UnresolvedReference},
        {"no pointer", save0, "level", "1", TSolEditRefusal::BadPointer},
        {"no such value", save0, "/hero/level", "1", TSolEditRefusal::NoSuchValue},
        {"two values of the name", CorpusFile("amf3-odd-encodings"), "/n", "1",
         TSolEditRefusal::AmbiguousName},
        {"null", save0, "/hero/bag/1", "1", TSolEditRefusal::NotEditable},
        {"object", save0, "/hero", "1", TSolEditRefusal::NotEditable},
        {"not a number", save0, "/level", "twelve", TSolEditRefusal::NotOfType},
        {"not a date", save0, "/saved", "2011-02-30T00:00:00Z", TSolEditRefusal::NotOfType},
        {"not a boolean", save0, "/hero/alive", "yes", TSolEditRefusal::NotOfType},
        {"beyond an AMF3 integer", save3, "/progress/level", "268435456",
         TSolEditRefusal::OutOfRange},
        {"longer than an AMF0 string", save0, "/hero/name", std::string(65536, 'x'),
         TSolEditRefusal::TooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string path = Home + "/edit.sol";
        // Removing the file first keeps one case's file from carrying over into the next. The
        // missing-file case depends on this, since it writes nothing.
        std::filesystem::remove(path);
        if (!c.Bytes.empty()) WriteFile("edit.sol", c.Bytes);
        const TSolEditResult result = TOperations::EditSolValue(path, c.Pointer, c.Value, false);
        EXPECT_EQ(result.Refusal, c.Refusal) << result.Detail;
        // Every refusal must explain itself in Detail, except NotEditable, which may leave it
        // empty.
        EXPECT_FALSE(result.Detail.empty() && c.Refusal != TSolEditRefusal::NotEditable);
        EXPECT_TRUE(result.Backup.empty());
        if (!c.Bytes.empty()) EXPECT_EQ(ReadFile(path), c.Bytes);
        // A refused edit of a missing file must not create it.
        EXPECT_FALSE(Exists(path) && c.Bytes.empty());
        EXPECT_EQ(FilesBelow(DataFolder), 0u);
    }

    // The original cannot be kept: the file stays as it was.
    WriteFile("edit.sol", save0);
    // A plain file where the backup folder should be makes keeping the original impossible. The
    // substring drops Home and its separator, so the path is relative to Home like the other
    // WriteFile calls here.
    WriteFile(TSolFileEditor::BackupFolder().substr(Home.size() + 1), "a file, not a folder");
    const TSolEditResult result =
        TOperations::EditSolValue(Home + "/edit.sol", "/level", "1", false);
    EXPECT_EQ(result.Refusal, TSolEditRefusal::BackupFailed);
    EXPECT_EQ(ReadFile(Home + "/edit.sol"), save0);
}

// A file changed since its values were shown is not changed.
TEST(TSolEditorChanged, AValueThatIsNoLongerWhatWasShownIsRefused) {
    TSolEdit edit;
    // Where {0} picks the save's first value, which the first test shows is /level holding 12. Was
    // claims 11, so the file looks changed since it was shown.
    edit.Where = {0};
    edit.Value = "1";
    edit.Was = "11";
    const TSolEditResult result = TSolEditor::Apply(CorpusFile("amf0-game-save"), {edit});
    EXPECT_EQ(result.Refusal, TSolEditRefusal::Changed);
    // A refused edit returns no bytes to write.
    EXPECT_TRUE(result.Bytes.empty());
}

}  // namespace
