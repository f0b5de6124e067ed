// The settings page: the boxes and the interval bound to the settings with an immediate
// save, the log-on entry switched directly or through an elevated copy, the "e" start's
// switch while the page is built, reset and clearing the program data.
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <memory>

#include "jobs/TOperations.h"
#include "pages/TFormUndoSets.h"
#include "pages/TFrameSettings.h"
#include "platform/LogonEntry.h"
#include "settings/ProgramSettings.h"
#include "settings/SiteAddresses.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/gui/app/AppTestSupport.h"
#ifndef _WIN32
#include "tests/support/FileSizeLimit.h"
#endif

namespace {

class FrameSettingsTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        LoadSettings();  // no file: the defaults
        Platform = std::make_shared<TTestSchedulerPlatform>();
    }
    std::unique_ptr<TFrameSettings> MakePage(bool startedWithE) {
        auto page = std::make_unique<TFrameSettings>(nullptr, startedWithE, Platform);
        for (auto [event, name] : {std::pair{&page->OnClearProgramData, "Clear"},
                                   {&page->OnCloseMainWindow, "Close"},
                                   {&page->OnHideMainWindow, "Hide"},
                                   {&page->OnShowMainWindow, "Show"},
                                   {&page->OnSchedulerPrivilegeError, "PrivilegeError"}})
            *event = [this, name = QString::fromLatin1(name)](QObject* sender) {
                EXPECT_EQ(sender, nullptr);
                Events << name;
            };
        page->show();
        return page;
    }
    // The settings as the file holds them.
    static TProgramSettings Saved() {
        const TProgramSettings inMemory = ProgramSettings;
        LoadSettings();
        const TProgramSettings saved = ProgramSettings;
        ProgramSettings = inMemory;
        return saved;
    }
    bool EntryExists() const { return platform::LogonEntry().Exists(); }
    // Automatic cleaning on or off as the program leaves it: the setting and the entry.
    static void SetAutoCleanOn(bool on) {
        ProgramSettings.AutoCleanEnabled = on;
        ASSERT_TRUE(on ? platform::LogonEntry().Add() : platform::LogonEntry().Remove());
    }
    bool SettingsFileExists() const { return Exists(SettingsFile()); }
    static bool RadiosEnabled(const TFrameSettings& page) {
        return page.RadioButton1->isEnabled() && page.RadioButton2->isEnabled() &&
               page.RadioButton3->isEnabled();
    }
    static bool RadiosDisabled(const TFrameSettings& page) {
        return !page.RadioButton1->isEnabled() && !page.RadioButton2->isEnabled() &&
               !page.RadioButton3->isEnabled();
    }

    std::shared_ptr<TTestSchedulerPlatform> Platform;
    QStringList Events;
};

TEST_F(FrameSettingsTest, ShowsTheSettingsWithoutSavingAnything) {
    struct Case {
        uint8_t frequency;
        bool autoClean;
        bool checked[3];
    } cases[] = {
        {cfDaily, true, {true, false, false}},
        {cfWeekly, false, {false, true, false}},  // disabled, still showing the interval
        {cfMonthly, true, {false, false, true}},
        {7, true, {false, false, false}},
    };
    for (const Case& c : cases) {
        SetDefaultSettings();
        ProgramSettings.CleanFrequency = c.frequency;
        SetAutoCleanOn(c.autoClean);
        ProgramSettings.CheckForUpdates = 0;
        auto page = MakePage(false);
        EXPECT_FALSE(page->ChbCheckUpdate->isChecked());
        EXPECT_TRUE(page->ChbShowSplashScreen->isChecked());
        EXPECT_EQ(page->ChbAutoClean->isChecked(), c.autoClean);
        EXPECT_EQ(page->RadioButton1->isChecked(), c.checked[0]) << int(c.frequency);
        EXPECT_EQ(page->RadioButton2->isChecked(), c.checked[1]) << int(c.frequency);
        EXPECT_EQ(page->RadioButton3->isChecked(), c.checked[2]) << int(c.frequency);
        EXPECT_EQ(RadiosEnabled(*page), c.autoClean);
        EXPECT_EQ(RadiosDisabled(*page), !c.autoClean);
        EXPECT_FALSE(page->LbEntryMissing->isVisibleTo(page.get()));
    }
    EXPECT_FALSE(SettingsFileExists());
    EXPECT_TRUE(Platform->Calls.isEmpty());
    EXPECT_TRUE(Events.isEmpty());
}

