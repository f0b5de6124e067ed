// The user's own folders on POSIX: the home and the XDG folders, from the environment.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/KnownFolders.h"
#include "platform/PathText.h"
#include "platform/PosixHome.h"

namespace platform {

namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// A folder as the user's environment spells it, in one spelling only, so that one folder
// is always the same path: CleanPath, and where ".." is left, the path up to the last one
// as the system resolves it (links included), the rest after it.
std::string OneSpelling(const std::string& path) {
    std::string clean = CleanPath(path);
    size_t cut = std::string::npos;
    for (size_t at = 0; (at = clean.find("..", at)) != std::string::npos; at += 2)
        if ((at == 0 || clean[at - 1] == '/') && (at + 2 == clean.size() || clean[at + 2] == '/'))
            cut = at + 2;
    if (cut == std::string::npos) return clean;
    char* resolved = realpath(clean.substr(0, cut).c_str(), nullptr);
    if (!resolved) return clean;
    std::string real = resolved;
    std::free(resolved);
    return CleanPath(real + clean.substr(cut));
}

}  // namespace

std::string HomeFolder() {
    std::string home = EnvironmentValue("HOME");
    if (!home.empty()) return OneSpelling(home);
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir)
        return OneSpelling(found->pw_dir);
    return {};
}

// An XDG folder variable: set and absolute, else empty (a relative value is invalid).
std::string XdgFolder(const char* name) {
    std::string value = EnvironmentValue(name);
    return !value.empty() && value.front() == '/' ? OneSpelling(value) : std::string();
}

std::string GetSpecialFolderPath(int csidl) {
    switch (csidl) {
        case CSIDL_APPDATA:
        case CSIDL_PROFILE:
            return HomeFolder();
        case CSIDL_LOCAL_APPDATA: {
            // XDG: a relative value is invalid and ignored.
            std::string data = XdgFolder("XDG_DATA_HOME");
            if (!data.empty()) return data;
            std::string home = HomeFolder();
            if (home.empty()) return {};
            return CleanPath(home + "/.local/share");
        }
        default:
            return {};
    }
}

std::string FlashPlayerFolder() {
    return GetSpecialFolderPath(CSIDL_APPDATA) + "/.macromedia/Flash_Player";
}

std::string ViewFlashPlayerFolder() {
    return FlashPlayerFolder();
}

std::string FlashPlayerCacheFolder() {
    return GetSpecialFolderPath(CSIDL_APPDATA) + "/.adobe/Flash_Player";
}

std::string RuffleStoreFolder() {
    const std::string data = GetSpecialFolderPath(CSIDL_LOCAL_APPDATA);
    return data.empty() ? std::string() : data + "/ruffle/SharedObjects";
}

std::string FlatpakAppFolder(const std::string& appId) {
    const std::string home = HomeFolder();
    return home.empty() || appId.empty() ? std::string() : home + "/.var/app/" + appId;
}

std::vector<std::string> StoreBaseFolders() {
    std::vector<std::string> bases{GetSpecialFolderPath(CSIDL_APPDATA)};
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "WINEPREFIX"}) {
        std::string folder = XdgFolder(name);
        if (!folder.empty()) bases.push_back(std::move(folder));
    }
    return bases;
}

}  // namespace platform
