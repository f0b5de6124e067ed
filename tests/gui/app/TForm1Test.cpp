// The main window on its own: navigation, the first-show work done once, and the
// settings page's elevated path closing or showing the window again.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <memory>

#include "app/TForm1.h"
#include "settings/ProgramSettings.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/app/AppTestSupport.h"

namespace {

class Form1Test : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        LoadSettings();
        Platform = std::make_shared<TTestSchedulerPlatform>();
        Form = std::make_unique<TForm1>(std::vector<std::string>{"x"}, Platform);
    }
    void TearDown() override {
        DrainThreads();
        Form.reset();
        GuiTest::TearDown();
    }
    void ShowAndWaitForScan() {
        QSignalSpy scans(Form->CookieCleanerPage(), &TFrameCookieCleaner::ScanFinished);
        Form->show();
        ProcessEventsUntil([&] { return scans.count() > 0; });
    }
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

    std::shared_ptr<TTestSchedulerPlatform> Platform;
    std::unique_ptr<TForm1> Form;
};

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
        emit tab->OnClick();
        EXPECT_EQ(Visible(), c.visible);
        QList<bool> highLighted;
        for (bool shown : c.visible) highLighted << !shown;
        EXPECT_EQ(HighLighted(), highLighted);
        EXPECT_EQ(tab->Picture().cacheKey(), tab->ImgNormal().cacheKey());
    }
}

TEST_F(Form1Test, HidingAndShowingAgainDoesNotScanAgain) {
    ShowAndWaitForScan();
    QSignalSpy scans(Form->CookieCleanerPage(), &TFrameCookieCleaner::ScanFinished);
    Form->HideMainWindow(nullptr);
    Form->ShowMainWindow(nullptr);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(Form->CookieCleanerPage()->Busy());
    DrainThreads();
    EXPECT_EQ(scans.count(), 0);
}

TEST_F(Form1Test, TheElevatedStartClosesTheWindowOrShowsItAgain) {
    ShowAndWaitForScan();
    Platform->Elevation = true;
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
    EXPECT_EQ(Platform->Calls, QStringList({"StartElevatedCopy", "StartElevatedCopy"}));
}

TEST_F(Form1Test, ClearProgramDataOfTheSettingsPageClearsTheIgnoreList) {
    ShowAndWaitForScan();
    WriteFile(DataFolder + "/fci.lvn", "example.com\r\n");
    Form->SettingsPage()->Confirm = [](QWidget*, const QString&) { return true; };
    Form->SettingsPage()->LbClearProgramDataClick();
    EXPECT_FALSE(Exists(DataFolder + "/fci.lvn"));
}

}  // namespace