TEST_F(FrameSettingsTest, ShowsTheVersionOfTheBuild) {
    auto page = MakePage(false);
    EXPECT_EQ(page->LbVersion->text().toStdString(), "Version " + std::string(ProgramVersion));
}

// The XDG autostart file; the Windows Run value has its own test (LogonEntryTest).
#ifndef _WIN32
TEST_F(FrameSettingsTest, TogglingTheBoxWritesAndRemovesTheAutostartFile) {
    auto page = MakePage(false);
    page->ChbAutoClean->click();
    ASSERT_TRUE(EntryExists());
    const std::string entry = ReadFile(platform::LogonEntry::Location());
    EXPECT_NE(entry.find("Exec=\"" + platform::LogonEntry::OwnExecutablePath() + "\" a\n"),
              std::string::npos)
        << entry;
    EXPECT_TRUE(ProgramSettings.AutoCleanEnabled);
    EXPECT_TRUE(Saved().AutoCleanEnabled);
    EXPECT_TRUE(page->ChbAutoClean->isChecked());
    EXPECT_TRUE(RadiosEnabled(*page));

    page->ChbAutoClean->click();
    EXPECT_FALSE(EntryExists());
    EXPECT_FALSE(ProgramSettings.AutoCleanEnabled);
    EXPECT_FALSE(Saved().AutoCleanEnabled);
    EXPECT_FALSE(page->ChbAutoClean->isChecked());
    EXPECT_TRUE(RadiosDisabled(*page));
    EXPECT_EQ(Platform->Calls, QStringList({"AddRunValue", "RemoveRunValue"}));
    EXPECT_TRUE(Events.isEmpty());
}
#endif

TEST_F(FrameSettingsTest, TheLogonEntryIsTheTruthOfTheBox) {
    // On in the settings, the entry gone (removed, or an uninstall and a new install).
    ProgramSettings.AutoCleanEnabled = 1;
    ASSERT_FALSE(EntryExists());
    auto page = MakePage(false);
    EXPECT_FALSE(page->ChbAutoClean->isChecked());
    EXPECT_TRUE(RadiosDisabled(*page));
    EXPECT_TRUE(page->LbEntryMissing->isVisibleTo(page.get()));
    EXPECT_TRUE(page->LbEntryMissing->text().contains("Clean Flash Cookies Automatically"));
    // Ticking the box sets the entry again.
    page->ChbAutoClean->click();
    EXPECT_TRUE(EntryExists());
    EXPECT_TRUE(Saved().AutoCleanEnabled);
    EXPECT_TRUE(page->ChbAutoClean->isChecked());
    EXPECT_TRUE(RadiosEnabled(*page));
    EXPECT_FALSE(page->LbEntryMissing->isVisibleTo(page.get()));
    EXPECT_EQ(Platform->Calls, QStringList({"AddRunValue"}));
    // A start with "e" takes the same state: it sets the entry again rather than switching
    // a setting off that was not in force.
    ASSERT_TRUE(platform::LogonEntry().Remove());
    Platform->Calls.clear();
    auto elevated = MakePage(true);
    EXPECT_TRUE(EntryExists());
    EXPECT_TRUE(elevated->ChbAutoClean->isChecked());
    EXPECT_EQ(Platform->Calls, QStringList({"AddRunValue"}));
}

TEST_F(FrameSettingsTest, AFailedChangeOfTheEntryKeepsTheSettingAndReportsIt) {
    for (const bool enabledBefore : {false, true}) {
        SetDefaultSettings();
        SetAutoCleanOn(enabledBefore);
        Platform->AddSucceeds = Platform->RemoveSucceeds = false;
        Events.clear();
        auto page = MakePage(false);
        page->ChbAutoClean->click();
        EXPECT_EQ(page->ChbAutoClean->isChecked(), enabledBefore);
        EXPECT_EQ(bool(ProgramSettings.AutoCleanEnabled), enabledBefore);
        EXPECT_EQ(RadiosEnabled(*page), enabledBefore);
        EXPECT_EQ(Events, QStringList({"PrivilegeError"}));
        EXPECT_FALSE(SettingsFileExists());
    }
}

