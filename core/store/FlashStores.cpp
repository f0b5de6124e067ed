#include "store/FlashStores.h"

#include <algorithm>

#include "platform/DirectoryReader.h"
#include "platform/KnownFolders.h"
#include "platform/PathLookup.h"
#include "platform/PathText.h"
#include "platform/ProgramFolders.h"
#include "settings/DataFolder.h"

namespace {

constexpr char Sep = platform::PathSeparator;

std::string SettingsStoreBelow(const std::string& flashPlayerFolder) {
    return flashPlayerFolder + Sep + "macromedia.com" + Sep + "support" + Sep + "flashplayer" +
           Sep + "sys";
}

// Flash Player's two stores below its folder (the plug-in's own layout, also in Wine and in
// a browser's "WritableRoot"), both named name.
void AddFlashPlayerStores(std::vector<TFlashStore>& stores, const std::string& folder,
                          const std::string& name, bool keepsRoot) {
    stores.emplace_back(folder + Sep + "#SharedObjects", SharedObjectStoreLevel, name, keepsRoot);
    stores.emplace_back(SettingsStoreBelow(folder), SettingsStoreLevel, name, keepsRoot);
}

// A folder of a browser's user-data folder that is a profile of its own.
bool HoldsPepperData(const std::string& folder) {
    return platform::KindOfPath(folder + Sep + "Pepper Data") == platform::PathKind::Folder;
}

void AddBrowserProfile(std::vector<TFlashStore>& stores, const std::string& profile,
                       const std::string& name) {
    // The browser's Flash kept its stores where the plug-in does, below "WritableRoot";
    // "System" (mms.cfg) and "CacheWritableAdobeRoot" beside it are not stores.
    AddFlashPlayerStores(
        stores, profile + Sep + "Pepper Data" + Sep + "Shockwave Flash" + Sep + "WritableRoot",
        name, true);
}

void AddBrowserStores(std::vector<TFlashStore>& stores) {
    for (const platform::ProgramFolder& browser : platform::ChromiumUserDataFolders()) {
        // Opera keeps its one profile in the user-data folder itself.
        if (browser.Profiles == platform::ProfileRule::ItsOwnProfile) {
            AddBrowserProfile(stores, browser.Path, browser.Name);
            continue;
        }
        // The first profile, "Default", is where a browser not yet used would keep its stores:
        // it is listed for every browser.
        std::vector<std::string> profiles = SubFolders(browser.Path);
        if (std::find(profiles.begin(), profiles.end(), "Default") == profiles.end())
            profiles.insert(std::lower_bound(profiles.begin(), profiles.end(), "Default"),
                            "Default");
        for (const std::string& profile : profiles) {
            const std::string path = browser.Path + Sep + profile;
            if (profile == "Default" || profile.rfind("Profile ", 0) == 0 || HoldsPepperData(path))
                AddBrowserProfile(stores, path, browser.Name + " (" + profile + ")");
        }
    }
}

bool FlatpakInstalled(const char* appId) {
    const std::string app = platform::FlatpakAppFolder(appId);
    return !app.empty() && platform::KindOfPath(app) == platform::PathKind::Folder;
}

// The stores of the Flatpaks of Ruffle and of Flash Player's projector, when they are
// installed (the browsers' Flatpaks come with the browsers).
void AddFlatpakStores(std::vector<TFlashStore>& stores) {
    if (FlatpakInstalled(RuffleFlatpakId))
        stores.emplace_back(RuffleFlatpakStoreRoot(), 0, "Ruffle Flatpak", true);
    if (FlatpakInstalled(FlashProjectorFlatpakId))
        AddFlashPlayerStores(stores,
                             platform::FlatpakAppFolder(FlashProjectorFlatpakId) + Sep + "config" +
                                 Sep + ".macromedia" + Sep + "Flash_Player",
                             "Flash Player projector Flatpak", false);
}

void AddWineStores(std::vector<TFlashStore>& stores) {
    for (const platform::ProgramFolder& prefix : platform::WinePrefixes()) {
        const std::string users = prefix.Path + Sep + "drive_c" + Sep + "users";
        for (const std::string& user : SubFolders(users))
            // The roaming folder of Windows Vista and later, then that of Windows XP.
            for (const std::string& roaming :
                 {std::string("AppData") + Sep + "Roaming", std::string("Application Data")})
                AddFlashPlayerStores(
                    stores,
                    users + Sep + user + Sep + roaming + Sep + "Macromedia" + Sep + "Flash Player",
                    prefix.Name, false);
    }
}

}  // namespace

// The names of the sub-folders of a folder, links and mount points left out, sorted so
// that the stores come in the same order on every scan. None when path is no folder.
std::vector<std::string> SubFolders(const std::string& path) {
    std::vector<std::string> names;
    if (platform::KindOfPath(path) != platform::PathKind::Folder) return names;
    platform::DirectoryReader reader(path);
    platform::FileEntry entry;
    while (reader.Next(entry))
        if ((entry.Attributes & platform::AttrDirectory) &&
            !(entry.Attributes & platform::AttrReparsePoint))
            names.push_back(entry.Name);
    std::sort(names.begin(), names.end());
    return names;
}

std::string SharedObjectStoreRoot() {
    return platform::FlashPlayerFolder() + Sep + "#SharedObjects";
}

std::string SettingsStoreRoot() {
    return SettingsStoreBelow(platform::FlashPlayerFolder());
}

