// The record filter of a scan: a container of filter conditions on file records.
// The program puts no condition in it, so it accepts every record.
#pragma once

#include <memory>
#include <vector>

#include "ignore/TFilters.h"

using TFilterList = std::vector<std::unique_ptr<TFilters>>;

class TAppliedFilters {
public:
    TFilterList FFilters;

    // True when every condition accepts the record; with no condition, always.
    bool Accepts(const TFDInfo& info) const;
};