TEST_F(FrameSettingsTest, WhereElevationIsNeededAnElevatedCopyMakesTheChange) {
    struct Case {
        bool startSucceeds;
        QStringList events;
    } cases[] = {
        {true, {"Hide", "Close"}},
        {false, {"Hide", "Show"}},
    };
    for (const Case& c : cases) {
        Platform->Elevation = true;
        Platform->StartSucceeds = c.startSucceeds;
        Platform->Calls.clear();
        Events.clear();
        auto page = MakePage(false);
        page->ChbAutoClean->click();
        EXPECT_EQ(Events, c.events);
        EXPECT_EQ(Platform->Calls, QStringList({"StartElevatedCopy"}));
        EXPECT_FALSE(ProgramSettings.AutoCleanEnabled);
        EXPECT_FALSE(SettingsFileExists());
        EXPECT_FALSE(EntryExists());
        if (!c.startSucceeds) {
            EXPECT_FALSE(page->ChbAutoClean->isChecked());
            EXPECT_TRUE(RadiosDisabled(*page));
        }
    }
    // The elevated copy itself ("e") takes the direct path on a click.
    Platform->Calls.clear();
    Events.clear();
    auto elevated = MakePage(true);   // switches the entry on while it is built
    elevated->ChbAutoClean->click();  // and off again
    EXPECT_EQ(Platform->Calls, QStringList({"AddRunValue", "RemoveRunValue"}));
    EXPECT_TRUE(Events.isEmpty());
    EXPECT_FALSE(EntryExists());
}

TEST_F(FrameSettingsTest, AStartWithESwitchesAutomaticCleaningWhileThePageIsBuilt) {
    // Off: the entry is written, the setting saved as on, the page shows it.
    auto on = MakePage(true);
    EXPECT_TRUE(EntryExists());
    EXPECT_TRUE(Saved().AutoCleanEnabled);
    EXPECT_TRUE(on->ChbAutoClean->isChecked());
    EXPECT_TRUE(RadiosEnabled(*on));
    EXPECT_FALSE(on->ConstructionPrivilegeError());
    // On, with the other settings at their defaults: the entry is removed and the
    // settings file deleted.
    auto off = MakePage(true);
    EXPECT_FALSE(EntryExists());
    EXPECT_FALSE(ProgramSettings.AutoCleanEnabled);
    EXPECT_FALSE(SettingsFileExists());
    EXPECT_FALSE(off->ChbAutoClean->isChecked());
    // On, with a flag changed: the file stays, holding the change.
    SetAutoCleanOn(true);
    ProgramSettings.CheckForUpdates = 0;
    MakePage(true);
    EXPECT_TRUE(SettingsFileExists());
    EXPECT_FALSE(Saved().AutoCleanEnabled);
    EXPECT_FALSE(Saved().CheckForUpdates);
    // A failure leaves the setting and is held for the window (no handler yet).
    Platform->AddSucceeds = false;
    auto failed = MakePage(true);
    EXPECT_TRUE(failed->ConstructionPrivilegeError());
    EXPECT_FALSE(ProgramSettings.AutoCleanEnabled);
    EXPECT_FALSE(failed->ChbAutoClean->isChecked());
    EXPECT_TRUE(Events.isEmpty());
}

TEST_F(FrameSettingsTest, BoxesAndIntervalAreSavedAtOnce) {
    SetAutoCleanOn(true);
    auto page = MakePage(false);
    page->ChbCheckUpdate->click();
    EXPECT_FALSE(Saved().CheckForUpdates);
    page->ChbShowSplashScreen->click();
    EXPECT_FALSE(Saved().ShowSplashScreen);
    const std::pair<QRadioButton*, uint8_t> radios[] = {{page->RadioButton1, cfDaily},
                                                        {page->RadioButton3, cfMonthly},
                                                        {page->RadioButton2, cfWeekly}};
    for (auto [radio, frequency] : radios) {
        radio->click();
        EXPECT_EQ(Saved().CleanFrequency, frequency);
    }
    EXPECT_TRUE(Platform->Calls.isEmpty());
}

