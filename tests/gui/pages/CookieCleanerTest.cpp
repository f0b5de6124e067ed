// The cookie cleaner page through real scans and deletions of a temporary store.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "ignore/IgnoreList.h"
#include "pages/TFrameCookieCleaner.h"
#include "platform/ThreadStart.h"
#include "settings/ProgramSettings.h"
#include "store/FlashStores.h"
#include "tests/gui/GuiTestSupport.h"

namespace {

// Each test gets a fresh, shown TFrameCookieCleaner on top of GuiTest. Scans and deletions finish
// through signals, so the helpers below start one and then pump the event loop until the matching
// finished signal has been seen.
class CookieCleanerTest : public GuiTest {
protected:
    // The base setup runs before the page is built. The page is shown so that the isVisible checks
    // in the tests can pass at all.
    void SetUp() override {
        GuiTest::SetUp();
        Cleaner = std::make_unique<TFrameCookieCleaner>();
        Cleaner->show();
    }
    // The order matters here. DrainThreads runs while the page still exists, the page is then
    // destroyed, and only after that does the base teardown run, even for a test that ends with an
    // operation still going.
    void TearDown() override {
        DrainThreads();
        Cleaner.reset();
        GuiTest::TearDown();
    }
    // The spy is attached before StartScan. A ScanFinished sent during StartScan itself is then
    // still counted, and the wait below ends.
    void ScanAndWait(bool deleteAfterwards = false) {
        QSignalSpy scans(Cleaner.get(), &TFrameCookieCleaner::ScanFinished);
        Cleaner->StartScan(deleteAfterwards);
        ProcessEventsUntil([&] { return scans.count() > 0; });
    }
    // This is the same pattern as ScanAndWait: the spy is attached before DeleteCookies, so an
    // early DeletionFinished is not missed.
    void DeleteAndWait() {
        QSignalSpy deletions(Cleaner.get(), &TFrameCookieCleaner::DeletionFinished);
        Cleaner->DeleteCookies();
        ProcessEventsUntil([&] { return deletions.count() > 0; });
    }
    // This is true only when all three buttons are enabled. It is not the negation of
    // ButtonsDisabled: with a mixed state, both helpers return false.
    bool ButtonsEnabled() const {
        return Cleaner->BtScanCookies->IsEnabled() && Cleaner->BtViewCookies->IsEnabled() &&
               Cleaner->BtDeleteCookies->IsEnabled();
    }
    // This is true only when all three buttons are disabled, which is the state shown while a scan
    // or deletion runs.
    bool ButtonsDisabled() const {
        return !Cleaner->BtScanCookies->IsEnabled() && !Cleaner->BtViewCookies->IsEnabled() &&
               !Cleaner->BtDeleteCookies->IsEnabled();
    }
    // This is the report row that holds the domain. Callers that rely on the row check first that
    // it is not negative.
    int RowOf(const std::string& domain) {
        return Cleaner->ReportPage()->Rows().IndexOfDomain(domain);
    }

    // The page is held by a unique_ptr so that a test can swap in a new page, which then reads the
    // ignore list file again, or destroy it while a deletion runs.
    std::unique_ptr<TFrameCookieCleaner> Cleaner;
};

}  // namespace

