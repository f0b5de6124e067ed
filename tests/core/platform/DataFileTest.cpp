// The two data files against hostile or broken things at their paths: links, FIFOs,
// huge files, permissions, and saves that are killed half-way.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>

#include "ignore/IgnoreList.h"
#include "platform/CookieFile.h"
#include "platform/DataFileError.h"
#include "platform/DataFiles.h"
#include "platform/PathText.h"
#include "settings/ProgramSettings.h"
#include "tests/support/TestHome.h"

namespace fs = std::filesystem;

namespace {

// Byte i is i*step+3 cut to a char, so Pattern(7) starts 3, 10, 17 and Pattern(5) starts 3, 8, 13.
// The two contents differ from the second byte on.
std::string Pattern(int step) {
    std::string bytes(32, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * step + 3);
    return bytes;
}

// One data file: its path, two valid contents, and how the program loads and saves it.
struct DataFile {
    const char* name;
    // A function rather than a string, so each use reads the path again.
    std::string (*path)();
    // Two contents that load must return unchanged and that differ from each other, so a save of
    // one over the other shows.
    std::string first, second;
    // The contents the program took in, or nothing when the file counted as unreadable
    // (the defaults for the settings, an error for the ignore list).
    std::optional<std::string> (*load)();
    // Writes through the program's own save path. A failed save throws TDataFileError, which some
    // tests expect.
    void (*save)(const std::string& contents);
};

// Every test loops over both entries, so each behavior is checked for the settings file and the
// ignore list alike.
const DataFile Files[] = {
    {"settings.lvn", SettingsFile, Pattern(7), Pattern(5),
     [] {
         LoadSettings();
         // Only the first 32 bytes of ProgramSettings are compared, the length of each Pattern.
         std::string loaded(reinterpret_cast<const char*>(&ProgramSettings), 32);
         // A load that fell back is told apart by comparing with the defaults: contents equal to
         // the defaults count as unreadable. This holds only while neither pattern matches the
         // defaults.
         SetDefaultSettings();
         return loaded == std::string(reinterpret_cast<const char*>(&ProgramSettings), 32)
                    ? std::nullopt
                    : std::optional(loaded);
     },
     [](const std::string& contents) {
         // Overwrites ProgramSettings with the given bytes, so SaveSettings writes exactly them.
         std::memcpy(&ProgramSettings, contents.data(), sizeof ProgramSettings);
         SaveSettings();
     }},
    {"fci.lvn", IgnoreListFile, "a.com\r\n", "b.com\r\nc.com\r\n",
     []() -> std::optional<std::string> {
         // Clearing first keeps an earlier load's domains out of the result.
         ResetIgnoreList();
         try {
             LoadIgnoreListFile();
         } catch (const TDataFileError&) {
             return std::nullopt;
         }
         // Re-encoded so the result can be compared byte for byte with first and second, which are
         // written in that encoding.
         return EncodeIgnoreList(IgnoredDomainNames(), "UTF-8");
     },
     [](const std::string& contents) {
         // The save every edit of the list ends with.
         platform::ForceDirectories(ProgramDataFolder());
         // The contents are decoded and re-encoded before the replace, so what lands is the
         // program's own encoding of the list, not the raw bytes passed in.
         platform::ReplaceFileAtomically(
             IgnoreListFile(), EncodeIgnoreList(DecodeIgnoreList(contents, "UTF-8"), "UTF-8"));
     }},
};

// The reason the platform layer gives for a file it does not read; empty when it reads it.
std::string ReadFailure(const std::string& path, std::string* bytes = nullptr) {
    std::string read, reason;
    // Reads into the caller's string when one is given, else into a local one that is thrown away.
    std::string& into = bytes ? *bytes : read;
    // Only the Failed status gives the reason. Any other status gives an empty string.
    return platform::ReadWholeFile(path, into, reason) == platform::ReadStatus::Failed ? reason
                                                                                       : "";
}

// Sets a path's access and modification times to the given number of seconds before now, so the
// path looks old to any check by age.
void Age(const std::string& path, int seconds) {
#ifdef _WIN32
    // Folders too, which the standard library cannot set times of on Windows.
    const std::wstring wide = fs::path(path).wstring();
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder as well as a file.
    HANDLE handle = CreateFileW(wide.c_str(), FILE_WRITE_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE) << path;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks{};
    ticks.LowPart = now.dwLowDateTime;
    ticks.HighPart = now.dwHighDateTime;
    // FILETIME counts 100-nanosecond ticks, ten million a second, so 3600 seconds moves the time
    // back 36,000,000,000 ticks.
    ticks.QuadPart -= static_cast<uint64_t>(seconds) * 10000000u;
    const FILETIME then{ticks.LowPart, ticks.HighPart};
    // The creation time is left alone. Last access and last write both get the earlier time.
    const bool set = SetFileTime(handle, nullptr, &then, &then);
    CloseHandle(handle);
    ASSERT_TRUE(set) << path;
#else
    timeval times[2] = {};
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= seconds;
    // The same past time goes into both entries. The first is the access time, the second the
    // modification time.
    times[1] = times[0];
    ASSERT_EQ(utimes(path.c_str(), times), 0) << path;
#endif
}

#ifndef _WIN32
int Mode(const std::string& path) {
    struct stat info {};
    // Only the permission bits are returned. -1 when stat fails, which never equals a mode a test
    // expects.
    return stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}
#endif

// The names in a folder.
std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    // Going through u8string makes the folder's bytes read as UTF-8 on every platform, not in the
    // local code page.
    for (const auto& entry :
         fs::directory_iterator(fs::path(std::u8string(folder.begin(), folder.end()))))
        names.insert(entry.path().filename().string());
    return names;
}

