/*
 * Answers a deletion's three questions from the stores it was given. The nested folders are worked
 * out once, at construction, and the ignore list's path is fixed at that moment, so every thread
 * asks against the same data.
 */
#include "jobs/TDeletionRule.h"

#include "ignore/IgnoreList.h"
#include "platform/PathText.h"
#include "store/FlashStores.h"

TDeletionRule::TDeletionRule(std::vector<TFlashStore> stores)
    : FStores(std::move(stores)), FNested(NestedFolders(FStores)), FListFile(IgnoreListFile()) {}

bool TDeletionRule::KeepsDomain(std::string_view domain) {
    // When the file changed but cannot be read, every domain is kept, so nothing goes while the
    // list is not known.
    if (!RefreshIgnoreListFile(FListFile)) return true;
    return IsDomainIgnored(domain);
}

bool TDeletionRule::NotTheStores(uint16_t store, std::string_view path) const {
    // A store index beyond the nested table names no folder, so the path counts as the store's
    // own.
    if (store >= FNested.size()) return false;
    for (const std::string& folder : FNested[store])
        if (path == folder || platform::StartBelow(path, folder) != std::string_view::npos)
            return true;
    return false;
}

bool TDeletionRule::KeepsFolder(uint16_t store, std::string_view path) const {
    // Another program's store root stays where that program expects to find it.
    return store < FStores.size() && FStores[store].KeepsRoot && path == FStores[store].Root;
}