// This checks the state of a new page before any scan.
TEST_F(CookieCleanerTest, StartsWithNothingFoundAndTheReportInView) {
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: Not Found");
    EXPECT_EQ(Cleaner->LbDomainCount->text(), "Domain: Not Found");
    EXPECT_EQ(Cleaner->Label1->text(), "Result:");
    // isVisibleTo is used because it checks the label against its parent page, not against the
    // screen. The summary stays hidden until a deletion has finished.
    EXPECT_FALSE(Cleaner->LbCleanSummary->isVisibleTo(Cleaner.get()));  // only after a Delete
    EXPECT_TRUE(ButtonsEnabled());
    // There is no cookie list until a scan has finished.
    EXPECT_EQ(Cleaner->CookieList(), nullptr);
    EXPECT_TRUE(Cleaner->ReportPage()->isVisible());
    EXPECT_FALSE(Cleaner->IgnoreListPage()->isVisible());
    // The selected tab reports HighLighted as false and the other tab reports true, so the Flash
    // Cookies page starts selected.
    EXPECT_FALSE(Cleaner->TabFlashCookies->HighLighted());
    EXPECT_TRUE(Cleaner->TabIgnoredCookies->HighLighted());
    // Both pages sit at the same place and overlap, so only one of them is visible at a time.
    EXPECT_EQ(Cleaner->ReportPage()->pos(), QPoint(172, 21));
    EXPECT_EQ(Cleaner->IgnoreListPage()->pos(), QPoint(172, 21));
    // Nothing to delete or view before a scan.
    Cleaner->DeleteCookies();
    // Delete and View with no cookie list start nothing. The buttons stay enabled, and no folder
    // is opened.
    Cleaner->ViewCookies();
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_TRUE(Recorder->Opened.isEmpty());
}

// MakeStore gives four cookies over three domains. Later tests rely on these counts.
TEST_F(CookieCleanerTest, ScanShowsCountsAndKeepsButtonsDisabledMeanwhile) {
    MakeStore();
    QSignalSpy scans(Cleaner.get(), &TFrameCookieCleaner::ScanFinished);
    // The click calls StartScan on the window thread. The scanning texts below are checked before
    // any events are processed, so they must be set before the work leaves for its thread.
    QTest::mouseClick(Cleaner->BtScanCookies, Qt::LeftButton, {}, QPoint(10, 10));
    // The window thread is not blocked: the scanning state shows at once.
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: Scanning");
    EXPECT_EQ(Cleaner->LbDomainCount->text(), "Domain: Scanning");
    EXPECT_TRUE(ButtonsDisabled());
    EXPECT_TRUE(Cleaner->Busy());
    QString text;
    QString caption;
    // While busy, clearing the program data is refused with a warning box. MessageBoxTextOf
    // records the box's text and caption in place of showing it modally.
    text = MessageBoxTextOf([&] { Cleaner->ClearProgramData(); }, &caption);
    EXPECT_EQ(text,
              "Lorvane is currently trying to retrieve flash cookie data from your file system. "
              "Please try again later.");
    EXPECT_EQ(caption, "Warning");
    // The test waits here for the first ScanFinished.
    ProcessEventsUntil([&] { return scans.count() > 0; });
    EXPECT_TRUE(ButtonsEnabled());
    // The counts come from the finished scan: 4 cookies in 3 domains.
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: 4");
    EXPECT_EQ(Cleaner->LbDomainCount->text(), "Domain: 3");
    ASSERT_NE(Cleaner->CookieList(), nullptr);

    // A new scan shows the scanning texts at once while the report keeps the old rows.
    Cleaner->StartScan(false);
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: Scanning");
    // During the new scan the report still holds the 3 rows from the last one.
    EXPECT_EQ(Cleaner->ReportPage()->Rows().Count(), 3);
    // The spy still holds the first signal, so the wait is for a count above 1.
    ProcessEventsUntil([&] { return scans.count() > 1; });
    EXPECT_EQ(Cleaner->LbDomainCount->text(), "Domain: 3");
}

// Without MakeStore both stores are empty. A deletion of nothing must also end with the buttons
// enabled.
TEST_F(CookieCleanerTest, EmptyStoresGiveZeroAndDeletionStaysAtZero) {
    ScanAndWait();
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: 0");
    EXPECT_EQ(Cleaner->LbDomainCount->text(), "Domain: 0");
    DeleteAndWait();
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: 0");
    EXPECT_EQ(Cleaner->LbDomainCount->text(), "Domain: 0");
    EXPECT_TRUE(ButtonsEnabled());
}

