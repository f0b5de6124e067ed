/*
 * Checks a record against each condition in turn and stops at the first refusal.
 */
#include "ignore/TAppliedFilters.h"

bool TAppliedFilters::Accepts(const TFDInfo& info) const {
    for (const auto& filter : FFilters)
        if (!filter->Accepts(info)) return false;
    return true;
}
