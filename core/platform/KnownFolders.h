// The user's own folders as the system names them, and the Flash stores' folders in them.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Shell special folders, by their Windows numbers.
inline constexpr int CSIDL_APPDATA = 26;
inline constexpr int CSIDL_LOCAL_APPDATA = 28;
inline constexpr int CSIDL_PROFILE = 40;

// The path of a shell special folder; empty when the system has none.
std::string GetSpecialFolderPath(int csidl);

// Flash Player's own folder below the roaming application data, with no trailing separator.
std::string FlashPlayerFolder();

// The Flash Player folder as the View command reaches it (through the user's profile).
std::string ViewFlashPlayerFolder();

// The folder of Flash Player's own caches beside the cookies (its asset cache and private
// data): ~/.adobe/Flash_Player, %APPDATA%\Adobe\Flash Player.
std::string FlashPlayerCacheFolder();

// The root of Ruffle's own store (the desktop Flash Player emulator).
std::string RuffleStoreFolder();

// The folder a Flatpak application of appId keeps its own data in (~/.var/app/<appId>);
// empty on a system without Flatpak.
std::string FlatpakAppFolder(const std::string& appId);

// The user's folders from which stores are reached: the first is the home (the roaming
// application data on Windows), the others lie outside it only when the user put them
// there (configuration, data, a Wine prefix; the local application data on Windows).
std::vector<std::string> StoreBaseFolders();

}  // namespace platform
