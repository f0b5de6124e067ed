// The two data files against hostile or broken things at their paths: links, FIFOs,
// huge files, permissions, and saves that are killed half-way.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

#include <cstring>
#include <filesystem>
#include <optional>

#include "ignore/IgnoreList.h"
#include "platform/DataFileError.h"
#include "platform/Platform.h"
#include "settings/ProgramSettings.h"
#include "tests/support/TestHome.h"

namespace fs = std::filesystem;

namespace {

std::string Pattern(int step) {
    std::string bytes(32, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * step + 3);
    return bytes;
}

// One data file: its path, two valid contents, and how the program loads and saves it.
struct DataFile {
    const char* name;
    std::string (*path)();
    std::string first, second;
    // The contents the program took in, or nothing when the file counted as unreadable
    // (the defaults for the settings, an error for the ignore list).
    std::optional<std::string> (*load)();
    void (*save)(const std::string& contents);
};

const DataFile Files[] = {
    {"settings.lvn", SettingsFile, Pattern(7), Pattern(5),
     [] {
         LoadSettings();
         std::string loaded(reinterpret_cast<const char*>(&ProgramSettings), 32);
         SetDefaultSettings();
         return loaded == std::string(reinterpret_cast<const char*>(&ProgramSettings), 32)
                    ? std::nullopt
                    : std::optional(loaded);
     },
     [](const std::string& contents) {
         std::memcpy(&ProgramSettings, contents.data(), sizeof ProgramSettings);
         SaveSettings();
     }},
    {"fci.lvn", IgnoreListFile, "a.com\r\n", "b.com\r\nc.com\r\n",
     []() -> std::optional<std::string> {
         ResetIgnoreList();
         try {
             LoadIgnoreListFile();
         } catch (const TDataFileError&) {
             return std::nullopt;
         }
         return EncodeIgnoreList(IgnoredDomainNames(), "UTF-8");
     },
     [](const std::string& contents) {
         // The save every edit of the list ends with.
         platform::ForceDirectories(ProgramDataFolder());
         platform::ReplaceFileAtomically(
             IgnoreListFile(), EncodeIgnoreList(DecodeIgnoreList(contents, "UTF-8"), "UTF-8"));
     }},
};

// The reason the platform layer gives for a file it does not read; empty when it reads it.
std::string ReadFailure(const std::string& path, std::string* bytes = nullptr) {
    std::string read, reason;
    std::string& into = bytes ? *bytes : read;
    return platform::ReadWholeFile(path, into, reason) == platform::ReadStatus::Failed ? reason
                                                                                       : "";
}

void Age(const std::string& path, int seconds) {
#ifdef _WIN32
    // Folders too, which the standard library cannot set times of on Windows.
    const std::wstring wide = fs::path(path).wstring();
    HANDLE handle = CreateFileW(wide.c_str(), FILE_WRITE_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE) << path;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks{};
    ticks.LowPart = now.dwLowDateTime;
    ticks.HighPart = now.dwHighDateTime;
    ticks.QuadPart -= static_cast<uint64_t>(seconds) * 10000000u;
    const FILETIME then{ticks.LowPart, ticks.HighPart};
    const bool set = SetFileTime(handle, nullptr, &then, &then);
    CloseHandle(handle);
    ASSERT_TRUE(set) << path;
#else
    timeval times[2] = {};
    gettimeofday(&times[0], nullptr);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(utimes(path.c_str(), times), 0) << path;
#endif
}

#ifndef _WIN32
int Mode(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}
#endif

// Our temporary files next to a data file: "<name>." and six more characters.
std::vector<std::string> Temporaries(const std::string& folder, const std::string& name) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string entryName = entry.path().filename().string();
        if (entryName.size() == name.size() + 7 && entryName.rfind(name + ".", 0) == 0)
            found.push_back(entryName);
    }
    return found;
}

class DataFileTest : public TestHome {};

}  // namespace

// Links, FIFOs, POSIX permissions and killing a child process are POSIX cases.
#ifndef _WIN32
TEST_F(DataFileTest, LinksAreReadAndSavedThroughAndStayLinks) {
    for (const DataFile& file : Files) {
        SCOPED_TRACE(file.name);
        const std::string real = Home + "/elsewhere/" + file.name;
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
        EXPECT_EQ(file.load(), file.name == std::string("fci.lvn") ? std::optional<std::string>("")
                                                                   : std::nullopt);
        file.save(file.first);
        EXPECT_EQ(ReadFile(real), file.first);
        EXPECT_EQ(fs::read_symlink(file.path()), link);
        EXPECT_TRUE(Temporaries(DataFolder, file.name).empty());
    }
}

