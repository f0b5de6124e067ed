#include "CliCommands.h"

#include <algorithm>
#include <iterator>

#include "CliProgress.h"
#include "ContentsPrinter.h"
#include "ReportPrinter.h"
#include "ignore/DomainNameError.h"
#include "jobs/TOperations.h"
#include "platform/DataFileError.h"
#include "report/SizeText.h"
#include "settings/ProgramSettings.h"

namespace {

// Says that folders could not be read, and gives the exit status that says it.
int UnreadableStatus(const std::vector<std::string>& unreadable, const char* what,
                     std::ostream& err) {
    if (unreadable.empty()) return ExitSuccess;
    err << "lorvane-cli: " << unreadable.size() << " folder(s) could not be read; " << what << '\n';
    return ExitNotAllDeleted;
}

std::vector<TStoreState> StoreStates(const std::vector<TFlashStore>& stores) {
    std::vector<TStoreState> states;
    for (const TFlashStore& store : stores)
        states.push_back({store.Name, store.Root, TOperations::StoreUsable(store)});
    return states;
}

// The stores --stores asks for, else those of the setting.
bool IncludeOtherStores(std::optional<bool> asked) {
    // Read in any case: Flash Player's caches follow their own setting, whatever --stores.
    TOperations::OpenSettings();
    return asked ? *asked : TOperations::OtherStoresOn();
}

constexpr const char* FrequencyNames[] = {"daily", "weekly", "monthly"};

}  // namespace

int CliCommands::Scan(bool json, bool records, std::optional<bool> includeOtherStores) {
    const bool others = IncludeOtherStores(includeOtherStores);
    TOperations::OpenIgnoreList();
    // Without the records only the rows are shown: the walk then keeps no record of each file.
    TScanOutcome scan;
    TScanRows rows;
    {
        CliProgress progress(FErr, ProgressShown());
        if (records)
            scan = TOperations::Scan(others, progress.Counts());
        else
            rows = TOperations::ScanRows(others, progress.Counts());
    }
    const std::string& error = records ? scan.Error : rows.Error;
    if (!error.empty()) {
        FErr << "lorvane-cli: the scan failed: " << error << '\n';
        return ExitFailed;
    }
    const ReportPrinter printer =
        records ? ReportPrinter(*scan.List, scan.FileCount, StoreStates(scan.Stores), scan.Stores,
                                scan.Unreadable)
                : ReportPrinter(*rows.Report, rows.FileCount, rows.FolderCount,
                                StoreStates(rows.Stores), rows.Unreadable);
    json ? printer.PrintJson(FOut, records) : printer.PrintText(FOut);
    return UnreadableStatus(records ? scan.Unreadable : rows.Unreadable,
                            "their files are not counted", FErr);
}

int CliCommands::ReportClean(const TCleanOutcome& outcome, bool print, bool json) {
    if (!outcome.ScanError.empty()) {
        FErr << "lorvane-cli: the scan failed, nothing was deleted: " << outcome.ScanError << '\n';
        return ExitFailed;
    }
    if (!outcome.UndoSet.Problem.empty())
        FErr << "lorvane-cli: the undo set " << outcome.UndoSet.Name
             << " may not give everything back: " << outcome.UndoSet.Problem << '\n';
    if (print) {
        // What went, on standard error before what is left on standard output.
        FErr << outcome.Summary.Text() << '\n';
        FErr.flush();
        ReportPrinter printer(*outcome.Left, outcome.KeptCount, StoreStates(outcome.Stores),
                              outcome.Stores, outcome.Unreadable);
        json ? printer.PrintJson(FOut, false) : printer.PrintText(FOut);
    }
    int status = UnreadableStatus(outcome.Unreadable, "the files in them were not deleted", FErr);
    if (outcome.FailedCount > 0) {
        FErr << "lorvane-cli: " << outcome.FailedCount << " file(s) could not be deleted:\n";
        // The first ten by name, with why.
        constexpr size_t Named = 10;
        for (size_t i = 0; i < outcome.Failures.size() && i < Named; ++i)
            FErr << "  " << ReportPrinter::Displayable(outcome.Failures[i].Path) << ": "
                 << outcome.Failures[i].Reason << '\n';
        if (outcome.Failures.size() > Named)
            FErr << "  and " << outcome.Failures.size() - Named << " more\n";
        status = ExitNotAllDeleted;
    }
    return status;
}

