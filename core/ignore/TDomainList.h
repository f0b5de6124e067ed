// An ordered list of domain names whose look-ups ignore letter case: a name is on the list
// when the program's own case table (DomainCase.h) or the system's own comparison calls it
// equal to an entry, so a domain is never treated as absent that either rule would find.
// The list itself refuses no duplicate; a hash index of the names folded each way makes
// each membership test constant time.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TDomainList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& operator[](int index) const { return FItems.at(static_cast<size_t>(index)); }
    const std::vector<std::string>& Items() const { return FItems; }

    // Whether two names are one domain by either rule.
    static bool Same(std::string_view a, std::string_view b);
    // The index of the first entry equal to domain without regard to case, or -1.
    int IndexOf(std::string_view domain) const;
    bool Contains(std::string_view domain) const;

    void Add(std::string domain);
    void Delete(int index);
    void Clear();
    void Assign(std::vector<std::string> domains);

private:
    std::vector<std::string> FItems;
    std::unordered_map<std::string, int> FFoldedCounts;  // by FoldDomainCase
    std::unordered_map<std::string, int> FSystemCounts;  // by platform::FoldCase
};
