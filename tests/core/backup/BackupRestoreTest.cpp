// Backup and restore: a backup, a clean and a restore give every file back byte for byte
// with its times, in every kind of store; a hostile archive is refused whole, with nothing
// written anywhere (no file outside the stores, no half-written file inside them).
#include <gtest/gtest.h>
#include <zlib.h>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "backup/TBackupManifest.h"
#include "backup/TSha256.h"
#include "backup/TStoresLock.h"
#include "jobs/TOperations.h"
#include "platform/StoreRemover.h"
#include "platform/StoreWriter.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestWindowThread.h"

namespace fs = std::filesystem;

namespace {

const std::string Pepper = "Pepper Data/Shockwave Flash/WritableRoot";
const std::string Sys = "macromedia.com/support/flashplayer/sys";

// A zip entry written byte by byte, so that every field can lie.
struct RawEntry {
    std::string Name;
    std::string Data;
    uint32_t Mode = 0100644;  // the Unix mode in the entry's external attributes
    bool Deflate = false;
    int64_t DeclaredSize = -1;  // the unpacked size the headers give; -1: the true one
    size_t PackedCut = 0;       // bytes cut off the end of the packed data
};

void Put16(std::string& out, uint32_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

std::string Deflated(const std::string& data) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, data.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string ZipOf(const std::vector<RawEntry>& entries) {
    std::string zip, central;
    for (const RawEntry& entry : entries) {
        std::string packed = entry.Deflate ? Deflated(entry.Data) : entry.Data;
        packed.resize(packed.size() - entry.PackedCut);
        const uint32_t crc =
            static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.Data.data()),
                                        static_cast<uInt>(entry.Data.size())));
        const uint32_t size = entry.DeclaredSize < 0 ? static_cast<uint32_t>(entry.Data.size())
                                                     : static_cast<uint32_t>(entry.DeclaredSize);
        const uint32_t packedSize = entry.Deflate ? static_cast<uint32_t>(packed.size()) : size;
        const uint32_t offset = static_cast<uint32_t>(zip.size());
        auto common = [&](std::string& out) {
            Put16(out, 20);      // version needed
            Put16(out, 0x0800);  // names in UTF-8
            Put16(out, entry.Deflate ? 8 : 0);
            Put16(out, 0);       // time
            Put16(out, 0x5021);  // date
            Put32(out, crc);
            Put32(out, packedSize);
            Put32(out, size);
            Put16(out, static_cast<uint32_t>(entry.Name.size()));
            Put16(out, 0);  // extra field
        };
        Put32(zip, 0x04034b50);
        common(zip);
        zip += entry.Name;
        zip += packed;
        Put32(central, 0x02014b50);
        Put16(central, (3 << 8) | 20);  // made on Unix
        common(central);
        Put16(central, 0);  // comment
        Put16(central, 0);  // disk
        Put16(central, 0);  // internal attributes
        Put32(central, entry.Mode << 16);
        Put32(central, offset);
        central += entry.Name;
    }
    const uint32_t start = static_cast<uint32_t>(zip.size());
    zip += central;
    Put32(zip, 0x06054b50);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, static_cast<uint32_t>(entries.size()));
    Put16(zip, static_cast<uint32_t>(entries.size()));
    Put32(zip, static_cast<uint32_t>(central.size()));
    Put32(zip, start);
    Put16(zip, 0);
    return zip;
}

// The manifest entry listing entries (each split at its first '/' into store and path),
// with their true sizes and digests.
RawEntry ManifestOf(const std::vector<RawEntry>& entries) {
    TBackupManifest manifest;
    manifest.ProgramVersion = "2.0";
    manifest.Written = 133000000000000000;
    std::set<std::string> listed;
    for (const RawEntry& entry : entries) {
        if (!listed.insert(entry.Name).second) continue;
        TBackupFile file;
        const size_t slash = entry.Name.find('/');
        file.Store = slash == std::string::npos ? entry.Name : entry.Name.substr(0, slash);
        file.Path = slash == std::string::npos ? "" : entry.Name.substr(slash + 1);
        file.Kind =
            file.Store.find("settings") != std::string::npos ? "settings" : "shared-objects";
        file.Domain = "evil.example";
        file.Size = static_cast<int64_t>(entry.Data.size());
        file.Modified = file.Accessed = file.Created = manifest.Written;
        file.Sha256 = TSha256::HexOf(entry.Data);
        manifest.Files.push_back(file);
    }
    return {TBackupManifest::EntryName, manifest.ToJson()};
}

