// The other programs' folders on POSIX: below the configuration folder and the home.
#include "platform/KnownFolders.h"
#include "platform/PathLookup.h"
#include "platform/PathText.h"
#include "platform/PosixHome.h"
#include "platform/ProgramFolders.h"

namespace platform {

namespace {

std::string ConfigFolder() {
    std::string config = XdgFolder("XDG_CONFIG_HOME");
    if (!config.empty()) return config;
    std::string home = HomeFolder();
    return home.empty() ? std::string() : CleanPath(home + "/.config");
}

// A folder as the user reads it: below the home with "~" for the home.
std::string ShortFolderName(const std::string& path) {
    const std::string home = HomeFolder();
    const size_t start = StartBelow(path, home);
    return start == std::string_view::npos ? path : "~/" + path.substr(start);
}

}  // namespace

std::vector<ProgramFolder> ChromiumUserDataFolders() {
    const std::string config = ConfigFolder();
    if (config.empty()) return {};
    std::vector<ProgramFolder> folders;
    for (const ChromiumBrowser& browser : ChromiumBrowsers())
        if (*browser.Linux)
            folders.push_back({browser.Name, config + '/' + browser.Linux, browser.Profiles});
    // A Flatpak keeps the browser's configuration folder in its own, whatever
    // XDG_CONFIG_HOME says outside it.
    for (const ChromiumBrowser& browser : ChromiumBrowsers()) {
        if (!*browser.Flatpak || !*browser.Linux) continue;
        const std::string app = FlatpakAppFolder(browser.Flatpak);
        if (!app.empty() && KindOfPath(app) == PathKind::Folder)
            folders.push_back({std::string(browser.Name) + " Flatpak",
                               app + "/config/" + browser.Linux, browser.Profiles});
    }
    return folders;
}

std::vector<ProgramFolder> WinePrefixes() {
    std::vector<ProgramFolder> prefixes;
    const std::string chosen = XdgFolder("WINEPREFIX");
    if (!chosen.empty()) prefixes.push_back({"Wine (" + ShortFolderName(chosen) + ")", chosen});
    const std::string home = HomeFolder();
    if (home.empty()) return prefixes;
    const std::string wine = CleanPath(home + "/.wine");
    // The same prefix by another path (a link to it) is the same prefix.
    FileIdentity chosenId, wineId;
    if (wine != chosen && !(!chosen.empty() && IdentityOf(chosen, chosenId) &&
                            IdentityOf(wine, wineId) && chosenId == wineId))
        prefixes.push_back({"Wine (~/.wine)", wine});
    return prefixes;
}

}  // namespace platform
