// The main window on its own: navigation, the first-show work done once, and the
// settings page's elevated path closing or showing the window again.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "app/TForm1.h"
#include "settings/ProgramSettings.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/app/AppTestSupport.h"

namespace {

// Each test gets a main window built with the argument "x" and the test scheduler platform, so the
// settings page's elevated path follows the platform's flags; the form is not shown until a test
// asks.
class Form1Test : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        LoadSettings();
        Platform = std::make_shared<TTestSchedulerPlatform>();
        // The form is built after LoadSettings, so the window starts from the settings read in the
        // test's home.
        Form = std::make_unique<TForm1>(std::vector<std::string>{"x"}, Platform);
    }
    void TearDown() override {
        // Threads are drained while the form still exists; then the form goes before the base
        // tears its home down.
        DrainThreads();
        Form.reset();
        GuiTest::TearDown();
    }
    void ShowAndWaitForScan() {
        // The spy is made before show(), since showing starts the first scan and its finish must
        // not be missed.
        QSignalSpy scans(Form->CookieCleanerPage(), &TFrameCookieCleaner::ScanFinished);
        Form->show();
        ProcessEventsUntil([&] { return scans.count() > 0; });
    }
    // Same order as Visible(), so index i of both lists names one tab and its page.
    QList<bool> HighLighted() const {
        QList<bool> result;
        for (TImageButton* tab :
             {Form->NavCookieCleaner, Form->NavSettings, Form->NavGetHelp, Form->NavLearnMore})
            result << tab->HighLighted();
        return result;
    }
    QList<bool> Visible() const {
        return {Form->CookieCleanerPage()->isVisible(), Form->SettingsPage()->isVisible(),
                Form->GetHelpPage()->isVisible(), Form->LearnMorePage()->isVisible()};
    }

    // Shared with the form, so a test can change the flags after the form is built and read Calls
    // afterwards.
    std::shared_ptr<TTestSchedulerPlatform> Platform;
    std::unique_ptr<TForm1> Form;
};

// Clicking a tab shows only its page and highlights every other tab; e.g. after Settings, visible
// {false,true,false,false} gives highlighted {true,false,true,true}. Clicking the tab already in
// view changes nothing.
TEST_F(Form1Test, EachTabShowsItsPageAndHighlightsTheOthers) {
    ShowAndWaitForScan();
    EXPECT_EQ(Visible(), QList<bool>({true, false, false, false}));
    const struct {
        TImageButton* TForm1::*tab;
        QList<bool> visible;
    } cases[] = {
        {&TForm1::NavSettings, {false, true, false, false}},
        {&TForm1::NavGetHelp, {false, false, true, false}},
        {&TForm1::NavLearnMore, {false, false, false, true}},
        {&TForm1::NavLearnMore, {false, false, false, true}},  // the tab of the page shown
        {&TForm1::NavCookieCleaner, {true, false, false, false}},
    };
    for (const auto& c : cases) {
        TImageButton* tab = Form.get()->*c.tab;
        // Emits the click signal directly, with no mouse or keyboard event.
        emit tab->OnClick();
        EXPECT_EQ(Visible(), c.visible);
        QList<bool> highLighted;
        for (bool shown : c.visible) highLighted << !shown;
        EXPECT_EQ(HighLighted(), highLighted);
        // Equal cache keys mean the clicked tab shows its normal image, not a highlighted one.
        EXPECT_EQ(tab->Picture().cacheKey(), tab->ImgNormal().cacheKey());
    }
}

TEST_F(Form1Test, HidingAndShowingAgainDoesNotScanAgain) {
    ShowAndWaitForScan();
    // Spied only after the first scan, so any count here comes from the hide and show.
    QSignalSpy scans(Form->CookieCleanerPage(), &TFrameCookieCleaner::ScanFinished);
    Form->HideMainWindow(nullptr);
    Form->ShowMainWindow(nullptr);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(Form->CookieCleanerPage()->Busy());
    // Drained before counting, so a scan begun in the background would have finished and been
    // counted.
    DrainThreads();
    EXPECT_EQ(scans.count(), 0);
}

TEST_F(Form1Test, TheElevatedStartClosesTheWindowOrShowsItAgain) {
    ShowAndWaitForScan();
    Platform->Elevation = true;
    // False comes first: a refused start shows the window again for the next round, while a
    // started one hides it.
    for (const bool started : {false, true}) {
        Platform->StartSucceeds = started;
        QSignalSpy closed(Form.get(), &TForm1::Closed);
        Form->NavSettingsClick(Form->NavSettings);
        Form->SettingsPage()->ChbAutoClean->click();
        EXPECT_EQ(closed.count(), started ? 1 : 0);
        EXPECT_EQ(Form->isVisible(), !started);
        // Refused: the box returns to the setting. Started: this copy closes as it is.
        EXPECT_EQ(Form->SettingsPage()->ChbAutoClean->isChecked(), started);
        EXPECT_FALSE(ProgramSettings.AutoCleanEnabled);
    }
    // One StartElevatedCopy per round and no AddRunValue: with elevation needed, this copy never
    // touches the entry itself.
    EXPECT_EQ(Platform->Calls, QStringList({"StartElevatedCopy", "StartElevatedCopy"}));
}

