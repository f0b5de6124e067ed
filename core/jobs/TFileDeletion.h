// Runs the store walker over the stores and passes the file records through the
// record filter. It deletes nothing: deleting is the deleter thread's work.
#pragma once

#include <vector>

#include "ignore/TAppliedFilters.h"
#include "store/TFDExtracter.h"

class TFileDeletion {
public:
    TFDExtracter Extracter;
    TAppliedFilters Filters;

    void Scan(const std::vector<TFlashStore>& stores);

    TFDList& Files() { return Extracter.Files; }
    TFDList& Folders() { return Extracter.Folders; }
};