class DataFileTest : public TestHome {};

}  // namespace

// Links, FIFOs, POSIX permissions and killing a child process are POSIX cases.
#ifndef _WIN32
TEST_F(DataFileTest, LinksAreReadAndSavedThroughAndStayLinks) {
    for (const DataFile& file : Files) {
        SCOPED_TRACE(file.name);
        const std::string real = Home + "/elsewhere/" + file.name;
        // The link is relative to its own folder, and DataFolder lies three levels under Home, so
        // it names Home/elsewhere. Comparing its exact text later shows that a save left the link
        // itself untouched.
        const std::string link = std::string("../../../elsewhere/") + file.name;
        WriteFile(real, file.first);
        MakeFolder(DataFolder);
        ASSERT_EQ(symlink(link.c_str(), file.path().c_str()), 0);

        EXPECT_EQ(file.load(), file.first);
        file.save(file.second);
        EXPECT_EQ(ReadFile(real), file.second);
        EXPECT_TRUE(fs::is_symlink(file.path()));
        EXPECT_EQ(fs::read_symlink(file.path()), link);

        // Dangling: read as missing, and a save creates the file the link names.
        fs::remove(real);
        // A missing ignore list loads as an empty list. Missing settings fall back to the
        // defaults, which load reports as nothing.
        EXPECT_EQ(file.load(), file.name == std::string("fci.lvn") ? std::optional<std::string>("")
                                                                   : std::nullopt);
        file.save(file.first);
        EXPECT_EQ(ReadFile(real), file.first);
        EXPECT_EQ(fs::read_symlink(file.path()), link);
        for (const std::string& name : Names(DataFolder))  // no temporary file is left
            EXPECT_TRUE(name == "settings.lvn" || name == "fci.lvn") << name;
    }
}

TEST_F(DataFileTest, FifoIsAReadFailureWithoutWaiting) {
    MakeFolder(DataFolder);
    // A read that waits on the FIFO ends the test program instead of hanging the suite.
    alarm(60);
    for (const DataFile& file : Files) {
        SCOPED_TRACE(file.name);
        // Each FIFO stays in place for the next file's pass. The two names differ, so they do not
        // collide.
        ASSERT_EQ(mkfifo(file.path().c_str(), 0600), 0);
        EXPECT_EQ(ReadFailure(file.path()), "not a regular file");
        EXPECT_EQ(file.load(), std::nullopt);
    }
    // Cancels the pending alarm so it cannot fire during a later test.
    alarm(0);
}
#endif

