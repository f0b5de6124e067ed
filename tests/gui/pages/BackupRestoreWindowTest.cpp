// Backup and restore in the window: "Back up…" beside "Show contents" writes the selected
// domain's cookies to the file the save dialog gives and tells the result; "Restore…"
// shows where each file would go, asks before it writes and before it replaces, and tells
// what it did. The dialogs are replaced by recorders, so nothing modal waits.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>
#include <filesystem>
#include <string>

#include "pages/TFrameFlashCookieDetailedReport.h"
#include "tests/gui/GuiTestSupport.h"

namespace {

class BackupRestoreWindowTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        WriteFile(SharedRoot + "/x1/games.example/g.swf/save.sol", "level 7");
        WriteFile(SettingsRoot + "/#games.example/settings.sol", "settings");
        Report = std::make_unique<TFrameFlashCookieDetailedReport>();
        Report->show();
        TFDList list;
        TFDInfo info(Native(SharedRoot + "/x1/games.example/g.swf/save.sol"), false, 40000, 40000,
                     40000);
        info.Domain = "games.example";
        list.Add(info);
        Report->LoadCookieList(&list);
        TBackupRestore& dialogs = Report->BackupRestore;
        dialogs.AskSaveFile = [this](QWidget*, const QString& suggested) {
            Suggested = suggested;
            return Zip;
        };
        dialogs.AskOpenFile = [this](QWidget*) { return Zip; };
        dialogs.Ask = [this](QWidget*, const QString&, const QString& text) {
            Questions << text;
            const bool yes = Answers.isEmpty() || Answers.front();
            if (!Answers.isEmpty()) Answers.removeFirst();
            return yes;
        };
        dialogs.Tell = [this](QWidget*, const QString&, const QString& text, bool error) {
            Told << text;
            ToldError = error;
        };
    }

    std::unique_ptr<TFrameFlashCookieDetailedReport> Report;
    QString Zip;
    QString Suggested;
    QStringList Questions, Told;
    QList<bool> Answers;
    bool ToldError = false;
};

}  // namespace

TEST_F(BackupRestoreWindowTest, BackUpBesideShowContentsSavesTheSelectedDomain) {
    EXPECT_FALSE(Report->LbBackUp->isVisible());
    Report->SetItemIndex(0);
    Report->ShowDomainDetails();
    ASSERT_TRUE(Report->LbBackUp->isVisible());
    EXPECT_GT(Report->LbBackUp->x(), Report->LbShowContents->geometry().right());

    Zip.clear();  // the user cancels the save dialog
    QTest::mouseClick(Report->LbBackUp, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Suggested, "games.example.zip");
    EXPECT_TRUE(Told.isEmpty());

    Zip = QString::fromStdString(Home + "/saves.zip");
    QTest::mouseClick(Report->LbBackUp, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Told.size(), 1);
    EXPECT_FALSE(ToldError);
    EXPECT_TRUE(Told[0].startsWith("2 files of games.example backed up to "))
        << Told[0].toStdString();
    EXPECT_TRUE(Exists(Home + "/saves.zip"));

    // A name typed without ".zip" gets it (where Restore... looks); a file of that name is
    // replaced only when the user says so.
    Zip = QString::fromStdString(Home + "/typed");
    QTest::mouseClick(Report->LbBackUp, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Told.size(), 2);
    EXPECT_TRUE(Exists(Home + "/typed.zip"));
    EXPECT_FALSE(Exists(Home + "/typed"));
    Answers = {false};
    QTest::mouseClick(Report->LbBackUp, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_TRUE(Questions[0].endsWith("typed.zip already exists. Replace it?"))
        << Questions[0].toStdString();
    EXPECT_EQ(Told.size(), 2);  // nothing written, nothing said
    Told.removeLast();
    Questions.clear();

    Zip = QString::fromStdString(Home + "/no-folder/saves.zip");
    QTest::mouseClick(Report->LbBackUp, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Told.size(), 2);
    EXPECT_TRUE(ToldError);
    EXPECT_TRUE(Told[1].startsWith("Nothing was backed up: ")) << Told[1].toStdString();
}

TEST_F(BackupRestoreWindowTest, RestoreShowsWhereFilesGoAndAsksBeforeWritingAndReplacing) {
    Report->SetItemIndex(0);
    Zip = QString::fromStdString(Home + "/saves.zip");
    Report->BackUpSelected();
    const std::string save = Native(SharedRoot + "/x1/games.example/g.swf/save.sol");
    const std::string settings = Native(SettingsRoot + "/#games.example/settings.sol");
    std::filesystem::remove(settings);
    WriteFile(save, "level 1");
    std::filesystem::last_write_time(
        save, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 10));
    int restored = 0;
    Report->OnRestored = [&] { ++restored; };
    EXPECT_TRUE(Report->LbRestore->isVisible());

    // No to the restore: nothing happens.
    Answers = {false};
    QTest::mouseClick(Report->LbRestore, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_TRUE(Questions[0].startsWith("Restore 2 files from ")) << Questions[0].toStdString();
    EXPECT_TRUE(Questions[0].contains(QString::fromStdString(settings) + " (new)"));
    EXPECT_TRUE(Questions[0].contains(QString::fromStdString(save) + " (a file is there)"));
    EXPECT_FALSE(Exists(settings));
    EXPECT_EQ(restored, 0);

    // Yes to the restore, no to replacing: the missing file comes back, the other stays.
    Answers = {true, false};
    QTest::mouseClick(Report->LbRestore, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(Questions.size(), 3);
    EXPECT_EQ(Questions[2], "1 file of this backup is there already. Replace it?");
    EXPECT_EQ(ReadFile(settings), "settings");
    EXPECT_EQ(ReadFile(save), "level 1");
    EXPECT_EQ(Told.back(), "1 file restored. 1 file kept as it was.");
    EXPECT_EQ(restored, 1);

    // Yes to both: the older file is replaced.
    Answers = {true, true};
    Report->RestoreBackup();
    EXPECT_EQ(ReadFile(save), "level 7");
    EXPECT_EQ(Told.back(), "2 files restored.");

    // A file that is not a backup is refused with its reason, and nothing is asked.
    WriteFile(Home + "/saves.zip", "not a zip");
    const qsizetype asked = Questions.size();
    Report->RestoreBackup();
    EXPECT_EQ(Questions.size(), asked);
    EXPECT_TRUE(ToldError);
    EXPECT_TRUE(Told.back().startsWith("This backup is not restored: "))
        << Told.back().toStdString();
}

TEST_F(BackupRestoreWindowTest, TheBoxesShowNamesAsTextNeverAsMarkup) {
    const TBackupRestore dialogs;  // the real boxes
    const QString markup = QStringLiteral("<font size=7 color=red>BIG");
    for (const bool error : {false, true}) {
        Qt::TextFormat format = Qt::RichText;
        const QString text = MessageBoxTextOf(
            [&] { dialogs.Tell(Report.get(), "Restore", markup, error); }, nullptr, &format);
        EXPECT_EQ(text, markup);
        EXPECT_EQ(format, Qt::PlainText);
    }
    Qt::TextFormat format = Qt::RichText;
    EXPECT_EQ(
        MessageBoxTextOf([&] { dialogs.Ask(Report.get(), "Restore", markup); }, nullptr, &format),
        markup);
    EXPECT_EQ(format, Qt::PlainText);
}
