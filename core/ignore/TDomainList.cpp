/*
 * Keeps the entries in order beside two maps from a folded name to how many entries fold to it,
 * one map for each case rule. Add, Delete, Clear and Assign change all three together, so Contains
 * needs two hash look-ups instead of a walk, and IndexOf walks the entries only after Contains has
 * found a match.
 */
#include "ignore/TDomainList.h"

#include "ignore/DomainCase.h"
#include "platform/TextConversion.h"

namespace {

// A count rather than a flag, because the list allows duplicates: two entries that fold alike give
// 2.
void CountIn(std::unordered_map<std::string, int>& counts, std::string key) {
    ++counts[std::move(key)];
}

// The key is erased only when its count reaches zero, so deleting one of two equal entries keeps
// the name findable.
void UncountIn(std::unordered_map<std::string, int>& counts, const std::string& key) {
    auto found = counts.find(key);
    if (found != counts.end() && --found->second == 0) counts.erase(found);
}

}  // namespace

bool TDomainList::Same(std::string_view a, std::string_view b) {
    return FoldDomainCase(a) == FoldDomainCase(b) || platform::FoldCase(a) == platform::FoldCase(b);
}

int TDomainList::IndexOf(std::string_view domain) const {
    // The hash test first spares a full walk when the name is absent; the walk then returns the
    // first entry that matches by either rule.
    if (!Contains(domain)) return -1;
    for (size_t i = 0; i < FItems.size(); ++i)
        if (Same(FItems[i], domain)) return static_cast<int>(i);
    return -1;
}

bool TDomainList::Contains(std::string_view domain) const {
    // An empty list answers at once, without folding the name.
    if (FItems.empty()) return false;
    return FFoldedCounts.count(FoldDomainCase(domain)) != 0 ||
           FSystemCounts.count(platform::FoldCase(domain)) != 0;
}

void TDomainList::Add(std::string domain) {
    CountIn(FFoldedCounts, FoldDomainCase(domain));
    CountIn(FSystemCounts, platform::FoldCase(domain));
    FItems.push_back(std::move(domain));
}

void TDomainList::Delete(int index) {
    // at throws std::out_of_range for an index outside the list before any count is changed, so
    // the maps never lose a count for an entry that stays.
    const std::string& item = FItems.at(static_cast<size_t>(index));
    UncountIn(FFoldedCounts, FoldDomainCase(item));
    UncountIn(FSystemCounts, platform::FoldCase(item));
    FItems.erase(FItems.begin() + index);
}

void TDomainList::Clear() {
    FItems.clear();
    FFoldedCounts.clear();
    FSystemCounts.clear();
}

void TDomainList::Assign(std::vector<std::string> domains) {
    // Taken over whole rather than added one by one: no second list while it grows.
    FFoldedCounts.clear();
    FSystemCounts.clear();
    FItems = std::move(domains);
    for (const auto& domain : FItems) {
        CountIn(FFoldedCounts, FoldDomainCase(domain));
        CountIn(FSystemCounts, platform::FoldCase(domain));
    }
}