TEST_F(DataFileTest, FileOverTheSizeLimitIsAReadFailureWithoutReadingIt) {
    MakeFolder(DataFolder);
    for (const DataFile& file : Files) {
        SCOPED_TRACE(file.name);
        WriteFile(file.path(), file.first);
        // resize_file grows the file without writing its bytes. A file exactly at the limit must
        // still read whole.
        fs::resize_file(file.path(), platform::DataFileSizeLimit);  // sparse
        std::string bytes;
        EXPECT_EQ(ReadFailure(file.path(), &bytes), "");
        EXPECT_EQ(bytes.size(), platform::DataFileSizeLimit);

        // 5 << 20 is 5 MiB, past the limit, and must be refused before any read.
        fs::resize_file(file.path(), 5u << 20);
        std::string none;
        EXPECT_EQ(ReadFailure(file.path(), &none), "larger than 4 MiB");
        // A read that had begun would have grown the string toward the file's size. A small
        // capacity shows the size was checked first.
        EXPECT_LT(none.capacity(), 4096u);  // nothing was read
        EXPECT_EQ(file.load(), std::nullopt);
    }
}

#ifndef _WIN32
TEST_F(DataFileTest, SaveKeepsThePermissionsOfTheOldFileAndMakesANewOneByTheUmask) {
    MakeFolder(DataFolder);
    // umask returns the old mask, which is kept to restore the process-wide mask at the end, since
    // later tests share it.
    const mode_t saved = umask(0);
    for (const DataFile& file : Files) {
        for (mode_t mask : {022, 077, 002, 027}) {
            SCOPED_TRACE(std::string(file.name) + " umask " + std::to_string(mask));
            fs::remove(file.path());
            umask(mask);
            file.save(file.first);
            // A new file gets 0666 less the mask: 022 gives 0644, 077 gives 0600, 002 gives 0664
            // and 027 gives 0640.
            EXPECT_EQ(Mode(file.path()), 0666 & ~static_cast<int>(mask));  // a new file
            // 0604 is none of those four results. Finding it after the next save shows the old
            // file's bits were carried over.
            ASSERT_EQ(chmod(file.path().c_str(), 0604), 0);
            file.save(file.second);
            EXPECT_EQ(Mode(file.path()), 0604);
            EXPECT_EQ(ReadFile(file.path()), file.second);
        }
    }
    umask(saved);
}
#endif

TEST_F(DataFileTest, SaveRemovesNoFileButItsOwnFailedTemporary) {
    // The user's own files beside a data file, all older than any save could be: backups
    // and anything else with the data file's name in it, a leftover of a killed save.
    struct Place {
        const char* name;
        std::string folder;  // where the file the save replaces lies
        bool link;           // the data file is a link to it
    };
    // In the second place the data file is a link to sites.txt in Documents. The file it replaces,
    // and its neighbours, lie there.
    std::vector<Place> places{{"data folder", DataFolder, false}};
#ifndef _WIN32
    places.push_back({"link's target folder", Home + "/Documents", true});
#endif
    for (const Place& place : places) {
        for (const DataFile& file : Files) {
            SCOPED_TRACE(std::string(place.name) + ", " + file.name);
            fs::remove_all(DataFolder);
            fs::remove_all(place.folder);
            MakeFolder(DataFolder);
            MakeFolder(place.folder);
            const std::string base =
                place.folder + Native("/") + (place.link ? "sites.txt" : file.name);
#ifndef _WIN32
            if (place.link) ASSERT_EQ(symlink(base.c_str(), file.path().c_str()), 0);
#endif
            // Names that look like backups or random temporaries. The last one has the program's
            // temporary suffix but lacks the leading dot, so it does not match the program's own
            // naming.
            const std::string mine[] = {".backup", ".2024v1", ".k3Xq9Z", ".Ab12cd.old",
                                        ".lorvane-save-k3Xq9Z"};
            for (const std::string& suffix : mine) {
                WriteFile(base + suffix, "the user's");
                // An hour old, so any cleanup that removes stale files by age would reach them.
                Age(base + suffix, 3600);
            }
            // Named the way the killed-save test expects the program's own temporaries to be
            // named. It must still survive, since this save did not write it.
            const std::string leftover = place.folder + Native("/.") +
                                         std::string(platform::NamePart(base)) +
                                         ".lorvane-save-Q1w2E3";
            WriteFile(leftover, "a killed save's");
            Age(leftover, 3600);
            // A folder with a temporary-looking name, which the save must also leave.
            MakeFolder(base + ".Qw12er");
            Age(base + ".Qw12er", 3600);
            std::set<std::string> before = Names(place.folder);

            file.save(file.first);
            EXPECT_EQ(ReadFile(base), file.first);
            for (const std::string& suffix : mine) EXPECT_EQ(ReadFile(base + suffix), "the user's");
            EXPECT_TRUE(Exists(leftover));
            EXPECT_TRUE(Exists(base + ".Qw12er"));
            // After a good save the only new name is the file replaced, which did not exist before
            // the save.
            before.insert(std::string(platform::NamePart(base)));
            EXPECT_EQ(Names(place.folder), before);

            // A save that fails (the data file's place taken by a folder) removes the
            // temporary it wrote, and nothing else.
            fs::remove(base);
            // A folder in the file's place makes the final replace fail after the temporary has
            // been written.
            MakeFolder(base);
            EXPECT_THROW(file.save(file.second), TDataFileError);
            // Same names as before the failed save: the temporary it wrote is gone and everything
            // else stayed.
            EXPECT_EQ(Names(place.folder), before);
        }
    }
}

