// The report page's grouping and marks, and ignore, unignore and clear across the two
// pages and the file fci.lvn.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <string>

#include "ignore/IgnoreList.h"
#include "jobs/TOperations.h"
#include "pages/TDateText.h"
#include "pages/TFrameCookieCleaner.h"
#include "report/TDomainReport.h"
#include "store/FlashStores.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/support/StoreRecord.h"

namespace {

class ReportIgnoreTest : public GuiTest {
protected:
    std::string IgnoreFile() const { return ReadFile(IgnoreListFile()); }
    void Select(TFrameTarnwickIgnoreBase& page, int row) {
        page.SetItemIndex(row);
        page.ShowDomainDetails();
    }
    // The cleaner's report page holding one row, of domain, selected.
    TFrameFlashCookieDetailedReport& OneRowSelected(TFrameCookieCleaner& cleaner,
                                                    const std::string& domain) {
        TFrameFlashCookieDetailedReport& report = *cleaner.ReportPage();
        TFDList list;
        list.Add(StoreRecord(domain, 1, 40040, 40001));
        report.LoadCookieList(&list);
        Select(report, 0);
        return report;
    }
    // The two pages wired by the cookie cleaner page, shown.
    std::unique_ptr<TFrameCookieCleaner> MakeCleaner() {
        auto cleaner = std::make_unique<TFrameCookieCleaner>();
        cleaner->show();
        return cleaner;
    }
};

}  // namespace

TEST_F(ReportIgnoreTest, ListsWithoutFilesGiveNoRows) {
    auto cleaner = MakeCleaner();
    TFrameFlashCookieDetailedReport& report = *cleaner->ReportPage();
    EXPECT_TRUE(report.BtIgnoreCookie->IsEnabled());  // layout state until the first load
    for (bool foldersOnly : {false, true}) {
        TFDList list;
        if (foldersOnly) list.Add(StoreRecord("example.com", 0, 40000, 40000, true));
        report.LoadCookieList(&list);
        EXPECT_EQ(report.Rows().Count(), 0);
        EXPECT_EQ(report.LbDomainName->text(), "NA");
        EXPECT_FALSE(report.BtIgnoreCookie->IsEnabled());
    }
    report.LoadCookieList(nullptr);
    EXPECT_EQ(report.Rows().Count(), 0);
}

TEST_F(ReportIgnoreTest, AReportGroupedEarlierIsShownWithTodaysIgnoredMarks) {
    // A scan groups its result on its own thread; a domain ignored before the result is
    // shown must be marked all the same, and one taken off the list unmarked.
    auto cleaner = MakeCleaner();
    TFrameFlashCookieDetailedReport& report = *cleaner->ReportPage();
    TFDList list;
    list.Add(StoreRecord("early.com", 1, 40000, 40000));
    list.Add(StoreRecord("late.com", 2, 40000, 40000));
    AddIgnoredDomains({"early.com"});
    const TDomainReport grouped(list);
    RemoveIgnoredDomains({"early.com"});
    AddIgnoredDomains({"LATE.com"});
    report.LoadCookieList(&list, &grouped);
    ASSERT_EQ(report.Rows().Count(), 2);
    EXPECT_FALSE(report.Rows().Item(0).Ignored);
    EXPECT_TRUE(report.Rows().Item(1).Ignored);
    // Only the domain marked now is handed to the ignore list page.
    EXPECT_GE(cleaner->IgnoreListPage()->Rows().IndexOfDomain("late.com"), 0);
    EXPECT_LT(cleaner->IgnoreListPage()->Rows().IndexOfDomain("early.com"), 0);
}

