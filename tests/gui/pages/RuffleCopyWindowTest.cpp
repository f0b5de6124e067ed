// "Copy to Ruffle…" in the window: beside "Back up…" under the selected domain; it shows
// what would go where and asks first, asks again before replacing Ruffle's own saves (with
// both dates), and tells what it did. The dialogs are replaced by recorders, so nothing
// modal waits.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

#include "pages/TFrameFlashCookieDetailedReport.h"
#include "tests/gui/GuiTestSupport.h"

namespace {

// Fixture: writes a real save for games.example plus one whose name holds a space, loads a one-row
// report for that domain, and swaps the report's Ask and Tell dialogs for lambdas that record
// their text, so no modal box blocks.
class RuffleCopyWindowTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Save = SharedRoot + "/x1/games.example/My Games/g.swf/save.sol";
        // Where Ruffle is expected to keep the copy: the space in "My Games" becomes %20 in the
        // target path, and on Windows the root folder is Local instead of data.
        Target = Home + "/data/ruffle/SharedObjects/games.example/My%20Games/g.swf/save.sol";
#ifdef _WIN32
        Target = Home + "/Local/ruffle/SharedObjects/games.example/My%20Games/g.swf/save.sol";
#endif
        WriteFile(Native(Save), "level 7");
        // A file the test expects to be listed as "not copied", so the first question and the
        // later error report both name it.
        WriteFile(Native(SharedRoot + "/x1/games.example/g.swf/bad name.sol"), "x");
        Report = std::make_unique<TFrameFlashCookieDetailedReport>();
        Report->show();
        TFDList list;
        TFDInfo info(Native(Save), false, 40000, 40000, 40000);
        info.Domain = "games.example";
        list.Add(info);
        Report->LoadCookieList(&list);
        TCopyToRuffle& dialogs = Report->RuffleCopy;
        // Each question is recorded; answers are taken from the front of Answers in order, and
        // once it is empty every further question gets yes. With {true, false}, the copy is
        // confirmed and the replace refused.
        dialogs.Ask = [this](QWidget*, const QString&, const QString& text) {
            Questions << text;
            const bool yes = Answers.isEmpty() || Answers.front();
            if (!Answers.isEmpty()) Answers.removeFirst();
            return yes;
        };
        // ToldError keeps only the flag of the latest Tell call.
        dialogs.Tell = [this](QWidget*, const QString&, const QString& text, bool error) {
            Told << text;
            ToldError = error;
        };
    }

    void Click() const {
        QTest::mouseClick(Report->LbCopyToRuffle, Qt::LeftButton, {}, {5, 5});
    }

    std::unique_ptr<TFrameFlashCookieDetailedReport> Report;
    std::string Save, Target;
    QStringList Questions, Told;
    QList<bool> Answers;
    bool ToldError = false;
};

}  // namespace

TEST_F(RuffleCopyWindowTest, ShowsWhereThenCopiesAndAsksBeforeReplacing) {
    EXPECT_FALSE(Report->LbCopyToRuffle->isVisible());
    Report->SetItemIndex(0);
    Report->ShowDomainDetails();
    ASSERT_TRUE(Report->LbCopyToRuffle->isVisible());
    // The link must lie inside the page's width and must not overlap the Show contents link beside
    // it.
    EXPECT_LE(Report->LbCopyToRuffle->geometry().right(), Report->width());
    EXPECT_FALSE(Report->LbCopyToRuffle->geometry().intersects(Report->LbShowContents->geometry()));

    // The single false answers the first question, so nothing may be written and nothing told.
    Answers = {false};  // the user says no: nothing is written
    Click();
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_TRUE(Questions[0].startsWith("Copy 1 save of games.example to Ruffle?"))
        << Questions[0].toStdString();
    EXPECT_TRUE(Questions[0].contains(QString::fromStdString(Native(Target))))
        << Questions[0].toStdString();
    EXPECT_TRUE(Questions[0].contains("bad name.sol (not copied: ")) << Questions[0].toStdString();
    EXPECT_TRUE(Told.isEmpty());
    EXPECT_FALSE(Exists(Native(Target)));

    Questions.clear();
    // Answers is now empty, so Ask says yes; the target does not exist yet, so only one question
    // comes.
    Click();
    ASSERT_EQ(Questions.size(), 1);  // nothing there to replace: no second question
    ASSERT_EQ(Told.size(), 1);
    EXPECT_TRUE(Told[0].startsWith("1 save copied to ")) << Told[0].toStdString();
    // The copy succeeded, yet the message counts as an error because bad name.sol was left behind.
    EXPECT_TRUE(ToldError);  // one save did not go, and is named
    EXPECT_EQ(ReadFile(Native(Target)), "level 7");

    // Ruffle now holds a save of its own that differs from the source, which triggers the replace
    // question.
    WriteFile(Native(Target), "played on");
    Questions.clear();
    Told.clear();
    Answers = {true, false};  // copy, but do not replace
    Click();
    ASSERT_EQ(Questions.size(), 2);
    EXPECT_TRUE(Questions[1].startsWith("Ruffle has 1 of these saves already. Replace it?"))
        << Questions[1].toStdString();
    EXPECT_TRUE(Questions[1].contains("Ruffle's save of ")) << Questions[1].toStdString();
    EXPECT_TRUE(Questions[1].contains(", this one of ")) << Questions[1].toStdString();
    EXPECT_EQ(ReadFile(Native(Target)), "played on");
    ASSERT_EQ(Told.size(), 1);
    EXPECT_TRUE(Told[0].contains("1 save of Ruffle's kept as it was.")) << Told[0].toStdString();

    Questions.clear();
    // Yes to both questions, so the source content overwrites Ruffle's save.
    Answers = {true, true};
    Click();
    EXPECT_EQ(ReadFile(Native(Target)), "level 7");
}

// The listed save is never written to disk, so a click finds nothing to copy: no question, only an
// error message.
TEST_F(RuffleCopyWindowTest, ADomainWithoutSavesIsSaidSo) {
    TFDList list;
    TFDInfo info(Native(SharedRoot + "/x1/none.example/g.swf/gone.sol"), false, 40000, 40000,
                 40000);
    info.Domain = "none.example";
    list.Add(info);
    Report->LoadCookieList(&list);
    Report->SetItemIndex(0);
    Report->ShowDomainDetails();
    Click();
    EXPECT_TRUE(Questions.isEmpty());
    ASSERT_EQ(Told.size(), 1);
    EXPECT_EQ(Told[0], "none.example has no game saves to copy.");
    EXPECT_TRUE(ToldError);
}
