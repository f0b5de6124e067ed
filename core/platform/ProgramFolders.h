// The folders of other programs that keep Flash stores of their own: the Chromium-family
// browsers and Wine.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Where a browser's profiles are in its user-data folder.
enum class ProfileRule {
    Profiles,       // "Default", "Profile N" and any other folder holding "Pepper Data"
    ItsOwnProfile,  // the user-data folder is the one profile (Opera)
};

// The folders of other programs that keep Flash stores of their own.
struct ProgramFolder {
    std::string Name;  // short, as shown to the user: "Chrome", "Wine (~/.wine)"
    std::string Path;
    ProfileRule Profiles = ProfileRule::Profiles;
};

// A Chromium-family browser: its name, its user-data folder on Linux (below the
// configuration folder) and on Windows (below the local application data, or the roaming
// one), each empty where the browser does not exist, and where its profiles are; on Linux
// also the id of its Flatpak on Flathub, whose configuration folder holds the same
// user-data folder (empty when there is none).
struct ChromiumBrowser {
    const char* Name;
    const char* Linux;
    const char* Windows;
    bool RoamingOnWindows = false;
    ProfileRule Profiles = ProfileRule::Profiles;
    const char* Flatpak = "";
};
// Every Chromium-family browser that is looked at, one row each.
const std::vector<ChromiumBrowser>& ChromiumBrowsers();

// The user-data folders of the Chromium-family browsers on this system, in the order of
// ChromiumBrowsers; then, on Linux, those of the browsers' Flatpaks that are installed
// (their folder ~/.var/app/<id> exists), named "<browser> Flatpak".
std::vector<ProgramFolder> ChromiumUserDataFolders();

// The Wine prefixes whose Flash Player is looked at: $WINEPREFIX when set, and ~/.wine.
// None on Windows.
std::vector<ProgramFolder> WinePrefixes();

}  // namespace platform