#ifndef _WIN32
TEST_F(DataFileTest, KilledSaveLeavesTheFileWholeAndAtMostItsOwnTemporaries) {
    MakeFolder(DataFolder);
    for (const DataFile& file : Files) {
        SCOPED_TRACE(file.name);
        file.save(file.first);
        // Delays are in microseconds, so the kill lands at different points of a save, from before
        // the first finishes to many saves in.
        for (int delay : {0, 100, 300, 1000, 3000, 10000}) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                try {
                    // The child saves the two contents in turn without end. Only the kill or an
                    // error stops it.
                    for (int i = 0;; ++i) file.save(i % 2 ? file.first : file.second);
                } catch (...) {
                }
                // _exit ends the child without running the test program's exit handlers. A child
                // that gets here stopped on its own, which the parent's WIFSIGNALED check reports.
                _exit(1);
            }
            usleep(static_cast<useconds_t>(delay));
            kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";
            const std::string now = ReadFile(file.path());
            // Whenever the kill came, the file holds one whole content, never a mix or a truncated
            // write.
            EXPECT_TRUE(now == file.first || now == file.second) << delay;
        }
        // Whatever the killed saves left is hidden and named as the program's own.
        for (const std::string& name : Names(DataFolder))
            if (name.find(file.name) != std::string::npos && name != file.name)
                EXPECT_EQ(name.rfind(std::string(".") + file.name + ".lorvane-save-", 0), 0u)
                    << name;
        // A save still succeeds with the killed saves' leftovers lying beside the file.
        file.save(file.second);
        EXPECT_EQ(ReadFile(file.path()), file.second);
    }
}

// Another user's files, which only root can make; the cases that need them are skipped
// for any other user.
bool AsRoot() {
    // Only effective user id 0 may give files to another owner with chown.
    return geteuid() == 0;
}
constexpr uid_t OtherUser = 54321;
constexpr gid_t OtherGroup = 54322;