int CliCommands::Clean(bool json, std::optional<bool> includeOtherStores,
                       std::optional<bool> keepForUndo) {
    const bool others = IncludeOtherStores(includeOtherStores);
    TCleanOutcome outcome;
    {
        CliProgress progress(FErr, ProgressShown());
        outcome = TOperations::Clean(others, progress.Counts(), keepForUndo);
    }
    return ReportClean(outcome, true, json);
}

bool CliCommands::ProgressShown() const {
    return FProgress ? *FProgress : TOperations::ErrorOutputIsTerminal();
}

int CliCommands::Stores() {
    ReportPrinter::PrintStores(FOut, TOperations::ListStores());
    return ExitSuccess;
}

int CliCommands::IgnoreList() {
    TOperations::OpenIgnoreList();
    for (const std::string& domain : TOperations::IgnoredDomains())
        FOut << ReportPrinter::Displayable(domain) << '\n';
    return ExitSuccess;
}

int CliCommands::IgnoreAdd(const std::vector<std::string>& given) {
    // A name as typed or pasted: blanks around it go; an address, a path or a name with a
    // port or a blank inside is no domain name.
    std::vector<std::string> domains;
    for (const std::string& name : given) {
        const size_t first = name.find_first_not_of(" \t");
        const std::string domain =
            first == std::string::npos
                ? ""
                : name.substr(first, name.find_last_not_of(" \t") + 1 - first);
        if (domain.empty() || domain.find_first_of("/: \t") != std::string::npos) {
            FErr << "lorvane-cli: not a domain name: \"" << ReportPrinter::Displayable(name)
                 << "\"; give the domain: www.example.com\n";
            return ExitUsage;
        }
        domains.push_back(domain);
    }
    try {
        TOperations::IgnoreDomains(domains);
    } catch (const TDomainNameError& error) {
        FErr << "lorvane-cli: not added, nothing saved: " << error.what() << '\n';
        return ExitUsage;
    }
    return ExitSuccess;
}

int CliCommands::IgnoreRemove(const std::vector<std::string>& domains) {
    for (const std::string& domain : TOperations::UnignoreDomains(domains))
        FErr << "lorvane-cli: not on the ignore list: " << ReportPrinter::Displayable(domain)
             << '\n';
    return ExitSuccess;
}

int CliCommands::IgnoreClear() {
    std::string reason;
    if (!TOperations::ClearIgnoredDomains(reason))
        throw TDataFileError(TOperations::IgnoreListPath(), reason);
    return ExitSuccess;
}

int CliCommands::Auto(std::optional<bool> includeOtherStores, std::optional<bool> keepForUndo) {
    TOperations::OpenSettings();
    TCleanOutcome outcome;
    if (!TOperations::LogonClean(Now(), outcome, includeOtherStores, keepForUndo))
        return ExitSuccess;
    return ReportClean(outcome, false, false);
}

int CliCommands::Schedule() {
    TOperations::OpenSettings();
    const TAutoCleanState state = TOperations::AutoCleanState();
    FOut << "Automatic cleaning: " << (state.On ? "on" : "off") << '\n';
    FOut << "Interval: "
         << (state.Frequency < std::size(FrequencyNames)
                 ? std::string(FrequencyNames[state.Frequency])
                 : "unknown (" + std::to_string(state.Frequency) + ")")
         << '\n';
    FOut << "Last automatic clean: "
         << (state.LastClean == 0 ? "never" : ReportPrinter::TimeText(state.LastClean)) << '\n';
    if (state.On && state.Due)
        FOut << "Next clean: "
             << (*state.Due < Now()
                     ? std::string("at the next log-on")
                     : "at the first log-on after " + ReportPrinter::TimeText(*state.Due))
             << " (or lorvane-cli auto)\n";
    return ExitSuccess;
}

int CliCommands::ScheduleOn(const std::string& frequency) {
    TOperations::OpenSettings();
    TSchedulerPlatform scheduler(TLogonProgram::CommandLine);
    if (TOperations::SetAutoClean(scheduler, true, false) == TAutoCleanSwitch::PrivilegeError) {
        FErr << "lorvane-cli: the log-on entry could not be written; nothing changed\n";
        return ExitDataFile;
    }
    const auto* named = std::find(std::begin(FrequencyNames), std::end(FrequencyNames), frequency);
    if (named != std::end(FrequencyNames))
        TOperations::SetCleanFrequency(static_cast<uint8_t>(named - std::begin(FrequencyNames)));
    return Schedule();
}

