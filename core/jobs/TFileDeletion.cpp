/*
 * Walks the stores, then drops the records the filters refuse, skipping that pass when there is no
 * file or no filter.
 */
#include "jobs/TFileDeletion.h"

void TFileDeletion::Scan(const std::vector<TFlashStore>& stores) {
    Extracter.Scan(stores);
    if (Extracter.FileCount > 0 && !Filters.FFilters.empty())
        Extracter.Files.Compact([this](const TFDInfo& info) { return Filters.Accepts(info); });
}
