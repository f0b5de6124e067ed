// One web domain of a scan result: its cookie count, total size, dates and stores.
#pragma once

#include <cstdint>
#include <functional>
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
};

using TDomainItemEvent = std::function<void(TDomainItem&)>;
