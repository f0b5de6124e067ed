// The settings file: any bytes in settings.lvn load without harm, replace exactly the
// leading bytes of the record, and what was loaded saves and loads back unchanged.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DataFiles.h"
#include "settings/ProgramSettings.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

std::filesystem::path Home;

void SetRecord(unsigned char byte) {
    std::memset(&ProgramSettings, byte, sizeof ProgramSettings);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A home of its own, on tmpfs where there is one: saving syncs to disk every time.
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    std::string pattern = (base / "lorvane-fuzz-settings-XXXXXX").string();
    FuzzCheck(mkdtemp(pattern.data()) != nullptr, "temporary home created");
    Home = pattern;
    setenv("HOME", Home.c_str(), 1);
    setenv("XDG_DATA_HOME", (Home / "data").c_str(), 1);
    std::atexit([] { std::filesystem::remove_all(Home); });
    FuzzCheck(platform::ForceDirectories(ProgramDataFolder()), "data folder created");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream file(SettingsFile(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        FuzzCheck(file.good(), "settings file written");
    }
    // A filler no file byte is compared with shows which bytes the load replaced.
    SetRecord(0xA5);
    LoadSettings();
    TProgramSettings loaded;
    std::memcpy(&loaded, &ProgramSettings, sizeof loaded);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&loaded);
    const size_t read = std::min(size, sizeof loaded);
    FuzzCheck(std::memcmp(bytes, data, read) == 0, "the file's leading bytes are loaded");
    for (size_t i = read; i < sizeof loaded; ++i)
        FuzzCheck(bytes[i] == 0xA5, "bytes past a short file are kept");

    SaveSettings();
    SetRecord(0x5A);
    LoadSettings();
    FuzzCheck(std::memcmp(&ProgramSettings, &loaded, sizeof loaded) == 0,
              "a saved record loads back byte for byte");
    return 0;
}