// The row of Flash Player's caches is no site: it offers neither Show contents nor Back
// up, and cannot be ignored; a site's row beside it offers all three.
TEST_F(ReportIgnoreTest, TheCachesRowOffersOnlyWhatAppliesToIt) {
    auto cleaner = MakeCleaner();
    TFrameFlashCookieDetailedReport& report = *cleaner->ReportPage();
    std::vector<TFlashStore> stores = TOperations::FlashPlayerStores();
    const auto caches = static_cast<uint16_t>(stores.size());
    stores.emplace_back(Home + "/caches", -1, FlashCachesName, true, FlashCachesName);
    TDomainItem site;
    site.DomainName = "games.example";
    site.CookieCount = 1;
    site.Stores = {0};
    TDomainItem cache;
    cache.DomainName = FlashCachesName;
    cache.CookieCount = 3;
    cache.Stores = {caches};
    const TDomainReport grouped({site, cache}, stores);
    TFDList list;
    report.LoadCookieList(&list, &grouped);
    ASSERT_EQ(report.Rows().Count(), 2);
    report.show();
    const struct {
        const char* Domain;
        bool Offered;
    } cases[] = {{"games.example", true}, {FlashCachesName, false}};
    for (const auto& c : cases) {
        report.SetItemIndex(report.Rows().IndexOfDomain(c.Domain));
        report.ShowDomainDetails();
        EXPECT_EQ(report.LbShowContents->isVisible(), c.Offered) << c.Domain;
        EXPECT_EQ(report.LbBackUp->isVisible(), c.Offered && TOperations::BackupAvailable())
            << c.Domain;
        EXPECT_EQ(report.BtIgnoreCookie->IsEnabled(), c.Offered) << c.Domain;
    }
    // Nor by the keyboard or a double click.
    EXPECT_EQ(report.ShowContents(), nullptr);
    report.ActOnSelectedDomain();
    EXPECT_FALSE(IsDomainIgnored(FlashCachesName));
}

TEST_F(ReportIgnoreTest, GroupsFilesByExactDomainWithTotalsAndDates) {
    auto cleaner = MakeCleaner();
    TFrameFlashCookieDetailedReport& report = *cleaner->ReportPage();
    TFDList list;
    list.Add(StoreRecord("example.com", 10, 40010.25, 40005));
    list.Add(StoreRecord("Example.com", 5, 40000, 40000));
    list.Add(StoreRecord("example.com", 0, 40000, 40000, true));
    list.Add(StoreRecord("example.com", 20, 40012.5, 40003.5));
    list.Add(StoreRecord("example.com", 30, 40011, 40004));
    report.LoadCookieList(&list);
    ASSERT_EQ(report.Rows().Count(), 2);
    EXPECT_EQ(report.Rows().Caption(0), "example.com");
    EXPECT_EQ(report.Rows().Caption(1), "Example.com");
    EXPECT_EQ(report.Rows().DateText(0), TDateText::ShortDate(40012.5));
    EXPECT_EQ(report.ItemIndex(), -1);
    EXPECT_FALSE(report.BtIgnoreCookie->IsEnabled());
    Select(report, 0);
    EXPECT_EQ(report.Label2->text(), "Cookies: 3");
    EXPECT_EQ(report.LbTotalSize->text(), "60 bytes");
    EXPECT_EQ(report.LbCreatedDate->text(), TDateText::DateAndTime(40003.5));
    EXPECT_EQ(report.LbAccessDate->text(), TDateText::DateAndTime(40012.5));
    EXPECT_TRUE(report.BtIgnoreCookie->IsEnabled());
}

TEST_F(ReportIgnoreTest, EqualAccessTimeDoesNotRewriteTheDate) {
    auto cleaner = MakeCleaner();
    TFrameFlashCookieDetailedReport& report = *cleaner->ReportPage();
    TFDList list;
    list.Add(StoreRecord("example.com", 1, 40010.5, 40001));
    list.Add(StoreRecord("example.com", 1, 40010.5, 40001));
    report.LoadCookieList(&list);
    EXPECT_EQ(report.Rows().Item(0).LastAccessed, 40010.5);
    EXPECT_EQ(report.Rows().Item(0).FirstCreated, 40001);
}

TEST_F(ReportIgnoreTest, IgnoredDomainsAreMarkedWithoutRegardToCase) {
    WriteFile(IgnoreListFile(), "BANK.example\r\n");
    auto cleaner = MakeCleaner();
    TFrameFlashCookieDetailedReport& report = *cleaner->ReportPage();
    TFrameFlashCookieIgnoreList& ignore = *cleaner->IgnoreListPage();
    TFDList list;
    list.Add(StoreRecord("bank.example", 100, 40020, 40001));
    list.Add(StoreRecord("news.example", 1, 40021, 40002));
    list.Add(StoreRecord("bank.example", 200, 40022, 40003));
    report.LoadCookieList(&list);
    EXPECT_TRUE(report.Rows().Item(0).Ignored);
    EXPECT_FALSE(report.Rows().Item(1).Ignored);
    Select(report, 0);
    EXPECT_FALSE(report.BtIgnoreCookie->IsEnabled());
    Select(report, 1);
    EXPECT_TRUE(report.BtIgnoreCookie->IsEnabled());

    // The ignore list page was built from the file first, then got the scanned domain
    // beside the file's entry (they differ in case); list and file stay as they were.
    ASSERT_EQ(ignore.Rows().Count(), 2);
    EXPECT_EQ(ignore.Rows().Caption(0), "BANK.example");
    EXPECT_EQ(ignore.Rows().DateText(0), "Unknown");
    EXPECT_EQ(ignore.Rows().Caption(1), "bank.example");
    EXPECT_EQ(ignore.Rows().DateText(1), TDateText::ShortDate(40022));
    Select(ignore, 1);
    EXPECT_EQ(ignore.LbTotalSize->text(), "300 bytes");
    EXPECT_EQ(ignore.Label2->text(), "Cookies: 2");
    EXPECT_EQ(static_cast<int>(IgnoredDomainNames().size()), 1);
    EXPECT_EQ(IgnoreFile(), "BANK.example\r\n");
}

