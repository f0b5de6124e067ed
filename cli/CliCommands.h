// The commands of the command-line program. Each returns the process's exit status.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "jobs/TOperations.h"

enum CliExitStatus {
    ExitSuccess = 0,
    // Some files could not be deleted (not counting ignored ones), or a folder of a store
    // could not be read.
    ExitNotAllDeleted = 1,
    ExitUsage = 2,
    ExitDataFile = 3,   // a data file (or a cookie file to show) could not be read or written
    ExitMalformed = 4,  // a cookie file to show breaks its format; what came before is shown
    ExitLimited =
        5,  // a cookie file to show meets a limit of the reader; what came before is shown
    ExitNoSuchDomain = 6,  // show: no cookie file of the domain in the stores scanned
};

class CliCommands {
public:
    CliCommands(std::ostream& out, std::ostream& err) : FOut(out), FErr(err) {}

    // includeOtherStores: as --stores asks; nothing for the setting.
    int Scan(bool json, bool records, std::optional<bool> includeOtherStores = std::nullopt);
    int Clean(bool json, std::optional<bool> includeOtherStores = std::nullopt);
    int IgnoreList();
    int IgnoreAdd(const std::vector<std::string>& domains);
    int IgnoreRemove(const std::vector<std::string>& domains);
    int IgnoreClear();
    int Auto(std::optional<bool> includeOtherStores = std::nullopt);
    int Stores();
    // Prints the contents of the domain's cookie files (from a fresh scan of the stores
    // includeOtherStores or the setting chooses), one file read and printed at a time; or
    // of the one file at path.
    int ShowDomain(const std::string& domain, bool json,
                   std::optional<bool> includeOtherStores = std::nullopt);
    int ShowFile(const std::string& path, bool json);

private:
    // The exit status after a file shown, given the status so far: unreadable before
    // malformed before limited.
    static int ShownStatus(int status, const TSolFile& file);
    // Prints what a clean left (when print) and gives its exit status.
    int ReportClean(const TCleanOutcome& outcome, bool print, bool json);

    std::ostream& FOut;
    std::ostream& FErr;
};
