// The commands of the command-line program. Each returns the process's exit status.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "jobs/TOperations.h"

enum CliExitStatus {
    ExitSuccess = 0,
    ExitNotAllDeleted = 1,  // some files could not be deleted (not counting ignored ones)
    ExitUsage = 2,
    ExitDataFile = 3,  // a data file could not be read or written
};

class CliCommands {
public:
    CliCommands(std::ostream& out, std::ostream& err) : FOut(out), FErr(err) {}

    int Scan(bool json, bool records);
    int Clean(bool json);
    int IgnoreList();
    int IgnoreAdd(const std::vector<std::string>& domains);
    int IgnoreRemove(const std::vector<std::string>& domains);
    int IgnoreClear();
    int Auto();

private:
    // Prints what a clean left (when print) and gives its exit status.
    int ReportClean(const TCleanOutcome& outcome, bool print, bool json);

    std::ostream& FOut;
    std::ostream& FErr;
};
