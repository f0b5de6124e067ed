/*
 * Builds a store record whose last write time equals its access time; folders get no file name.
 */
#include "tests/support/StoreRecord.h"

TFDInfo StoreRecord(const std::string& domain, int64_t size, TDateTime accessed, TDateTime created,
                    bool folder) {
    TFDInfo info("/store/" + domain + (folder ? "" : "/f.sol"), folder, accessed, accessed,
                 created);
    info.Domain = domain;
    info.Size = size;
    return info;
}
