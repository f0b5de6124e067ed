#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "ignore/IgnoreList.h"
#include "ignore/TAppliedFilters.h"
#include "ignore/TDomainList.h"
#include "platform/DataFileError.h"
#include "platform/TextConversion.h"
#include "store/TFDInfo.h"
#ifndef _WIN32
#include "tests/support/FileSizeLimit.h"
#endif
#include "tests/support/TestHome.h"

namespace {

class IgnoreListTest : public TestHome {
protected:
    void Add(const std::string& domain) { AddIgnoredDomains({domain}); }
    static int Count() { return static_cast<int>(IgnoredDomainNames().size()); }
    static int IndexOf(const std::string& domain) {
        TDomainList list;
        list.Assign(IgnoredDomainNames());
        return list.IndexOf(domain);
    }
    // Writes the list again as it stands (an edit that changes nothing in the end).
    static void SaveAgain() {
        AddIgnoredDomains({"zz-save-again.invalid"});
        RemoveIgnoredDomains({"zz-save-again.invalid"});
    }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(IgnoreListFormat, DecodesMarksAndLineEnds) {
    struct Case {
        std::string bytes;
        Lines expected;
    } cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a.com\r\nb.com", {"a.com", "b.com"}},
        {"a.com\r\nb.com\r\n", {"a.com", "b.com"}},
        {"a\rb\nc\r\n\r\nd", {"a", "b", "c", "", "d"}},
        {"\n\n", {"", ""}},
        {"  spaced.com \r\n", {"  spaced.com "}},  // not trimmed
        {"\xEF\xBB\xBFutf8.com\r\n\xC3\xA9t\xC3\xA9.fr", {"utf8.com", "\xC3\xA9t\xC3\xA9.fr"}},
        {std::string("\xFF\xFE"
                     "a\0.\0c\0\r\0\n\0\xE9\0",
                     14),
         {"a.c", "\xC3\xA9"}},
        {std::string("\xFE\xFF\0a\0\n\0b", 8), {"a", "b"}},
        {std::string("\xFF\xFE"
                     "\x3D\xD8\x00\xDE",
                     6),
         {"\xF0\x9F\x98\x80"}},  // a surrogate pair
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeIgnoreList(c.bytes, "UTF-8"), c.expected) << c.bytes;
    // Without a mark, the locale's character set; but bytes that are valid UTF-8 with text
    // beyond ASCII are UTF-8, whatever the locale.
    EXPECT_EQ(DecodeIgnoreList("caf\xE9.fr\r\n", "ISO-8859-1"), Lines{"caf\xC3\xA9.fr"});
    EXPECT_EQ(DecodeIgnoreList("\xC3\xA9t\xC3\xA9.fr\r\n", "ISO-8859-1"),
              Lines{"\xC3\xA9t\xC3\xA9.fr"});
}

TEST_F(IgnoreListTest, ChangedFileIsWrittenBackInTheFormItWasReadIn) {
    const std::string locale = platform::LocaleCharset();
    struct Form {
        const char* name;
        std::string mark;
        std::string charset;
    } forms[] = {
        {"UTF-8", "", "UTF-8"},
        {"UTF-8 with its mark", "\xEF\xBB\xBF", "UTF-8"},
        {"UTF-16LE with its mark", "\xFF\xFE", "UTF-16LE"},
        {"UTF-16BE with its mark", "\xFE\xFF", "UTF-16BE"},
        {"the locale's character set", "", locale},
    };
    const std::string names[] = {"plain.com", "\xC3\xA9t\xC3\xA9.fr", "\xE6\x97\xA5\xE6\x9C\xAC.jp",
                                 "\xC4\xB1stanbul.tr"};
    for (const Form& form : forms) {
        for (const std::string& name : names) {
            SCOPED_TRACE(std::string(form.name) + ", " + name);
            auto file = [&](const std::string& lines) {
                return form.mark + platform::ConvertText(lines, "UTF-8", form.charset);
            };
            // A name the locale's character set cannot hold is in no such file.
            if (platform::ConvertText(platform::ConvertText(name, "UTF-8", form.charset),
                                      form.charset, "UTF-8") != name)
                continue;
            WriteFile(IgnoreListFile(), file("old.com\r\n" + name + "\r\n"));
            ResetIgnoreList();
            Add("new.com");
            EXPECT_EQ(ReadFile(IgnoreListFile()), file("old.com\r\n" + name + "\r\nnew.com\r\n"));
            RemoveIgnoredDomains({"old.com"});
            EXPECT_EQ(ReadFile(IgnoreListFile()), file(name + "\r\nnew.com\r\n"));
            EXPECT_EQ(IgnoredDomainNames(), (Lines{name, "new.com"}));
        }
    }
}

TEST(IgnoreListFormat, EncodesEveryLineWithCrLfInTheLocaleCharacterSet) {
    EXPECT_EQ(EncodeIgnoreList({}, "UTF-8"), "");
    EXPECT_EQ(EncodeIgnoreList({"a.com", "b.com"}, "UTF-8"), "a.com\r\nb.com\r\n");
    EXPECT_EQ(EncodeIgnoreList({"caf\xC3\xA9.fr"}, "ISO-8859-1"), "caf\xE9.fr\r\n");
    EXPECT_EQ(EncodeIgnoreList({"\xE4\xB8\xAD.cn"}, "ISO-8859-1"), "?.cn\r\n");
    // In a UTF-8 locale any bytes pass unchanged, so names that are not UTF-8 survive.
    EXPECT_EQ(EncodeIgnoreList({"bad\xff.com"}, "UTF-8"), "bad\xff.com\r\n");
}

TEST_F(IgnoreListTest, MissingFileLeavesTheListAndCreatesNothing) {
    LoadIgnoreListFile();
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(Exists(IgnoreListFile()));
    EXPECT_EQ(IgnoreListFile(), DataFolder + Native("/fci.lvn"));
}

TEST_F(IgnoreListTest, SavesInOrderAndLoadsBack) {
    Add("b.com");
    Add("a.com");
    EXPECT_EQ(ReadFile(IgnoreListFile()), "b.com\r\na.com\r\n");
    RemoveIgnoredDomains({"B.COM"});
    Add("b.com");  // re-added: goes to the end
    EXPECT_EQ(ReadFile(IgnoreListFile()), "a.com\r\nb.com\r\n");

    WriteFile(IgnoreListFile(), "\xEF\xBB\xBFx.com\ry.com");
    LoadIgnoreListFile();
    EXPECT_EQ(IgnoredDomainNames(), (Lines{"x.com", "y.com"}));
    SaveAgain();  // in the form it was read in, with CR LF after every line
    EXPECT_EQ(ReadFile(IgnoreListFile()), "\xEF\xBB\xBFx.com\r\ny.com\r\n");

    // The last domain taken off leaves a file without lines, which loads as an empty list.
    RemoveIgnoredDomains({"x.com", "y.com"});
    EXPECT_EQ(ReadFile(IgnoreListFile()), "\xEF\xBB\xBF");
    LoadIgnoreListFile();
    EXPECT_EQ(Count(), 0);
}

TEST_F(IgnoreListTest, UnreadableFileRaisesAndLeavesTheList) {
    Add("kept.com");
    std::filesystem::remove(IgnoreListFile());
    MakeFolder(IgnoreListFile());
    EXPECT_THROW(LoadIgnoreListFile(), TDataFileError);
    EXPECT_EQ(IgnoredDomainNames(), Lines{"kept.com"});
    // No edit writes over a file that cannot be read.
    EXPECT_THROW(Add("new.com"), TDataFileError);
    EXPECT_THROW(RemoveIgnoredDomains({"kept.com"}), TDataFileError);
    EXPECT_EQ(IgnoredDomainNames(), Lines{"kept.com"});
    EXPECT_TRUE(std::filesystem::is_directory(IgnoreListFile()));
    EXPECT_FALSE(IgnoreListReadError().empty());
}

// A write that fails half-way is forced with a file-size limit, which Windows lacks.
#ifndef _WIN32
TEST_F(IgnoreListTest, FailedSaveKeepsTheOldFileWhole) {
    Add("one.com");
    Add("two.com");
    std::vector<std::string> more;
    for (int i = 0; i < 100; ++i) more.push_back("more" + std::to_string(i) + ".com");
    {
        FileSizeLimit limit(64);
        EXPECT_THROW(AddIgnoredDomains(more), TDataFileError);
    }
    EXPECT_EQ(ReadFile(IgnoreListFile()), "one.com\r\ntwo.com\r\n");
    // Nothing but the file and its lock file is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (Lines{"fci.lvn", "fci.lvn.lock"}));
}
#endif

TEST_F(IgnoreListTest, MembershipIgnoresCaseButNotSubDomains) {
    Add("Example.COM");
    Add("\xC3\x89t\xC3\xA9.fr");  // Été.fr
    Add("");
    struct Case {
        const char* domain;
        bool ignored;
    } cases[] = {
        {"example.com", true},
        {"EXAMPLE.COM", true},
        {"www.example.com", false},
        {"example.co", false},
        {"\xC3\xA9T\xC3\x89.FR", true},
        {"ete.fr", false},
        {"", true},
        {"other.com", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsDomainIgnored(c.domain), c.ignored) << c.domain;
    EXPECT_EQ(IndexOf("EXAMPLE.com"), 0);
    EXPECT_EQ(IndexOf("nowhere"), -1);
}

TEST(TDomainList, DuplicatesAndFirstMatch) {
    TDomainList list;
    list.Add("a.com");
    list.Add("A.com");
    list.Add("b.com");
    EXPECT_EQ(list.IndexOf("A.COM"), 0);
    list.Delete(0);
    EXPECT_EQ(list.IndexOf("a.com"), 0);
    EXPECT_EQ(list[0], "A.com");
    list.Delete(0);
    EXPECT_FALSE(list.Contains("a.com"));
    EXPECT_TRUE(list.Contains("B.com"));
}

// One letter-case rule on every system: the same verdicts from the Linux and the Windows
// build, whatever the system's own comparison adds.
TEST(TDomainList, OneLetterCaseRuleOnEverySystem) {
    struct Case {
        const char* listed;
        const char* asked;
        bool same;
    } cases[] = {
        {"istanbul.tr", "\xC4\xB1stanbul.tr", true},  // dotless i
        {"istanbul.tr", "\xC4\xB0STANBUL.tr", true},  // dotted capital I
        {"keep.com",
         "\xE2\x84\xAA"
         "eep.com",
         true},                                        // Kelvin sign
        {"\xC3\xA4rger.de", "\xC3\x84RGER.DE", true},  // a with diaeresis
        {"stra\xC3\x9F"
         "e.de",
         "STRA\xE1\xBA\x9E"
         "E.de",
         true},                                // capital sharp s
        {"\xCF\x83.gr", "\xCF\x82.gr", true},  // final sigma
        {"\xCF\x83.gr", "\xCE\xA3.gr", true},
        {"\xE1\x8F\xB8.example", "\xE1\x8E\xA0.example", false},  // two Cherokee letters
        {"\xE1\x8F\xB8.example", "\xE1\x8F\xB0.example", true},   // a Cherokee case pair
        {"strasse.de",
         "stra\xC3\x9F"
         "e.de",
         false},  // no full folding
        {"a.com", "b.com", false},
        {"caf\xC3\xA9.fr", "cafe.fr", false},  // accents count
        {"x\xFF.com", "X\xFF.COM", true},      // not UTF-8: bytes kept
    };
    for (const Case& c : cases) {
        TDomainList list;
        list.Add(c.listed);
        EXPECT_EQ(list.Contains(c.asked), c.same) << c.listed << " / " << c.asked;
        EXPECT_EQ(TDomainList::Same(c.asked, c.listed), c.same) << c.listed << " / " << c.asked;
        EXPECT_EQ(list.IndexOf(c.asked), c.same ? 0 : -1) << c.asked;
    }
}

TEST(TAppliedFilters, AcceptsEveryRecordWithoutConditions) {
    TAppliedFilters filters;
    EXPECT_TRUE(filters.Accepts(TFDInfo("/x/a.sol", false)));
    EXPECT_TRUE(filters.Accepts(TFDInfo("/x", true)));
}

// On Windows the file is in the ANSI code page whatever the C locale (Win32PlatformTest).
#ifndef _WIN32
TEST_F(IgnoreListTest, PlainCLocaleReadsAndWritesUtf8) {
    // Test processes run in the C locale: names beyond ASCII must survive a load and save.
    WriteFile(IgnoreListFile(), "\xC3\xA9t\xC3\xA9.fr\r\n");
    LoadIgnoreListFile();
    EXPECT_TRUE(IsDomainIgnored("\xC3\x89T\xC3\x89.FR"));
    SaveAgain();
    EXPECT_EQ(ReadFile(IgnoreListFile()), "\xC3\xA9t\xC3\xA9.fr\r\n");
}
#endif

TEST_F(IgnoreListTest, ConcurrentEditsLoseNothing) {
    // Each writer reads the file afresh under the folder's lock; none overwrites another.
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([w] {
            for (int i = 0; i < 25; ++i)
                AddIgnoredDomains({"w" + std::to_string(w) + "-" + std::to_string(i) + ".com"});
        });
    for (auto& writer : writers) writer.join();
    ResetIgnoreList();
    LoadIgnoreListFile();
    EXPECT_EQ(Count(), 100);
    // A change made by someone else meanwhile is taken in by the next edit.
    WriteFile(IgnoreListFile(), "other.com\r\n");
    Add("mine.com");
    EXPECT_EQ(IgnoredDomainNames(), (Lines{"other.com", "mine.com"}));
    EXPECT_EQ(ReadFile(IgnoreListFile()), "other.com\r\nmine.com\r\n");
}

TEST_F(IgnoreListTest, NamesTheFileCannotCarryAreRefused) {
    Add("keep.org");
    const std::string before = ReadFile(IgnoreListFile());
    struct Case {
        std::string name;
        std::string charset;
    } cases[] = {
        {"two\r\nlines.com", "UTF-8"},
        {"line\nbreak.com", "UTF-8"},
        {std::string("nul\0.com", 8), "UTF-8"},
        {"\xFF\xFEweird.com", "UTF-8"},
        {"\xEF\xBB\xBF"
         "bom.com",
         "UTF-8"},
        {"\xE6\x97\xA5\xE6\x9C\xAC.jp", "ISO-8859-1"},  // not in the character set
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(DomainNameProblem(c.name, c.charset).empty()) << c.name;
        if (c.charset == "UTF-8")
            EXPECT_THROW(AddIgnoredDomains({"fine.com", c.name}), TDomainNameError) << c.name;
    }
    EXPECT_TRUE(DomainNameProblem("\xC3\xA9t\xC3\xA9.fr", "ISO-8859-1").empty());
    EXPECT_TRUE(DomainNameProblem("", "UTF-8").empty());
    EXPECT_EQ(ReadFile(IgnoreListFile()), before);
    EXPECT_EQ(IgnoredDomainNames(), Lines{"keep.org"});
}