TEST_F(FrameSettingsTest, ResetRestoresTheDefaults) {
    // Automatic cleaning off: the defaults, the settings file deleted.
    ProgramSettings.CheckForUpdates = 0;
    ProgramSettings.CleanFrequency = cfMonthly;
    SaveSettings();
    {
        auto page = MakePage(false);
        page->BtResetSettingsClick();
        EXPECT_FALSE(SettingsFileExists());
        EXPECT_TRUE(page->ChbCheckUpdate->isChecked());
        EXPECT_TRUE(page->ChbShowSplashScreen->isChecked());
        EXPECT_FALSE(page->ChbAutoClean->isChecked());
        EXPECT_TRUE(page->RadioButton2->isChecked());
        EXPECT_TRUE(RadiosDisabled(*page));
        EXPECT_TRUE(Platform->Calls.isEmpty());
    }
    // Automatic cleaning on: the entry removed, the two flags on, the interval and the
    // dates kept.
    auto page = MakePage(false);
    page->ChbAutoClean->click();
    ProgramSettings.CheckForUpdates = 0;
    ProgramSettings.CleanFrequency = cfDaily;
    ProgramSettings.LastAutoClean = 1234.5;
    SaveSettings();
    ASSERT_TRUE(EntryExists());
    page->BtResetSettingsClick();
    EXPECT_FALSE(EntryExists());
    const TProgramSettings saved = Saved();
    EXPECT_FALSE(saved.AutoCleanEnabled);
    EXPECT_TRUE(saved.CheckForUpdates);
    EXPECT_TRUE(saved.ShowSplashScreen);
    EXPECT_EQ(saved.CleanFrequency, cfDaily);
    EXPECT_EQ(saved.LastAutoClean, 1234.5);
    EXPECT_FALSE(page->ChbAutoClean->isChecked());
    EXPECT_TRUE(page->RadioButton1->isChecked());
    EXPECT_TRUE(RadiosDisabled(*page));
}

// The boxes of the reserved bytes: other stores (byte 28), Flash Player's caches (byte 29),
// then the notice after a log-on clean (byte 30), each below the one before in the column
// of the three boxes; all off in a file that does not have them.
TEST_F(FrameSettingsTest, StoreBoxesAreSavedAtOnceAndResetOff) {
    struct Box {
        QCheckBox* TFrameSettings::*Control;
        uint8_t TProgramSettings::*Setting;
        size_t Byte;
        const char* Text;
    } boxes[] = {
        {&TFrameSettings::ChbOtherStores, &TProgramSettings::IncludeOtherStores, 28,
         "Include other Flash players and browsers"},
        {&TFrameSettings::ChbFlashCaches, &TProgramSettings::IncludeFlashCaches, 29,
         "Include Flash Player's caches"},
        {&TFrameSettings::ChbNotifyAfterAutoClean, &TProgramSettings::NotifyAfterAutoClean, 30,
         "Tell me after an automatic clean"},
    };
    for (const Box& box : boxes) {
        // Shown from the setting.
        ProgramSettings.*box.Setting = 1;
        EXPECT_TRUE((MakePage(false).get()->*box.Control)->isChecked()) << box.Text;
        ProgramSettings.*box.Setting = 0;
        for (bool autoClean : {false, true}) {
            auto page = MakePage(false);
            QCheckBox* control = page.get()->*box.Control;
            EXPECT_EQ(control->text(), box.Text);
            EXPECT_EQ(control->x(), page->ChbAutoClean->x());
            const QWidget* before = box.Byte == 28   ? static_cast<QWidget*>(page->RadioButton3)
                                    : box.Byte == 29 ? page->ChbOtherStores
                                                     : page->ChbFlashCaches;
            EXPECT_GT(control->y(), before->geometry().bottom()) << box.Text;
            if (autoClean) page->ChbAutoClean->click();
            control->click();
            EXPECT_EQ(ProgramSettings.*box.Setting, 1);
            EXPECT_EQ(Saved().*box.Setting, 1) << autoClean;
            EXPECT_EQ(ReadFile(SettingsFile()).at(box.Byte), 1);
            page->BtResetSettingsClick();
            EXPECT_FALSE(control->isChecked()) << autoClean;
            EXPECT_EQ(ProgramSettings.*box.Setting, 0);
            EXPECT_EQ(Saved().*box.Setting, 0) << autoClean;
            EXPECT_FALSE(page->ChbAutoClean->isChecked());
        }
    }
}

