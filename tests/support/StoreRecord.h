// Records of store entries as the walk makes them, for the tests of what the report and
// the pages make of records.
#pragma once

#include <cstdint>
#include <string>

#include "settings/DateTime.h"
#include "store/TFDInfo.h"

// A record of domain: the file "/store/<domain>/f.sol" of size bytes, last written and
// last read at accessed, made at created; with folder, the folder "/store/<domain>".
TFDInfo StoreRecord(const std::string& domain, int64_t size, TDateTime accessed, TDateTime created,
                    bool folder = false);
