#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "content/TSolReader.h"
#include "content/TSolWriter.h"

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The project's corpus of real and made saves, each file by name: whether the reader reads
// it in full (and the writer then gives its bytes back), or why not.
struct CorpusFile {
    const char* Name;
    bool ReadInFull;
};
const CorpusFile Corpus[] = {
    {"amf0-game-save", true},
    {"amf0-settings", true},
    {"amf0-switch-to-amf3", true},
    {"amf0-tracker-id", true},
    {"amf0-odd-encodings", true},
    {"amf3-game-save", true},
    {"amf3-odd-encodings", true},
    // Its last value is of an externalizable class the reader does not know.
    {"amf3-every-type", false},
};

TEST(TSolWriterCorpus, EveryFileReadInFullIsWrittenBackByteForByte) {
    const std::filesystem::path folder = LORVANE_SOL_CORPUS;
    std::set<std::string> listed, found;
    for (const CorpusFile& c : Corpus) listed.insert(c.Name);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        found.insert(entry.path().filename().string());
    EXPECT_EQ(found, listed) << "every file of the corpus is listed here";

    int rewritten = 0;
    for (const CorpusFile& c : Corpus) {
        SCOPED_TRACE(c.Name);
        const std::string bytes = ReadBytes(folder / c.Name);
        ASSERT_FALSE(bytes.empty());
        const TSolFile file = TSolReader::Read(bytes);
        const bool inFull = file.Status == TSolStatus::Complete && file.Notes.empty();
        EXPECT_EQ(inFull, c.ReadInFull) << file.Error;
        std::string written, reason;
        EXPECT_EQ(TSolWriter::Write(file, written, reason), file.Status == TSolStatus::Complete)
            << reason;
        if (!inFull) continue;
        EXPECT_EQ(written, bytes);
        rewritten += written == bytes;
    }
    EXPECT_EQ(rewritten, 7);
}

}  // namespace
