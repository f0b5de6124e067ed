// Prints a cookie list as the command-line program shows it: a row per domain in the
// order of the domain names, then the counts; or one JSON object.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "jobs/TOperations.h"
#include "report/TDomainReport.h"
#include "store/TFDList.h"

struct TStoreState {
    std::string Name;
    std::string Path;
    bool Exists = false;
};

class ReportPrinter {
public:
    // scanned: the stores the list's records index; stores: their roots as shown;
    // unreadable: the folders the scan could not read to their end.
    ReportPrinter(const TFDList& list, int32_t fileCount, std::vector<TStoreState> stores,
                  std::vector<TFlashStore> scanned = TOperations::FlashPlayerStores(),
                  std::vector<std::string> unreadable = {})
        : FList(&list),
          FFileCount(fileCount),
          FStores(std::move(stores)),
          FScanned(std::move(scanned)),
          FUnreadable(std::move(unreadable)) {}
    // The same from the rows alone (a scan that kept no records), which know their stores.
    ReportPrinter(const TDomainReport& rows, int32_t fileCount, int32_t folderCount,
                  std::vector<TStoreState> stores, std::vector<std::string> unreadable)
        : FRows(&rows),
          FFileCount(fileCount),
          FFolderCount(folderCount),
          FStores(std::move(stores)),
          FScanned(rows.Stores()),
          FUnreadable(std::move(unreadable)) {}

    // A column of the stores holding each domain comes only when other programs' stores
    // were scanned.
    void PrintText(std::ostream& out) const;
    // withRecords: every record too, which only a printer made from a list has.
    void PrintJson(std::ostream& out, bool withRecords) const;
    // Every known store: its name, whether it exists, its file count and its root.
    static void PrintStores(std::ostream& out, const std::vector<TStoreSummary>& stores);

    // Text fit for a terminal: invalid UTF-8 and control characters become U+FFFD.
    static std::string Displayable(const std::string& text);
    // A time as the table shows it: "2011-06-01 12:00:00", "-" for none.
    static std::string TimeText(TDateTime value);
    // One value as JSON indented by two blanks a level, its first line at the given level
    // (the caller writes what stands before it); text that is not valid UTF-8 is written
    // with replacement characters.
    static void WriteJson(std::ostream& out, const nlohmann::ordered_json& value, int level);

private:
    // The rows given, or those of the list grouped into report.
    const TDomainReport& Rows(std::unique_ptr<TDomainReport>& report) const;

    const TFDList* FList = nullptr;
    const TDomainReport* FRows = nullptr;
    int32_t FFileCount;
    int32_t FFolderCount = 0;
    std::vector<TStoreState> FStores;
    std::vector<TFlashStore> FScanned;
    std::vector<std::string> FUnreadable;
};