int CliCommands::ScheduleOff() {
    TOperations::OpenSettings();
    TSchedulerPlatform scheduler(TLogonProgram::CommandLine);
    if (TOperations::SetAutoClean(scheduler, false, false) == TAutoCleanSwitch::PrivilegeError) {
        FErr << "lorvane-cli: the log-on entry could not be removed; nothing changed\n";
        return ExitDataFile;
    }
    return Schedule();
}

int CliCommands::ShownStatus(int status, const TSolFile& file) {
    // From the least to the worst.
    static constexpr int Order[] = {ExitSuccess, ExitLimited, ExitMalformed, ExitDataFile};
    const int exit = file.Status == TSolStatus::Unreadable  ? ExitDataFile
                     : file.Status == TSolStatus::Malformed ? ExitMalformed
                     : file.Status == TSolStatus::Limited   ? ExitLimited
                                                            : ExitSuccess;
    const auto rank = [](int value) {
        return std::find(std::begin(Order), std::end(Order), value) - std::begin(Order);
    };
    return rank(exit) > rank(status) ? exit : status;
}

int CliCommands::ShowDomain(const std::string& domain, bool json,
                            std::optional<bool> includeOtherStores) {
    std::string scanError;
    const std::vector<TSolLocation> files =
        TOperations::DomainCookieFiles(domain, scanError, IncludeOtherStores(includeOtherStores));
    if (!scanError.empty()) {
        FErr << "lorvane-cli: the scan failed: " << scanError << '\n';
        return ExitFailed;
    }
    if (files.empty()) {
        FErr << "lorvane-cli: no Flash cookie files of " << ReportPrinter::Displayable(domain)
             << " in the stores scanned\n";
        return ExitNoSuchDomain;
    }
    // One file read, printed and let go at a time.
    int status = ExitSuccess;
    if (json) {
        FOut << "{\n  \"domain\": ";
        ReportPrinter::WriteJson(FOut, domain, 1);
        FOut << ",\n  \"files\": [";
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const TSolFile file = TOperations::ReadCookieContents(files[i]);
        if (json) {
            FOut << (i == 0 ? "\n    " : ",\n    ");
            ContentsPrinter::PrintJson(FOut, file, 2);
        } else {
            if (i > 0) FOut << '\n';
            ContentsPrinter::PrintText(FOut, file);
        }
        FOut.flush();
        status = ShownStatus(status, file);
    }
    if (json) FOut << "\n  ]\n}\n";
    return status;
}

int CliCommands::ShowFile(const std::string& path, bool json) {
    const TSolFile file = TOperations::ReadCookieContents({path, ""});
    if (json) {
        ContentsPrinter::PrintJson(FOut, file, 0);
        FOut << '\n';
    } else {
        ContentsPrinter::PrintText(FOut, file);
    }
    return ShownStatus(ExitSuccess, file);
}

int CliCommands::BackUp(const std::vector<std::string>& domains, const std::string& archive,
                        std::optional<bool> includeOtherStores) {
    const TBackupOutcome outcome =
        TOperations::BackUp(domains, archive, IncludeOtherStores(includeOtherStores));
    for (const TBackupSkipped& skipped : outcome.Skipped)
        FErr << "lorvane-cli: left out " << ReportPrinter::Displayable(skipped.Path) << ": "
             << skipped.Reason << '\n';
    if (!outcome.Error.empty()) {
        FErr << "lorvane-cli: backup: " << ReportPrinter::Displayable(outcome.Error)
             << "; nothing written\n";
        return outcome.Files.empty() && outcome.Error.rfind("no cookie file", 0) == 0
                   ? ExitNoSuchDomain
                   : ExitArchive;
    }
    for (const TBackupFile& file : outcome.Files)
        FOut << ReportPrinter::Displayable(file.EntryName()) << '\n';
    FOut << "Backed up: " << outcome.Files.size() << " files to "
         << ReportPrinter::Displayable(archive) << '\n';
    return outcome.Skipped.empty() ? ExitSuccess : ExitNotAllDeleted;
}