TEST_F(Form1Test, ClearProgramDataOfTheSettingsPageClearsTheIgnoreList) {
    ShowAndWaitForScan();
    WriteFile(DataFolder + "/fci.lvn", "example.com\r\n");
    // Confirm is replaced so the clear goes ahead without a message box.
    Form->SettingsPage()->Confirm = [](QWidget*, const QString&) { return true; };
    Form->SettingsPage()->LbClearProgramDataClick();
    EXPECT_FALSE(Exists(DataFolder + "/fci.lvn"));
}

}  // namespace

// What a screen reader is told of every control whose caption is a picture: its name, a
// description, its role, and for a tab whether it is the one in view; pressing it through
// the accessibility interface clicks it.
TEST_F(Form1Test, PictureCaptionsHaveAccessibleNamesAndRoles) {
    TFrameCookieCleaner* cleaner = Form->CookieCleanerPage();
    const struct {
        QWidget* control;
        const char* name;
        QAccessible::Role role;
    } cases[] = {
        {Form->bg, "Lorvane", QAccessible::Graphic},
        {Form->NavCookieCleaner, "Cookie Cleaner", QAccessible::PageTab},
        {Form->NavSettings, "Settings", QAccessible::PageTab},
        {Form->NavGetHelp, "Get Help", QAccessible::PageTab},
        {Form->NavLearnMore, "Learn More", QAccessible::PageTab},
        {cleaner->TabFlashCookies, "Flash Cookies", QAccessible::PageTab},
        {cleaner->TabIgnoredCookies, "Ignored Cookies", QAccessible::PageTab},
        {cleaner->BtScanCookies, "Scan Cookies", QAccessible::Button},
        {cleaner->BtViewCookies, "View Cookies", QAccessible::Button},
        {cleaner->BtDeleteCookies, "Delete Cookies", QAccessible::Button},
        {cleaner->ReportPage()->BtIgnoreCookie, "Ignore Cookie", QAccessible::Button},
        {cleaner->IgnoreListPage()->BtUnignoreCookie, "Unignore Cookie", QAccessible::Button},
        {Form->SettingsPage()->BtResetSettings, "Reset Settings", QAccessible::Button},
        {Form->GetHelpPage()->BtOnlineHelp, "Online Help", QAccessible::Button},
        {Form->LearnMorePage()->BtVisitWebSite, "Visit Website", QAccessible::Button},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(c.control);
        // ASSERT ends the test at the first control with no interface, as the lines after it
        // dereference the pointer.
        ASSERT_NE(accessible, nullptr) << c.name;
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.name);
        EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty()) << c.name;
        EXPECT_EQ(accessible->role(), c.role) << c.name;
    }
    // The tab in view is the checked one.
    const auto checked = [](QWidget* tab) {
        return QAccessible::queryAccessibleInterface(tab)->state().checked;
    };
    EXPECT_TRUE(checked(Form->NavCookieCleaner));
    EXPECT_FALSE(checked(Form->NavSettings));
    // Pressing through the accessibility interface must act like a click on the tab.
    QAccessibleActionInterface* press =
        QAccessible::queryAccessibleInterface(Form->NavSettings)->actionInterface();
    ASSERT_NE(press, nullptr);
    EXPECT_TRUE(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    // The form is never shown in this test, so the page's visibility is judged relative to the
    // form with isVisibleTo.
    EXPECT_TRUE(Form->SettingsPage()->isVisibleTo(Form.get()));
    EXPECT_TRUE(checked(Form->NavSettings));
    EXPECT_FALSE(checked(Form->NavCookieCleaner));
}

