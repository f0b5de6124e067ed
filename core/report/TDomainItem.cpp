/*
 * Accumulates a domain's files into its item: sums count and size, widens the dates and appends
 * each store once.
 */
#include "report/TDomainItem.h"

#include <algorithm>

#include "store/TFDInfo.h"

void TDomainItem::Add(int32_t count, int64_t size, TDateTime created, TDateTime accessed,
                      std::span<const uint16_t> stores) {
    // An empty item takes the dates outright; comparing against its initial 0 would keep 0 as the
    // earliest creation.
    if (CookieCount == 0) {
        FirstCreated = created;
        LastAccessed = accessed;
    } else {
        if (created < FirstCreated) FirstCreated = created;
        if (accessed > LastAccessed) LastAccessed = accessed;
    }
    CookieCount += count;
    TotalSize = AddSizes(TotalSize, size);
    // A store's records follow each other, so the last store is the likely one.
    for (uint16_t store : stores)
        if (Stores.empty() || (Stores.back() != store &&
                               std::find(Stores.begin(), Stores.end(), store) == Stores.end()))
            Stores.push_back(store);
}