TEST_F(CookieCleanerTest, DeletionKeepsIgnoredDomainsAndReloadsWhatIsLeft) {
    MakeStore();
    ScanAndWait();
    TFrameFlashCookieDetailedReport& report = *Cleaner->ReportPage();
    const int games = RowOf("games.example");
    ASSERT_GE(games, 0);
    report.SetItemIndex(games);
    report.ShowDomainDetails();
    // Acting on the selected domain marks games.example as ignored, and the assert below confirms
    // it before the deletion.
    report.ActOnSelectedDomain();
    ASSERT_TRUE(IsDomainIgnored("games.example"));

    QSignalSpy deletions(Cleaner.get(), &TFrameCookieCleaner::DeletionFinished);
    QTest::mouseClick(Cleaner->BtDeleteCookies, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(ButtonsDisabled());
    // The counts are not touched when the deletion starts. They change only when it ends.
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: 4");  // unchanged at start
    // The pages stay usable meanwhile; a scan cannot start.
    Cleaner->TabIgnoredCookiesClick();
    Cleaner->TabFlashCookiesClick();
    Cleaner->StartScan(false);
    ProcessEventsUntil([&] { return deletions.count() > 0; });
    EXPECT_TRUE(ButtonsEnabled());
    // Of 4 cookies, the 1 in the ignored games.example stays. The 3 others, over 2 domains, go,
    // which matches the summary checked below.
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: 1");
    EXPECT_EQ(Cleaner->LbDomainCount->text(), "Domain: 1");
    ASSERT_EQ(report.Rows().Count(), 1);
    EXPECT_EQ(report.Rows().Caption(0), "games.example");
    EXPECT_TRUE(report.Rows().Item(0).Ignored);
    // A line under the counts says what went, whole in its tooltip; the next scan hides it.
    // What went is kept for undo: nothing is freed, and the line says until when.
    const QString summary = Cleaner->LbCleanSummary->toolTip();
    // Space freed is 0 bytes because the deleted files are kept for undo, not freed.
    EXPECT_TRUE(summary.startsWith(
        "Cookies deleted: 3. Domains deleted: 2. Space freed: 0 bytes. Domains kept: 1. "
        "Files not deleted: 0. It can be undone until "))
        << summary.toStdString();
    EXPECT_TRUE(Cleaner->LbUndo->isVisibleTo(Cleaner.get()));
    // The Undo link must fit inside the side bar and sit above the Flash Cookies count.
    EXPECT_LE(Cleaner->LbUndo->geometry().right(), Cleaner->SideBar->geometry().right());
    EXPECT_LT(Cleaner->LbUndo->geometry().bottom(), Cleaner->LbFlashCookiesCount->y());
    EXPECT_TRUE(Cleaner->LbCleanSummary->isVisibleTo(Cleaner.get()));
    EXPECT_EQ(Cleaner->LbCleanSummary->toolTip().toStdString(), summary.toStdString());
    EXPECT_EQ(Cleaner->LbCleanSummary->accessibleName().toStdString(), summary.toStdString());
    // Two short lines, whole.
    EXPECT_EQ(Cleaner->LbCleanSummary->text(), "Deleted: 3\nSpace freed: 0 bytes");
    // Two lines at most, within the side bar.
    const QFontMetrics metrics = Cleaner->LbCleanSummary->fontMetrics();
    // The text is wrapped at 147 pixels, the width limit checked next. The wrapped height must fit
    // in the label, so no line is cut off.
    EXPECT_LE(
        metrics
            .boundingRect(QRect(0, 0, 147, 1000), Qt::TextWordWrap, Cleaner->LbCleanSummary->text())
            .height(),
        Cleaner->LbCleanSummary->height());
    EXPECT_LE(Cleaner->LbCleanSummary->width(), 147);
    EXPECT_EQ(Cleaner->LbCleanSummary->geometry().left(), Cleaner->LbDomainCount->x());
    EXPECT_GT(Cleaner->LbCleanSummary->y(), Cleaner->LbDomainCount->geometry().bottom());
    EXPECT_LT(Cleaner->LbCleanSummary->geometry().bottom(), Cleaner->BtScanCookies->y());
    // A new scan hides the summary.
    ScanAndWait();
    EXPECT_FALSE(Cleaner->LbCleanSummary->isVisibleTo(Cleaner.get()));
    // On disk, the ignored domain's file is still there. The example.com folder is gone as a
    // whole, not only its files, and the settings file is gone too.
    EXPECT_TRUE(Exists(SharedRoot + "/x1/games.example/score.sol"));
    EXPECT_FALSE(Exists(SharedRoot + "/x1/example.com/a/one.sol"));
    EXPECT_FALSE(Exists(SharedRoot + "/x1/example.com"));
    EXPECT_FALSE(Exists(SettingsRoot + "/#bank.example/settings.sol"));
}

// The "Undo" link after a deletion puts everything back and scans again; a file saved again
// since is replaced only when the user says so, asked with both dates.
TEST_F(CookieCleanerTest, TheUndoLinkPutsBackWhatTheDeletionTook) {
    MakeStore();
    ScanAndWait();
    QSignalSpy deletions(Cleaner.get(), &TFrameCookieCleaner::DeletionFinished);
    Cleaner->DeleteCookies();
    ProcessEventsUntil([&] { return deletions.count() > 0; });
    ASSERT_TRUE(Cleaner->LbUndo->isVisibleTo(Cleaner.get()));
    EXPECT_FALSE(Exists(SharedRoot + "/x1/example.com/a/one.sol"));
    // Writing this deleted file again after the clean makes it a file that was saved again since.
    // That is the case in which undo asks before it replaces.
    WriteFile(SettingsRoot + "/#bank.example/settings.sol", "saved again");
    QStringList asked, told;
    // Replacing the undo run's Ask and Tell records each question and answer, so no modal box
    // waits. Ask answers no.
    Cleaner->FUndoRun.Ask = [&](QWidget*, const QString&, const QString& text) {
        asked << text;
        return false;  // keep what was saved again
    };
    Cleaner->FUndoRun.Tell = [&](QWidget*, const QString&, const QString& text, bool) {
        told << text;
    };
    QSignalSpy scans(Cleaner.get(), &TFrameCookieCleaner::ScanFinished);
    // All 4 files were deleted. 3 are put back, and the one saved again is kept, so the call
    // returns 3.
    EXPECT_EQ(Cleaner->UndoLastDeletion(), 3);
    // Undo ends by starting a scan, so the test waits for ScanFinished.
    ProcessEventsUntil([&] { return scans.count() > 0; });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains("saved again")) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains("bank.example")) << asked[0].toStdString();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(
        told[0].startsWith("Files put back: 3. Files saved again since the clean, kept: 1."))
        << told[0].toStdString();
    EXPECT_TRUE(Exists(SharedRoot + "/x1/example.com/a/one.sol"));
    EXPECT_EQ(ReadFile(SettingsRoot + "/#bank.example/settings.sol"), "saved again");
    EXPECT_FALSE(Cleaner->LbUndo->isVisibleTo(Cleaner.get()));
    // One undo set is left, holding the one file that was not put back.
    EXPECT_EQ(TOperations::UndoSets().size(), 1u);  // it keeps the one not put back
}