// The undo box is byte 31 the other way round: 0, as in every file without it, keeps what a
// clean deletes; the box shows it checked. Reset checks it again.
TEST_F(FrameSettingsTest, TheUndoBoxIsOnByDefaultAndSavedInByte31) {
    auto page = MakePage(false);
    EXPECT_EQ(page->ChbKeepForUndo->text(), "Keep what a clean deletes for 7 days (Undo)");
    EXPECT_EQ(page->ChbKeepForUndo->x(), page->ChbAutoClean->x());
    EXPECT_GT(page->ChbKeepForUndo->y(), page->ChbNotifyAfterAutoClean->geometry().bottom());
    EXPECT_TRUE(page->ChbKeepForUndo->isChecked());
    page->ChbKeepForUndo->click();
    EXPECT_FALSE(TOperations::KeepForUndoOn());
    EXPECT_NE(ReadFile(SettingsFile()).at(31), 0);
    page->BtResetSettingsClick();
    EXPECT_TRUE(page->ChbKeepForUndo->isChecked());
    EXPECT_TRUE(TOperations::KeepForUndoOn());
}

// "Undo a Clean" lists the sets with their counts and undoes the chosen one.
TEST_F(FrameSettingsTest, TheListOfUndoSetsUndoesTheChosenSet) {
    MakeStore();
    const TCleanOutcome clean = TOperations::Clean(false, nullptr, true);
    ASSERT_EQ(clean.UndoSet.Files, 4);
    auto page = MakePage(false);
    int undone = 0, rows = -1, put = 0;
    QString told;
    page->OnUndone = [&](QObject*) { ++undone; };
    page->OnUndoSetsShown = [&](TFormUndoSets& sets) {
        rows = sets.LvSets->topLevelItemCount();
        EXPECT_EQ(sets.LvSets->topLevelItem(0)->text(1), "4");
        sets.Run.Tell = [&](QWidget*, const QString&, const QString& text, bool) { told = text; };
        put = sets.UndoSelected();
        EXPECT_EQ(sets.LvSets->topLevelItemCount(), 0);  // everything back: the set is gone
        EXPECT_FALSE(sets.BtUndo->isEnabled());
        QTimer::singleShot(0, &sets, &QDialog::accept);
    };
    page->LbUndoSetsClick();
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(put, 4);
    EXPECT_EQ(told, "Files put back: 4.");
    EXPECT_EQ(undone, 1);
    EXPECT_TRUE(Exists(SharedRoot + "/x1/example.com/a/one.sol"));
    EXPECT_TRUE(TOperations::UndoSets().empty());
}

// A save made to fail by a file size limit (RLIMIT_FSIZE), which Windows does not have.
#ifndef _WIN32
TEST_F(FrameSettingsTest, AResetWhoseSaveFailsShowsTheErrorAndKeepsThePageWorking) {
    auto page = MakePage(false);
    page->ChbAutoClean->click();
    page->ChbCheckUpdate->click();
    ASSERT_FALSE(Saved().CheckForUpdates);
    QString text;
    {
        FileSizeLimit limit(16);  // the reset's save fails
        text = MessageBoxTextOf(
            [&] { QTest::mouseClick(page->BtResetSettings, Qt::LeftButton, {}, QPoint(10, 10)); });
    }
    EXPECT_NE(text.indexOf(QString::fromStdString(SettingsFile())), -1) << text.toStdString();
    // The boxes show the record as the reset left it before the save failed.
    EXPECT_TRUE(ProgramSettings.CheckForUpdates);
    EXPECT_TRUE(page->ChbCheckUpdate->isChecked());
    EXPECT_TRUE(page->ChbShowSplashScreen->isChecked());
    EXPECT_TRUE(page->ChbAutoClean->isChecked());
    EXPECT_TRUE(RadiosEnabled(*page));
    // The handlers are attached again: a click is saved.
    page->ChbCheckUpdate->click();
    EXPECT_FALSE(Saved().CheckForUpdates);
    page->RadioButton3->click();
    EXPECT_EQ(Saved().CleanFrequency, cfMonthly);
}
#endif

TEST_F(FrameSettingsTest, ClearProgramDataAsksFirst) {
    auto page = MakePage(false);
    QString caption;
    const QString text = MessageBoxTextOf([&] { page->LbClearProgramDataClick(); }, &caption);
    EXPECT_EQ(text,
              "Deleting your program data will remove your ignored cookie list and every undo "
              "set: what the cleans of the last 7 days kept can no longer be undone.");
    EXPECT_EQ(caption, "Warning");
    EXPECT_EQ(Events, QStringList({"Clear"}));  // closed with OK
    Events.clear();
    page->Confirm = [](QWidget*, const QString&) { return false; };  // Cancel
    page->LbClearProgramDataClick();
    EXPECT_TRUE(Events.isEmpty());
}

}  // namespace