TEST_F(DataFileTest, LinkIsFollowedOnlyWhereNoOneElseCanChangeIt) {
    const std::string elsewhere = Home + "/elsewhere";
    const std::string hop = Home + "/hop";
    struct Case {
        const char* name;
        bool needsRoot;
        void (*setUp)(const std::string& link, const std::string& dataFolder,
                      const std::string& hop, const std::string& target);
        // Whether the link is expected to be followed for reading and for saving. Reason is the
        // message expected for whichever is refused.
        bool read, saved;  // followed for reading, for saving
        const char* reason;
    } cases[] = {
        {"the user's own link in the user's own folder", false,
         [](const std::string&, const std::string&, const std::string&, const std::string&) {},
         true, true, ""},
        {"folder writable by everyone", false,
         [](const std::string&, const std::string& folder, const std::string&, const std::string&) {
             // 0777 lets any user replace the link, so it is followed neither for reading nor for
             // saving.
             chmod(folder.c_str(), 0777);
         },
         false, false, "a link in a folder that other users can write to is not followed"},
        {"sticky folder writable by everyone", false,
         [](const std::string&, const std::string& folder, const std::string&, const std::string&) {
             // The sticky bit limits who may delete the link, but the folder is still writable by
             // everyone, and that alone refuses it.
             chmod(folder.c_str(), 01777);
         },
         false, false, "a link in a folder that other users can write to is not followed"},
        {"second link in a folder writable by everyone", false,
         [](const std::string& link, const std::string&, const std::string& hop,
            const std::string& target) {
             // Replaces the direct link with a chain: the data file links to hop/next, which links
             // to the target. Only the middle folder is writable by everyone, so a link further
             // along the chain is checked too, not just the first.
             fs::remove(link);
             fs::create_directories(hop);
             fs::create_symlink(target, hop + "/next");
             fs::create_symlink(hop + "/next", link);
             chmod(hop.c_str(), 0777);
         },
         false, false, "a link in a folder that other users can write to is not followed"},
        {"link of another user", true,
         [](const std::string& link, const std::string&, const std::string&, const std::string&) {
             // lchown changes the owner of the link itself, not of the file it names.
             EXPECT_EQ(lchown(link.c_str(), OtherUser, OtherGroup), 0);
         },
         false, false, "a link that belongs to another user is not followed"},
        {"folder of another user", true,
         [](const std::string&, const std::string& folder, const std::string&, const std::string&) {
             EXPECT_EQ(chown(folder.c_str(), OtherUser, OtherGroup), 0);
         },
         false, false, "a link in a folder that belongs to another user is not followed"},
        {"folder writable by another user's group", true,
         [](const std::string&, const std::string& folder, const std::string&, const std::string&) {
             // -1 as the owner keeps the owner, so only the group changes, and 0775 gives that
             // group write access.
             EXPECT_EQ(chown(folder.c_str(), static_cast<uid_t>(-1), OtherGroup), 0);
             chmod(folder.c_str(), 0775);
         },
         false, false, "a link in a folder that other users can write to is not followed"},
        {"target in a folder of another user", true,
         [](const std::string&, const std::string&, const std::string&, const std::string& target) {
             // Only the target's folder changes owner. Reading through the link still works, but
             // replacing the file there is refused.
             EXPECT_EQ(
                 chown(std::string(platform::FolderPart(target)).c_str(), OtherUser, OtherGroup),
                 0);
         },
         true, false,
         "the file its link names is in a folder that belongs to another user, and is not "
         "replaced"},
    };
    // Root-only cases are counted rather than skipping at once, so a non-root run still checks
    // every case it can before marking the test skipped.
    int skipped = 0;
    for (const Case& c : cases) {
        if (c.needsRoot && !AsRoot()) {
            ++skipped;
            continue;
        }
        for (const DataFile& file : Files) {
            SCOPED_TRACE(std::string(c.name) + ", " + file.name);
            fs::remove_all(Home + "/data");
            fs::remove_all(elsewhere);
            fs::remove_all(hop);
            MakeFolder(DataFolder);
            // 0755 overrides whatever the umask left, so only setUp decides who else may write the
            // folder.
            chmod(DataFolder.c_str(), 0755);
            const std::string target = elsewhere + "/" + file.name;
            WriteFile(target, file.first);
            ASSERT_EQ(symlink(target.c_str(), file.path().c_str()), 0);
            c.setUp(file.path(), DataFolder, hop, target);

            std::string bytes;
            const std::string failure = ReadFailure(file.path(), &bytes);
            EXPECT_EQ(failure, c.read ? "" : c.reason);
            // A refused link reads as unreadable, so load gives nothing for both files.
            EXPECT_EQ(file.load(), c.read ? std::optional(file.first) : std::nullopt);
            try {
                file.save(file.second);
                EXPECT_TRUE(c.saved) << "saved through the link";
            } catch (const TDataFileError& error) {
                EXPECT_FALSE(c.saved) << error.what();
                // The error names the data file's own path, the link, not the file it names.
                EXPECT_EQ(error.Path, file.path());
                EXPECT_EQ(error.Reason, c.reason);
            }
            // A refused save leaves the target with its first contents.
            EXPECT_EQ(ReadFile(target), c.saved ? file.second : file.first);
            EXPECT_TRUE(fs::is_symlink(file.path()));
            // The target's folder holds only the target, so no temporary was left there, whether
            // the save went through or not.
            EXPECT_EQ(Names(elsewhere), std::set<std::string>{file.name});
        }
    }
    // Marks the whole test skipped after the other cases have run.
    if (skipped) GTEST_SKIP() << skipped << " cases need root, to make another user's files";
}

