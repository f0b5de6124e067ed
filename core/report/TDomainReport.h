// Groups the file records of a scan result into one item per domain, in the order in
// which the domains first occur (folder records make no rows). Domains are told apart
// exactly, letter case significant; each is asked once whether it is ignored. A domain
// found in several stores is one item, which knows the stores.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "report/TDomainItem.h"
#include "store/TFDList.h"
#include "store/TFlashStore.h"

class TDomainReport {
public:
    explicit TDomainReport(const TFDList& list);
    // With the list of stores the scan walked, so that the items' stores have names.
    TDomainReport(const TFDList& list, std::vector<TFlashStore> stores);
    // Items grouped by the same rules elsewhere (Group, RowKey and TDomainItem::Add), from a
    // walk that kept no list; each is asked here whether it is ignored.
    TDomainReport(std::vector<TDomainItem> items, std::vector<TFlashStore> stores);

    const std::vector<TDomainItem>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // The index of the item of exactly this domain, or -1 (a linear search).
    int IndexOf(const std::string& domain) const;
    // The names of the stores holding the item's files, each once, in the item's order.
    std::vector<std::string> StoreNames(const TDomainItem& item) const;
    // The same from a list of stores: for an item kept after its report is gone.
    static std::vector<std::string> StoreNames(const TDomainItem& item,
                                               const std::vector<TFlashStore>& stores);
    // Whether the item is the one row of stores without site folders (Flash Player's
    // caches) rather than a site's: it has no cookies to show or back up, and no domain
    // to keep.
    static bool IsWholeStoreRow(const TDomainItem& item, const std::vector<TFlashStore>& stores);
    const std::vector<TFlashStore>& Stores() const { return FStores; }

    // The file records from..to-1 of list grouped into one item per domain in the order of
    // first occurrence, not yet asked whether they are ignored. Takes time for every domain
    // text of list's table, so a part of a list is grouped alone only when its table is small.
    static std::vector<TDomainItem> Group(const TFDList& list, int from, int to);
    // The room Group works in, kept by a caller that groups many small lists in turn (a
    // scan that folds groups each of tens of thousands of site folders alone).
    struct TGroupRoom {
        std::vector<uint32_t> RowOf;
        std::vector<uint32_t> ItemOf;
    };
    static std::vector<TDomainItem> Group(const TFDList& list, int from, int to, TGroupRoom& room);
    // What tells a domain's item: the domain itself, or, for a name with letters beyond
    // ASCII (which the walk does not lower-case), its letter-case folded form.
    static std::string RowKey(const std::string& domain);
    // The same key, as domain itself when that is its key (no copy), else as folded, filled.
    static std::string_view RowKey(const std::string& domain, std::string& folded);

private:
    // Marks each item whose domain the ignore list holds, the list read once for all.
    void MarkIgnored();

    std::vector<TDomainItem> FItems;
    std::vector<TFlashStore> FStores;
};