// While busy the Flash Cookies line counts what was found, then what was deleted. The
// threads wait for the window thread to take their result, so the counts are complete
// before it does.
TEST_F(CookieCleanerTest, ScanningAndDeletingShowTheCountSoFar) {
    // The progress counts are read while the worker is still running. The worker waits for the
    // window thread to take its result, so the counts can be complete before it ends.
    MakeStore();
    QSignalSpy scans(Cleaner.get(), &TFrameCookieCleaner::ScanFinished);
    Cleaner->StartScan(false);
    // The progress object exists only while an operation runs. Further down it is null again after
    // ScanFinished.
    ASSERT_NE(Cleaner->Progress(), nullptr);
    while (Cleaner->Progress()->Found.load() < 4) std::this_thread::yield();
    Cleaner->ShowProgress();
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: 4");
    // While scanning, the domain line stays at Scanning. Only the cookie count shows progress.
    EXPECT_EQ(Cleaner->LbDomainCount->text(), "Domain: Scanning");
    ProcessEventsUntil([&] { return scans.count() > 0; });
    EXPECT_EQ(Cleaner->Progress(), nullptr);
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: 4");

    QSignalSpy deletions(Cleaner.get(), &TFrameCookieCleaner::DeletionFinished);
    Cleaner->DeleteCookies();
    ASSERT_NE(Cleaner->Progress(), nullptr);
    while (Cleaner->Progress()->Deleted.load() < 4) std::this_thread::yield();
    Cleaner->ShowProgress();
    // During a deletion the first line changes to "Deleted: n", counting files removed so far.
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Deleted: 4");
    EXPECT_EQ(Cleaner->LbDomainCount->text(), "Domain: Deleting");
    ProcessEventsUntil([&] { return deletions.count() > 0; });
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: 0");
}

