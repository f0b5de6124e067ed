// The other programs' folders on Windows: below the application data folders.
#include "platform/KnownFolders.h"
#include "platform/ProgramFolders.h"

namespace platform {

// Each browser's folder is the roaming or local application-data folder joined to its Windows
// subpath with a backslash.
std::vector<ProgramFolder> ChromiumUserDataFolders() {
    const std::string local = GetSpecialFolderPath(CSIDL_LOCAL_APPDATA);
    const std::string roaming = GetSpecialFolderPath(CSIDL_APPDATA);
    std::vector<ProgramFolder> folders;
    for (const ChromiumBrowser& browser : ChromiumBrowsers()) {
        const std::string& base = browser.RoamingOnWindows ? roaming : local;
        // A browser with an empty Windows subpath is skipped, and so is any whose base folder
        // lookup came back empty, which would otherwise give a path starting with a bare
        // backslash.
        if (*browser.Windows && !base.empty())
            folders.push_back({browser.Name, base + '\\' + browser.Windows, browser.Profiles});
    }
    return folders;
}

// Lists no Wine prefixes on Windows.
std::vector<ProgramFolder> WinePrefixes() {
    return {};
}

}  // namespace platform
