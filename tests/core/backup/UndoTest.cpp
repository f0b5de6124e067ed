// Undo: a clean keeps what it deletes in an undo set, and undo gives every file back byte for
// byte with its times, in every kind of store, whether the files were renamed into the set or
// copied there (another file system); a file saved again since is kept unless asked; a set a
// week old goes; a damaged set gives back what it can verify and names the rest.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <stdlib.h>
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <map>

#include "backup/TBackupManifest.h"
#include "jobs/TOperations.h"
#include "platform/DataFileError.h"
#include "platform/StoreRemover.h"
#include "platform/UndoSetFolder.h"
#include "tests/support/FileTimes.h"
#include "tests/support/TestHome.h"

namespace fs = std::filesystem;

namespace {

// A day in ticks of 100 nanoseconds: 86,400 seconds times 10,000,000, so a week is 7 *
// TicksPerDay.
constexpr int64_t TicksPerDay = int64_t{864000000000};

class UndoTest : public TestHome {
protected:
    // CopyOnly is a static switch that outlives the test. Resetting it keeps a copy-only case from
    // changing how later tests move files into sets.
    void TearDown() override {
        platform::UndoSetFolder::CopyOnly(false);
        TestHome::TearDown();
    }

    // Writes each file with its own bytes and times; what each holds.
    std::map<std::string, TimedFile> Make(const std::vector<std::string>& files) {
        // File i gets 50 + 41 * i bytes, byte j being j * 13 + i as a char, so no two files share
        // length or content: file 0 has 50 bytes and file 2 has 132. Every file also gets its own
        // times with nonzero sub-second parts.
        std::map<std::string, TimedFile> made;
        for (size_t i = 0; i < files.size(); ++i) {
            std::string bytes(50 + i * 41, '\0');
            for (size_t j = 0; j < bytes.size(); ++j) bytes[j] = static_cast<char>(j * 13 + i);
            WriteFile(files[i], bytes);
            SetFileTimes(files[i], 1500000000 + static_cast<int64_t>(i) * 1000, 123456700,
                         1600000000 + static_cast<int64_t>(i), 987654300);
            // The times are read back after setting rather than taken from the arguments, so the
            // expectation matches the precision the file system keeps.
            made[files[i]] = TimesOf(files[i]);
            made[files[i]].Bytes = bytes;
        }
        return made;
    }

    // Each file must exist again with the recorded bytes and modified, accessed and created times.
    // The ASSERT stops at a missing file, whose times could not be read.
    void ExpectBack(const std::map<std::string, TimedFile>& made) {
        for (const auto& [file, before] : made) {
            ASSERT_TRUE(Exists(file)) << file;
            const TimedFile after = TimesOf(file);
            EXPECT_EQ(ReadFile(file), before.Bytes) << file;
            EXPECT_EQ(after.Modified, before.Modified) << file;
            EXPECT_EQ(after.Accessed, before.Accessed) << file;
            EXPECT_EQ(after.Created, before.Created) << file;
        }
    }

