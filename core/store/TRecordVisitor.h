// The visitor of a plain walk: every entry becomes a record, files in the order the walk
// meets them, folders after everything beneath them.
#pragma once

#include "store/TStoreVisitor.h"

class TRecordVisitor : public TStoreVisitor {
public:
    bool VisitFile(const TStorePlace& place, const platform::FileEntry& entry,
                   const platform::DirectoryReader& folder) override;
    void VisitFolder(const TStorePlace& place, const platform::FileEntry& self, uint32_t folder,
                     int64_t size) override;
};
