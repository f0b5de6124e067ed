/*
 * Gives each test a new temporary home folder, points the program's storage roots into it, and
 * afterwards removes it and puts the environment back. SetUp switches the environment or the test
 * roots first and only then reads DataFolder, SharedRoot and SettingsRoot, so those already point
 * below the home. TearDown undoes each step, and both reset the ignore list so that no test sees
 * another's. Paths cross between UTF-8 text and filesystem paths through PathOf and TextOf.
 */
#include "tests/support/TestHome.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "ignore/IgnoreList.h"
#include "platform/DirectoryReader.h"
#include "platform/FileEntry.h"
#include "platform/TestRoots.h"
#include "settings/ProgramSettings.h"
#include "store/FlashStores.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32
// WINEPREFIX is cleared, so that no test reaches a real Wine prefix.
const char* const Variables[4] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "WINEPREFIX"};
#endif

// A path from the UTF-8 the platform layer speaks on Windows (the bytes as they are on
// POSIX), and back.
fs::path PathOf(const std::string& text) {
#ifdef _WIN32
    // Building from u8string makes Windows read the bytes as UTF-8 instead of the ANSI code page.
    return fs::path(std::u8string(text.begin(), text.end()));
#else
    return fs::path(text);
#endif
}

std::string TextOf(const fs::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

// A new, empty folder of the system's temporary folder, named after a random number.
std::string NewTemporaryFolder(std::string& name) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // create_directory returns false for a name that already exists, so a collision just tries
        // another name; after 100 failed tries the empty result makes SetUp's assertion fail.
        name = "lorvane-test-" + std::to_string(random()) + std::to_string(random());
        const fs::path folder = fs::temp_directory_path() / name;
        std::error_code error;
        if (fs::create_directory(folder, error)) return TextOf(folder);
    }
    return {};
}

fs::path Below(const std::string& home, const std::string& relative) {
    const fs::path path = PathOf(relative);
    // An absolute path is taken as it is; a relative one is joined below the home.
    return path.is_absolute() ? path : PathOf(home) / path;
}

}  // namespace

std::string Native(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

void TestHome::SetUp() {
    std::string name;
    Home = NewTemporaryFolder(name);
    ASSERT_FALSE(Home.empty());
#ifdef _WIN32
    // The key is named after the folder, so tests running side by side never share one.
    RunKeyParent = "Software\\" + name;
    platform::SetTestRoots(Home, RunKeyParent);
#else
    // Whether each variable was set is kept apart from its value, so TearDown can unset an absent
    // one instead of setting it empty.
    for (int i = 0; i < 4; ++i) {
        const char* value = std::getenv(Variables[i]);
        FHad[i] = value != nullptr;
        FSaved[i] = value ? value : "";
    }
    setenv("HOME", Home.c_str(), 1);
    setenv("XDG_DATA_HOME", (Home + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Home + "/config").c_str(), 1);
    unsetenv("WINEPREFIX");
#endif
    // Read only after the switch above, so each root lies below the home.
    DataFolder = ProgramDataFolder();
    SharedRoot = SharedObjectStoreRoot();
    SettingsRoot = SettingsStoreRoot();
    // The settings are reset so that a test starts from defaults, not from what an earlier test
    // left.
    ProgramSettings = TProgramSettings{};
    ResetIgnoreList();
}

void TestHome::TearDown() {
    // Errors are swallowed so that the removal goes on past entries it cannot touch.
    std::error_code ignored;
    // Read-only files and folders made by a test must not stop the removal.
    for (auto it = fs::recursive_directory_iterator(PathOf(Home), ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored))
        if (!it->is_symlink())
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(PathOf(Home), ignored);
#ifdef _WIN32
    platform::SetTestRoots({}, {});
    const std::wstring key(RunKeyParent.begin(), RunKeyParent.end());  // ASCII
    RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());                    // its keys and values
    RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());                     // itself
#else
    for (int i = 0; i < 4; ++i) {
        if (FHad[i])
            setenv(Variables[i], FSaved[i].c_str(), 1);
        else
            unsetenv(Variables[i]);
    }
#endif
    ResetIgnoreList();
}

void TestHome::WriteFile(const std::string& relative, const std::string& contents) const {
    const fs::path path = Below(Home, relative);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

std::string TestHome::ReadFile(const std::string& path) const {
    // A file that cannot be opened yields an empty string.
    std::ifstream in(PathOf(path), std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void TestHome::MakeFolder(const std::string& relative) const {
    fs::create_directories(Below(Home, relative));
}

bool TestHome::Exists(const std::string& path) const {
    std::error_code ignored;
    // symlink_status counts a link whose target is missing as existing.
    return fs::symlink_status(PathOf(path), ignored).type() != fs::file_type::not_found;
}

void TestHome::SetReadOnly(const std::string& path, bool readOnly) const {
    // On Windows the write bits are the read-only attribute.
    const auto write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code error;
    // Making read-only removes the write bit for everyone; making writable again adds it back for
    // the owner only.
    fs::permissions(PathOf(path), readOnly ? write : fs::perms::owner_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add, error);
    EXPECT_FALSE(error) << path << ": " << error.message();
}

bool TestHome::LinkMade(const std::string& target, const std::string& link) const {
#ifdef _WIN32
    const std::wstring wideTarget = PathOf(target).wstring(), wideLink = PathOf(link).wstring();
    const DWORD targetAttributes = GetFileAttributesW(wideTarget.c_str());
    DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE;
    // A folder target needs the directory flag; a missing target gets a file link.
    if (targetAttributes != INVALID_FILE_ATTRIBUTES &&
        (targetAttributes & FILE_ATTRIBUTE_DIRECTORY))
        flags |= SYMBOLIC_LINK_FLAG_DIRECTORY;
    // The call's own result is ignored; only the attributes of the link show whether a link was
    // really made.
    CreateSymbolicLinkW(wideLink.c_str(), wideTarget.c_str(), flags);
    const DWORD attributes = GetFileAttributesW(wideLink.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
#else
    // On POSIX a link that cannot be made also fails the test, besides returning false.
    const bool made = symlink(target.c_str(), link.c_str()) == 0;
    EXPECT_TRUE(made) << link << " -> " << target;
    return made;
#endif
}

bool ListsFirst(const std::string& folder, const std::string& a, const std::string& b) {
    platform::DirectoryReader reader(folder);
    platform::FileEntry entry;
    // Stops at whichever of the two names comes first; a listing that has neither adds a failure.
    while (reader.Next(entry)) {
        if (entry.Name == a) return true;
        if (entry.Name == b) return false;
    }
    ADD_FAILURE() << "neither name listed";
    return false;
}

void TestHome::SetTimes(const std::string& path, int64_t modifiedSeconds, long modifiedNs,
                        int64_t accessedSeconds, long accessedNs) {
    SetFileTimes(path, modifiedSeconds, modifiedNs, accessedSeconds, accessedNs);
}

TimedFile TestHome::Timed(const std::string& path, bool read) const {
    // Times are read before the bytes, since reading can move the access time.
    TimedFile timed = TimesOf(path);
    if (read) timed.Bytes = ReadFile(path);
    return timed;
}