    // Joins an entry name, relative to the set's folder, to the set's path in the platform's
    // separators.
    std::string SetFile(const TUndoSetInfo& set, const std::string& entryName) const {
        return Native(set.Path + "/" + entryName);
    }
};

TEST_F(UndoTest, CleanThenUndoGivesEveryFileBackInEveryStoreKindByRenameAndByCopy) {
#ifdef _WIN32
    // The browser's plugin store lies in a different folder per platform. The same tail is used
    // below for its shared objects and for the player settings inside it.
    const std::string chrome =
        "Local/Google/Chrome/User Data/Default/Pepper Data/"
        "Shockwave Flash/WritableRoot";
    const std::string ruffle = Home + "/Local/ruffle/SharedObjects";
#else
    const std::string chrome =
        "config/google-chrome/Default/Pepper Data/Shockwave Flash/"
        "WritableRoot";
    const std::string ruffle = Home + "/data/ruffle/SharedObjects";
#endif
    const std::string sys = "macromedia.com/support/flashplayer/sys";
    // One file for each kind of store, with two sites and a SWF folder in the shared root, so undo
    // must restore every store layout.
    const std::vector<std::string> allFiles = {
        SharedRoot + "/AB12CD/game.example/game.swf/save.sol",
        SharedRoot + "/AB12CD/game.example/other.sol",
        SharedRoot + "/AB12CD/news.example/x.sol",
        SettingsRoot + "/#game.example/settings.sol",
        SettingsRoot + "/settings.sol",
        Home + "/" + chrome + "/#SharedObjects/Q1/game.example/c.sol",
        Home + "/" + chrome + "/" + sys + "/#game.example/settings.sol",
        ruffle + "/game.example/path/to/game.swf/save.sol",
    };
    // The data folder on another file system than the stores, where there is one: the copy's
    // road taken for real (tmpfs in /dev/shm; the home lies in the temporary folder).
    std::string otherFileSystem;
#ifndef _WIN32
    // /dev/shm counts as another file system when its device id differs from the home's and it is
    // writable. The data folder then goes there, so files must be copied into the set rather than
    // renamed. The process id keeps concurrent runs apart.
    struct stat shm {
    }, home{};
    if (stat("/dev/shm", &shm) == 0 && stat(Home.c_str(), &home) == 0 &&
        shm.st_dev != home.st_dev && access("/dev/shm", W_OK) == 0)
        otherFileSystem = "/dev/shm/lorvane-undo-test-" + std::to_string(getpid());
#endif
    // Gone however the test ends.
    struct Removed {
        std::string Path;
        // Runs even when an ASSERT returns early; an empty path, when there is no second file
        // system, removes nothing.
        ~Removed() {
            std::error_code ignored;
            if (!Path.empty()) fs::remove_all(Path, ignored);
        }
    } removed{otherFileSystem};
    struct Case {
        const char* Name;
        // Forces copying into the set even on the same file system.
        bool CopyOnly;
        // Moves the data home, and with it the sets, onto the second file system.
        bool OtherFileSystem;
        bool Walking;  // the clean's one pass; else the window's deletion of a scan
    } cases[] = {
        {"renamed, clean", false, false, true},
        {"renamed, deletion of a scan", false, false, false},
        {"copied (the seam), clean", true, false, true},
        {"copied (another file system), deletion of a scan", false, true, false},
    };
    // Each case ends with its set removed and the ignore list restored, so the next case again
    // expects exactly one set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Where no second file system is writable, that case is skipped with a note rather than
        // failed.
        if (c.OtherFileSystem && otherFileSystem.empty()) {
            std::cout << "no second file system writable here: " << c.Name << " left out\n";
            continue;
        }
#ifndef _WIN32
        // XDG_DATA_HOME places the data folder and its undo sets. The overwrite flag 1 replaces
        // the previous case's value.
        const std::string data = c.OtherFileSystem ? otherFileSystem : Home + "/data";
        setenv("XDG_DATA_HOME", data.c_str(), 1);
#endif
        platform::UndoSetFolder::CopyOnly(c.CopyOnly);
        // Ruffle's store lies in the data home, which the data folder is moved with.
        std::vector<std::string> files;
        for (const std::string& file : allFiles)
            if (!c.OtherFileSystem || file.find(ruffle) != 0) files.push_back(Native(file));
        const std::map<std::string, TimedFile> made = Make(files);
        // A file of an ignored domain in the same store: the clean must leave it, and it must
        // count in neither the set nor the summary.
        WriteFile(Native(SharedRoot + "/AB12CD/kept.example/k.sol"), "ignored");
        TIgnoreListJobs::IgnoreDomains({"kept.example"});
        // The last argument true asks for undo. Walking picks the one-pass clean; otherwise a
        // scan's findings are deleted afterwards.
        const TCleanOutcome outcome =
            c.Walking ? TOperations::Clean(true, nullptr, true)
                      : TOperations::DeleteScanned(TOperations::Scan(true, false), nullptr, true);
        EXPECT_EQ(outcome.FailedCount, 0);
        for (const TFailure& failure : outcome.Failures) ADD_FAILURE() << failure.Text();
        // A file still present would make every later check in the case misleading, so this stops
        // the case.
        for (const auto& [file, before] : made) ASSERT_FALSE(Exists(file)) << file;
        EXPECT_TRUE(Exists(Native(SharedRoot + "/AB12CD/kept.example/k.sol")));
        // Nothing freed: everything is kept, and the summary says until when.
        EXPECT_EQ(outcome.UndoSet.Files, static_cast<int32_t>(files.size()));
        EXPECT_EQ(outcome.UndoSet.Problem, "");
        EXPECT_EQ(outcome.Summary.CookiesDeleted, static_cast<int32_t>(files.size()));
        EXPECT_EQ(outcome.Summary.BytesFreed, 0);
        EXPECT_EQ(outcome.Summary.FilesKeptForUndo, static_cast<int32_t>(files.size()));
        EXPECT_EQ(outcome.Summary.UndoSet, outcome.UndoSet.Name);
        EXPECT_NE(outcome.Summary.Text().find("They can be undone until"), std::string::npos);
        // The set expires exactly seven days after it was written.
        EXPECT_EQ(outcome.UndoSet.Expires() - outcome.UndoSet.Written, 7 * TicksPerDay);
#ifndef _WIN32
        // The set's folder is open to its owner only: the permission bits must be 0700.
        struct stat set {};
        ASSERT_EQ(stat(outcome.UndoSet.Path.c_str(), &set), 0);
        EXPECT_EQ(set.st_mode & 0777, 0700u);
#endif
        const std::vector<TUndoSetInfo> sets = TOperations::UndoSets();
        ASSERT_EQ(sets.size(), 1u);
        EXPECT_EQ(sets[0].Name, outcome.UndoSet.Name);
        EXPECT_EQ(sets[0].Files, static_cast<int32_t>(files.size()));

        // An empty name takes the one set there is. With the first option true, Undo only reports
        // its plan: every item is Write and no file reappears.
        TUndoOutcome dry = TOperations::Undo("", {true, false});
        EXPECT_EQ(dry.Error, "");
        for (const TUndoItem& item : dry.Items) EXPECT_EQ(item.Action, TUndoAction::Write);
        for (const auto& [file, before] : made) EXPECT_FALSE(Exists(file)) << file;

        // A real undo by name restores every item and finds nothing unverified. The emptied set is
        // then removed, so no set remains.
        const TUndoOutcome undo = TOperations::Undo(outcome.UndoSet.Name, {});
        EXPECT_EQ(undo.Error, "");
        ASSERT_EQ(undo.Items.size(), files.size());
        for (const TUndoItem& item : undo.Items) EXPECT_TRUE(item.Restored) << item.Target;
        EXPECT_TRUE(undo.Unverified.empty());
        EXPECT_TRUE(undo.SetRemoved);
        EXPECT_FALSE(Exists(outcome.UndoSet.Path));
        EXPECT_TRUE(TOperations::UndoSets().empty());
        ExpectBack(made);
        // Leaves the ignore list as the case found it.
        TIgnoreListJobs::UnignoreDomains({"kept.example"});
    }
}

