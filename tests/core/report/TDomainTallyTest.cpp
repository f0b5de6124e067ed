#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#endif

#include <string>
#include <vector>

#include "ignore/IgnoreList.h"
#include "platform/ThreadStart.h"
#include "report/TDomainReport.h"
#include "report/TDomainTally.h"
#include "store/TFDExtracter.h"
#include "tests/support/TestHome.h"

namespace {

class TDomainTallyTest : public TestHome {
protected:
    // A file whose last access is day days after 2001-01-01 where the system lets it be set,
    // so that the sites of one domain differ in their dates.
    void WriteDatedFile(const std::string& relative, const std::string& contents, int day) {
        WriteFile(relative, contents);
#ifndef _WIN32
        const timespec times[2] = {{978307200 + day * 86400L, 0}, { 0, UTIME_OMIT }};
        ASSERT_EQ(utimensat(AT_FDCWD, (Home + "/" + relative).c_str(), times, 0), 0);
#else
        (void)day;
#endif
    }
};

void ExpectSameItems(const TDomainReport& expected, const TDomainReport& got, unsigned threads) {
    ASSERT_EQ(got.Count(), expected.Count()) << threads << " threads";
    for (int i = 0; i < expected.Count(); ++i) {
        const TDomainItem& a = expected.Items()[i];
        const TDomainItem& b = got.Items()[i];
        ASSERT_EQ(b.DomainName, a.DomainName) << threads << " threads, item " << i;
        EXPECT_EQ(b.Ignored, a.Ignored) << a.DomainName;
        EXPECT_EQ(b.FirstCreated, a.FirstCreated) << a.DomainName;
        EXPECT_EQ(b.LastAccessed, a.LastAccessed) << a.DomainName;
        EXPECT_EQ(b.CookieCount, a.CookieCount) << a.DomainName;
        EXPECT_EQ(b.TotalSize, a.TotalSize) << a.DomainName;
        EXPECT_EQ(b.Stores, a.Stores) << a.DomainName;
    }
    EXPECT_EQ(got.Stores().size(), expected.Stores().size());
}

}  // namespace

// The rows of a walk that folds its sites are TDomainReport's rows of the list a walk that
// keeps its records builds, for one thread and for several.
TEST_F(TDomainTallyTest, FoldedRowsAreTheReportOfTheWholeList) {
    // Store a has its sites at level 1 below two folders, b at level 0. Site folders in
    // upper case and with '#', one domain in both stores and in several sites, one name in
    // letters beyond ASCII spelled two ways, files at a store's top and beside the sites,
    // an empty site, a site whose name gives no domain, sites of many files.
    for (int id = 0; id < 2; ++id)
        for (int site = 0; site < 30; ++site) {
            const std::string folder =
                "a/id" + std::to_string(id) + "/#Site" + std::to_string(site % 20) + ".COM/p/";
            for (int file = 0; file <= site % 4; ++file)
                WriteDatedFile(folder + "c" + std::to_string(file) + "-" + std::to_string(id) +
                                   std::to_string(site) + ".sol",
                               std::string(static_cast<size_t>(site + file + 1), 'x'),
                               site * 7 % 11 + id);
            if (site % 9 == 0)
                WriteDatedFile(
                    "a/id" + std::to_string(id) + "/loose" + std::to_string(site) + ".sol", "l",
                    site);
        }
    for (int file = 0; file < 50; ++file)
        WriteDatedFile("a/id1/Shared.com/" + std::to_string(file) + ".sol", "s", file % 13);
    WriteDatedFile("a/id0/\xC3\x84rger.de/one.sol", "12", 3);
    WriteDatedFile("a/id1/\xC3\xA4rger.de/two.sol", "1234", 9);
    WriteDatedFile("a/top.sol", "t", 1);
    WriteDatedFile("a/id1/#/hash.sol", "h", 2);
    MakeFolder("a/id0/empty.com");
    for (int site = 0; site < 12; ++site)
        WriteDatedFile("b/#Host" + std::to_string(site % 5) + "/s" + std::to_string(site) + ".sol",
                       "s", site);
    WriteDatedFile("b/shared.com/b.sol", "bb", 20);
    WriteDatedFile("b/top.sol", "tt", 4);
    const std::vector<TFlashStore> stores{{Home + Native("/a"), 1}, {Home + Native("/b"), 0}};
    ResetIgnoreList();
    AddIgnoredDomains({"SHARED.com", "site3.com", "top.sol"});

    // Reading a folder the first time may set its access time: a first walk, then the others.
    TFDExtracter().Scan(stores);
    for (unsigned threads : {1u, 2u, platform::MostWorkerThreads}) {
        TFDExtracter whole;
        whole.Threads = threads;
        whole.Scan(stores);
        TFDList list = whole.Files;
        list.Append(TFDList(whole.Folders));
        const TDomainReport expected(list, stores);

        TDomainTally tally;
        TFDExtracter folding;
        folding.Threads = threads;
        folding.Fold = &tally;
        folding.Scan(stores);
        ExpectSameItems(expected, tally.Report(stores), threads);
        EXPECT_EQ(folding.FileCount, whole.FileCount);
        EXPECT_EQ(tally.FileCount(), whole.FileCount);
        EXPECT_EQ(tally.FolderCount(), whole.Folders.Count());
        EXPECT_EQ(folding.Unreadable, whole.Unreadable);
        // Only the records outside the sites stay with the walk.
        EXPECT_LT(folding.Files.Count(), 12);
        // And only their domains, not those of the sites walked aside.
        EXPECT_LT(folding.Files.DomainCount(), 20u) << threads;
    }
    // What the table shows holds what was made above.
    TFDExtracter whole;
    whole.Scan(stores);
    const TDomainReport report(whole.Files, stores);
    const int shared = report.IndexOf("shared.com");
    ASSERT_GE(shared, 0);
    EXPECT_EQ(report.Items()[shared].Stores, (std::vector<uint16_t>{0, 1}));
    EXPECT_TRUE(report.Items()[shared].Ignored);
    // Sites 0 and 20 below each of the two folders, one file each.
    EXPECT_EQ(report.Items()[report.IndexOf("site0.com")].CookieCount, 4);
    EXPECT_GE(report.IndexOf("top.sol"), 0);
    EXPECT_EQ(report.IndexOf("Site0.com"), -1);
    ResetIgnoreList();
}