int CliCommands::Restore(const std::string& archive, const TRestoreOptions& options) {
    const TRestoreOutcome outcome = TOperations::Restore(archive, options);
    int restored = 0;
    for (const TRestoreItem& item : outcome.Items) {
        const char* what = "";
        switch (item.Action) {
            case TRestoreAction::Write:
                what = item.Restored    ? "restored"
                       : options.DryRun ? "would restore"
                                        : "not restored";
                break;
            case TRestoreAction::Replace:
                what = item.Restored    ? "replaced"
                       : options.DryRun ? "would replace"
                                        : "not replaced";
                break;
            case TRestoreAction::KeepExisting:
                what = "kept (a file is there; --overwrite replaces it)";
                break;
            case TRestoreAction::KeepNewer:
                what = "kept (newer than the backup's; --overwrite-newer replaces it)";
                break;
            case TRestoreAction::Refused:
                what = "refused";
                break;
        }
        if (item.Restored) ++restored;
        // A refused archive lists nothing: none of it is believed.
        if (!outcome.Error.empty() && !item.Restored && item.Action != TRestoreAction::Refused)
            continue;
        FOut << what << ": " << ReportPrinter::Displayable(item.Target) << '\n';
    }
    if (!outcome.Error.empty()) {
        FErr << "lorvane-cli: restore: " << ReportPrinter::Displayable(outcome.Error) << "; "
             << restored << (restored == 1 ? " file" : " files") << " restored before it stopped\n";
        return ExitArchive;
    }
    FOut << (options.DryRun ? "Would restore: " : "Restored: ")
         << (options.DryRun ? std::count_if(outcome.Items.begin(), outcome.Items.end(),
                                            [](const TRestoreItem& item) {
                                                return item.Action == TRestoreAction::Write ||
                                                       item.Action == TRestoreAction::Replace;
                                            })
                            : restored)
         << " of " << outcome.Items.size() << " files\n";
    return ExitSuccess;
}

int CliCommands::UndoList() {
    TOperations::OpenSettings();
    const std::vector<TUndoSetInfo> sets = TOperations::UndoSets();
    if (sets.empty()) FOut << "No undo sets: nothing a clean deleted is kept.\n";
    for (const TUndoSetInfo& set : sets) {
        FOut << set.Name << "  " << ReportPrinter::TimeText(TUndoSets::LocalTime(set.Written));
        if (!set.Problem.empty()) {
            FOut << "  damaged: " << set.Problem << '\n';
            continue;
        }
        FOut << "  " << set.Files << (set.Files == 1 ? " file  " : " files  ")
             << FormatSizeText(std::to_string(set.Bytes)) << "  until "
             << ReportPrinter::TimeText(TUndoSets::LocalTime(set.Expires())) << '\n';
    }
    return ExitSuccess;
}

int CliCommands::Undo(const std::string& name, const TUndoOptions& options) {
    TOperations::OpenSettings();
    const TUndoOutcome outcome = TOperations::Undo(name, options);
    if (outcome.Set.Name.empty()) {
        FErr << "lorvane-cli: undo: " << outcome.Error << '\n';
        return ExitUsage;
    }
    int restored = 0, planned = 0, faults = 0;
    for (const TUndoItem& item : outcome.Items) {
        std::string what;
        const std::string& where = item.Target.empty() ? item.File.EntryName() : item.Target;
        switch (item.Action) {
            case TUndoAction::Write:
            case TUndoAction::Replace:
                ++planned;
                what = item.Restored ? (item.Action == TUndoAction::Write ? "put back" : "replaced")
                       : options.DryRun ? (item.Action == TUndoAction::Write ? "would put back"
                                                                             : "would replace")
                                        : "not put back";
                break;
            case TUndoAction::KeepExisting:
                what = "kept (saved again " +
                       ReportPrinter::TimeText(TUndoSets::LocalTime(item.Existing)) +
                       ", the set's is of " +
                       ReportPrinter::TimeText(TUndoSets::LocalTime(item.File.Modified)) +
                       "; --overwrite replaces it)";
                break;
            case TUndoAction::Damaged:
                ++faults;
                what = "damaged, not put back (" + item.Reason + ")";
                break;
            case TUndoAction::Refused:
                ++faults;
                what = "refused (" + item.Reason + ")";
                break;
        }
        if (item.Restored) ++restored;
        FOut << what << ": " << ReportPrinter::Displayable(where) << '\n';
    }
    for (const std::string& file : outcome.Unverified) {
        ++faults;
        FOut << "not verified, left in the set: " << ReportPrinter::Displayable(file) << '\n';
    }
    if (!outcome.Error.empty()) FErr << "lorvane-cli: undo: " << outcome.Error << '\n';
    FOut << (options.DryRun ? "Would put back: " : "Put back: ")
         << (options.DryRun ? planned : restored) << " of " << outcome.Items.size()
         << " files from " << outcome.Set.Name << '\n';
    if (outcome.SetRemoved) FOut << "Everything is back: the undo set is removed.\n";
    return faults > 0 || !outcome.Error.empty() ? ExitArchive : ExitSuccess;
}