// A scan or a deletion whose thread the system refuses says so; the result shown before stays,
// and so do the files.
TEST_F(CookieCleanerTest, AScanOrDeletionThatCannotStartSaysSoAndKeepsWhatWasShown) {
    MakeStore();
    ScanAndWait();
    // This guard makes every thread start fail for its scope. The destructor sets an empty hook,
    // so threads start again for the rest of the test.
    struct Refusal {
        Refusal() {
            platform::SetThreadStartRefusal([] { return true; });
        }
        ~Refusal() { platform::SetThreadStartRefusal({}); }
    };
    QString text;
    {
        const Refusal refusal;
        // Delete afterwards is requested on a scan that cannot start. The score file checked below
        // shows that no deletion followed.
        text = MessageBoxTextOf([&] { ScanAndWait(true); });
    }
    EXPECT_TRUE(text.startsWith("The scan failed: the scan could not be started"))
        << text.toStdString();
    // The failed scan leaves the last result as it was: counts, rows and enabled buttons.
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: 4");
    EXPECT_EQ(Cleaner->LbDomainCount->text(), "Domain: 3");
    EXPECT_EQ(Cleaner->ReportPage()->Rows().Count(), 3);
    EXPECT_TRUE(ButtonsEnabled());
    // Delete afterwards did not run on the failed scan.
    EXPECT_TRUE(Exists(SharedRoot + "/x1/games.example/score.sol"));

    {
        const Refusal refusal;
        // A deletion that cannot start shows its box, and every file stays.
        text = MessageBoxTextOf([&] { DeleteAndWait(); });
    }
    EXPECT_TRUE(text.startsWith("The deletion failed: the deletion could not be started"))
        << text.toStdString();
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_EQ(Cleaner->ReportPage()->Rows().Count(), 3);
    EXPECT_TRUE(Exists(SharedRoot + "/x1/games.example/score.sol"));
    EXPECT_TRUE(Exists(SettingsRoot + "/#bank.example/settings.sol"));
}

// One StartScan(true) both scans and deletes. There is no ignore list, so every cookie goes, and
// only DeletionFinished is waited for.
TEST_F(CookieCleanerTest, ScanWithDeleteAfterwardsCleansInOneGo) {
    MakeStore();
    QSignalSpy deletions(Cleaner.get(), &TFrameCookieCleaner::DeletionFinished);
    Cleaner->StartScan(true);
    ProcessEventsUntil([&] { return deletions.count() > 0; });
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: 0");
    EXPECT_EQ(Cleaner->LbDomainCount->text(), "Domain: 0");
    EXPECT_FALSE(Exists(SharedRoot + "/x1/games.example/score.sol"));
}