// The folder holding Flash Player's stores (~/.macromedia, %APPDATA%\Macromedia).
std::string StoresTop(const std::string& sharedRoot) {
    const fs::path root(Native(sharedRoot));
    return root.parent_path().parent_path().string();
}

struct HostileCase;

class BackupRestoreTest : public TestHome {
protected:
    // Every path below the home, links not followed, with what a file holds; the program's
    // data folder (and the folders on its way) left out.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> found;
        for (auto it = fs::recursive_directory_iterator(Home); it != fs::end(it); ++it) {
            const std::string path = it->path().string();
            if (DataFolder.rfind(path, 0) == 0 || path.rfind(DataFolder, 0) == 0) continue;
            const fs::file_status status = it->symlink_status();
            found[it->path().string()] = fs::is_regular_file(status)
                                             ? ReadFile(it->path().string())
                                             : std::to_string(static_cast<int>(status.type()));
        }
        return found;
    }

    void ExpectRefused(const HostileCase& hostile);

    std::string WriteArchive(const std::string& bytes) const {
        const std::string path = Home + "/in.zip";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(BackupRestoreTest, BackUpCleanRestoreGivesEveryFileBackInEveryStoreKind) {
#ifdef _WIN32
    const std::string chrome = "Local/Google/Chrome/User Data/Default/" + Pepper;
    const std::string ruffle = "Local/ruffle/SharedObjects";
#else
    const std::string chrome = "config/google-chrome/Default/" + Pepper;
    const std::string ruffle = "data/ruffle/SharedObjects";
#endif
    std::vector<std::string> files = {
        SharedRoot + "/AB12CD/game.example/game.swf/save.sol",
        SharedRoot + "/AB12CD/game.example/other.sol",
        SettingsRoot + "/#game.example/settings.sol",
        Home + "/" + chrome + "/#SharedObjects/Q1/game.example/c.sol",
        Home + "/" + chrome + "/" + Sys + "/#game.example/settings.sol",
        Home + "/" + ruffle + "/game.example/path/to/game.swf/save.sol",
    };
#ifndef _WIN32
    // Wine's Flash Player stores, as the Linux build finds them.
    const std::string wine = ".wine/drive_c/users/ann/AppData/Roaming/Macromedia/Flash Player";
    files.push_back(Home + "/" + wine + "/#SharedObjects/W/game.example/w.sol");
    files.push_back(Home + "/" + wine + "/" + Sys + "/#game.example/settings.sol");
#endif
    for (std::string& file : files) file = Native(file);
    WriteFile(SharedRoot + "/AB12CD/other.example/keep.sol", "not backed up");
    std::map<std::string, TimedFile> before;
    for (size_t i = 0; i < files.size(); ++i) {
        std::string bytes(100 + i * 37, '\0');
        for (size_t j = 0; j < bytes.size(); ++j) bytes[j] = static_cast<char>(j * 7 + i);
        WriteFile(files[i], bytes);
        SetTimes(files[i], 1500000000 + static_cast<int64_t>(i) * 1000, 123456700,
                 1600000000 + static_cast<int64_t>(i), 987654300);
        before[files[i]] = Timed(files[i], false);
        before[files[i]].Bytes = bytes;
    }
    const std::string zip = Home + "/backup.zip";
    const TBackupOutcome backup = TOperations::BackUp({"GAME.example"}, zip, true);
    ASSERT_EQ(backup.Error.Text(), "");
    EXPECT_TRUE(backup.Skipped.empty());
    ASSERT_EQ(backup.Files.size(), files.size());

    TOperations::Clean(true);
    for (const std::string& file : files) ASSERT_FALSE(Exists(file)) << file;

    const TRestoreOutcome restore = TOperations::Restore(zip, {});
    ASSERT_EQ(restore.Error, "");
    ASSERT_EQ(restore.Items.size(), files.size());
    for (const TRestoreItem& item : restore.Items) EXPECT_TRUE(item.Restored) << item.Target;
    for (const std::string& file : files) {
        ASSERT_TRUE(Exists(file)) << file;
        const TimedFile after = Timed(file);
        EXPECT_EQ(after.Bytes, before[file].Bytes) << file;
        EXPECT_EQ(after.Modified, before[file].Modified) << file;
        EXPECT_EQ(after.Accessed, before[file].Accessed) << file;
        EXPECT_EQ(after.Created, before[file].Created) << file;
    }
}

TEST_F(BackupRestoreTest, SaysWhyAsAValueWithTheCommandLinesWords) {
    WriteFile(SharedRoot + "/R/game.example/a.sol", "a");
    const TBackupOutcome none = TOperations::BackUp({"other.example"}, Home + "/none.zip", false);
    EXPECT_EQ(none.Error, TFailure::Of(TFailureReason::NoCookieFile));
    EXPECT_EQ(none.Error.Text(), "no cookie file of the domains in the stores scanned");
    EXPECT_TRUE(none.Files.empty());

    // The remover's reasons become values and read as the remover put them; another text is
    // the system's own, kept as it is.
    struct Case {
        std::string Given;
        TFailureReason Reason;
    } cases[] = {
        {platform::ReadOnlyReason, TFailureReason::ReadOnly},
        {platform::FolderReason, TFailureReason::Folder},
        {platform::UnreachedReason, TFailureReason::Unreached},
        {"Permission denied", TFailureReason::System},
    };
    for (const Case& c : cases) {
        const TFailure failure = TFailure::OfRemover("/s/a.sol", c.Given);
        EXPECT_EQ(failure.Reason, c.Reason) << c.Given;
        EXPECT_EQ(failure.Text(), "/s/a.sol: " + c.Given);
    }
    const TFailure limit{TFailureReason::TooManyFiles, {}, {}, uint64_t{1} << 30, 100000};
    EXPECT_EQ(limit.Text(), "the files are more than one backup holds (1024 MiB, 100000 files)");
}

TEST_F(BackupRestoreTest, ExistingFilesAreReplacedOnlyWhenAskedAndNewerOnesOnlyWhenAskedForThat) {
    const std::string older = SharedRoot + "/R/game.example/older.sol";
    const std::string newer = SharedRoot + "/R/game.example/newer.sol";
    WriteFile(older, "backed up");
    WriteFile(newer, "backed up");
    SetTimes(older, 1500000000, 0, 1500000000, 0);
    SetTimes(newer, 1500000000, 0, 1500000000, 0);
    const std::string zip = Home + "/backup.zip";
    ASSERT_EQ(TOperations::BackUp({"game.example"}, zip, false).Error.Text(), "");
    WriteFile(older, "changed, older");
    SetTimes(older, 1400000000, 0, 1400000000, 0);
    WriteFile(newer, "changed, newer");
    SetTimes(newer, 1700000000, 0, 1700000000, 0);

    struct Case {
        TRestoreOptions Options;
        std::string Older, Newer;
    } cases[] = {
        {{true, false, false}, "changed, older", "changed, newer"},
        {{false, false, false}, "changed, older", "changed, newer"},
        {{false, true, false}, "backed up", "changed, newer"},
        {{false, true, true}, "backed up", "backed up"},
    };
    for (const Case& c : cases) {
        const TRestoreOutcome outcome = TOperations::Restore(zip, c.Options);
        EXPECT_EQ(outcome.Error, "");
        EXPECT_EQ(ReadFile(older), c.Older);
        EXPECT_EQ(ReadFile(newer), c.Newer);
    }
}

TEST_F(BackupRestoreTest, GoesIntoFlashPlayersOwnRandomFolderAndMakesMissingStores) {
    WriteFile(SharedRoot + "/FROMOLDPC/game.example/save.sol", "save");
    WriteFile(SettingsRoot + "/#game.example/settings.sol", "settings");
    const std::string zip = Home + "/backup.zip";
    ASSERT_EQ(TOperations::BackUp({"game.example"}, zip, false).Error.Text(), "");
    fs::remove_all(StoresTop(SharedRoot));
    MakeFolder(SharedRoot + "/THISPC");
    const TRestoreOutcome outcome = TOperations::Restore(zip, {});
    ASSERT_EQ(outcome.Error, "");
    EXPECT_EQ(ReadFile(SharedRoot + "/THISPC/game.example/save.sol"), "save");
    EXPECT_FALSE(Exists(SharedRoot + "/FROMOLDPC"));
    EXPECT_EQ(ReadFile(SettingsRoot + "/#game.example/settings.sol"), "settings");
}

// A hostile archive: what it holds after its manifest, and what is laid out on disk first.
struct HostileCase {
    const char* Label;
    std::vector<RawEntry> Entries;
    bool ManifestFirst = true;
    size_t Cut = 0;     // bytes cut off the end of the archive
    std::string Setup;  // "link-in-store", "link-above-root"
};

std::vector<HostileCase> HostileCases(const std::string& home) {
    const std::string so = "Flash Player - shared objects/";
    const std::string good = so + "R/evil.example/x.sol";
    std::string bomb(20 << 20, '\0');
    return {
        {"absolute path", {{home + "/outside/x.sol", "x"}}},
        {"dot-dot", {{so + "../../../../outside/x.sol", "x"}}},
        {"dot-dot inside", {{so + "R/../../../../../outside/x.sol", "x"}}},
        {"dot", {{so + "R/./evil.example/x.sol", "x"}}},
        {"empty component", {{so + "R//evil.example/x.sol", "x"}}},
        {"drive letter", {{"C:/outside/x.sol", "x"}}},
        {"backslash", {{so + "R\\..\\..\\..\\outside\\x.sol", "x"}}},
        {"symbolic link entry", {{good, home + "/outside/x.sol", 0120777}}},
        {"character device entry", {{good, "", 0020644}}},
        {"block device entry", {{good, "", 0060644}}},
        {"FIFO entry", {{good, "", 0010644}}},
        {"socket entry", {{good, "", 0140644}}},
        {"zip bomb", {{good, bomb, 0100644, true}}},
        {"more bytes than it says", {{good, std::string(1000, 'a'), 0100644, true, 10}}},
        {"fewer bytes than it says", {{good, "short", 0100644, false, 1000}}},
        {"truncated archive", {{good, std::string(5000, 'b')}}, true, 100},
        {"entry cut short inside the archive",
         {{good, std::string(5000, 'b'), 0100644, true, -1, 5}}},
        {"duplicate entry", {{good, "first"}, {good, "second"}}},
        {"name too long for the file system",
         {{so + "R/evil.example/" + std::string(300, 'n'), "x"}}},
#ifdef _WIN32
        // Names Windows reads otherwise than they are written.
        {"device name", {{so + "R/evil.example/CON", "x"}}},
        {"device name with an extension", {{so + "R/evil.example/nul.sol", "x"}}},
        {"alternate data stream", {{so + "R/evil.example/x.sol:hidden", "x"}}},
        {"name ending in a dot", {{so + "R/evil.example/x.sol.", "x"}}},
        {"wildcard in a name", {{so + "R/evil.example/x?.sol", "x"}}},
#endif
        {"no manifest first", {{good, "x"}}, false},
        {"entry passing through a link in the store", {{good, "x"}}, true, 0, "link-in-store"},
        {"store root below a link",
         {{"Flash Player - settings/#evil.example/x.sol", "x"}},
         true,
         0,
         "link-above-root"},
    };
}

// Lays out what the case needs on disk and restores its archive, which must be refused
// with nothing written; skipped where the case needs a link the system cannot make.
void BackupRestoreTest::ExpectRefused(const HostileCase& hostile) {
    SCOPED_TRACE(hostile.Label);
    fs::remove_all(StoresTop(SharedRoot));
    fs::remove_all(Home + "/outside");
    MakeFolder(Home + "/outside");
    MakeFolder(SharedRoot + "/R");
    if (hostile.Setup == "link-in-store" &&
        !LinkMade(Native(Home + "/outside"), Native(SharedRoot + "/R/evil.example")))
        GTEST_SKIP() << NoLinks;
    if (hostile.Setup == "link-above-root") {
        const std::string support = SettingsRoot.substr(0, SettingsRoot.size() - 16);
        fs::create_directories(Native(support));
        if (!LinkMade(Native(Home + "/outside"), Native(support + "/flashplayer")))
            GTEST_SKIP() << NoLinks;
    }
    std::vector<RawEntry> entries = hostile.Entries;
    if (hostile.ManifestFirst) entries.insert(entries.begin(), ManifestOf(hostile.Entries));
    std::string bytes = ZipOf(entries);
    bytes.resize(bytes.size() - hostile.Cut);
    const std::string zip = WriteArchive(bytes);
    const auto before = Snapshot();
    for (const bool dryRun : {true, false}) {
        const TRestoreOutcome outcome = TOperations::Restore(zip, {dryRun, true, true});
        EXPECT_NE(outcome.Error, "");
        // A message of one line, as libarchive's are not all.
        EXPECT_EQ(outcome.Error.find_first_of("\r\n"), std::string::npos) << outcome.Error;
        for (const TRestoreItem& item : outcome.Items) EXPECT_FALSE(item.Restored);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(BackupRestoreTest, HostileArchivesAreRefusedWithNothingWritten) {
    for (const HostileCase& hostile : HostileCases(Home))
        if (hostile.Setup.empty()) ExpectRefused(hostile);
}

TEST_F(BackupRestoreTest, HostileArchivesMeetingALinkOnDiskAreRefusedWithNothingWritten) {
    for (const HostileCase& hostile : HostileCases(Home)) {
        if (hostile.Setup.empty()) continue;
        ExpectRefused(hostile);
        if (IsSkipped()) return;
    }
}

TEST_F(BackupRestoreTest, TheHostileTableIsRestoredWhenItsEntriesAreMadeHarmless) {
    // The same harness with a sound archive: the refusals above come from the faults.
    const std::vector<RawEntry> entries = {{"Flash Player - shared objects/R/evil.example/x.sol",
                                            std::string(5000, 'b'), 0100644, true}};
    std::vector<RawEntry> all = entries;
    all.insert(all.begin(), ManifestOf(entries));
    MakeFolder(SharedRoot + "/R");
    const std::string zip = WriteArchive(ZipOf(all));
    const TRestoreOutcome outcome = TOperations::Restore(zip, {});
    ASSERT_EQ(outcome.Error, "");
    EXPECT_EQ(ReadFile(SharedRoot + "/R/evil.example/x.sol"), std::string(5000, 'b'));
}

TEST_F(BackupRestoreTest, ARestoreThatStopsSaysWhatWasRestoredAndLeavesNoHalfWrittenFile) {
    // The second file's place is taken by another program once the check has passed:
    // found only when writing.
    const std::string so = "Flash Player - shared objects/R/evil.example/";
    const std::vector<RawEntry> entries = {{so + "x.sol", "first"}, {so + "y.sol", "second"}};
    std::vector<RawEntry> all = entries;
    all.insert(all.begin(), ManifestOf(entries));
    MakeFolder(SharedRoot + "/R");
    const std::string zip = WriteArchive(ZipOf(all));
    auto expected = Snapshot();
    const std::string taken = SharedRoot + "/R/evil.example/y.sol";
    int written = 0;
    platform::StoreWriter::Seams().TemporaryWritten = [&] {
        if (++written == 2) WriteFile(taken, "another program's");
    };
    const TRestoreOutcome outcome = TOperations::Restore(zip, {});
    platform::StoreWriter::Seams().TemporaryWritten = nullptr;
    EXPECT_NE(outcome.Error, "");
    ASSERT_EQ(outcome.Items.size(), 2u);
    EXPECT_TRUE(outcome.Items[0].Restored);
    EXPECT_FALSE(outcome.Items[1].Restored);
    const std::string folder = Native(SharedRoot + "/R/evil.example");
    expected[folder] = Snapshot()[folder];
    expected[Native(SharedRoot + "/R/evil.example/x.sol")] = "first";
    expected[Native(taken)] = "another program's";
    EXPECT_EQ(Snapshot(), expected);
}

TEST_F(BackupRestoreTest, FilesThatWouldMeetInOnePlaceAreRefusedBeforeAnythingIsWritten) {
    const std::string so = "Flash Player - shared objects/R/evil.example/";
    const std::string settings = "/#evil.example/s.sol";
    const std::vector<std::vector<RawEntry>> archives = {
        // Two stores of one kind: the one this machine lacks goes to Flash Player's own.
        {{"Flash Player - settings" + settings, "one"}, {"Elsewhere - settings" + settings, "two"}},
        {{so + "a", "file"}, {so + "a/b.sol", "below it"}},
        {{so + "a/b/c.sol", "below it"}, {so + "a/b", "file"}},
        {{so + "a", "file"}, {so + "a/b/c/d.sol", "far below it"}},
    };
    MakeFolder(SharedRoot + "/R");
    for (const auto& entries : archives) {
        SCOPED_TRACE(entries[1].Name);
        fs::remove_all(SettingsRoot);
        fs::remove_all(SharedRoot + "/R/evil.example");
        std::vector<RawEntry> all = entries;
        all.insert(all.begin(), ManifestOf(entries));
        const std::string zip = WriteArchive(ZipOf(all));
        const auto before = Snapshot();
        for (const TRestoreOptions& options : {TRestoreOptions{true, true, true}, TRestoreOptions{},
                                               TRestoreOptions{false, true, true}}) {
            const TRestoreOutcome outcome = TOperations::Restore(zip, options);
            EXPECT_NE(outcome.Error, "");
            ASSERT_EQ(outcome.Items.size(), 2u);
            for (const TRestoreItem& item : outcome.Items) {
                EXPECT_EQ(item.Action, TRestoreAction::Refused) << item.Target;
                EXPECT_FALSE(item.Restored);
            }
            EXPECT_EQ(Snapshot(), before);
        }
    }
}

TEST_F(BackupRestoreTest, TwoRandomFoldersOfTheBackupAreKeptApart) {
    const std::string so = "Flash Player - shared objects/";
    const std::vector<RawEntry> entries = {{so + "OLDPC/game.example/s.sol", "old"},
                                           {so + "OTHER/game.example/s.sol", "other"}};
    std::vector<RawEntry> all = entries;
    all.insert(all.begin(), ManifestOf(entries));
    const std::string zip = WriteArchive(ZipOf(all));
    MakeFolder(SharedRoot + "/THISPC");
    const TRestoreOutcome outcome = TOperations::Restore(zip, {false, true, true});
    ASSERT_EQ(outcome.Error, "");
    EXPECT_EQ(ReadFile(SharedRoot + "/THISPC/game.example/s.sol"), "old");
    EXPECT_EQ(ReadFile(SharedRoot + "/OTHER/game.example/s.sol"), "other");
}

TEST_F(BackupRestoreTest, AFifoEntryNeverMakesAFifo) {
    // libarchive gives a zip's FIFO entry as a regular file of its bytes: at most that.
    const std::vector<RawEntry> entries = {
        {"Flash Player - shared objects/R/evil.example/x.sol", "", 0010644}};
    std::vector<RawEntry> all = entries;
    all.insert(all.begin(), ManifestOf(entries));
    MakeFolder(SharedRoot + "/R");
    const std::string zip = WriteArchive(ZipOf(all));
    TOperations::Restore(zip, {});
    const std::string target = SharedRoot + "/R/evil.example/x.sol";
    const fs::file_status status = fs::symlink_status(Native(target));
    EXPECT_TRUE(!fs::exists(status) || fs::is_regular_file(status));
}

TEST_F(BackupRestoreTest, AManifestThatDoesNotMatchTheBytesIsRefused) {
    const RawEntry entry{"Flash Player - shared objects/R/evil.example/x.sol", "real bytes"};
    RawEntry lying = entry;
    lying.Data = "other byte";  // same size, another digest
    const RawEntry extra{"Flash Player - shared objects/R/evil.example/y.sol", "unlisted"};
    const std::vector<std::vector<RawEntry>> archives = {
        {ManifestOf({lying}), entry},
        {ManifestOf({entry}), entry, extra},
        {ManifestOf({entry, extra}), entry},
        {{TBackupManifest::EntryName, "{\"format\": 99}"}, entry},
        {{TBackupManifest::EntryName, "not json"}, entry},
    };
    for (const auto& archive : archives) {
        fs::remove_all(StoresTop(SharedRoot));
        const std::string zip = WriteArchive(ZipOf(archive));
        const auto before = Snapshot();
        EXPECT_NE(TOperations::Restore(zip, {}).Error, "");
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(BackupRestoreTest, ManifestTimesRoundTripToTheTick) {
    for (const int64_t ticks : {int64_t{0}, int64_t{116444736000000000},
                                int64_t{133000000001234567}, int64_t{2650467743999999999}}) {
        int64_t back = -1;
        ASSERT_TRUE(TBackupManifest::ParseTime(TBackupManifest::TimeText(ticks), back));
        EXPECT_EQ(back, ticks) << TBackupManifest::TimeText(ticks);
    }
    int64_t ticks;
    for (const char* text : {"", "2024-13-01T00:00:00.0000000Z", "2024-02-30T00:00:00.0000000Z",
                             "2024-01-01T00:00:00Z", "2024-01-01T24:00:00.0000000Z"})
        EXPECT_FALSE(TBackupManifest::ParseTime(text, ticks)) << text;
}

// Names of up to 255 bytes, which ext4 holds; Windows keeps its paths within 260
// characters in the test's own helpers.
#ifndef _WIN32
TEST_F(BackupRestoreTest, NamesOfEveryLengthAStoreHoldsAreBackedUpAndRestored) {
    struct Case {
        size_t Length;
        bool Folder;  // the name is a site folder's, not the file's
    };
    std::vector<Case> cases;
    for (const size_t length : {1, 200, 234, 235, 255})
        for (const bool folder : {false, true}) cases.push_back({length, folder});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Length) + (c.Folder ? " bytes, a folder" : " bytes, a file"));
        fs::remove_all(StoresTop(SharedRoot));
        const std::string name(c.Length, c.Folder ? 'd' : 'f');
        const std::string file =
            SharedRoot + "/R/game.example/" + (c.Folder ? name + "/save.sol" : name);
        WriteFile(file, "save of " + name);
        const std::string zip = Home + "/backup.zip";
        const TBackupOutcome backup = TOperations::BackUp({"game.example"}, zip, false);
        ASSERT_EQ(backup.Error.Text(), "");
        ASSERT_EQ(backup.Files.size(), 1u);
        fs::remove(Native(file));
        const TRestoreOutcome restore = TOperations::Restore(zip, {});
        EXPECT_EQ(restore.Error, "");
        ASSERT_TRUE(Exists(file));
        EXPECT_EQ(ReadFile(file), "save of " + name);
    }
}
#endif

#ifndef _WIN32
// Every name below folder that a restore's temporary file has.
std::vector<std::string> Temporaries(const std::string& folder) {
    std::vector<std::string> found;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::end(it); ++it)
        if (it->path().filename().string().rfind(".lorvane-", 0) == 0)
            found.push_back(it->path().string());
    return found;
}

TEST_F(BackupRestoreTest, ARestoreWithoutRenameNoReplaceLeavesNoSecondName) {
    WriteFile(SharedRoot + "/R/game.example/save.sol", "save");
    const std::string zip = Home + "/backup.zip";
    ASSERT_EQ(TOperations::BackUp({"game.example"}, zip, false).Error.Text(), "");
    fs::remove(SharedRoot + "/R/game.example/save.sol");
    platform::StoreWriter::Seams().NoRenameNoReplace = true;
    const TRestoreOutcome restore = TOperations::Restore(zip, {});
    platform::StoreWriter::Seams().NoRenameNoReplace = false;
    EXPECT_EQ(restore.Error, "");
    EXPECT_EQ(ReadFile(SharedRoot + "/R/game.example/save.sol"), "save");
    EXPECT_EQ(Temporaries(StoresTop(SharedRoot)), std::vector<std::string>());
    struct stat info {};
    ASSERT_EQ(stat((SharedRoot + "/R/game.example/save.sol").c_str(), &info), 0);
    EXPECT_EQ(info.st_nlink, 1u);
}

TEST_F(BackupRestoreTest, ASignalDuringARestoreLeavesNoTemporary) {
    WriteFile(SharedRoot + "/R/game.example/save.sol", "save");
    const std::string zip = Home + "/backup.zip";
    ASSERT_EQ(TOperations::BackUp({"game.example"}, zip, false).Error.Text(), "");
    fs::remove(SharedRoot + "/R/game.example/save.sol");
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        fs::remove_all(SharedRoot + "/R/game.example");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The signal comes while the file's temporary is there.
            platform::StoreWriter::Seams().TemporaryWritten = [signal] { raise(signal); };
            TOperations::Restore(zip, {});
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
        EXPECT_EQ(Temporaries(StoresTop(SharedRoot)), std::vector<std::string>());
        // Finished before the signal took its course: the file whole, or none.
        if (Exists(SharedRoot + "/R/game.example/save.sol"))
            EXPECT_EQ(ReadFile(SharedRoot + "/R/game.example/save.sol"), "save");
    }
}

