// The commands of the command-line program. Each returns the process's exit status.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CliExitStatus.h"
#include "jobs/TOperations.h"

class CliCommands {
public:
    // progress: whether scan and clean show a progress line on err; by default when
    // standard error is a terminal.
    CliCommands(std::ostream& out, std::ostream& err, std::optional<bool> progress = std::nullopt)
        : FOut(out), FErr(err), FProgress(progress) {}

    // includeOtherStores: as --stores asks; nothing for the setting.
    int Scan(bool json, bool records, std::optional<bool> includeOtherStores = std::nullopt);
    // keepForUndo: false for --no-undo; nothing for the setting.
    int Clean(bool json, std::optional<bool> includeOtherStores = std::nullopt,
              std::optional<bool> keepForUndo = std::nullopt);
    int IgnoreList();
    int IgnoreAdd(const std::vector<std::string>& domains);
    int IgnoreRemove(const std::vector<std::string>& domains);
    int IgnoreClear();
    int Auto(std::optional<bool> includeOtherStores = std::nullopt,
             std::optional<bool> keepForUndo = std::nullopt);
    int Stores();
    // Automatic cleaning: its state and when it is next due; switched on (with the interval
    // "daily", "weekly" or "monthly", or the one set when empty) or off, by the log-on entry
    // and the setting together.
    int Schedule();
    int ScheduleOn(const std::string& frequency);
    int ScheduleOff();
    // Prints the contents of the domain's cookie files (from a fresh scan of the stores
    // includeOtherStores or the setting chooses), one file read and printed at a time; or
    // of the one file at path.
    int ShowDomain(const std::string& domain, bool json,
                   std::optional<bool> includeOtherStores = std::nullopt);
    int ShowFile(const std::string& path, bool json);
    // Writes the cookies of domains into the zip at archive; restores such a zip.
    int BackUp(const std::vector<std::string>& domains, const std::string& archive,
               std::optional<bool> includeOtherStores = std::nullopt);
    int Restore(const std::string& archive, const TRestoreOptions& options);
    // Changes the value pointer names in the .sol file at path to value, as the type it has;
    // with dryRun shows the change and writes nothing.
    int Edit(const std::string& path, const std::string& pointer, const std::string& value,
             bool dryRun);
    // Copies the saves of domains to Ruffle's save folders, each named with what became of it.
    int CopyToRuffle(const std::vector<std::string>& domains, const TRuffleCopyOptions& options,
                     std::optional<bool> includeOtherStores = std::nullopt);
    // The undo sets, newest first; undoing one (the newest when name is empty).
    int UndoList();
    int Undo(const std::string& name, const TUndoOptions& options);

private:
    // The exit status after a file shown, given the status so far: unreadable before
    // malformed before limited.
    static int ShownStatus(int status, const TSolFile& file);
    // Prints what a clean left (when print) and gives its exit status.
    int ReportClean(const TCleanOutcome& outcome, bool print, bool json);

    bool ProgressShown() const;

    std::ostream& FOut;
    std::ostream& FErr;
    std::optional<bool> FProgress;
};
