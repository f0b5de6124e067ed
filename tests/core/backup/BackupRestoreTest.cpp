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
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "backup/TBackupManifest.h"
#include "backup/TSha256.h"
#include "jobs/TOperations.h"
#include "tests/support/FileTimes.h"
#include "tests/support/TestHome.h"

namespace fs = std::filesystem;

namespace {

// Path fragments joined into browser and store paths by the tests below.
const std::string Pepper = "Pepper Data/Shockwave Flash/WritableRoot";
const std::string Sys = "macromedia.com/support/flashplayer/sys";

// A zip entry written byte by byte, so that every field can lie.
struct RawEntry {
    // Written unchanged into both headers, so it may hold any separator, dot part or absolute
    // path.
    std::string Name;
    std::string Data;
    uint32_t Mode = 0100644;  // the Unix mode in the entry's external attributes
    // True packs Data with raw deflate and marks the entry as method 8; false stores it as is.
    bool Deflate = false;
    int64_t DeclaredSize = -1;  // the unpacked size the headers give; -1: the true one
    size_t PackedCut = 0;       // bytes cut off the end of the packed data
};

// Little-endian, as zip fields are: Put16(out, 0x0800) appends the bytes 00 08.
void Put16(std::string& out, uint32_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

// Low half first, so Put32 of 0x04034b50 appends 50 4b 03 04.
void Put32(std::string& out, uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// Window bits of -15 give raw deflate with no zlib header or checksum, the form a zip entry holds;
// deflateBound sizes the buffer so that one Z_FINISH call ends the stream.
std::string Deflated(const std::string& data) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, data.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Trims the buffer to the bytes deflate actually wrote.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Each entry gives a local header and its data; the central records follow all of them, then the
// end record pointing back at the central directory.
std::string ZipOf(const std::vector<RawEntry>& entries) {
    std::string zip, central;
    for (const RawEntry& entry : entries) {
        std::string packed = entry.Deflate ? Deflated(entry.Data) : entry.Data;
        // For a deflated entry the packed size is taken after this cut, so the headers agree with
        // the bytes but the deflate stream is left unfinished.
        packed.resize(packed.size() - entry.PackedCut);
        // The CRC is always over the true data, so a lying size or a cut is not also a checksum
        // mismatch.
        const uint32_t crc =
            static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.Data.data()),
                                        static_cast<uInt>(entry.Data.size())));
        // DeclaredSize replaces the unpacked size and, for a stored entry, the packed size too:
        // the case of 5 bytes declared as 1000 gives headers promising 1000 bytes over 5.
        const uint32_t size = entry.DeclaredSize < 0 ? static_cast<uint32_t>(entry.Data.size())
                                                     : static_cast<uint32_t>(entry.DeclaredSize);
        const uint32_t packedSize = entry.Deflate ? static_cast<uint32_t>(packed.size()) : size;
        // Where the local header starts; the central record points back to it.
        const uint32_t offset = static_cast<uint32_t>(zip.size());
        // The fields the local header and the central record share, written in the same order so
        // both carry the same sizes and CRC.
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
        // A high byte of 3 marks the entry as made on Unix, which is what makes a reader take the
        // mode from the external attributes.
        Put16(central, (3 << 8) | 20);  // made on Unix
        common(central);
        Put16(central, 0);  // comment
        Put16(central, 0);  // disk
        Put16(central, 0);  // internal attributes
        // The Unix mode fills the high 16 bits: 0120777 marks a symbolic link whose Data is its
        // target, 0020644 a character device, 0060644 a block device.
        Put32(central, entry.Mode << 16);
        Put32(central, offset);
        central += entry.Name;
    }
    // The end record gives the entry count twice, for this disk and in all, then the central
    // directory's size and offset.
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
    // One fixed value in the manifest's time unit, copied below into each file's three times.
    manifest.Written = 133000000000000000;
    std::set<std::string> listed;
    for (const RawEntry& entry : entries) {
        // A repeated name is listed once, so in the duplicate case the manifest matches only the
        // first entry's bytes.
        if (!listed.insert(entry.Name).second) continue;
        TBackupFile file;
        const size_t slash = entry.Name.find('/');
        // A name with no slash becomes a store with an empty path.
        file.Store = slash == std::string::npos ? entry.Name : entry.Name.substr(0, slash);
        file.Path = slash == std::string::npos ? "" : entry.Name.substr(slash + 1);
        // The kind follows from the store's name: one holding "settings" is a settings store, any
        // other holds shared objects.
        file.Kind =
            file.Store.find("settings") != std::string::npos ? "settings" : "shared-objects";
        // Every file is claimed for the same domain whatever its path says.
        file.Domain = "evil.example";
        file.Size = static_cast<int64_t>(entry.Data.size());
        file.Modified = file.Accessed = file.Created = manifest.Written;
        file.Sha256 = TSha256::HexOf(entry.Data);
        manifest.Files.push_back(file);
    }
    // Goes under the name the restore looks for; callers insert it ahead of the data entries.
    return {TBackupManifest::EntryName, manifest.ToJson()};
}