TEST_F(BackupRestoreTest, ARestoreAsRootLeavesWhatItMakesToTheFolderOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root";
    WriteFile(SharedRoot + "/R/game.example/swf/save.sol", "save");
    const std::string zip = Home + "/backup.zip";
    ASSERT_EQ(TOperations::BackUp({"game.example"}, zip, false).Error.Text(), "");
    fs::remove_all(StoresTop(SharedRoot));
    // The user's folder, in which the restore makes the whole store again.
    const uid_t user = 4321;
    const gid_t group = 4322;
    ASSERT_EQ(chown(Home.c_str(), user, group), 0);
    const TRestoreOutcome restore = TOperations::Restore(zip, {});
    EXPECT_EQ(restore.Error, "");
    std::vector<std::string> made;
    for (auto it = fs::recursive_directory_iterator(StoresTop(SharedRoot)); it != fs::end(it); ++it)
        made.push_back(it->path().string());
    made.push_back(StoresTop(SharedRoot));
    ASSERT_GE(made.size(), 5u);
    for (const std::string& path : made) {
        struct stat info {};
        ASSERT_EQ(lstat(path.c_str(), &info), 0) << path;
        EXPECT_EQ(info.st_uid, user) << path;
        EXPECT_EQ(info.st_gid, group) << path;
    }
    ASSERT_EQ(chown(Home.c_str(), 0, 0), 0);
}
#endif

