// The contents window: opened from the report page by its link or a double click, it
// lists the domain's files from a fresh scan, reads them on a worker thread and shows
// each file's values, a malformed file's fault on its row, and can be closed mid-way.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <string>

#include "content/TSolReader.h"
#include "pages/TFormSolContents.h"
#include "pages/TFrameFlashCookieDetailedReport.h"
#include "tests/gui/GuiTestSupport.h"

namespace {

// An AMF0 cookie "so" holding the number 1 as "v" and an object "o" with a null "n".
const std::string Cookie(
    "\x00\xBF\x00\x00\x00\x2B"
    "TCSO\x00\x04\x00\x00\x00\x00\x00\x02so\x00\x00\x00\x00"
    "\x00\x01v\x00\x3F\xF0\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x01o\x03\x00\x01n\x05\x00\x00\x09\x00",
    49);

class SolContentsTest : public GuiTest {
protected:
    std::unique_ptr<TFrameFlashCookieDetailedReport> ReportWith(const std::string& domain) {
        auto report = std::make_unique<TFrameFlashCookieDetailedReport>();
        report->show();
        TFDList list;
        TFDInfo info(SharedRoot + "/x1/" + domain + "/a.sol", false, 40000, 40000, 40000);
        info.Domain = domain;
        list.Add(info);
        report->LoadCookieList(&list);
        return report;
    }
    static QString Text(TSolContentsModel& model, const QModelIndex& index) {
        return model.data(index).toString();
    }
};

}  // namespace

TEST_F(SolContentsTest, LinkOpensTheWindowThatShowsValuesAndFaults) {
    WriteFile(SharedRoot + "/x1/games.example/g.swf/a.sol", Cookie);
    WriteFile(SharedRoot + "/x1/games.example/g.swf/b.sol", Cookie.substr(0, 40));
    WriteFile(SharedRoot + "/x1/other.example/c.sol", Cookie);
    auto report = ReportWith("games.example");
    EXPECT_FALSE(report->LbShowContents->isVisible());
    report->SetItemIndex(0);
    report->ShowDomainDetails();
    ASSERT_TRUE(report->LbShowContents->isVisible());

    QTest::mouseClick(report->LbShowContents, Qt::LeftButton, {}, QPoint(5, 5));
    auto* window = report->findChild<TFormSolContents*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Domain(), "games.example");
    ProcessEventsUntil([&] { return window->Finished(); });

    TSolContentsModel& model = window->Contents();
    ASSERT_EQ(model.FileCount(), 2);
    EXPECT_EQ(model.FaultCount(), 1);
    for (int row = 0; row < 2; ++row) {
        const QModelIndex file = model.FileIndex(row);
        const QString value = Text(model, model.FileIndex(row, TSolContentsModel::ValueColumn));
        EXPECT_EQ(Text(model, model.FileIndex(row, TSolContentsModel::TypeColumn)), "AMF0 file");
        EXPECT_TRUE(
            Text(model, file).startsWith("Flash Player: " + QString::fromStdString(SharedRoot)))
            << Text(model, file).toStdString();
        if (Text(model, file).endsWith(QString::fromStdString(Native("/a.sol")))) {
            EXPECT_EQ(value, "so");
            ASSERT_EQ(model.rowCount(file), 2);
            const QModelIndex object = model.index(1, 0, file);
            EXPECT_EQ(Text(model, object), "o");
            EXPECT_EQ(Text(model, model.index(1, TSolContentsModel::TypeColumn, file)), "object");
            EXPECT_EQ(model.parent(model.index(0, 0, object)), object);
            EXPECT_EQ(Text(model, model.index(0, TSolContentsModel::TypeColumn, object)), "null");
        } else {
            EXPECT_TRUE(Text(model, file).endsWith(QString::fromStdString(Native("/g.swf/b.sol"))));
            EXPECT_TRUE(value.startsWith("Malformed, at byte ")) << value.toStdString();
            EXPECT_TRUE(model.data(model.FileIndex(row, 2), Qt::ForegroundRole).isValid());
            EXPECT_EQ(model.rowCount(file), 1);  // the number before the break
        }
    }
    EXPECT_EQ(window->LbStatus->text(),
              "2 files read. 1 could not be read to the end (shown in red).");
    window->close();
    ProcessEventsUntil([&] { return report->findChild<TFormSolContents*>() == nullptr; });
}

