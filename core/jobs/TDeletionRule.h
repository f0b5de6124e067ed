// Whether a file of a store may go: the one home of that rule for every form of deletion
// (the list a scan made, the walk that deletes as it goes). A file stays when its domain is
// on the ignore list as fci.lvn holds it at the moment it is judged, when it lies in another
// store or the program's data inside its store, and a store's root stays when its store
// keeps its root. Asked from every thread of a deletion at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/TFlashStore.h"

class TDeletionRule {
public:
    // The rule for the stores given (the indices the records carry).
    explicit TDeletionRule(std::vector<TFlashStore> stores);
    virtual ~TDeletionRule() = default;
    TDeletionRule(const TDeletionRule&) = delete;
    TDeletionRule& operator=(const TDeletionRule&) = delete;

    // Whether the files of domain stay: asked once per run of files of one domain (one site
    // folder, as a rule). The ignore list is looked at again first and read anew when
    // fci.lvn changed since (IgnoreListFile's freshness rule), so that a domain added by any
    // process before this call is kept; while a changed file cannot be read, every domain
    // stays.
    virtual bool KeepsDomain(std::string_view domain);
    // Whether path, of the store at index store, is another store or the program's data
    // folder inside it, or lies below one: none of the store's files.
    bool NotTheStores(uint16_t store, std::string_view path) const;
    // Whether the folder at path, of the store at index store, stays although it is empty:
    // the root of a store that keeps its root.
    bool KeepsFolder(uint16_t store, std::string_view path) const;

    const std::vector<TFlashStore>& Stores() const { return FStores; }
    // The folders of each store that NotTheStores names, by their whole paths.
    const std::vector<std::vector<std::string>>& Nested() const { return FNested; }

private:
    std::vector<TFlashStore> FStores;
    std::vector<std::vector<std::string>> FNested;
    std::string FListFile;  // IgnoreListFile, as it was when the deletion began
};
