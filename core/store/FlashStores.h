// The Flash stores: the two of the Flash Player plug-in, where they are and the domain
// level each is walked with, and the stores other programs keep (Chromium-family
// browsers' own Flash per profile, Ruffle, Flash Player inside Wine).
#pragma once

#include <string>
#include <vector>

#include "store/TFlashStore.h"

// The shared-object store: site folders one level below the root.
std::string SharedObjectStoreRoot();
inline constexpr int SharedObjectStoreLevel = 1;

// The settings store: site folders ("#" + host) directly in the root.
std::string SettingsStoreRoot();
inline constexpr int SettingsStoreLevel = 0;

// The settings store as the View command reaches it.
std::string ViewSettingsStoreFolder();

// Both roots, shared-object store first.
std::vector<std::string> StoreRoots();

// Both stores, in the order of StoreRoots, with their domain levels.
std::vector<TFlashStore> DefaultStores();

// Every store known on this machine, whether it exists or not: DefaultStores, then the
// two stores of each browser profile (Default, listed for every browser of
// platform::ChromiumBrowsers, Profile N and any folder holding "Pepper Data"; Opera's
// user-data folder itself; the browsers' Flatpaks too), Ruffle's, those of the Flatpaks of
// Ruffle and Flash Player's projector when installed, and the two Flash Player stores of each
// user of each Wine
// prefix (both spellings of the roaming folder). Folders found through a link are not looked in; a
// root that is one found before by another path (a link) is left out.
std::vector<TFlashStore> KnownStores();

// The Flatpak application of Ruffle, whose store lies in its own folder.
inline constexpr const char* RuffleFlatpakId = "rs.ruffle.Ruffle";
// The root of the store of Ruffle's Flatpak; empty on a system without Flatpak.
std::string RuffleFlatpakStoreRoot();
// The Flatpak of Flash Player's projector on Flathub, which keeps Flash Player's two stores
// in its own configuration folder.
inline constexpr const char* FlashProjectorFlatpakId = "com.adobe.Flash-Player-Projector";

// The folders Ruffle desktop keeps its saves in (its "SharedObjects"): the desktop
// program's when its folder exists, the Flatpak's when that application's folder exists;
// the desktop program's alone when neither does (a copy makes it).
std::vector<std::string> RuffleSaveFolders();

// The name of the one row Flash Player's caches make.
inline constexpr const char* FlashCachesName = "Flash Player caches";

// Flash Player's caches beside the cookies (AssetCache, APSPrivateData2, NativeCache, AFCache
// and Icon Cache in
// platform::FlashPlayerCacheFolder) whose roots are usable: stores without site folders
// whose records are all of the row FlashCachesName, their roots kept.
std::vector<TFlashStore> FlashCacheStores();

// The stores a scan walks: DefaultStores alone, or with includeOthers also every other
// known store whose root is usable; with includeCaches, FlashCacheStores last.
std::vector<TFlashStore> ScanStores(bool includeOthers, bool includeCaches = false);

// For each of stores, the folders inside its root that are not its own, which its walk and
// its deletion leave alone: the root of any other store (of stores or KnownStores) and the
// program's data folder, wherever they lie inside it, however they are reached. Each is
// spelled as the walk of the store reaches it: the store's root, then the names down to it.
std::vector<std::vector<std::string>> NestedFolders(const std::vector<TFlashStore>& stores);

// The user's folder that root is reached from: the home (the roaming application data on
// Windows) when root lies below it, else the widest other folder of the user's that holds
// it (configuration, data, Wine prefix; local application data); empty when none does.
std::string StoreBase(const std::string& root);

// True when root is a folder that the walk and the deletion use: no link (and, on
// Windows, no other reparse point) between its StoreBase and the root, the root itself
// included.
bool StoreRootUsable(const std::string& root);

// The names of the sub-folders of a folder, links and mount points left out, sorted. None
// when path is no folder.
std::vector<std::string> SubFolders(const std::string& path);