TEST_F(SolContentsTest, DoubleClickOpensTheWindowWhichOpensAtOnceAndClosesMidway) {
    for (int i = 0; i < 300; ++i)
        WriteFile(SharedRoot + "/x1/games.example/s" + std::to_string(i) + ".sol", Cookie);
    auto report = ReportWith("games.example");
    const QRect row = report->ListView1->visualRect(report->Rows().index(0, 0));
    // An item view takes a double click on the row its press went to.
    QTest::mousePress(report->ListView1->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(report->ListView1->viewport(), Qt::LeftButton, {}, row.center());
    auto* window = report->findChild<TFormSolContents*>();
    ASSERT_NE(window, nullptr);
    // Shown before anything was found: the reading is the worker's.
    EXPECT_EQ(window->LbStatus->text(), "Looking for the files of games.example\u2026");
    ProcessEventsUntil([&] { return window->Contents().ReadCount() > 0; });
    EXPECT_EQ(window->Contents().FileCount(), 300);
    delete window;  // stops the worker after the file at hand
    DrainThreads();

    auto* again = report->ShowContents();
    ProcessEventsUntil([&] { return again->Finished(); });
    EXPECT_EQ(again->Contents().ReadCount(), 300);
    EXPECT_EQ(again->LbStatus->text(), "300 files read.");
}

TEST_F(SolContentsTest, NoSelectionOpensNothingAndAnUnknownDomainSaysSo) {
    auto report = ReportWith("gone.example");
    EXPECT_EQ(report->ShowContents(), nullptr);
    report->SetItemIndex(0);
    // In the middle of the screen, where the window fits around the same centre.
    const QRect screen = report->screen()->availableGeometry();
    report->move(screen.center() - report->rect().center());
    report->show();
    TFormSolContents* window = report->ShowContents();
    ASSERT_NE(window, nullptr);
    // Over the window it was opened from, not at the screen's corner (give or take the
    // window frame, which move() places).
    EXPECT_LE((window->geometry().center() - report->geometry().center()).manhattanLength(), 10);
    ProcessEventsUntil([&] { return window->Finished(); });
    EXPECT_EQ(window->Contents().FileCount(), 0);
    EXPECT_EQ(window->LbStatus->text(), "No Flash cookie files were found for this domain.");
}

// Enter on a report row opens the contents as a double click does; the window names each
// file's store and path, shows a byte array's bytes in hexadecimal and as ASCII, says
// "1 file read", and Escape closes it.
TEST_F(SolContentsTest, EnterOpensAndEscapeClosesTheWindowOfStoresPathsAndBytes) {
    // An AMF3 cookie "so" holding the byte array "Hi!\n\x01" as "b" and a text of two lines.
    const std::string cookie(
        "\x00\xBF\x00\x00\x00\x24"
        "TCSO\x00\x04\x00\x00\x00\x00\x00\x02so\x00\x00\x00\x03"
        "\x03"
        "b\x0C\x0BHi!\n\x01\x00"
        "\x03t\x06\x07"
        "a\nb\x00",
        42);
    WriteFile(SharedRoot + "/x1/games.example/g.swf/a.sol", cookie);
    auto report = ReportWith("games.example");
    report->SetItemIndex(0);
    report->ListView1->setFocus();
    QTest::keyClick(report->ListView1, Qt::Key_Return);
    auto* window = report->findChild<TFormSolContents*>();
    ASSERT_NE(window, nullptr);
    ProcessEventsUntil([&] { return window->Finished(); });
    EXPECT_EQ(window->LbStatus->text(), "1 file read.");
    TSolContentsModel& model = window->Contents();
    const QModelIndex file = model.FileIndex(0);
    EXPECT_EQ(Text(model, file),
              "Flash Player: " +
                  QString::fromStdString(SharedRoot + Native("/x1/games.example/g.swf/a.sol")));
    ASSERT_EQ(model.rowCount(file), 2);
    EXPECT_EQ(Text(model, model.index(0, TSolContentsModel::ValueColumn, file)),
              "48 69 21 0a 01 (5 bytes)");
    EXPECT_EQ(Text(model, model.index(0, TSolContentsModel::AsciiColumn, file)), "Hi!..");
    EXPECT_EQ(Text(model, model.index(1, TSolContentsModel::ValueColumn, file)), "a\\nb");
    EXPECT_EQ(Text(model, model.index(1, TSolContentsModel::AsciiColumn, file)), "");

    QPointer<TFormSolContents> open(window);
    QTest::keyClick(window->TreeContents, Qt::Key_Escape);
    ProcessEventsUntil([&] { return open.isNull(); });

    // Ctrl+W closes it too.
    QTest::keyClick(report->ListView1, Qt::Key_Return);
    QPointer<TFormSolContents> again(report->findChild<TFormSolContents*>());
    ASSERT_FALSE(again.isNull());
    ProcessEventsUntil([&] { return again->Finished(); });
    QTest::keyClick(again->TreeContents, Qt::Key_W, Qt::ControlModifier);
    ProcessEventsUntil([&] { return again.isNull(); });
}

// A file stopped by a limit of the reader, and one the window's bound for a domain left
// unread, are rows in red that say so, told apart from a fault.
TEST_F(SolContentsTest, LimitsAreShownAsLimits) {
    TSolContentsModel model;
    model.SetFiles({{"/s/a.sol", "Flash Player", "", 0}, {"/s/b.sol", "Ruffle", "", 0}});
    std::vector<TSolFile> files(2);
    files[0].Encoding = 0;
    files[0].Status = TSolStatus::Limited;
    files[0].Error = "at byte 9: values nested more than 64 deep, the most the reader follows";
    files[1].Status = TSolStatus::Limited;
    files[1].Error =
        "the files read before it take the 256 MiB of memory the contents of one "
        "domain may take";
    model.SetContents(0, files);
    EXPECT_EQ(model.FaultCount(), 2);
    EXPECT_EQ(Text(model, model.FileIndex(0)), "Flash Player: /s/a.sol");
    EXPECT_EQ(Text(model, model.FileIndex(1)), "Ruffle: /s/b.sol");
    EXPECT_EQ(Text(model, model.FileIndex(0, TSolContentsModel::ValueColumn)),
              "Stopped at a limit, at byte 9: values nested more than 64 deep, the most the "
              "reader follows");
    EXPECT_EQ(Text(model, model.FileIndex(1, TSolContentsModel::ValueColumn)),
              "Not read: the files read before it take the 256 MiB of memory the contents of "
              "one domain may take");
    for (int row = 0; row < 2; ++row)
        EXPECT_TRUE(model.data(model.FileIndex(row), Qt::ForegroundRole).isValid());
}

// A domain's files by game: the game saved last first, each with its SWF's path, its file
// count and when it was last saved, open on its files, the newest first.
TEST_F(SolContentsTest, FilesAreGroupedByGameTheLastSavedFirst) {
    const std::string site = SharedRoot + "/x1/games.example/";
    const struct {
        std::string Path;
        int64_t Saved;
    } files[] = {{"arcade/run.swf/a.sol", 1600000000},
                 {"arcade/run.swf/b.sol", 1700000000},
                 {"puzzle.swf/p.sol", 1650000000},
                 {"loose.sol", 1500000000}};
    for (const auto& file : files) {
        WriteFile(Native(site + file.Path), Cookie);
        SetTimes(Native(site + file.Path), file.Saved, 0, file.Saved, 0);
    }
    auto report = ReportWith("games.example");
    report->SetItemIndex(0);
    TFormSolContents* window = report->ShowContents();
    ProcessEventsUntil([&] { return window->Finished(); });
    TSolContentsModel& model = window->Contents();
    ASSERT_EQ(model.rowCount(), 3);
    const QStringList games{"arcade/run.swf", "puzzle.swf", "(no game)"};
    const int counts[] = {2, 1, 1};
    for (int row = 0; row < 3; ++row) {
        const QModelIndex game = model.index(row, 0);
        EXPECT_EQ(Text(model, game), games[row]);
        EXPECT_EQ(model.rowCount(game), counts[row]);
        EXPECT_EQ(Text(model, model.index(row, TSolContentsModel::TypeColumn)),
                  counts[row] == 1 ? QString("1 file") : QString("%1 files").arg(counts[row]));
        EXPECT_TRUE(Text(model, model.index(row, TSolContentsModel::ValueColumn))
                        .startsWith("last saved "));
        EXPECT_TRUE(window->TreeContents->isExpanded(game));
        EXPECT_EQ(model.parent(model.index(0, 0, game)), game);
    }
    const QModelIndex arcade = model.index(0, 0);
    EXPECT_TRUE(
        Text(model, model.index(0, 0, arcade)).endsWith(QString::fromStdString(Native("/b.sol"))));
    EXPECT_TRUE(
        Text(model, model.index(1, 0, arcade)).endsWith(QString::fromStdString(Native("/a.sol"))));
    EXPECT_EQ(Text(model, model.index(0, TSolContentsModel::ValueColumn, arcade)), "so");
    EXPECT_EQ(model.rowCount(model.index(0, 0, arcade)), 2);  // its values
    window->close();
}

// A value changed in the window (F2 or a double click, then "Save changes") passes the
// engine's checks as it is typed and again as it is saved: a text not of the value's type
// is refused, a file not read in full is not written, and a file saved keeps its original.
TEST_F(SolContentsTest, ChangesAreCheckedAsTypedAndSavedThroughTheEnginesEdit) {
    const std::string folder = SharedRoot + "/x1/games.example/g.swf";
    WriteFile(folder + "/a.sol", Cookie);
    WriteFile(folder + "/b.sol", Cookie + "xy");  // bytes after the end its header gives
    TFormSolContents window("games.example");
    window.show();
    ProcessEventsUntil([&] { return window.Finished(); });
    TSolContentsModel& model = window.Contents();
    ASSERT_EQ(model.FileCount(), 2);
    const int a = Text(model, model.FileIndex(0)).endsWith("a.sol") ? 0 : 1;
    const QModelIndex fileA = model.FileIndex(a), fileB = model.FileIndex(1 - a);
    const QModelIndex number = model.index(0, TSolContentsModel::ValueColumn, fileA);
    const QModelIndex object = model.index(1, 0, fileA);
    EXPECT_TRUE(model.flags(number) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(1, TSolContentsModel::ValueColumn, fileA)) &
                 Qt::ItemIsEditable);  // an object
    EXPECT_FALSE(model.flags(model.index(0, TSolContentsModel::ValueColumn, object)) &
                 Qt::ItemIsEditable);  // null
    EXPECT_FALSE(window.BtnSave->isEnabled());

    // F2 on the row, whichever column is current, edits its value.
    const auto type = [&](const QString& text) {
        window.TreeContents->expandAll();
        window.TreeContents->setCurrentIndex(model.index(0, 0, fileA));
        window.TreeContents->setFocus();
        QTest::keyClick(window.TreeContents, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(window.TreeContents->indexWidget(number));
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);  // the text is given after the key
        ProcessEventsUntil([&] { return !window.TreeContents->indexWidget(number); });
    };
    type("one");
    EXPECT_EQ(window.LbStatus->text(),
              "\"one\" is not a value of type number: changing a value's type is not "
              "supported.")
        << window.LbStatus->text().toStdString();
    EXPECT_EQ(model.ChangeCount(), 0);
    type("2.50");
    EXPECT_EQ(model.ChangeCount(), 1);
    EXPECT_EQ(Text(model, number), "2.5");
    EXPECT_TRUE(window.BtnSave->isEnabled());
    // A double click on the row does the same.
    const QModelIndex numberB = model.index(0, TSolContentsModel::ValueColumn, fileB);
    QWidget* viewport = window.TreeContents->viewport();
    const QPoint row = window.TreeContents->visualRect(model.index(0, 0, fileB)).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, row);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, row);
    auto* editor = qobject_cast<QLineEdit*>(window.TreeContents->indexWidget(numberB));
    ASSERT_NE(editor, nullptr);
    editor->setText("3");
    QTest::keyClick(editor, Qt::Key_Return);
    ProcessEventsUntil([&] { return !window.TreeContents->indexWidget(numberB); });
    EXPECT_EQ(model.ChangeCount(), 2);

    QTest::mouseClick(window.BtnSave, Qt::LeftButton);
    const QStringList lines = window.LbStatus->text().split('\n');
    ASSERT_EQ(lines.size(), 2) << window.LbStatus->text().toStdString();
    const QString saved = lines[a], refused = lines[1 - a];
    EXPECT_TRUE(saved.startsWith("Saved " + QString::fromStdString(Native(folder + "/a.sol")) +
                                 "; the original is kept in "))
        << saved.toStdString();
    EXPECT_TRUE(
        refused.endsWith("b.sol was not read in full (2 bytes follow the end its header "
                         "gives, not read); only a file read in full is changed."))
        << refused.toStdString();
    EXPECT_EQ(TSolReader::ReadFile(folder + "/a.sol").Values.at(0).Value, "2.5");
    EXPECT_EQ(ReadFile(folder + "/b.sol"), Cookie + "xy");
    EXPECT_EQ(model.ChangeCount(), 1);  // b's change waits
    EXPECT_EQ(Text(model, model.index(0, TSolContentsModel::ValueColumn, model.FileIndex(a))),
              "2.5");
    size_t kept = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(DataFolder + Native("/save-backups")))
        kept += entry.is_regular_file();
    EXPECT_EQ(kept, 1u);
}
