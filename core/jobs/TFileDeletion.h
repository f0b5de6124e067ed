// Runs the store walker over both stores and passes the file records through the
// record filter. It deletes nothing: deleting is the deleter thread's work.
#pragma once

#include <string>

#include "ignore/TAppliedFilters.h"
#include "store/TFDExtracter.h"

class TFileDeletion {
public:
    TFDExtracter Extracter;
    TAppliedFilters Filters;

    void Scan(const std::string& root1, const std::string& root2, int level1, int level2);

    TFDList& Files() { return Extracter.Files; }
    TFDList& Folders() { return Extracter.Folders; }
};
