// Copying saves to Ruffle: the key of each save as Ruffle names it, and a copy from Flash
// Player's store and a browser's into an empty Ruffle folder that lands every save at its
// key byte for byte with its times, replaces nothing unless asked, writes nothing in a dry
// run and names what it leaves out.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "backup/TRuffleKey.h"
#include "jobs/TOperations.h"
#include "tests/support/TestHome.h"

namespace fs = std::filesystem;

namespace {

const std::string Pepper = "Pepper Data/Shockwave Flash/WritableRoot";

TEST(TRuffleKeyTest, MapsFlashPlayersPathToRufflesKeyOrSaysWhyNot) {
    struct Case {
        std::vector<std::string> Below;
        std::string Key;     // empty: refused
        std::string Reason;  // a part of the reason
    } cases[] = {
        {{"AB12", "Game.Example", "games", "run.swf", "save.sol"},
         "game.example/games/run.swf/save"},
        {{"K3J9QW2Z", "www.Games.example", "arcade", "My Games", "run.swf", "slot1.sol"},
         "www.games.example/arcade/My%20Games/run.swf/slot1"},
        {{"R", "#localWithNet", "home", "ann", "g.swf", "s.sol"}, "localhost/home/ann/g.swf/s"},
        {{"R", "localhost", "C:", "Games", "g.swf", "s.sol"}, "localhost/Games/g.swf/s"},
        {{"R", "game.example", "C:", "g.swf", "s.sol"}, "game.example/C:/g.swf/s"},
        {{"R", "a.example", "My Games", "g.swf", "s.sol"}, "a.example/My%20Games/g.swf/s"},
        {{"R", "a.example", "Spiele-\xc3\xa4", "g.swf", "s.SOL"},
         "a.example/Spiele-%C3%A4/g.swf/s"},
        {{"R", "a.example", "My%20Games", "g.swf", "s.sol"}, "a.example/My%20Games/g.swf/s"},
        {{"R", "a.example", "q?x#y", "{a}`<b>\"", "s.sol"},
         "a.example/q%3Fx%23y/%7Ba%7D%60%3Cb%3E%22/s"},
        {{"R", "a.example", "g.swf", "s.sol.sol"}, "a.example/g.swf/s.sol"},
        {{"R", "a.example", ".hidden", "g.swf", "s.sol"}, "", "starting with \".\" (.hidden)"},
        {{"R", "a.example", "g.swf", ".s.sol"}, "", "starts with \".\""},
        {{"R", "a.example", "g.swf", "my save.sol"}, "", "holds a space"},
        {{"R", "a.example", "g.swf", "a:b.sol"}, "", "holds ':'"},
        {{"R", "a.example", "g.swf", "100%.sol"}, "", "holds '%'"},
        {{"R", "#local", "g.swf", "s.sol"}, "", "#local"},
        {{"R", "a.example", "s.sol"}, "", "no folder of its SWF"},
        {{"R", "a.example", "g.swf", "s.txt"}, "", ".sol"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> key;
        std::string reason;
        const bool mapped = TRuffleKey::Map(c.Below, key, reason);
        SCOPED_TRACE(c.Below[1] + " " + c.Below.back());
        EXPECT_EQ(mapped, !c.Key.empty()) << reason;
        EXPECT_EQ(TRuffleKey::Text(key), c.Key);
        if (!mapped) EXPECT_NE(reason.find(c.Reason), std::string::npos) << reason;
    }
}

class RuffleCopyTest : public TestHome {
protected:
    void SetUp() override {
        TestHome::SetUp();
#ifdef _WIN32
        Chrome = Home + "/Local/Google/Chrome/User Data/Default/" + Pepper + "/#SharedObjects/Q1";
        Ruffle = Home + "/Local/ruffle/SharedObjects";
#else
        Chrome = Home + "/config/google-chrome/Default/" + Pepper + "/#SharedObjects/Q1";
        Ruffle = Home + "/data/ruffle/SharedObjects";
#endif
    }

    // Every file below the Ruffle folder with what it holds.
    std::map<std::string, std::string> RuffleFiles() const {
        std::map<std::string, std::string> found;
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(Native(Ruffle), error);
             it != fs::recursive_directory_iterator(); it.increment(error))
            if (it->is_regular_file()) found[it->path().string()] = ReadFile(it->path().string());
        return found;
    }

    // Writes a save with the bytes and times given by its number.
    void WriteSave(const std::string& path, int number) const {
        std::string bytes(64 + number * 13, '\0');
        for (size_t j = 0; j < bytes.size(); ++j) bytes[j] = static_cast<char>(j * 5 + number);
        WriteFile(Native(path), bytes);
        SetTimes(Native(path), 1500000000 + number * 1000, 123456700, 1600000000 + number, 0);
    }

    std::string Chrome, Ruffle;
};

TEST_F(RuffleCopyTest, CopiesEverySaveToItsKeyOnceAndNeverReplacesUnasked) {
    const std::string fp = SharedRoot + "/AB12CD";
    // The web game in Flash Player's store and, older, in Chrome's; a local game; a game in
    // a folder with a space; a save Ruffle refuses; what is not a source.
    struct Save {
        std::string Source, Key;  // Key empty: not copied
        int Number;
    } saves[] = {
        {fp + "/game.example/games/run.swf/save.sol", "game.example/games/run.swf/save.sol", 5},
        {Chrome + "/game.example/games/run.swf/save.sol", "", 1},
        {Chrome + "/game.example/games/run.swf/level.sol", "game.example/games/run.swf/level.sol",
         2},
        {fp + "/#localWithNet/Users/ann/Games/g.swf/slot1.sol",
         "localhost/Users/ann/Games/g.swf/slot1.sol", 3},
        {fp + "/game.example/My Games/puzzle.swf/p.sol", "game.example/My%20Games/puzzle.swf/p.sol",
         4},
        {fp + "/game.example/x.swf/my save.sol", "", 6},
    };
    for (const Save& save : saves) WriteSave(save.Source, save.Number);
    WriteSave(SettingsRoot + "/#game.example/settings.sol", 7);
    WriteSave(fp + "/other.example/o.swf/o.sol", 8);

    TRuffleCopyOptions options;
    options.DryRun = true;
    const TRuffleCopyOutcome dry =
        TOperations::CopyToRuffle({"GAME.example", "localwithnet"}, options, true);
    ASSERT_EQ(dry.Error, "");
    ASSERT_EQ(dry.RuffleFolders, std::vector<std::string>{Native(Ruffle)});
    EXPECT_EQ(dry.Items.size(), 6u);
    EXPECT_TRUE(RuffleFiles().empty());
    EXPECT_FALSE(Exists(Native(Ruffle)));

    options.DryRun = false;
    const TRuffleCopyOutcome copy =
        TOperations::CopyToRuffle({"GAME.example", "localwithnet"}, options, true);
    ASSERT_EQ(copy.Error, "");
    ASSERT_EQ(copy.Items.size(), 6u);
    std::map<std::string, const TRuffleCopyItem*> bySource;
    for (const TRuffleCopyItem& item : copy.Items) bySource[item.Source] = &item;
    size_t copied = 0;
    for (const Save& save : saves) {
        SCOPED_TRACE(save.Source);
        ASSERT_EQ(bySource.count(Native(save.Source)), 1u);
        const TRuffleCopyItem& item = *bySource[Native(save.Source)];
        if (save.Key.empty()) {
            EXPECT_FALSE(item.Copied);
            EXPECT_FALSE(item.Reason.empty());
            continue;
        }
        ++copied;
        EXPECT_TRUE(item.Copied);
        EXPECT_EQ(item.Target, Native(Ruffle + "/" + save.Key));
        const TimedFile source = Timed(Native(save.Source), false);
        const TimedFile target = Timed(Native(Ruffle + "/" + save.Key));
        EXPECT_EQ(target.Bytes, ReadFile(Native(save.Source)));
        EXPECT_EQ(target.Modified, source.Modified);
        EXPECT_EQ(target.Accessed, TicksOf(1600000000 + save.Number, 0));
        EXPECT_EQ(target.Created, source.Created);
    }
    const TRuffleCopyItem& older = *bySource[Native(saves[1].Source)];
    EXPECT_EQ(older.Action, TRuffleCopyAction::SkipOlder);
    EXPECT_EQ(older.Reason, Native(saves[0].Source));
    const TRuffleCopyItem& refused = *bySource[Native(saves[5].Source)];
    EXPECT_EQ(refused.Action, TRuffleCopyAction::Refused);
    EXPECT_NE(refused.Reason.find("holds a space"), std::string::npos) << refused.Reason;
    const std::map<std::string, std::string> landed = RuffleFiles();
    EXPECT_EQ(landed.size(), copied);
    for (const Save& save : saves) EXPECT_TRUE(Exists(Native(save.Source))) << "a copy";

    // Ruffle plays on and saves; a second run replaces nothing unless asked.
    const std::string played = Native(Ruffle + "/" + saves[0].Key);
    WriteFile(played, "played on in Ruffle");
    SetTimes(played, 1700000000, 0, 1700000000, 0);
    const TRuffleCopyOutcome again =
        TOperations::CopyToRuffle({"game.example", "localwithnet"}, {}, true);
    ASSERT_EQ(again.Error, "");
    for (const TRuffleCopyItem& item : again.Items) {
        EXPECT_FALSE(item.Copied) << item.Source;
        if (item.Action == TRuffleCopyAction::KeepExisting) EXPECT_GT(item.ExistingSaved, 0);
    }
    EXPECT_EQ(ReadFile(played), "played on in Ruffle");

    options.Replace = true;
    const TRuffleCopyOutcome replaced = TOperations::CopyToRuffle({"game.example"}, options, true);
    ASSERT_EQ(replaced.Error, "");
    EXPECT_EQ(ReadFile(played), ReadFile(Native(saves[0].Source)));
}

TEST_F(RuffleCopyTest, GoesToTheFolderNamedOrToEveryRuffleFound) {
    WriteSave(SharedRoot + "/R/game.example/g.swf/s.sol", 1);
    TRuffleCopyOptions options;
    options.RuffleFolder = Native(Home + "/saves/elsewhere");
    TRuffleCopyOutcome outcome = TOperations::CopyToRuffle({"game.example"}, options, false);
    ASSERT_EQ(outcome.Error, "");
    EXPECT_TRUE(Exists(Native(Home + "/saves/elsewhere/game.example/g.swf/s.sol")));
    EXPECT_FALSE(Exists(Native(Ruffle)));
    // No save of the domains: nothing to do, nothing made.
    outcome = TOperations::CopyToRuffle({"nothing.example"}, {}, false);
    EXPECT_EQ(outcome.Error, "");
    EXPECT_TRUE(outcome.Items.empty());
#ifndef _WIN32
    // Ruffle as a Flatpak: its folder alone when the desktop program's does not exist.
    MakeFolder(Home + "/.var/app/rs.ruffle.Ruffle");
    const std::string flatpak = Home + "/.var/app/rs.ruffle.Ruffle/data/ruffle/SharedObjects";
    outcome = TOperations::CopyToRuffle({"game.example"}, {}, false);
    ASSERT_EQ(outcome.Error, "");
    EXPECT_EQ(outcome.RuffleFolders, std::vector<std::string>{flatpak});
    EXPECT_TRUE(Exists(flatpak + "/game.example/g.swf/s.sol"));
    MakeFolder(Home + "/data/ruffle");
    outcome = TOperations::CopyToRuffle({"game.example"}, {}, false);
    EXPECT_EQ(outcome.RuffleFolders, (std::vector<std::string>{Ruffle, flatpak}));
    EXPECT_TRUE(Exists(Ruffle + "/game.example/g.swf/s.sol"));
#endif
}

// Two saves whose keys differ only in letter case: two files where names keep their case,
// one file (the other kept, the copy going on) where the file system takes them for one.
TEST_F(RuffleCopyTest, KeysThatDifferOnlyInCaseNeverStopTheCopy) {
    WriteSave(SharedRoot + "/R/game.example/Run.swf/s.sol", 1);
    WriteSave(Chrome + "/game.example/run.swf/s.sol", 2);
    const TRuffleCopyOutcome outcome = TOperations::CopyToRuffle({"game.example"}, {}, true);
    ASSERT_EQ(outcome.Error, "");
    ASSERT_EQ(outcome.Items.size(), 2u);
    int copied = 0;
    for (const TRuffleCopyItem& item : outcome.Items) copied += item.Copied;
#ifdef _WIN32
    EXPECT_EQ(copied, 1);
#else
    EXPECT_EQ(copied, 2);
#endif
}

}  // namespace