TEST_F(UndoTest, AFileSavedAgainAfterTheCleanIsKeptUnlessAsked) {
    const std::string save = Native(SharedRoot + "/R/game.example/save.sol");
    const std::string other = Native(SharedRoot + "/R/game.example/other.sol");
    const std::map<std::string, TimedFile> made = Make({save, other});
    const TCleanOutcome outcome = TOperations::Clean(false, nullptr, true);
    ASSERT_EQ(outcome.UndoSet.Files, 2);
    // Rewriting the save gives it a later modified time than the copy kept in the set.
    WriteFile(save, "saved again");

    // With default options the rewritten save is kept, still holding its new text, while the other
    // file goes back.
    const TUndoOutcome first = TOperations::Undo("", {});
    EXPECT_EQ(first.Error, "");
    ASSERT_EQ(first.Items.size(), 2u);
    for (const TUndoItem& item : first.Items) {
        if (item.Target == save) {
            EXPECT_EQ(item.Action, TUndoAction::KeepExisting);
            EXPECT_GT(item.Existing, item.File.Modified);  // both dates, for the question
            EXPECT_FALSE(item.Restored);
        } else {
            EXPECT_TRUE(item.Restored);
        }
    }
    EXPECT_EQ(ReadFile(save), "saved again");
    // The set stays because one file did not go back.
    EXPECT_FALSE(first.SetRemoved);
    // The set keeps what did not go back, and only that.
    std::vector<TUndoSetInfo> sets = TOperations::UndoSets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].Files, 1);

    // The second option true asks to replace what exists. The one item left is Replace and
    // restored, the set empties and is removed, and both files then match their original bytes and
    // times.
    const TUndoOutcome second = TOperations::Undo("", {false, true});
    ASSERT_EQ(second.Items.size(), 1u);
    EXPECT_EQ(second.Items[0].Action, TUndoAction::Replace);
    EXPECT_TRUE(second.Items[0].Restored);
    EXPECT_TRUE(second.SetRemoved);
    ExpectBack(made);
}

