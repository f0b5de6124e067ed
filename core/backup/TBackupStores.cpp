/*
 * Gives each store of sites a kind, read from the last folder of its root, and an archive name
 * that no other store in the same list has. It also picks which local store an archived one goes
 * back to. Target expects the list that Named built: it first matches by archive name and kind,
 * then falls back to the first store of that kind in that list's order.
 */
#include "backup/TBackupStores.h"

#include <set>

#include "platform/PathText.h"

// Any root whose last folder is neither "#SharedObjects" nor "sys" counts as Ruffle's.
std::string TBackupStores::KindOf(const TFlashStore& store) {
    const std::string_view name = platform::NamePart(store.Root);
    if (name == "#SharedObjects") return SharedObjects;
    if (name == "sys") return Settings;
    return Ruffle;
}

std::vector<TBackupStore> TBackupStores::Named(const std::vector<TFlashStore>& stores) {
    std::vector<TBackupStore> named;
    std::set<std::string> taken;
    for (const TFlashStore& store : stores) {
        const std::string kind = KindOf(store);
        std::string base = store.Name.empty() ? std::string("Store") : store.Name;
        // Names become one folder of the archive: nothing a path could be split at.
        for (char& c : base)
            if (c == '/' || c == '\\' || c == ':') c = '_';
        if (kind == SharedObjects) base += " - shared objects";
        if (kind == Settings) base += " - settings";
        std::string name = base;
        // insert fails when the name is already taken, so two stores shown as "Flash Player" of
        // the shared-object kind become "Flash Player - shared objects" and "Flash Player - shared
        // objects (2)".
        for (int number = 2; !taken.insert(name).second; ++number)
            name = base + " (" + std::to_string(number) + ")";
        named.push_back({store, std::move(name), kind});
    }
    return named;
}

std::optional<TBackupStore> TBackupStores::Target(const std::vector<TBackupStore>& known,
                                                  const std::string& archiveName,
                                                  const std::string& kind) {
    for (const TBackupStore& store : known)
        if (store.ArchiveName == archiveName && store.Kind == kind) return store;
    // Flash Player's own stores come first in the known stores, Ruffle's is the only one.
    for (const TBackupStore& store : known)
        if (store.Kind == kind) return store;
    return std::nullopt;
}