TEST_F(DataFileTest, RunAsRootKeepsTheOwnerAndTheUserCanGoOn) {
    if (!AsRoot()) GTEST_SKIP() << "only root can save another user's files";
    // The user's own home, in which root saves (sudo keeping HOME) with a strict umask: the
    // folders and files it makes there are the user's.
    const mode_t savedMask = umask(077);
    // Home now belongs to the other user. The loop below shows that everything the saves create
    // under it comes out owned by that user and group.
    ASSERT_EQ(chown(Home.c_str(), OtherUser, OtherGroup), 0);
    for (const DataFile& file : Files) file.save(file.first);
    // Adding a domain also makes the list's .lock file, which the loop below checks too.
    AddIgnoredDomains({"first.example"});
    for (const std::string& made : {Home + "/data", Home + "/data/Quillory", DataFolder,
                                    SettingsFile(), IgnoreListFile(), IgnoreListFile() + ".lock"}) {
        struct stat info {};
        ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_uid, OtherUser) << made;
        EXPECT_EQ(info.st_gid, OtherGroup) << made;
    }
    struct Case {
        mode_t mode;
        gid_t group;
    } cases[] = {{0600, OtherGroup}, {0640, OtherGroup + 1}, {0604, 0}};
    for (const Case& c : cases) {
        for (const DataFile& file : Files) {
            SCOPED_TRACE(std::string(file.name) + " mode " + std::to_string(c.mode));
            ASSERT_EQ(chown(file.path().c_str(), OtherUser, c.group), 0);
            ASSERT_EQ(chmod(file.path().c_str(), c.mode), 0);
            file.save(file.second);
            struct stat info {};
            ASSERT_EQ(stat(file.path().c_str(), &info), 0);
            EXPECT_EQ(info.st_uid, OtherUser);
            EXPECT_EQ(info.st_gid, c.group);
            EXPECT_EQ(info.st_mode & 0777, c.mode);
            EXPECT_EQ(ReadFile(file.path()), file.second);
        }
    }
    // Root changes the ignore list (creating its lock file); the user's own runs after
    // it still read and change both files.
    ASSERT_EQ(chmod(IgnoreListFile().c_str(), 0600), 0);
    // Removing the lock makes root's next change create it again as root, which the child then has
    // to cope with.
    fs::remove(IgnoreListFile() + ".lock");
    AddIgnoredDomains({"root.example"});
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 10 when dropping to the user fails, 11 when root's change is not seen, 12 on any
        // exception, 0 when all went through.
        int result = 10;
        // Supplementary groups are cleared first, and the group is set before the user, since
        // after setuid gives up root the process can no longer change its groups.
        if (setgroups(0, nullptr) == 0 && setgid(OtherGroup) == 0 && setuid(OtherUser) == 0) {
            try {
                ResetIgnoreList();
                LoadIgnoreListFile();
                result = IsDomainIgnored("root.example") ? 0 : 11;
                for (const DataFile& file : Files) file.save(file.first);
                AddIgnoredDomains({"later.example"});
            } catch (const std::exception& error) {
                fprintf(stderr, "%s\n", error.what());
                result = 12;
            }
        }
        _exit(result);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ResetIgnoreList();
    // Reloading in the parent shows the child's save of later.example reached the file.
    LoadIgnoreListFile();
    EXPECT_TRUE(IsDomainIgnored("later.example"));
    umask(savedMask);
}
#endif

#ifdef __linux__
// Reading a cookie (to show it, to back it up) leaves its access time as it was: the
// "Accessed" date stays the game's own last use. (relatime would move an access time older
// than a day and not after the last change.)
TEST_F(DataFileTest, ReadingACookieLeavesItsAccessTime) {
    const std::string path = Home + "/game.sol";
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("TCSO", file);
        std::fclose(file);
    }
    const timespec times[2] = {{1500000000, 0}, {1400000000, 0}};  // accessed, modified
    // Fixed times in the past, so any change the read makes to the access time shows.
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    std::string bytes;
    std::string reason;
    ASSERT_EQ(platform::ReadCookieFile(path, bytes, reason, 1024), platform::CookieReadStatus::Ok)
        << reason;
    EXPECT_EQ(bytes, "TCSO");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // Only the access time is checked. Its seconds must be exactly what was set.
    EXPECT_EQ(info.st_atim.tv_sec, 1500000000);
}
#endif
