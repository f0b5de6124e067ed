// Prints a cookie list as the command-line program shows it: a row per domain in the
// order the domains first occur, then the counts; or one JSON object.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "store/TFDList.h"

struct TStoreState {
    std::string Path;
    bool Exists = false;
};

class ReportPrinter {
public:
    ReportPrinter(const TFDList& list, int32_t fileCount, std::vector<TStoreState> stores)
        : FList(list), FFileCount(fileCount), FStores(std::move(stores)) {}

    void PrintText(std::ostream& out) const;
    void PrintJson(std::ostream& out, bool withRecords) const;

    // Text fit for a terminal: invalid UTF-8 and control characters become U+FFFD.
    static std::string Displayable(const std::string& text);

private:
    const TFDList& FList;
    int32_t FFileCount;
    std::vector<TStoreState> FStores;
};