// The folders expected are written in the POSIX layout (Ruffle's store below the XDG data
// folder, '/' between the names).
#ifndef _WIN32
TEST_F(CookieCleanerTest, ViewOpensTheSettingsStoreOrEachFolderOfTheDomainOnce) {
    MakeStore();
    // A second file in folder a checks that a folder with several cookies is opened only once.
    WriteFile(SharedRoot + "/x1/example.com/a/three.sol", "1");
    ScanAndWait();
    // After the scan no row has been picked, and View opens just the settings store folder.
    QTest::mouseClick(Cleaner->BtViewCookies, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Recorder->Opened, QStringList{QString::fromStdString(ViewSettingsStoreFolder())});

    Recorder->Opened.clear();
    Cleaner->ReportPage()->SetItemIndex(RowOf("example.com"));
    Cleaner->ViewCookies();
    // The expected folders end with a separator. Both lists are sorted because the order of
    // opening is not checked.
    QStringList expected{QString::fromStdString(SharedRoot + "/x1/example.com/a/"),
                         QString::fromStdString(SharedRoot + "/x1/example.com/b/")};
    QStringList opened = Recorder->Opened;
    opened.sort();
    EXPECT_EQ(opened, expected);
}

TEST_F(CookieCleanerTest, WithOtherStoresViewOpensEachStoreRootAndTheDetailsNameTheStores) {
    MakeStore();
    // The other store lives under Home's data folder. It gets a file for example.com and one for
    // localhost.
    const std::string ruffle = Home + "/data/ruffle/SharedObjects";
    WriteFile(ruffle + "/example.com/game/r.sol", "1");
    WriteFile(ruffle + "/localhost/l.sol", "1");
    // The setting must be on before the scan so that the scan reads the other store too.
    ProgramSettings.IncludeOtherStores = 1;
    ScanAndWait();
    Cleaner->ViewCookies();
    QStringList opened = Recorder->Opened;
    opened.sort();
    // With no domain picked, View opens each store root once: shared, settings and the other
    // store.
    QStringList roots{QString::fromStdString(SharedRoot), QString::fromStdString(SettingsRoot),
                      QString::fromStdString(ruffle)};
    roots.sort();
    EXPECT_EQ(opened, roots);

    // A domain's stores: one window for each, however many folders the domain has there.
    Recorder->Opened.clear();
    auto* report = Cleaner->ReportPage();
    report->SetItemIndex(RowOf("example.com"));
    Cleaner->ViewCookies();
    opened = Recorder->Opened;
    opened.sort();
    // example.com has files in the shared store and the other store but none in settings, so two
    // roots open.
    roots = QStringList{QString::fromStdString(SharedRoot), QString::fromStdString(ruffle)};
    roots.sort();
    EXPECT_EQ(opened, roots);
    report->ShowDomainDetails();
    EXPECT_FALSE(report->LbStores->isHidden());
    EXPECT_EQ(report->LbStores->text(), "Stores: Flash Player, Ruffle");

    // Flash Player's stores alone: no word on stores, and View as before.
    ProgramSettings.IncludeOtherStores = 0;
    ScanAndWait();
    report->SetItemIndex(RowOf("example.com"));
    report->ShowDomainDetails();
    EXPECT_TRUE(report->LbStores->isHidden());
}
#endif

