// Groups the file records of a scan result into one item per domain, in the order in
// which the domains first occur (folder records make no rows). Domains are told apart
// exactly, letter case significant; each is asked once whether it is ignored. A domain
// found in several stores is one item, which knows the stores.
#pragma once

#include <string>
#include <vector>

#include "report/TDomainItem.h"
#include "store/TFDList.h"
#include "store/TFlashStore.h"

class TDomainReport {
public:
    explicit TDomainReport(const TFDList& list);
    // With the list of stores the scan walked, so that the items' stores have names.
    TDomainReport(const TFDList& list, std::vector<TFlashStore> stores);

    const std::vector<TDomainItem>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // The index of the item of exactly this domain, or -1 (a linear search).
    int IndexOf(const std::string& domain) const;
    // The names of the stores holding the item's files, each once, in the item's order.
    std::vector<std::string> StoreNames(const TDomainItem& item) const;
    // The same from a list of stores: for an item kept after its report is gone.
    static std::vector<std::string> StoreNames(const TDomainItem& item,
                                               const std::vector<TFlashStore>& stores);
    const std::vector<TFlashStore>& Stores() const { return FStores; }

private:
    // Adds a further file record of the item's domain.
    static void Merge(TDomainItem& item, const TFDList& list, int index);

    std::vector<TDomainItem> FItems;
    std::vector<TFlashStore> FStores;
};