TEST_F(ReportIgnoreTest, IgnoreOnTheReportAddsSavesAndUnignoreTakesBack) {
    WriteFile(IgnoreListFile(), "old.example\r\n");
    auto cleaner = MakeCleaner();
    TFrameFlashCookieDetailedReport& report = *cleaner->ReportPage();
    TFrameFlashCookieIgnoreList& ignore = *cleaner->IgnoreListPage();
    EXPECT_FALSE(ignore.Loaded());  // not shown yet: no rows
    TFDList list;
    list.Add(StoreRecord("games.example", 64, 40030, 40001));
    list.Add(StoreRecord("ads.example", 1, 40031, 40002));
    report.LoadCookieList(&list);
    EXPECT_FALSE(ignore.Loaded());

    Select(report, 0);
    QTest::mouseClick(report.BtIgnoreCookie, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(report.BtIgnoreCookie->IsEnabled());
    EXPECT_TRUE(report.Rows().Item(0).Ignored);
    EXPECT_EQ(report.Rows().Count(), 2);  // the row stays
    EXPECT_TRUE(ignore.Loaded());
    ASSERT_EQ(ignore.Rows().Count(), 2);
    EXPECT_EQ(ignore.Rows().Caption(0), "old.example");
    EXPECT_EQ(ignore.Rows().Caption(1), "games.example");
    EXPECT_EQ(ignore.Rows().DateText(1), TDateText::ShortDate(40030));
    EXPECT_EQ(IgnoreFile(), "old.example\r\ngames.example\r\n");
    EXPECT_TRUE(IsDomainIgnored("GAMES.example"));

    // Unignore on the ignore list page: gone from the page, the list and the file; the
    // report's row loses its mark and the Ignore button comes back for it.
    cleaner->TabIgnoredCookiesClick();
    Select(ignore, 1);
    EXPECT_TRUE(ignore.BtUnignoreCookie->IsEnabled());
    QTest::mouseClick(ignore.BtUnignoreCookie, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_EQ(ignore.Rows().Count(), 1);
    EXPECT_EQ(ignore.ItemIndex(), -1);
    EXPECT_EQ(ignore.LbDomainName->text(), "NA");
    EXPECT_FALSE(IsDomainIgnored("games.example"));
    EXPECT_EQ(IgnoreFile(), "old.example\r\n");
    EXPECT_FALSE(report.Rows().Item(0).Ignored);
    EXPECT_TRUE(report.BtIgnoreCookie->IsEnabled());  // row 0 is still selected there

    // Unignore with nothing selected does nothing; the button stays enabled.
    QTest::mouseClick(ignore.BtUnignoreCookie, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(ignore.Rows().Count(), 1);
    EXPECT_TRUE(ignore.BtUnignoreCookie->IsEnabled());

    // Removing the last domain leaves an empty file.
    Select(ignore, 0);
    ignore.ActOnSelectedDomain();
    EXPECT_EQ(ignore.Rows().Count(), 0);
    EXPECT_TRUE(Exists(IgnoreListFile()));
    EXPECT_EQ(IgnoreFile(), "");
}

TEST_F(ReportIgnoreTest, OpeningTheTabBuildsRowsFromTheFileOnce) {
    WriteFile(IgnoreListFile(), "one.example\r\ntwo.example\r\n");
    auto cleaner = MakeCleaner();
    TFrameFlashCookieIgnoreList& ignore = *cleaner->IgnoreListPage();
    EXPECT_EQ(ignore.Rows().Count(), 0);
    cleaner->TabIgnoredCookiesClick();
    ASSERT_EQ(ignore.Rows().Count(), 2);
    EXPECT_EQ(ignore.Rows().DateText(0), "Unknown");
    EXPECT_EQ(ignore.Rows().DateText(1), "Unknown");
    Select(ignore, 1);
    EXPECT_EQ(ignore.LbDomainName->text(), "two.example");
    EXPECT_EQ(ignore.LbTotalSize->text(), "NA");
    EXPECT_EQ(ignore.LbCreatedDate->text(), "NA");
    EXPECT_EQ(ignore.Label2->text(), "");
    EXPECT_TRUE(ignore.BtUnignoreCookie->IsEnabled());
    cleaner->TabFlashCookiesClick();
    cleaner->TabIgnoredCookiesClick();
    EXPECT_EQ(ignore.Rows().Count(), 2);
}

TEST_F(ReportIgnoreTest, ADomainWrittenTwiceNeedsTwoUnignores) {
    WriteFile(IgnoreListFile(), "dup.example\r\nother.example\r\ndup.example\r\n");
    auto cleaner = MakeCleaner();
    TFrameFlashCookieIgnoreList& ignore = *cleaner->IgnoreListPage();
    cleaner->TabIgnoredCookiesClick();
    ASSERT_EQ(ignore.Rows().Count(), 3);
    ignore.UnignoreDomainAt(0);
    EXPECT_EQ(IgnoreFile(), "other.example\r\ndup.example\r\n");
    EXPECT_TRUE(IsDomainIgnored("dup.example"));
    ignore.UnignoreDomainAt(1);
    EXPECT_EQ(IgnoreFile(), "other.example\r\n");
    EXPECT_FALSE(IsDomainIgnored("dup.example"));
}

TEST_F(ReportIgnoreTest, ClearEmptiesBothPagesTheListAndTheFile) {
    WriteFile(IgnoreListFile(), "bank.example\r\nkept.example\r\n");
    auto cleaner = MakeCleaner();
    TFrameFlashCookieDetailedReport& report = *cleaner->ReportPage();
    TFrameFlashCookieIgnoreList& ignore = *cleaner->IgnoreListPage();
    TFDList list;
    list.Add(StoreRecord("bank.example", 1, 40040, 40001));
    list.Add(StoreRecord("shop.example", 1, 40041, 40001));
    report.LoadCookieList(&list);
    ASSERT_TRUE(report.Rows().Item(0).Ignored);
    EXPECT_TRUE(ignore.ClearIgnoreList());
    EXPECT_FALSE(report.Rows().Item(0).Ignored);
    EXPECT_EQ(ignore.Rows().Count(), 0);
    EXPECT_EQ(static_cast<int>(IgnoredDomainNames().size()), 0);
    EXPECT_FALSE(Exists(IgnoreListFile()));
    // No file: true, and nothing changes.
    EXPECT_TRUE(ignore.ClearIgnoreList());
    // The next ignore creates the file again.
    Select(report, 1);
    report.ActOnSelectedDomain();
    EXPECT_EQ(IgnoreFile(), "shop.example\r\n");
}

TEST_F(ReportIgnoreTest, ClearThatCannotDeleteTheFileChangesNothing) {
    auto cleaner = MakeCleaner();
    TFrameFlashCookieIgnoreList& ignore = *cleaner->IgnoreListPage();
    TFrameFlashCookieDetailedReport& report = *cleaner->ReportPage();
    TFDList list;
    list.Add(StoreRecord("a.example", 1, 40040, 40001));
    report.LoadCookieList(&list);
    Select(report, 0);
    report.ActOnSelectedDomain();
    ASSERT_EQ(static_cast<int>(IgnoredDomainNames().size()), 1);
    // Something that cannot be deleted as a file stands where the file should be.
    std::filesystem::remove(IgnoreListFile());
    MakeFolder(IgnoreListFile() + "/busy");
    QString caption;
    const QString text = MessageBoxTextOf([&] { cleaner->ClearProgramData(); }, &caption);
    EXPECT_EQ(caption, "Warning");
    EXPECT_EQ(text,
              "Cannot clear program data because the configuration file for ignored cookie list is "
              "being used. Please try again later.");
    EXPECT_EQ(ignore.Rows().Count(), 1);
    EXPECT_EQ(static_cast<int>(IgnoredDomainNames().size()), 1);
    EXPECT_TRUE(report.Rows().Item(0).Ignored);
}

TEST_F(ReportIgnoreTest, AFailedSaveIsReportedAndTheProgramGoesOn) {
    auto cleaner = MakeCleaner();
    TFrameFlashCookieDetailedReport& report = OneRowSelected(*cleaner, "a.example");
    // The data folder cannot be made: a file stands in its place.
    std::filesystem::create_directories(std::filesystem::path(DataFolder).parent_path());
    WriteFile(DataFolder, "not a folder");
    const QString text = MessageBoxTextOf(
        [&] { QTest::mouseClick(report.BtIgnoreCookie, Qt::LeftButton, {}, QPoint(10, 10)); });
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(IsDomainIgnored("a.example"));  // the change made before the save stays
}

TEST_F(ReportIgnoreTest, AnUnreadableFileIsNeverOverwritten) {
    MakeFolder(IgnoreListFile());  // exists, cannot be read as a file
    auto cleaner = MakeCleaner();
    TFrameFlashCookieIgnoreList& ignore = *cleaner->IgnoreListPage();
    EXPECT_FALSE(ignore.LoadError().empty());
    TDomainItem item;
    item.DomainName = "new.example";
    EXPECT_THROW(ignore.AddIgnoredDomain(item), std::exception);
    EXPECT_TRUE(std::filesystem::is_directory(IgnoreListFile()));
}

TEST_F(ReportIgnoreTest, ANameTheListCannotHoldIsRefusedAndNothingIsSaved) {
    auto cleaner = MakeCleaner();
    TFrameFlashCookieDetailedReport& report = OneRowSelected(*cleaner, "two\nlines.example");
    const QString text = MessageBoxTextOf(
        [&] { QTest::mouseClick(report.BtIgnoreCookie, Qt::LeftButton, {}, QPoint(10, 10)); });
    EXPECT_TRUE(text.contains(QStringLiteral("line break"))) << text.toStdString();
    EXPECT_FALSE(report.Rows().Item(0).Ignored);
    EXPECT_EQ(cleaner->IgnoreListPage()->Rows().Count(), 0);
    EXPECT_TRUE(IgnoredDomainNames().empty());
    EXPECT_FALSE(Exists(IgnoreListFile()));
}

// Ignore that fails on the file (unreadable here) leaves the row as the list holds it: not
// marked, Ignore still offered, so the row is never shown as kept while Delete removes it.
TEST_F(ReportIgnoreTest, AFailedIgnoreLeavesTheMarkAsTheListHoldsIt) {
    auto cleaner = MakeCleaner();
    TFrameFlashCookieDetailedReport& report = OneRowSelected(*cleaner, "a.example");
    MakeFolder(IgnoreListFile());  // exists, cannot be read as a file
    const QString text = MessageBoxTextOf(
        [&] { QTest::mouseClick(report.BtIgnoreCookie, Qt::LeftButton, {}, QPoint(10, 10)); });
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(IsDomainIgnored("a.example"));
    EXPECT_FALSE(report.Rows().Item(0).Ignored);
    EXPECT_TRUE(report.BtIgnoreCookie->IsEnabled());
    // Once the file is repaired, Ignore works and the mark follows.
    std::filesystem::remove(IgnoreListFile());
    QTest::mouseClick(report.BtIgnoreCookie, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(report.Rows().Item(0).Ignored);
    EXPECT_FALSE(report.BtIgnoreCookie->IsEnabled());
    EXPECT_EQ(IgnoreFile(), "a.example\r\n");
}

// A name from disk that looks like markup is shown as the text it is, on every label of
// the pages and in a message box.
TEST_F(ReportIgnoreTest, NamesAreShownAsTextNeverAsMarkup) {
    auto cleaner = MakeCleaner();
    TFrameFlashCookieDetailedReport& report = *cleaner->ReportPage();
    const std::string name = "<font size=7 color=red>HUGE";
    TFDList list;
    list.Add(StoreRecord(name, 1, 40040, 40001));
    report.LoadCookieList(&list);
    Select(report, 0);
    EXPECT_EQ(report.LbDomainName->text().toStdString(), name);
    for (const QLabel* label : cleaner->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    MakeFolder(IgnoreListFile());  // the error names the file; the box shows plain text
    Qt::TextFormat format = Qt::AutoText;
    MessageBoxTextOf(
        [&] { QTest::mouseClick(report.BtIgnoreCookie, Qt::LeftButton, {}, QPoint(10, 10)); },
        nullptr, &format);
    EXPECT_EQ(format, Qt::PlainText);
}