TEST_F(CookieCleanerTest, TabsSwitchThePagesAndTheirLooks) {
    QTest::mouseClick(Cleaner->TabIgnoredCookies, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(Cleaner->TabIgnoredCookies->HighLighted());
    EXPECT_TRUE(Cleaner->TabFlashCookies->HighLighted());
    EXPECT_FALSE(Cleaner->ReportPage()->isVisible());
    EXPECT_TRUE(Cleaner->IgnoreListPage()->isVisible());
    // Comparing cache keys checks that the same pixmap is shown. The unselected Flash Cookies tab
    // shows its highlight image, and the selected tab shows its normal one.
    EXPECT_EQ(Cleaner->TabFlashCookies->Picture().cacheKey(),
              Cleaner->TabFlashCookies->ImgHighLight().cacheKey());
    EXPECT_EQ(Cleaner->TabIgnoredCookies->Picture().cacheKey(),
              Cleaner->TabIgnoredCookies->ImgNormal().cacheKey());
    // The tab already selected: nothing visible changes.
    QTest::mouseClick(Cleaner->TabIgnoredCookies, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(Cleaner->IgnoreListPage()->isVisible());
    QTest::mouseClick(Cleaner->TabFlashCookies, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(Cleaner->ReportPage()->isVisible());
    EXPECT_FALSE(Cleaner->IgnoreListPage()->isVisible());
}

TEST_F(CookieCleanerTest, AutoCleanBlocksUntilScannedAndDeleted) {
    MakeStore();
    // The ignore list is written before the page is built. The new page reads it when created, and
    // bank.example survives the clean.
    WriteFile(IgnoreListFile(), "bank.example\r\n");
    // A fresh page loads the ignore list file, as at log-on.
    Cleaner = std::make_unique<TFrameCookieCleaner>();
    // AutoClean returns only after the scan and the deletion. No wait follows, and the files are
    // checked at once.
    Cleaner->AutoClean();
    EXPECT_FALSE(Exists(SharedRoot + "/x1/example.com/a/one.sol"));
    EXPECT_FALSE(Exists(SharedRoot + "/x1/games.example/score.sol"));
    EXPECT_TRUE(Exists(SettingsRoot + "/#bank.example/settings.sol"));
    ASSERT_NE(Cleaner->CookieList(), nullptr);
    // No label or button was touched.
    EXPECT_EQ(Cleaner->LbFlashCookiesCount->text(), "Flash Cookies: Not Found");
    EXPECT_TRUE(ButtonsEnabled());
}

TEST_F(CookieCleanerTest, APageDestroyedDuringADeletionIsLeftAlone) {
    MakeStore();
    ScanAndWait();
    // The page is destroyed while its deletion runs. DrainThreads then lets the deletion finish,
    // and the file is gone.
    Cleaner->DeleteCookies();
    Cleaner.reset();
    DrainThreads();
    EXPECT_FALSE(Exists(SharedRoot + "/x1/games.example/score.sol"));
}

TEST_F(CookieCleanerTest, DeleteRefusesWhileTheIgnoreListCannotBeRead) {
    MakeStore();
    AddIgnoredDomains({"games.example"});
    // fci.lvn exists but cannot be read (a folder cannot be opened as a file).
    std::filesystem::remove(IgnoreListFile());
    // A folder put where the ignore list file goes makes the file unreadable. The page built next
    // reports a load error.
    MakeFolder(IgnoreListFile());
    Cleaner = std::make_unique<TFrameCookieCleaner>();
    Cleaner->show();
    EXPECT_FALSE(Cleaner->IgnoreListPage()->LoadError().empty());
    ScanAndWait();
    // Delete is refused with a box that names the ignore list file. Nothing is deleted, and the
    // scan's list stays.
    const QString text = MessageBoxTextOf([&] { Cleaner->BtDeleteCookiesClick(); });
    EXPECT_TRUE(text.contains(QString::fromStdString(IgnoreListFile()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("nothing is deleted"))) << text.toStdString();
    EXPECT_TRUE(ButtonsEnabled());
    ASSERT_NE(Cleaner->CookieList(), nullptr);
    EXPECT_EQ(Cleaner->CookieList()->Count(), 12);
    for (const char* file :
         {"/x1/example.com/a/one.sol", "/x1/example.com/b/two.sol", "/x1/games.example/score.sol"})
        EXPECT_TRUE(Exists(SharedRoot + file)) << file;
    EXPECT_TRUE(Exists(SettingsRoot + "/#bank.example/settings.sol"));
}

TEST_F(CookieCleanerTest, BackUpAndRestoreWaitUntilAScanOrDeletionIsOver) {
    MakeStore();
    ScanAndWait();
    TFrameFlashCookieDetailedReport& report = *Cleaner->ReportPage();
    report.SetItemIndex(RowOf("games.example"));
    int asked = 0;
    // Each recorder counts a dialog opening. Returning an empty name ends the backup or restore as
    // if the user had cancelled.
    report.BackupRestore.AskOpenFile = [&](QWidget*) {
        ++asked;
        return QString();
    };
    report.BackupRestore.AskSaveFile = [&](QWidget*, const QString&) {
        ++asked;
        return QString();
    };
    const QString refusal =
        QStringLiteral("A scan or a deletion is running. Back up or restore when it has finished.");
    QSignalSpy deletions(Cleaner.get(), &TFrameCookieCleaner::DeletionFinished);
    QSignalSpy scans(Cleaner.get(), &TFrameCookieCleaner::ScanFinished);
    // Each asked once at the start of an operation: the box lets the operation end.
    for (const bool deleting : {false, true}) {
        SCOPED_TRACE(deleting ? "deleting, restore" : "scanning, back up");
        // The row is picked again on each pass because the scan before it reloads the rows.
        report.SetItemIndex(RowOf("games.example"));
        ASSERT_GE(report.ItemIndex(), 0);
        if (deleting)
            Cleaner->DeleteCookies();
        else
            Cleaner->StartScan(false);
        ASSERT_TRUE(Cleaner->Busy());
        EXPECT_EQ(MessageBoxTextOf([&] {
                      if (deleting)
                          report.RestoreBackup();
                      else
                          report.BackUpSelected();
                  }),
                  refusal);
        EXPECT_EQ(asked, 0);
        // The operation is waited out before the next pass, so the page is idle when the loop
        // ends.
        ProcessEventsUntil([&] { return deleting ? deletions.count() > 0 : scans.count() > 0; });
    }
    // Idle again: the dialogs open.
    report.RestoreBackup();
    EXPECT_EQ(asked, 1);
}

TEST_F(CookieCleanerTest, AFileThatCouldNotBeDeletedIsNamedWithWhy) {
    WriteFile(SharedRoot + "/x1/gone.example/g.sol", "g");
    const std::string stays = Native(SharedRoot + "/x1/half.example/stays.sol");
    WriteFile(stays, "s");
    // The read-only file cannot be deleted. The flag is cleared right after the box is captured,
    // so the later checks and cleanup see a normal file.
    SetReadOnly(stays, true);
    ScanAndWait();
    const QString text = MessageBoxTextOf([&] { DeleteAndWait(); });
    SetReadOnly(stays, false);
    // The box counts the files that stayed and names each one with its reason.
    EXPECT_EQ(text,
              "1 file could not be deleted:\n" + QString::fromStdString(stays) + ": read-only");
    // Not one the user kept: the domain is left, the file counted as not deleted.
    // What went is kept for undo, so nothing is freed yet.
    EXPECT_TRUE(Cleaner->LbCleanSummary->toolTip().startsWith(
        "Cookies deleted: 1. Domains deleted: 1. Space freed: 0 bytes. Domains kept: 0. "
        "Files not deleted: 1. It can be undone until "))
        << Cleaner->LbCleanSummary->toolTip().toStdString();
}

// Stop stands beside the progress only while a scan or deletion runs, and asks it to stop.
TEST_F(CookieCleanerTest, StopShowsWhileBusyAndAsksTheRunningTaskToStop) {
    // Stop is hidden while the page is idle.
    MakeStore();
    EXPECT_FALSE(Cleaner->BtStop->isVisibleTo(Cleaner.get()));
    QSignalSpy scans(Cleaner.get(), &TFrameCookieCleaner::ScanFinished);
    Cleaner->StartScan(false);
    EXPECT_TRUE(Cleaner->BtStop->isVisibleTo(Cleaner.get()));
    ASSERT_NE(Cleaner->Progress(), nullptr);
    const TProgress* progress = Cleaner->Progress();
    // Clicking Stop sets the running task's Stop flag and disables the button until the scan has
    // finished.
    QTest::mouseClick(Cleaner->BtStop, Qt::LeftButton);
    EXPECT_TRUE(progress->Stop.load());
    EXPECT_FALSE(Cleaner->BtStop->isEnabled());
    ProcessEventsUntil([&] { return scans.count() > 0; });
    // Once the scan has finished, Stop is hidden again and the buttons come back.
    EXPECT_FALSE(Cleaner->BtStop->isVisibleTo(Cleaner.get()));
    EXPECT_TRUE(ButtonsEnabled());
}