// The keyboard: Tab runs along the navigation bar and then down the page in view; Space,
// Return and Enter click the focused button; F5 scans from any page.
TEST_F(Form1Test, EveryButtonIsReachedWithTabAndClickedWithTheKeyboard) {
    // MakeStore gives three domains, so the report has rows for the sort by domain below.
    MakeStore();
    ShowAndWaitForScan();
    TFrameCookieCleaner* cleaner = Form->CookieCleanerPage();
    QList<QWidget*> order;
    QWidget* widget = Form->NavCookieCleaner;
    // Walks the focus chain from the first tab, keeping each widget Tab would stop at: Tab focus,
    // visible within the form and enabled. It stops after one full turn or 12 entries, so a chain
    // that never returns to its start still ends.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(Form.get()) &&
            widget->isEnabled())
            order << widget;
        widget = widget->nextInFocusChain();
    } while (widget != Form->NavCookieCleaner && order.size() < 12);
    const QList<QWidget*> expected{
        Form->NavCookieCleaner,   Form->NavSettings,        Form->NavGetHelp,
        Form->NavLearnMore,       cleaner->BtScanCookies,   cleaner->BtViewCookies,
        cleaner->BtDeleteCookies, cleaner->TabFlashCookies, cleaner->TabIgnoredCookies};
    // Only the first nine are compared; what the page puts after its two tabs may follow.
    EXPECT_EQ(order.mid(0, expected.size()), expected);
    for (QWidget* each : order) EXPECT_TRUE(each->focusPolicy() & Qt::TabFocus);

    QTest::keyClick(Form->NavSettings, Qt::Key_Space);
    EXPECT_TRUE(Form->SettingsPage()->isVisible());
    QTest::keyClick(Form->NavGetHelp, Qt::Key_Return);
    EXPECT_TRUE(Form->GetHelpPage()->isVisible());
    QTest::keyClick(Form->NavLearnMore, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(Form->LearnMorePage()->isVisible());
    QTest::keyClick(Form->NavSettings, Qt::Key_Space, Qt::ControlModifier);  // not a click
    EXPECT_TRUE(Form->LearnMorePage()->isVisible());

    // The links, those that act within the program among them, take the focus from Tab and
    // follow Enter or Space.
    TFrameSettings* settings = Form->SettingsPage();
    TFrameFlashCookieDetailedReport* report = cleaner->ReportPage();
    for (QWidget* link : std::initializer_list<QWidget*>{
             settings->LbAbout, settings->LbClearProgramData, report->Label6, report->LbDate,
             report->URLLabel1, report->LbShowContents, Form->GetHelpPage()->URLLabel1,
             Form->LearnMorePage()->URLLabel1})
        EXPECT_TRUE(link->focusPolicy() & Qt::TabFocus) << link->objectName().toStdString();
    int asked = 0;
    // Refuses while counting: Space on the link asks once, and nothing is cleared.
    settings->Confirm = [&](QWidget*, const QString&) { return ++asked, false; };
    QTest::keyClick(settings->LbClearProgramData, Qt::Key_Space);
    EXPECT_EQ(asked, 1);
    QTest::keyClick(report->Label6, Qt::Key_Return);  // sorts by domain
    // The three domains in ascending order: bank.example, example.com, games.example.
    ASSERT_EQ(report->Rows().Count(), 3);
    EXPECT_EQ(report->Rows().Caption(0), "bank.example");
    EXPECT_EQ(report->Rows().Caption(2), "games.example");

    // F5 on another page: the cookie cleaner page and a new scan.
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    // The spy is made before the key, so the wait below sees the new scan's finish.
    QSignalSpy scans(cleaner, &TFrameCookieCleaner::ScanFinished);
    QTest::keyClick(Form.get(), Qt::Key_F5);
    EXPECT_TRUE(cleaner->isVisible());
    ProcessEventsUntil([&] { return scans.count() > 0; });
}

// A dark desktop theme (here a dark application palette and the Fusion style) leaves the
// design's colours: dark text on the light pages' boxes and lists.
TEST(Form1Palette, ADarkThemeLeavesTheDesignsColours) {
    // The application palette is process-wide, so it is kept here and put back at the end for
    // later tests.
    const QPalette before = QApplication::palette();
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(dark);
    {
        TForm1 form({"x"}, std::make_shared<TTestSchedulerPlatform>());
        // Thresholds on HSL lightness: the dark palette's text (230,230,230) has lightness 230, so
        // a control that took the application's colours fails dim, and its base (25,25,25) fails
        // light.
        const auto dim = [](const QColor& colour) { return colour.lightness() < 100; };
        const auto light = [](const QColor& colour) { return colour.lightness() > 200; };
        TFrameSettings* settings = form.SettingsPage();
        for (QWidget* box : std::initializer_list<QWidget*>{
                 settings->ChbCheckUpdate, settings->ChbAutoClean, settings->RadioButton2,
                 settings->ChbNotifyAfterAutoClean}) {
            // The Active group's colours are checked, the ones used while the window has focus.
            EXPECT_TRUE(dim(box->palette().color(QPalette::Active, QPalette::WindowText)))
                << box->objectName().toStdString();
            EXPECT_TRUE(dim(box->palette().color(QPalette::Active, QPalette::Text)))
                << box->palette().color(QPalette::Active, QPalette::Text).name().toStdString();
            EXPECT_TRUE(light(box->palette().color(QPalette::Active, QPalette::Base)));
        }
        QTreeView* list = form.CookieCleanerPage()->ReportPage()->ListView1;
        EXPECT_TRUE(dim(list->palette().color(QPalette::Text)));
        EXPECT_TRUE(light(list->palette().color(QPalette::Base)));
        // The design's dark grey behind the pages stays.
        EXPECT_EQ(form.palette().color(QPalette::Window), QColor(34, 39, 43));
    }
    QApplication::setPalette(before);
}
