#include "tests/support/TestHome.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ignore/IgnoreList.h"
#include "settings/ProgramSettings.h"
#include "store/FlashStores.h"

namespace fs = std::filesystem;

namespace {
const char* const Variables[3] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
}

void TestHome::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "lorvane-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Home = pattern;
    for (int i = 0; i < 3; ++i) {
        const char* value = std::getenv(Variables[i]);
        FHad[i] = value != nullptr;
        FSaved[i] = value ? value : "";
    }
    setenv("HOME", Home.c_str(), 1);
    setenv("XDG_DATA_HOME", (Home + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Home + "/config").c_str(), 1);
    DataFolder = ProgramDataFolder();
    SharedRoot = SharedObjectStoreRoot();
    SettingsRoot = SettingsStoreRoot();
    ProgramSettings = TProgramSettings{};
    ResetIgnoreList();
}

void TestHome::TearDown() {
    std::error_code ignored;
    // Read-only files and folders made by a test must not stop the removal.
    for (auto it = fs::recursive_directory_iterator(Home, ignored);
         it != fs::recursive_directory_iterator(); it.increment(ignored))
        if (!it->is_symlink())
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(Home, ignored);
    for (int i = 0; i < 3; ++i) {
        if (FHad[i])
            setenv(Variables[i], FSaved[i].c_str(), 1);
        else
            unsetenv(Variables[i]);
    }
    ResetIgnoreList();
}

void TestHome::WriteFile(const std::string& relative, const std::string& contents) const {
    fs::path path = relative.front() == '/' ? fs::path(relative) : fs::path(Home) / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

std::string TestHome::ReadFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void TestHome::MakeFolder(const std::string& relative) const {
    fs::create_directories(relative.front() == '/' ? fs::path(relative)
                                                   : fs::path(Home) / relative);
}

bool TestHome::Exists(const std::string& path) const {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}