TEST_F(DataFileTest, FifoIsAReadFailureWithoutWaiting) {
    MakeFolder(DataFolder);
    // A read that waits on the FIFO ends the test program instead of hanging the suite.
    alarm(60);
    for (const DataFile& file : Files) {
        SCOPED_TRACE(file.name);
        ASSERT_EQ(mkfifo(file.path().c_str(), 0600), 0);
        EXPECT_EQ(ReadFailure(file.path()), "not a regular file");
        EXPECT_EQ(file.load(), std::nullopt);
    }
    alarm(0);
}
#endif

TEST_F(DataFileTest, FileOverTheSizeLimitIsAReadFailureWithoutReadingIt) {
    MakeFolder(DataFolder);
    for (const DataFile& file : Files) {
        SCOPED_TRACE(file.name);
        WriteFile(file.path(), file.first);
        fs::resize_file(file.path(), platform::DataFileSizeLimit);  // sparse
        std::string bytes;
        EXPECT_EQ(ReadFailure(file.path(), &bytes), "");
        EXPECT_EQ(bytes.size(), platform::DataFileSizeLimit);

        fs::resize_file(file.path(), 5u << 20);
        std::string none;
        EXPECT_EQ(ReadFailure(file.path(), &none), "larger than 4 MiB");
        EXPECT_LT(none.capacity(), 4096u);  // nothing was read
        EXPECT_EQ(file.load(), std::nullopt);
    }
}

#ifndef _WIN32
TEST_F(DataFileTest, SaveKeepsThePermissionsOfTheOldFile) {
    MakeFolder(DataFolder);
    for (const DataFile& file : Files) {
        SCOPED_TRACE(file.name);
        file.save(file.first);
        EXPECT_EQ(Mode(file.path()), 0600);  // a new file: the owner's only
        ASSERT_EQ(chmod(file.path().c_str(), 0644), 0);
        file.save(file.second);
        EXPECT_EQ(Mode(file.path()), 0644);
        EXPECT_EQ(ReadFile(file.path()), file.second);
    }
}
#endif

TEST_F(DataFileTest, SaveRemovesOnlyStaleTemporariesOfItsOwnName) {
    MakeFolder(DataFolder);
    const int stale = platform::StaleTemporarySeconds * 2;
    for (const DataFile& file : Files) {
        SCOPED_TRACE(file.name);
        const std::string base = DataFolder + Native("/") + file.name;
        struct Case {
            std::string name;
            bool folder;
            int age;
            bool removed;
        } cases[] = {
            {".k3Xq9Z", false, stale, true},    // a killed save's leftover
            {".Ab12cd", false, 0, false},       // a save running now
            {".Ab12c", false, stale, false},    // too short
            {".Ab12cd7", false, stale, false},  // too long
            {".Ab-2cd", false, stale, false},   // not mkstemp's characters
            {"xAb12cd", false, stale, false},   // no dot
            {".Qw12er", true, stale, false},    // a folder
        };
        for (const Case& c : cases) {
            if (c.folder)
                MakeFolder(base + c.name);
            else
                WriteFile(base + c.name, "litter");
            Age(base + c.name, c.age);
        }
        const std::string other = DataFolder + Native("/other.lvn.k3Xq9Z");
        WriteFile(other, "not ours");
        Age(other, stale);

        file.save(file.first);
        for (const Case& c : cases) EXPECT_EQ(Exists(base + c.name), !c.removed) << c.name;
        EXPECT_TRUE(Exists(other));
        EXPECT_EQ(ReadFile(file.path()), file.first);
    }
}

#ifndef _WIN32
TEST_F(DataFileTest, KilledSaveLeavesTheFileWholeAndALaterSaveClearsItsLitter) {
    MakeFolder(DataFolder);
    for (const DataFile& file : Files) {
        SCOPED_TRACE(file.name);
        file.save(file.first);
        for (int delay : {0, 100, 300, 1000, 3000, 10000}) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                try {
                    for (int i = 0;; ++i) file.save(i % 2 ? file.first : file.second);
                } catch (...) {
                }
                _exit(1);
            }
            usleep(static_cast<useconds_t>(delay));
            kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";
            const std::string now = ReadFile(file.path());
            EXPECT_TRUE(now == file.first || now == file.second) << delay;
        }
        for (const std::string& name : Temporaries(DataFolder, file.name))
            Age(DataFolder + "/" + name, platform::StaleTemporarySeconds * 2);
        file.save(file.second);
        EXPECT_TRUE(Temporaries(DataFolder, file.name).empty());
        EXPECT_EQ(ReadFile(file.path()), file.second);
    }
}
#endif
