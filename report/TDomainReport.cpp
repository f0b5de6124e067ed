/*
 * Folds file records into one summary item per domain, in the order domains first appear, and
 * skips folders. FIndex maps each domain to its item's position in FItems, which IndexOf returns,
 * or -1 for a domain never seen.
 */
#include "report/TDomainReport.h"

#include "ignore/IgnoreList.h"

TDomainReport::TDomainReport(const TFDList& list) {
    for (const TFDInfo& record : list) {
        if (record.IsDirectory()) continue;
        // try_emplace stores the next free position only for a new domain; records for a, b, a
        // give a at 0, b at 1, and the third record folded into item 0.
        auto [found, isNew] = FIndex.try_emplace(record.Domain, FItems.size());
        if (isNew) {
            TDomainItem item;
            item.Ignored = IsDomainIgnored(record.Domain);
            item.FirstCreated = record.Created;
            item.LastAccessed = record.Accessed;
            item.DomainName = record.Domain;
            item.CookieCount = 1;
            item.TotalSize = record.Size;
            FItems.push_back(std::move(item));
            continue;
        }
        TDomainItem& item = FItems[found->second];
        // Keeps the earliest creation and latest access over all of the domain's records.
        if (record.Created < item.FirstCreated) item.FirstCreated = record.Created;
        if (record.Accessed > item.LastAccessed) item.LastAccessed = record.Accessed;
        ++item.CookieCount;
        item.TotalSize += record.Size;
    }
}

int TDomainReport::IndexOf(const std::string& domain) const {
    auto found = FIndex.find(domain);
    return found == FIndex.end() ? -1 : static_cast<int>(found->second);
}