TEST_F(UndoTest, ASetAWeekOldIsRemovedAndAYoungerOneStays) {
    const int64_t now = TBackupManifest::NowTicks();
    const std::string folder = TUndoSets::Folder();
    struct Case {
        int64_t Age;
        bool Stays;
    } cases[] = {{8 * TicksPerDay, false}, {7 * TicksPerDay, false}, {6 * TicksPerDay, true}};
    for (const Case& c : cases) {
        const std::string set = Native(folder + "/" + TUndoSets::NameOfTime(now - c.Age));
        WriteFile(set + Native("/Flash Player - shared objects/R/a.example/a.sol"), "a");
    }
    // A folder whose name is no set's time is not the undo sets' to remove.
    WriteFile(Native(folder + "/not a set/keep.txt"), "not the program's");
    std::vector<std::string> failures;
    EXPECT_EQ(TOperations::RemoveExpiredUndoSets(failures), 2);
    EXPECT_TRUE(failures.empty());
    for (const Case& c : cases)
        EXPECT_EQ(Exists(Native(folder + "/" + TUndoSets::NameOfTime(now - c.Age))), c.Stays);
    EXPECT_TRUE(Exists(Native(folder + "/not a set/keep.txt")));
    // Clear Program Data: every set.
    std::string reason;
    // Removing every set takes the whole sets folder, the foreign folder included.
    EXPECT_TRUE(TOperations::RemoveUndoSets(reason)) << reason;
    EXPECT_FALSE(Exists(folder));
}

TEST_F(UndoTest, ADamagedSetGivesBackWhatItCanVerifyAndNamesTheRest) {
    const std::string good = Native(SharedRoot + "/R/game.example/good.sol");
    const std::string changed = Native(SharedRoot + "/R/game.example/changed.sol");
    const std::string lost = Native(SharedRoot + "/R/game.example/lost.sol");
    const std::map<std::string, TimedFile> made = Make({good, changed, lost});
    const TCleanOutcome outcome = TOperations::Clean(false, nullptr, true);
    ASSERT_EQ(outcome.UndoSet.Files, 3);
    const std::string store = "Flash Player - shared objects/R/game.example/";
    const TUndoSetInfo& set = outcome.UndoSet;
    // Sealed, as the next start of either program does: the digests are taken.
    EXPECT_TRUE(Exists(SetFile(set, "lorvane-undo-unsealed")));
    std::vector<std::string> failures;
    // This call seals the set, so the unsealed marker is gone after it and digests exist to check
    // against.
    TOperations::RemoveExpiredUndoSets(failures);
    EXPECT_TRUE(failures.empty());
    EXPECT_FALSE(Exists(SetFile(set, "lorvane-undo-unsealed")));
    // The same size, other bytes.
    std::string changedBytes = ReadFile(SetFile(set, store + "changed.sol"));
    // Flipping the low bit of the first byte keeps the size, so only the digest can tell the file
    // changed.
    changedBytes[0] = static_cast<char>(changedBytes[0] ^ 1);
    std::ofstream(SetFile(set, store + "changed.sol"), std::ios::binary) << changedBytes;
    fs::remove(SetFile(set, store + "lost.sol"));
    // A file the manifest does not list, which undo must name but not restore.
    WriteFile(SetFile(set, store + "stranger.sol"), "not in the manifest");

    // Good goes back; changed and lost are Damaged with their reasons, stranger is listed as
    // unverified, and the set is kept.
    const TUndoOutcome undo = TOperations::Undo("", {});
    ASSERT_EQ(undo.Items.size(), 3u);
    std::map<std::string, const TUndoItem*> items;
    // Items are keyed by the path relative to the store folder inside the set.
    for (const TUndoItem& item : undo.Items) items[item.File.Path] = &item;
    EXPECT_TRUE(items.at("R/game.example/good.sol")->Restored);
    EXPECT_EQ(items.at("R/game.example/changed.sol")->Action, TUndoAction::Damaged);
    EXPECT_EQ(items.at("R/game.example/changed.sol")->Reason, "not the SHA-256 the manifest says");
    EXPECT_EQ(items.at("R/game.example/lost.sol")->Action, TUndoAction::Damaged);
    EXPECT_EQ(items.at("R/game.example/lost.sol")->Reason, "missing from the set");
    EXPECT_EQ(undo.Unverified, std::vector<std::string>{store + "stranger.sol"});
    EXPECT_FALSE(undo.SetRemoved);
    EXPECT_EQ(ReadFile(good), made.at(good).Bytes);
    EXPECT_FALSE(Exists(changed));
    EXPECT_FALSE(Exists(lost));

    // A manifest that cannot be read vouches for nothing: nothing goes back, all is named.
    WriteFile(SetFile(set, TBackupManifest::EntryName), "{ broken");
    // After the first undo the set still holds changed.sol and stranger.sol. With the manifest
    // unreadable, both are named as unverified, no item is returned, and changed.sol stays out of
    // its place.
    const TUndoOutcome broken = TOperations::Undo("", {});
    EXPECT_NE(broken.Error.find("damaged"), std::string::npos) << broken.Error;
    EXPECT_TRUE(broken.Items.empty());
    EXPECT_EQ(broken.Unverified.size(), 2u);
    EXPECT_FALSE(Exists(changed));
}

