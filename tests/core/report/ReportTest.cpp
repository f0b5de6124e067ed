/*
 * Checks the report layer: byte counts turned into size text and thousands groups, per-domain rows
 * built by TDomainReport from a list of records, and the one-sentence clean summary. The domain
 * tests run in a temporary home because each row's ignored flag comes from the ignore list, which
 * is reset where a test fills it.
 */
#include <gtest/gtest.h>

#include "ignore/IgnoreList.h"
#include "report/SizeText.h"
#include "report/TCleanSummary.h"
#include "report/TDomainReport.h"
#include "tests/support/SizeTextCases.h"
#include "tests/support/StoreRecord.h"
#include "tests/support/TestHome.h"

TEST(SizeText, Table) {
    for (const TSizeTextCase& c : SizeTextCases)
        EXPECT_EQ(FormatSizeText(std::to_string(c.Bytes)), c.Text) << c.Bytes;
    EXPECT_EQ(FormatSizeText("0"), "0 bytes");
    // Twenty digits are more than a signed 64-bit count holds; the expected text is a fixed
    // ceiling rather than an error or an empty string.
    EXPECT_EQ(FormatSizeText("99999999999999999999"), "8,388,607.99 TB");  // past the largest
    EXPECT_EQ(InsertThousandsSeparators("999"), "999");
    EXPECT_EQ(InsertThousandsSeparators("1000"), "1,000");
    EXPECT_EQ(InsertThousandsSeparators("1234567"), "1,234,567");
    // Grouping goes by character position alone, so letters are grouped like digits and the input
    // is not checked.
    EXPECT_EQ(InsertThousandsSeparators("abcdef"), "abc,def");
}

TEST(TDomainReport, DomainTotalsSaturate) {
    TFDList list;
    // Three records of INT64_MAX bytes would overflow a signed total; the row must stay at
    // INT64_MAX while the count still reaches 3.
    for (int i = 0; i < 3; ++i) list.Add(StoreRecord("big.com", INT64_MAX, 1, 1));
    TDomainReport report(list);
    ASSERT_EQ(report.Count(), 1);
    EXPECT_EQ(report.Items()[0].TotalSize, INT64_MAX);
    EXPECT_EQ(report.Items()[0].CookieCount, 3);
}

// The ignore list's file lives in a temporary home.
class TDomainReportTest : public TestHome {};

// Rows follow the first record of each domain: b.com (10 + 20 + 30 = 60 bytes, three cookies),
// then a.com, then B.com. FirstCreated is the least of the creation values (5, 4, 4 gives 4) and
// LastAccessed the greatest of the access values (7, 9, 9 gives 9).
TEST_F(TDomainReportTest, GroupsInFirstOccurrenceOrder) {
    ResetIgnoreList();
    // The list matches without regard to case, so "B.COM" marks both b.com and B.com as ignored,
    // even though the report keeps them as two rows.
    AddIgnoredDomains({"B.COM"});
    TFDList list;
    list.Add(StoreRecord("b.com", 10, 7.0, 5.0));
    list.Add(StoreRecord("a.com", 1, 3.0, 3.0));
    list.Add(StoreRecord("b.com", 20, 9.0, 4.0));
    list.Add(StoreRecord("B.com", 2, 1.0, 1.0));  // letter case makes another domain
    list.Add(StoreRecord("b.com", 30, 9.0, 4.0));
    list.Add(StoreRecord("folder.com", 99, 99.0, 0.5, true));  // folders make no rows
    TDomainReport report(list);
    ASSERT_EQ(report.Count(), 3);
    const TDomainItem& b = report.Items()[0];
    EXPECT_EQ(b.DomainName, "b.com");
    EXPECT_EQ(b.CookieCount, 3);
    EXPECT_EQ(b.TotalSize, 60);
    EXPECT_EQ(b.FirstCreated, 4.0);
    EXPECT_EQ(b.LastAccessed, 9.0);
    EXPECT_TRUE(b.Ignored);
    EXPECT_EQ(report.Items()[1].DomainName, "a.com");
    EXPECT_FALSE(report.Items()[1].Ignored);
    EXPECT_EQ(report.Items()[2].DomainName, "B.com");
    EXPECT_TRUE(report.Items()[2].Ignored);
    // IndexOf gives a row's position, and -1 for a name with no row, such as one that only a
    // folder record carried.
    EXPECT_EQ(report.IndexOf("B.com"), 2);
    EXPECT_EQ(report.IndexOf("folder.com"), -1);
    EXPECT_EQ(TDomainReport(TFDList()).Count(), 0);
    ResetIgnoreList();
}

// Names the walk could not lower-case itself are one row by the letter-case rule; the row
// keeps the spelling met first.
TEST_F(TDomainReportTest, OneDomainInOtherLettersIsOneRow) {
    TFDList list;
    list.Add(StoreRecord("\xC3\xA4rger.de", 1, 1.0, 1.0));
    list.Add(StoreRecord("keep.com", 2, 1.0, 1.0));
    // Ä joins ä: 1 + 4 = 5 bytes, under the spelling met first.
    list.Add(StoreRecord("\xC3\x84rger.de", 4, 1.0, 1.0));
    // The Kelvin sign lower-cases to k, so this joins keep.com: 2 + 8 = 10 bytes.
    list.Add(
        StoreRecord("\xE2\x84\xAA"
                    "eep.com",
                    8, 1.0, 1.0));  // Kelvin sign
    list.Add(StoreRecord("\xC4\xB0stanbul.tr", 16, 1.0, 1.0));
    list.Add(StoreRecord("istanbul.tr", 32, 1.0, 1.0));
    TDomainReport report(list);
    ASSERT_EQ(report.Count(), 3);
    EXPECT_EQ(report.Items()[0].DomainName, "\xC3\xA4rger.de");
    EXPECT_EQ(report.Items()[0].TotalSize, 5);
    EXPECT_EQ(report.Items()[1].DomainName, "keep.com");
    EXPECT_EQ(report.Items()[1].TotalSize, 10);
    EXPECT_EQ(report.Items()[2].TotalSize, 48);
}

// The summary's counts are grouped by thousands, as the progress line's are.
TEST(CleanSummary, CountsHaveThousandsSeparators) {
    // 1536 bytes are shown as 1.50 KB, and a count of one takes the singular "domain".
    TCleanSummary summary;
    summary.CookiesDeleted = 4212;
    summary.DomainsDeleted = 1000;
    summary.BytesFreed = 1536;
    summary.DomainsKept = 1;
    summary.FilesNotDeleted = 12345;
    EXPECT_EQ(summary.Text(),
              "Deleted 4,212 cookies of 1,000 domains (1.50 KB freed); 1 domain kept; 12,345 "
              "files could not be deleted.");
}