TEST_F(BackupRestoreTest, TimesTheFileSystemCannotHoldAreSaid) {
    // The earliest and the latest time a manifest gives, and one every file system holds.
    for (const int64_t ticks :
         {int64_t{0}, int64_t{2650467743999999999}, int64_t{133000000000000000}}) {
        SCOPED_TRACE(TBackupManifest::TimeText(ticks));
        fs::remove_all(StoresTop(SharedRoot));
        MakeFolder(SharedRoot + "/R");
        const std::vector<RawEntry> entries = {
            {"Flash Player - shared objects/R/game.example/t.sol", "t"}};
        RawEntry manifest = ManifestOf(entries);
        TBackupManifest parsed;
        std::string error;
        ASSERT_TRUE(TBackupManifest::FromJson(manifest.Data, parsed, error)) << error;
        parsed.Files[0].Modified = parsed.Files[0].Accessed = ticks;
        manifest.Data = parsed.ToJson();
        const std::string zip = WriteArchive(ZipOf({manifest, entries[0]}));
        const TRestoreOutcome outcome = TOperations::Restore(zip, {});
        ASSERT_EQ(outcome.Error, "");
        ASSERT_EQ(outcome.Items.size(), 1u);
        EXPECT_TRUE(outcome.Items[0].Restored);
        const TimedFile kept = Timed(SharedRoot + "/R/game.example/t.sol", false);
        // Said exactly when the file system kept other times than the backup's (beyond the
        // grain of its times).
        constexpr int64_t Grain = 2 * 86400 * 10000000LL;  // two days of file-time ticks
        const bool same =
            std::abs(kept.Modified - ticks) <= Grain && std::abs(kept.Accessed - ticks) <= Grain;
        EXPECT_EQ(outcome.Items[0].Note.empty(), same) << outcome.Items[0].Note;
        if (ticks == 133000000000000000) EXPECT_TRUE(same);
    }
}

