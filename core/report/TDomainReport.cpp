#include "report/TDomainReport.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ignore/DomainCase.h"
#include "ignore/IgnoreList.h"

TDomainReport::TDomainReport(const TFDList& list, std::vector<TFlashStore> stores)
    : TDomainReport(list) {
    FStores = std::move(stores);
}

namespace {

// For each domain id of list, the id that stands for its row: itself, or the first id whose
// text is the same domain by the letter-case rule. The walk lower-cases ASCII letters
// itself, so only names with other letters are folded here.
bool IsAscii(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::vector<uint32_t> RowDomainIds(const TFDList& list) {
    std::vector<uint32_t> rowOf(list.DomainCount());
    bool others = false;
    for (uint32_t id = 0; id < rowOf.size(); ++id) {
        rowOf[id] = id;
        others = others || !IsAscii(list.DomainText(id));
    }
    if (!others) return rowOf;
    std::unordered_map<std::string, uint32_t> first;
    for (uint32_t id = 0; id < rowOf.size(); ++id) {
        const std::string& text = list.DomainText(id);
        rowOf[id] = first.emplace(IsAscii(text) ? text : FoldDomainCase(text), id).first->second;
    }
    return rowOf;
}

}  // namespace

TDomainReport::TDomainReport(const TFDList& list) {
    // The list keeps each domain text once, so a record finds its item by the domain's id
    // (the id of its row's domain, where two spellings are one domain).
    const std::vector<uint32_t> rowOf = RowDomainIds(list);
    std::vector<uint32_t> itemOf(list.DomainCount(), UINT32_MAX);
    // Counted first, so that the items are made in place: a growing vector would hold
    // its old and new room at once, a third more than the items at many domains.
    size_t domains = 0;
    for (int i = 0; i < list.Count(); ++i) {
        if (list.IsDirectory(i)) continue;
        uint32_t& at = itemOf[rowOf[list.DomainId(i)]];
        if (at == UINT32_MAX) {
            at = 0;
            ++domains;
        }
    }
    FItems.reserve(domains);
    std::fill(itemOf.begin(), itemOf.end(), UINT32_MAX);
    for (int i = 0; i < list.Count(); ++i) {
        if (list.IsDirectory(i)) continue;
        uint32_t& at = itemOf[rowOf[list.DomainId(i)]];
        if (at != UINT32_MAX) {
            Merge(FItems[at], list, i);
            continue;
        }
        at = static_cast<uint32_t>(FItems.size());
        const std::string& domain = list.DomainText(list.DomainId(i));
        TDomainItem item;
        item.Ignored = IsDomainIgnored(domain);
        item.FirstCreated = list.Created(i);
        item.LastAccessed = list.Accessed(i);
        item.DomainName = domain;
        item.CookieCount = 1;
        item.TotalSize = list.Size(i);
        item.Stores.push_back(list.Store(i));
        FItems.push_back(std::move(item));
    }
}

void TDomainReport::Merge(TDomainItem& item, const TFDList& list, int index) {
    if (list.Created(index) < item.FirstCreated) item.FirstCreated = list.Created(index);
    if (list.Accessed(index) > item.LastAccessed) item.LastAccessed = list.Accessed(index);
    ++item.CookieCount;
    item.TotalSize = AddSizes(item.TotalSize, list.Size(index));
    // A store's records follow each other, so the last store is the likely one.
    if (item.Stores.back() != list.Store(index) &&
        std::find(item.Stores.begin(), item.Stores.end(), list.Store(index)) == item.Stores.end())
        item.Stores.push_back(list.Store(index));
}

std::vector<std::string> TDomainReport::StoreNames(const TDomainItem& item) const {
    return StoreNames(item, FStores);
}

std::vector<std::string> TDomainReport::StoreNames(const TDomainItem& item,
                                                   const std::vector<TFlashStore>& stores) {
    std::vector<std::string> names;
    for (uint16_t store : item.Stores) {
        if (store >= stores.size()) continue;
        const std::string& name = stores[store].Name;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

int TDomainReport::IndexOf(const std::string& domain) const {
    // A search, not an index: the report's users walk Items(), and an index of every
    // domain would cost as much memory as the items' names.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].DomainName == domain) return static_cast<int>(i);
    return -1;
}
