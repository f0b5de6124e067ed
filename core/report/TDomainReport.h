// Groups the file records of a scan result into one item per domain, in the order in
// which the domains first occur (folder records make no rows). Domains are told apart
// exactly, letter case significant; each is asked once whether it is ignored.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "report/TDomainItem.h"
#include "store/TFDList.h"

class TDomainReport {
public:
    explicit TDomainReport(const TFDList& list);

    const std::vector<TDomainItem>& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    // The index of the item of exactly this domain, or -1.
    int IndexOf(const std::string& domain) const;

private:
    // Adds a further file record of the item's domain.
    static void Merge(TDomainItem& item, const TFDList& list, int index);

    std::vector<TDomainItem> FItems;
    std::unordered_map<std::string, size_t> FIndex;
};
