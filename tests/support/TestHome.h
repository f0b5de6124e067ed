// A temporary home for one test, removed afterwards. On POSIX, HOME, XDG_DATA_HOME and
// XDG_CONFIG_HOME point into it and WINEPREFIX is unset; on Windows the platform layer takes its
// special folders below it and the log-on entry's Run key below a registry key of the test's own,
// so that no test reaches the user's AppData or Run key, and tests can run side by side.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/FileTimes.h"

// A path written with '/' in the system's own form ('\' on Windows).
std::string Native(std::string path);

// Whether the file system lists name a before name b in folder (the order a walk meets them).
bool ListsFirst(const std::string& folder, const std::string& a, const std::string& b);

class TestHome : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates a file (and its folders) below the home with the given contents.
    void WriteFile(const std::string& relative, const std::string& contents) const;
    std::string ReadFile(const std::string& path) const;
    void MakeFolder(const std::string& relative) const;
    bool Exists(const std::string& path) const;
    // Makes a read-only file writable again or the other way round.
    void SetReadOnly(const std::string& path, bool readOnly) const;
    // Makes link a symbolic link to target (a folder link for a folder). False where the
    // system makes none (Wine reports success and creates nothing), so that the test is
    // skipped with NoLinks; on POSIX a link that cannot be made is a failure as well.
    bool LinkMade(const std::string& target, const std::string& link) const;
    static constexpr const char* NoLinks =
        "this system cannot create symbolic links (Wine 8 reports success and makes none)";

    // Sets a file's last write and last access times (and, on Windows, its creation time a
    // day before the last write).
    static void SetTimes(const std::string& path, int64_t modifiedSeconds, long modifiedNs,
                         int64_t accessedSeconds, long accessedNs);
    // The file's times, then (when read) its bytes: reading may move the access time.
    TimedFile Timed(const std::string& path, bool read = true) const;

    std::string Home;          // the temporary home folder
    std::string DataFolder;    // ProgramDataFolder
    std::string SharedRoot;    // shared-object store root
    std::string SettingsRoot;  // settings store root
#ifdef _WIN32
    std::string RunKeyParent;  // the test's own key below HKEY_CURRENT_USER
#endif

private:
    std::string FSaved[4];
    bool FHad[4] = {};
};