std::string ViewSettingsStoreFolder() {
    return SettingsStoreBelow(platform::ViewFlashPlayerFolder());
}

std::vector<std::string> StoreRoots() {
    return {SharedObjectStoreRoot(), SettingsStoreRoot()};
}

std::vector<TFlashStore> DefaultStores() {
    return {{SharedObjectStoreRoot(), SharedObjectStoreLevel, "Flash Player"},
            {SettingsStoreRoot(), SettingsStoreLevel, "Flash Player"}};
}

std::vector<TFlashStore> KnownStores() {
    std::vector<TFlashStore> stores = DefaultStores();
    AddBrowserStores(stores);
    const std::string ruffle = platform::RuffleStoreFolder();
    // Ruffle's store holds one folder per host, "localhost" for files played from disk.
    if (!ruffle.empty()) stores.emplace_back(ruffle, 0, "Ruffle", true);
    AddFlatpakStores(stores);
    AddWineStores(stores);
    // A store reached again by another path (a link to a folder already found) is one
    // store: only its first path is kept.
    std::vector<platform::FileIdentity> seen;
    std::vector<TFlashStore> found;
    for (TFlashStore& store : stores) {
        platform::FileIdentity identity;
        if (platform::IdentityOf(store.Root, identity)) {
            if (std::find(seen.begin(), seen.end(), identity) != seen.end()) continue;
            seen.push_back(identity);
        }
        found.push_back(std::move(store));
    }
    return found;
}

std::string RuffleFlatpakStoreRoot() {
    const std::string app = platform::FlatpakAppFolder(RuffleFlatpakId);
    return app.empty() ? std::string()
                       : app + Sep + "data" + Sep + "ruffle" + Sep + "SharedObjects";
}

std::vector<std::string> RuffleSaveFolders() {
    std::vector<std::string> folders;
    const std::string desktop = platform::RuffleStoreFolder();
    if (!desktop.empty() &&
        platform::KindOfPath(desktop.substr(0, platform::FolderPart(desktop).size() - 1)) ==
            platform::PathKind::Folder)
        folders.push_back(desktop);
    const std::string flatpak = RuffleFlatpakStoreRoot();
    if (!flatpak.empty() && platform::KindOfPath(platform::FlatpakAppFolder(RuffleFlatpakId)) ==
                                platform::PathKind::Folder)
        folders.push_back(flatpak);
    if (folders.empty() && !desktop.empty()) folders.push_back(desktop);
    return folders;
}

std::vector<TFlashStore> FlashCacheStores() {
    std::vector<TFlashStore> stores;
    const std::string folder = platform::FlashPlayerCacheFolder();
    for (const char* cache :
         {"AssetCache", "APSPrivateData2", "NativeCache", "AFCache", "Icon Cache"}) {
        std::string root = folder + Sep + cache;
        if (StoreRootUsable(root))
            stores.emplace_back(std::move(root), -1, FlashCachesName, true, FlashCachesName);
    }
    return stores;
}

std::vector<TFlashStore> ScanStores(bool includeOthers, bool includeCaches) {
    std::vector<TFlashStore> stores = DefaultStores();
    if (includeOthers) {
        const size_t defaults = stores.size();
        std::vector<TFlashStore> known = KnownStores();
        for (size_t i = defaults; i < known.size(); ++i)
            if (StoreRootUsable(known[i].Root)) stores.push_back(std::move(known[i]));
    }
    if (includeCaches)
        for (TFlashStore& cache : FlashCacheStores()) stores.push_back(std::move(cache));
    return stores;
}

std::vector<std::vector<std::string>> NestedFolders(const std::vector<TFlashStore>& stores) {
    // Compared where they really are, links resolved: the walk follows none, so it meets a
    // folder inside a root only by the names of its real path below the root's.
    std::vector<std::string> others;
    auto addOther = [&](const std::string& path) {
        std::string physical = platform::PhysicalPath(path);
        if (!physical.empty()) others.push_back(std::move(physical));
    };
    for (const TFlashStore& store : stores) addOther(store.Root);
    for (const TFlashStore& store : KnownStores()) addOther(store.Root);
    addOther(ProgramDataFolder());
    std::vector<std::vector<std::string>> nested(stores.size());
    for (size_t i = 0; i < stores.size(); ++i) {
        const std::string root = platform::PhysicalPath(stores[i].Root);
        if (root.empty()) continue;
        for (const std::string& other : others) {
            const size_t start = platform::StartBelow(other, root);
            if (start == std::string_view::npos) continue;
            std::string path = stores[i].Root + Sep + other.substr(start);
            if (std::find(nested[i].begin(), nested[i].end(), path) == nested[i].end())
                nested[i].push_back(std::move(path));
        }
    }
    return nested;
}

std::string StoreBase(const std::string& root) {
    const std::vector<std::string> bases = platform::StoreBaseFolders();
    std::string found;
    for (size_t i = 0; i < bases.size(); ++i) {
        if (platform::StartBelow(root, bases[i]) == std::string_view::npos) continue;
        if (i == 0) return bases[i];
        if (found.empty() || bases[i].size() < found.size()) found = bases[i];
    }
    return found;
}

bool StoreRootUsable(const std::string& root) {
    const std::string base = StoreBase(root);
    return !base.empty() && !platform::LinkBelow(base, root) &&
           platform::KindOfPath(root) == platform::PathKind::Folder;
}