// The remover's move itself: a file the set cannot take stays where it was, with why; a link
// is deleted as before (its target untouched) and kept nowhere.
TEST_F(UndoTest, AFileTheSetCannotTakeStaysAndALinkIsDeletedAsBefore) {
    const std::string blocked = Native(SharedRoot + "/R/game.example/save.sol");
    const std::string taken = Native(SharedRoot + "/Q/game.example/taken.sol");
    WriteFile(blocked, "save");
    WriteFile(taken, "taken");
    const std::string path = Native(DataFolder + "/undo/by-hand");
    // A set made directly, with one store root whose files go under the folder named Store.
    platform::UndoSetFolder set(path, {SharedRoot}, {"Store"});
    ASSERT_TRUE(set.IsOpen()) << set.Error();
    // A file where the set's folder for R belongs, and the same name already in Q's.
    WriteFile(Native(path + "/Store/R"), "in the way");
    WriteFile(Native(path + "/Store/Q/game.example/taken.sol"), "in the way");
    platform::StoreRemover remover({SharedRoot});
    // Until KeepIn(nullptr), each deletion through this remover tries to move the file into the
    // set.
    remover.KeepIn(&set);
    for (const std::string& file : {blocked, taken}) {
        std::string reason;
        // The move fails for both: a file stands where R's folder belongs, and Q's slot already
        // holds a file. Each original stays, with a reason.
        EXPECT_FALSE(remover.DeleteFile(file, reason)) << file;
        EXPECT_NE(reason.find("could not be kept for undo"), std::string::npos) << reason;
        EXPECT_TRUE(Exists(file)) << file;
    }
    // The file already in the set is not overwritten.
    EXPECT_EQ(ReadFile(Native(path + "/Store/Q/game.example/taken.sol")), "in the way");
    const std::string target = Native(Home + "/outside.sol");
    const std::string link = Native(SharedRoot + "/Q/game.example/link.sol");
    WriteFile(target, "not the store's");
    // Where no link can be made, LinkMade returns false and this part is skipped.
    if (LinkMade(target, link)) {
        std::string reason;
        EXPECT_TRUE(remover.DeleteFile(link, reason)) << reason;
        // The link itself is gone, and its target keeps its text.
        EXPECT_FALSE(fs::is_symlink(fs::symlink_status(link)));
        EXPECT_EQ(ReadFile(target), "not the store's");
    }
    remover.KeepIn(nullptr);
    // Nothing was kept: both blocked files stayed, and the link was deleted without being moved.
    EXPECT_TRUE(set.TakeKept().empty());
}

TEST_F(UndoTest, ACleanThatCannotMakeItsSetDeletesNothing) {
    const std::string save = Native(SharedRoot + "/R/game.example/save.sol");
    WriteFile(save, "save");
    // A file at the sets folder's path makes creating a set fail. The clean must then throw before
    // deleting anything.
    WriteFile(TUndoSets::Folder(), "a file where the sets' folder belongs");
    EXPECT_THROW(TOperations::Clean(false, nullptr, true), TDataFileError);
    EXPECT_TRUE(Exists(save));
    // Without undo the clean deletes for good, and frees what it deleted.
    const TCleanOutcome outcome = TOperations::Clean(false, nullptr, false);
    EXPECT_FALSE(Exists(save));
    // "save" is four bytes, all freed, and no set holds anything.
    EXPECT_EQ(outcome.Summary.BytesFreed, 4);
    EXPECT_EQ(outcome.UndoSet.Files, 0);
}

}  // namespace