#ifndef _WIN32
// Whether another process could take the stores' lock now (shared, or alone).
bool LockFree(bool shared) {
    const int fd = open(TStoresLock::Path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool free = flock(fd, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0;
    close(fd);
    return free;
}

TEST_F(BackupRestoreTest, NoCleanOrDeletionRunsWhileARestoreWrites) {
    WriteFile(SharedRoot + "/R/game.example/save.sol", "save");
    const std::string zip = Home + "/backup.zip";
    ASSERT_EQ(TOperations::BackUp({"game.example"}, zip, false).Error.Text(), "");
    fs::remove(SharedRoot + "/R/game.example/save.sol");
    std::vector<bool> freeWhileWriting;
    platform::StoreWriter::Seams().TemporaryWritten = [&] {
        freeWhileWriting.push_back(LockFree(true));
    };
    const TRestoreOutcome restore = TOperations::Restore(zip, {});
    platform::StoreWriter::Seams().TemporaryWritten = nullptr;
    EXPECT_EQ(restore.Error, "");
    EXPECT_EQ(freeWhileWriting, std::vector<bool>{false});
    EXPECT_TRUE(LockFree(false));
}

TEST_F(BackupRestoreTest, ARestoreIsRefusedWhileADeletionRuns) {
    WriteFile(SharedRoot + "/R/game.example/save.sol", "save");
    const std::string zip = Home + "/backup.zip";
    ASSERT_EQ(TOperations::BackUp({"game.example"}, zip, false).Error.Text(), "");
    fs::remove(SharedRoot + "/R/game.example/save.sol");
    // The window's deletion holds the stores from its start until it has said its result.
    TestWindowThread window;
    bool done = false;
    auto deleter = TOperations::StartDeletion(
        std::make_unique<TFDList>(), [&](TThreadFlashCookiesDeleter&) { done = true; },
        window.Synchronizer());
    EXPECT_FALSE(LockFree(false));
    EXPECT_TRUE(LockFree(true));
    const auto before = Snapshot();
    const TRestoreOutcome refused = TOperations::Restore(zip, {});
    EXPECT_NE(refused.Error, "");
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(TOperations::Restore(zip, {true, false, false}).Error, "");  // a look is fine
    window.RunUntil([&] { return done; });
    deleter.reset();
    EXPECT_TRUE(LockFree(false));
    EXPECT_EQ(TOperations::Restore(zip, {}).Error, "");
    EXPECT_EQ(ReadFile(SharedRoot + "/R/game.example/save.sol"), "save");
}
#endif

}  // namespace
