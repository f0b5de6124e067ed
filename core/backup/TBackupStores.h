// How the stores are named inside a backup, and which store on this machine an archived one
// goes back to. A store's archive name is its name as shown with its kind ("Flash Player -
// shared objects"), numbered when two stores would share one, so that every name leads to
// one store; a store of the same name and kind on the restoring machine takes the files,
// else Flash Player's own store of that kind (Ruffle's for Ruffle's).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/TFlashStore.h"

// A store with its name and kind in archives.
struct TBackupStore {
    TFlashStore Store;
    std::string ArchiveName;
    std::string Kind;
};

class TBackupStores {
public:
    static constexpr const char* SharedObjects = "shared-objects";
    static constexpr const char* Settings = "settings";
    static constexpr const char* Ruffle = "ruffle";

    // The kind of a store of sites: by the last folder of its root.
    static std::string KindOf(const TFlashStore& store);
    // Every one of stores with its archive name and kind, in the order given.
    static std::vector<TBackupStore> Named(const std::vector<TFlashStore>& stores);
    // The store among known (as Named gives them, from KnownStores) that files archived
    // under archiveName of kind go back to; none for a kind this program does not know.
    static std::optional<TBackupStore> Target(const std::vector<TBackupStore>& known,
                                              const std::string& archiveName,
                                              const std::string& kind);
};
