#include "report/TDomainReport.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "ignore/DomainCase.h"
#include "ignore/IgnoreList.h"
#include "ignore/TDomainList.h"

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

void RowDomainIds(const TFDList& list, std::vector<uint32_t>& rowOf) {
    rowOf.resize(list.DomainCount());
    bool others = false;
    for (uint32_t id = 0; id < rowOf.size(); ++id) {
        rowOf[id] = id;
        others = others || !IsAscii(list.DomainText(id));
    }
    if (!others) return;
    std::unordered_map<std::string, uint32_t> first;
    for (uint32_t id = 0; id < rowOf.size(); ++id)
        rowOf[id] = first.emplace(TDomainReport::RowKey(list.DomainText(id)), id).first->second;
}

}  // namespace

TDomainReport::TDomainReport(const TFDList& list) : FItems(Group(list, 0, list.Count())) {
    MarkIgnored();
}

TDomainReport::TDomainReport(std::vector<TDomainItem> items, std::vector<TFlashStore> stores)
    : FItems(std::move(items)), FStores(std::move(stores)) {
    MarkIgnored();
}

void TDomainReport::MarkIgnored() {
    // Asked row by row, the list's lock and the folding of each name would cost more than
    // the rest of a large report.
    TDomainList ignored;
    ignored.Assign(IgnoredDomainNames());
    const bool any = !ignored.Items().empty();
    for (TDomainItem& item : FItems) item.Ignored = any && ignored.Contains(item.DomainName);
}

std::string TDomainReport::RowKey(const std::string& domain) {
    std::string folded;
    return std::string(RowKey(domain, folded));
}

std::string_view TDomainReport::RowKey(const std::string& domain, std::string& folded) {
    if (IsAscii(domain)) return domain;
    folded = FoldDomainCase(domain);
    return folded;
}

std::vector<TDomainItem> TDomainReport::Group(const TFDList& list, int from, int to) {
    TGroupRoom room;
    return Group(list, from, to, room);
}

std::vector<TDomainItem> TDomainReport::Group(const TFDList& list, int from, int to,
                                              TGroupRoom& room) {
    // The list keeps each domain text once, so a record finds its item by the domain's id
    // (the id of its row's domain, where two spellings are one domain).
    std::vector<uint32_t>& rowOf = room.RowOf;
    std::vector<uint32_t>& itemOf = room.ItemOf;
    RowDomainIds(list, rowOf);
    itemOf.assign(list.DomainCount(), UINT32_MAX);
    // Counted first, so that the items are made in place: a growing vector would hold
    // its old and new room at once, a third more than the items at many domains.
    size_t domains = 0;
    for (int i = from; i < to; ++i) {
        if (list.IsDirectory(i)) continue;
        uint32_t& at = itemOf[rowOf[list.DomainId(i)]];
        if (at == UINT32_MAX) {
            at = 0;
            ++domains;
        }
    }
    std::vector<TDomainItem> items;
    items.reserve(domains);
    std::fill(itemOf.begin(), itemOf.end(), UINT32_MAX);
    for (int i = from; i < to; ++i) {
        if (list.IsDirectory(i)) continue;
        uint32_t& at = itemOf[rowOf[list.DomainId(i)]];
        if (at == UINT32_MAX) {
            at = static_cast<uint32_t>(items.size());
            items.emplace_back().DomainName = list.DomainText(list.DomainId(i));
        }
        const uint16_t store = list.Store(i);
        items[at].Add(1, list.Size(i), list.Created(i), list.Accessed(i), {&store, 1});
    }
    return items;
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

bool TDomainReport::IsWholeStoreRow(const TDomainItem& item,
                                    const std::vector<TFlashStore>& stores) {
    bool any = false;
    for (uint16_t store : item.Stores) {
        if (store >= stores.size() || stores[store].Domain.empty()) return false;
        any = true;
    }
    return any;
}

int TDomainReport::IndexOf(const std::string& domain) const {
    // A search, not an index: the report's users walk Items(), and an index of every
    // domain would cost as much memory as the items' names.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].DomainName == domain) return static_cast<int>(i);
    return -1;
}
