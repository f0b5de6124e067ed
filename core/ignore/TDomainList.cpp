#include "ignore/TDomainList.h"

#include "platform/Platform.h"

int TDomainList::IndexOf(std::string_view domain) const {
    if (!Contains(domain)) return -1;
    const std::string folded = platform::FoldCase(domain);
    for (size_t i = 0; i < FItems.size(); ++i)
        if (platform::FoldCase(FItems[i]) == folded) return static_cast<int>(i);
    return -1;
}

bool TDomainList::Contains(std::string_view domain) const {
    return FFoldedCounts.find(platform::FoldCase(domain)) != FFoldedCounts.end();
}

void TDomainList::Add(std::string domain) {
    ++FFoldedCounts[platform::FoldCase(domain)];
    FItems.push_back(std::move(domain));
}

void TDomainList::Delete(int index) {
    const std::string& item = FItems.at(static_cast<size_t>(index));
    auto found = FFoldedCounts.find(platform::FoldCase(item));
    if (found != FFoldedCounts.end() && --found->second == 0) FFoldedCounts.erase(found);
    FItems.erase(FItems.begin() + index);
}

void TDomainList::Clear() {
    FItems.clear();
    FFoldedCounts.clear();
}

void TDomainList::Assign(std::vector<std::string> domains) {
    // Taken over whole rather than added one by one: no second list while it grows.
    FFoldedCounts.clear();
    FItems = std::move(domains);
    for (const auto& domain : FItems) ++FFoldedCounts[platform::FoldCase(domain)];
}
