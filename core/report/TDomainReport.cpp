#include "report/TDomainReport.h"

#include <algorithm>
#include <cstdint>

#include "ignore/IgnoreList.h"

TDomainReport::TDomainReport(const TFDList& list, std::vector<TFlashStore> stores)
    : TDomainReport(list) {
    FStores = std::move(stores);
}

TDomainReport::TDomainReport(const TFDList& list) {
    // One site's records follow each other in a scan, so the item of the record before
    // is tried first and the hash index only when the domain changes.
    size_t last = SIZE_MAX;
    for (const TFDInfo& record : list) {
        if (record.IsDirectory()) continue;
        if (last != SIZE_MAX && FItems[last].DomainName == record.Domain) {
            Merge(FItems[last], record);
            continue;
        }
        auto [found, isNew] = FIndex.try_emplace(record.Domain, FItems.size());
        last = found->second;
        if (isNew) {
            TDomainItem item;
            item.Ignored = IsDomainIgnored(record.Domain);
            item.FirstCreated = record.Created;
            item.LastAccessed = record.Accessed;
            item.DomainName = record.Domain;
            item.CookieCount = 1;
            item.TotalSize = record.Size;
            item.Stores.push_back(record.Store);
            FItems.push_back(std::move(item));
            continue;
        }
        Merge(FItems[found->second], record);
    }
}

void TDomainReport::Merge(TDomainItem& item, const TFDInfo& record) {
    if (record.Created < item.FirstCreated) item.FirstCreated = record.Created;
    if (record.Accessed > item.LastAccessed) item.LastAccessed = record.Accessed;
    ++item.CookieCount;
    item.TotalSize = AddSizes(item.TotalSize, record.Size);
    // A store's records follow each other, so the last store is the likely one.
    if (item.Stores.back() != record.Store &&
        std::find(item.Stores.begin(), item.Stores.end(), record.Store) == item.Stores.end())
        item.Stores.push_back(record.Store);
}

std::vector<std::string> TDomainReport::StoreNames(const TDomainItem& item) const {
    std::vector<std::string> names;
    for (uint16_t store : item.Stores) {
        if (store >= FStores.size()) continue;
        const std::string& name = FStores[store].Name;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

int TDomainReport::IndexOf(const std::string& domain) const {
    auto found = FIndex.find(domain);
    return found == FIndex.end() ? -1 : static_cast<int>(found->second);
}
