// One web domain of a scan result: its cookie count, total size, dates and stores.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "settings/DateTime.h"

class TDomainItem {
public:
    bool Ignored = false;
    TDateTime FirstCreated = 0;  // earliest creation among the domain's files; 0 when none
    TDateTime LastAccessed = 0;  // latest access among the domain's files; 0 when none
    int32_t CookieCount = 0;
    int64_t TotalSize = 0;
    std::string DomainName;
    // The stores holding the domain's files (indices into the scan's store list), in the
    // order they are first met.
    std::vector<uint16_t> Stores;

    // Counts count more files of the domain (one record, or a whole item grouped apart):
    // their total size, the earliest creation and the latest access among them, and the
    // stores holding them in the order met. The first files counted give an item that
    // counts none yet its dates.
    void Add(int32_t count, int64_t size, TDateTime created, TDateTime accessed,
             std::span<const uint16_t> stores);
    // Counts the files of other, an item of the same domain grouped from later records.
    void Add(const TDomainItem& other) {
        Add(other.CookieCount, other.TotalSize, other.FirstCreated, other.LastAccessed,
            other.Stores);
    }
};

using TDomainItemEvent = std::function<void(TDomainItem&)>;
