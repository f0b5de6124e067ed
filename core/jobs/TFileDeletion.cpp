#include "jobs/TFileDeletion.h"

void TFileDeletion::Scan(const std::string& root1, const std::string& root2, int level1,
                         int level2) {
    Extracter.Scan(root1, root2, level1, level2);
    if (Extracter.FileCount > 0)
        Extracter.Files.Compact([this](const TFDInfo& info) { return Filters.Accepts(info); });
}