// The folder holding Flash Player's stores (~/.macromedia, %APPDATA%\Macromedia).
std::string StoresTop(const std::string& sharedRoot) {
    // Two levels above the shared-object root; a root of T/A/B gives T.
    const fs::path root(Native(sharedRoot));
    return root.parent_path().parent_path().string();
}

// Declared ahead so the fixture can declare ExpectRefused before the case type is defined.
struct HostileCase;

class BackupRestoreTest : public TestHome {
protected:
    // Every path below the home, links not followed, with what a file holds.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> found;
        // Anything not a regular file maps to its file type number, and links are not followed, so
        // a link made or a folder added by a restore changes the snapshot.
        for (auto it = fs::recursive_directory_iterator(Home); it != fs::end(it); ++it) {
            const fs::file_status status = it->symlink_status();
            found[it->path().string()] = fs::is_regular_file(status)
                                             ? ReadFile(it->path().string())
                                             : std::to_string(static_cast<int>(status.type()));
        }
        return found;
    }

    // Seconds and nanoseconds for the modification and access times, handed straight to the
    // support helper.
    static void SetTimes(const std::string& path, int64_t modifiedSeconds, long modifiedNs,
                         int64_t accessedSeconds, long accessedNs) {
        SetFileTimes(path, modifiedSeconds, modifiedNs, accessedSeconds, accessedNs);
    }
    // With read false only the times are taken, for when the bytes are already known.
    TimedFile Timed(const std::string& path, bool read = true) const {
        TimedFile timed = TimesOf(path);
        if (read) timed.Bytes = ReadFile(path);
        return timed;
    }

    void ExpectRefused(const HostileCase& hostile);

    // Always the same path under the home, so each call replaces the last archive and any later
    // Snapshot includes it.
    std::string WriteArchive(const std::string& bytes) const {
        const std::string path = Home + "/in.zip";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

// Spans the shared and settings roots, a browser's two stores, Ruffle's folder and, off Windows,
// Wine's; BackUp is given the domain in capitals, so all six must still be found.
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
    // Another domain's file, which must stay out of the backup for the count check below to hold.
    WriteFile(SharedRoot + "/AB12CD/other.example/keep.sol", "not backed up");
    std::map<std::string, TimedFile> before;
    for (size_t i = 0; i < files.size(); ++i) {
        // Each file gets its own length and pattern: file 2 has 100 + 2*37 = 174 bytes, and byte j
        // of file i is j*7+i.
        std::string bytes(100 + i * 37, '\0');
        for (size_t j = 0; j < bytes.size(); ++j) bytes[j] = static_cast<char>(j * 7 + i);
        WriteFile(files[i], bytes);
        // Times differ per file by 1000 s modified and 1 s accessed, with sub-second parts, so a
        // restore that drops nanoseconds or mixes files up fails.
        SetTimes(files[i], 1500000000 + static_cast<int64_t>(i) * 1000, 123456700,
                 1600000000 + static_cast<int64_t>(i), 987654300);
        // Created is read back as the system set it; the bytes come from the buffer, so the read
        // is skipped.
        before[files[i]] = Timed(files[i], false);
        before[files[i]].Bytes = bytes;
    }
    const std::string zip = Home + "/backup.zip";
    const TBackupOutcome backup = TOperations::BackUp({"GAME.example"}, zip, true);
    ASSERT_EQ(backup.Error, "");
    EXPECT_TRUE(backup.Skipped.empty());
    ASSERT_EQ(backup.Files.size(), files.size());

    // Every backed-up file must be gone first, or finding it later would prove nothing about the
    // restore.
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

TEST_F(BackupRestoreTest, ExistingFilesAreReplacedOnlyWhenAskedAndNewerOnesOnlyWhenAskedForThat) {
    const std::string older = SharedRoot + "/R/game.example/older.sol";
    const std::string newer = SharedRoot + "/R/game.example/newer.sol";
    WriteFile(older, "backed up");
    WriteFile(newer, "backed up");
    SetTimes(older, 1500000000, 0, 1500000000, 0);
    SetTimes(newer, 1500000000, 0, 1500000000, 0);
    const std::string zip = Home + "/backup.zip";
    ASSERT_EQ(TOperations::BackUp({"game.example"}, zip, false).Error, "");
    WriteFile(older, "changed, older");
    SetTimes(older, 1400000000, 0, 1400000000, 0);
    WriteFile(newer, "changed, newer");
    SetTimes(newer, 1700000000, 0, 1700000000, 0);

    // Options read as dry run, replace, replace newer: the older file predates its backup and the
    // newer one postdates it. A dry run and a plain restore change neither, replace restores only
    // the older, and adding the third restores both; the cases run in this order on the same
    // files.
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

// The save is backed up from a folder named FROMOLDPC; with the stores removed and only THISPC
// made, the restore must land it under THISPC, make no FROMOLDPC and rebuild the settings store.
TEST_F(BackupRestoreTest, GoesIntoFlashPlayersOwnRandomFolderAndMakesMissingStores) {
    WriteFile(SharedRoot + "/FROMOLDPC/game.example/save.sol", "save");
    WriteFile(SettingsRoot + "/#game.example/settings.sol", "settings");
    const std::string zip = Home + "/backup.zip";
    ASSERT_EQ(TOperations::BackUp({"game.example"}, zip, false).Error, "");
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
    // False leaves the manifest out, so the archive starts with a data entry.
    bool ManifestFirst = true;
    size_t Cut = 0;     // bytes cut off the end of the archive
    std::string Setup;  // "link-in-store", "link-above-root"
};

// Brace entries fill RawEntry in field order (Name, Data, Mode, Deflate, DeclaredSize, PackedCut),
// and each case fills HostileCase in order after Label.
std::vector<HostileCase> HostileCases(const std::string& home) {
    const std::string so = "Flash Player - shared objects/";
    const std::string good = so + "R/evil.example/x.sol";
    // 20 MiB of zeros, deflated into far fewer bytes while the headers state the full size.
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
    // Each case starts with no stores and an empty outside folder, so nothing left by an earlier
    // case can hide a write or cause one.
    fs::remove_all(StoresTop(SharedRoot));
    fs::remove_all(Home + "/outside");
    MakeFolder(Home + "/outside");
    MakeFolder(SharedRoot + "/R");
    // R/evil.example becomes a link to the outside folder, so a restore that followed it would
    // write outside the stores.
    if (hostile.Setup == "link-in-store" &&
        !LinkMade(Native(Home + "/outside"), Native(SharedRoot + "/R/evil.example")))
        GTEST_SKIP() << NoLinks;
    if (hostile.Setup == "link-above-root") {
        // Drops the last 16 characters of the settings root and makes flashplayer there a link to
        // the outside folder.
        const std::string support = SettingsRoot.substr(0, SettingsRoot.size() - 16);
        fs::create_directories(Native(support));
        if (!LinkMade(Native(Home + "/outside"), Native(support + "/flashplayer")))
            GTEST_SKIP() << NoLinks;
    }
    std::vector<RawEntry> entries = hostile.Entries;
    // The manifest is built from the case's own entries and so matches them; the refusal must come
    // from the fault itself.
    if (hostile.ManifestFirst) entries.insert(entries.begin(), ManifestOf(hostile.Entries));
    std::string bytes = ZipOf(entries);
    // Cuts the end off the whole archive, taking the end record and more for the truncated case.
    bytes.resize(bytes.size() - hostile.Cut);
    const std::string zip = WriteArchive(bytes);
    // Taken after the archive is written, so only what the restore does can differ.
    const auto before = Snapshot();
    // Both a dry run and a real restore, each with both replace options on, so a refusal cannot
    // come from a file already being there.
    for (const bool dryRun : {true, false}) {
        const TRestoreOutcome outcome = TOperations::Restore(zip, {dryRun, true, true});
        EXPECT_NE(outcome.Error, "");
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
        // GTEST_SKIP in ExpectRefused returns only from that helper, so the loop checks IsSkipped
        // and stops.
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
    // The second file's folder is the first file: found only when writing.
    const std::string so = "Flash Player - shared objects/R/evil.example/";
    const std::vector<RawEntry> entries = {{so + "x.sol", "first"}, {so + "x.sol/y.sol", "second"}};
    std::vector<RawEntry> all = entries;
    all.insert(all.begin(), ManifestOf(entries));
    MakeFolder(SharedRoot + "/R");
    const std::string zip = WriteArchive(ZipOf(all));
    // Expected is the state before plus the first file and its new folder; the folder's value, its
    // file type, can only be read after the restore.
    auto expected = Snapshot();
    const TRestoreOutcome outcome = TOperations::Restore(zip, {});
    EXPECT_NE(outcome.Error, "");
    ASSERT_EQ(outcome.Items.size(), 2u);
    EXPECT_TRUE(outcome.Items[0].Restored);
    EXPECT_FALSE(outcome.Items[1].Restored);
    const std::string folder = Native(SharedRoot + "/R/evil.example");
    expected[folder] = Snapshot()[folder];
    expected[Native(SharedRoot + "/R/evil.example/x.sol")] = "first";
    EXPECT_EQ(Snapshot(), expected);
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
    // Passes when nothing is there or a regular file is; a FIFO at the target fails.
    EXPECT_TRUE(!fs::exists(status) || fs::is_regular_file(status));
}

TEST_F(BackupRestoreTest, AManifestThatDoesNotMatchTheBytesIsRefused) {
    const RawEntry entry{"Flash Player - shared objects/R/evil.example/x.sol", "real bytes"};
    RawEntry lying = entry;
    lying.Data = "other byte";  // same size, another digest
    const RawEntry extra{"Flash Player - shared objects/R/evil.example/y.sol", "unlisted"};
    // Five archives to refuse: a digest that does not match bytes of the same size, an entry the
    // manifest lacks, a listed file the archive lacks, an unknown format number, and a manifest
    // that is not JSON.
    const std::vector<std::vector<RawEntry>> archives = {
        {ManifestOf({lying}), entry},
        {ManifestOf({entry}), entry, extra},
        {ManifestOf({entry, extra}), entry},
        {{TBackupManifest::EntryName, "{\"format\": 99}"}, entry},
        {{TBackupManifest::EntryName, "not json"}, entry},
    };
    for (const auto& archive : archives) {
        // Each archive starts from no stores, so a file written by an earlier one cannot mask a
        // write.
        fs::remove_all(StoresTop(SharedRoot));
        const std::string zip = WriteArchive(ZipOf(archive));
        const auto before = Snapshot();
        EXPECT_NE(TOperations::Restore(zip, {}).Error, "");
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(BackupRestoreTest, ManifestTimesRoundTripToTheTick) {
    // From zero up to a large value with non-zero low digits, so any loss below one tick shows.
    for (const int64_t ticks : {int64_t{0}, int64_t{116444736000000000},
                                int64_t{133000000001234567}, int64_t{2650467743999999999}}) {
        int64_t back = -1;
        ASSERT_TRUE(TBackupManifest::ParseTime(TBackupManifest::TimeText(ticks), back));
        EXPECT_EQ(back, ticks) << TBackupManifest::TimeText(ticks);
    }
    int64_t ticks;
    // Refused texts: empty, month 13, February 30, no fraction of a second, and hour 24.
    for (const char* text : {"", "2024-13-01T00:00:00.0000000Z", "2024-02-30T00:00:00.0000000Z",
                             "2024-01-01T00:00:00Z", "2024-01-01T24:00:00.0000000Z"})
        EXPECT_FALSE(TBackupManifest::ParseTime(text, ticks)) << text;
}

}  // namespace
