/*
 * Turns each command of the command line into calls on TOperations and on the settings and
 * ignore-list jobs. Results are printed on FOut, and messages and progress on FErr; each method
 * returns an exit status. Scan and Clean run their work inside a scope that holds a CliProgress
 * and a CliInterrupt over the same counts, and both end before anything is printed. Clean and Auto
 * share ReportClean. ShownStatus folds the status of each file that ShowDomain and ShowFile read
 * into the worst one seen. Helpers in unnamed namespaces turn edit refusals and Ruffle copy items
 * into text, counts and statuses.
 */
#include "CliCommands.h"

#include <algorithm>
#include <iterator>

#include "CliInterrupt.h"
#include "CliProgress.h"
#include "ContentsPrinter.h"
#include "ReportPrinter.h"
#include "content/TSolValueText.h"
#include "ignore/DomainNameError.h"
#include "jobs/TOperations.h"
#include "platform/DataFileError.h"
#include "report/SizeText.h"
#include "settings/DateTime.h"
#include "settings/ProgramSettings.h"

namespace {

// Says that folders could not be read, and gives the exit status that says it.
int UnreadableStatus(const std::vector<std::string>& unreadable, const char* what,
                     std::ostream& err) {
    // An empty list gives success and prints nothing. Otherwise one line gives the count and what
    // it means for the command: three unreadable folders print "3 folder(s) could not be read; …"
    // and give ExitNotAllDeleted.
    if (unreadable.empty()) return ExitSuccess;
    err << "lorvane-cli: " << unreadable.size() << " folder(s) could not be read; " << what << '\n';
    return ExitNotAllDeleted;
}

// One state per store, in the stores' order: its name and root, and whether
// TOperations::StoreUsable finds it usable. The printers take this list.
std::vector<TStoreState> StoreStates(const std::vector<TFlashStore>& stores) {
    std::vector<TStoreState> states;
    for (const TFlashStore& store : stores)
        states.push_back({store.Name, store.Root, TOperations::StoreUsable(store)});
    return states;
}

// The stores --stores asks for, else those of the setting.
bool IncludeOtherStores(std::optional<bool> asked) {
    // Flash Player's caches follow their own setting, whatever --stores.
    return asked ? *asked : TSettingsJobs::OtherStoresOn();
}

// The index is the stored frequency: 0 daily, 1 weekly, 2 monthly. Schedule reads a name by index
// and ScheduleOn stores the index of the name it finds, so this order is the mapping between the
// two.
constexpr const char* FrequencyNames[] = {"daily", "weekly", "monthly"};

}  // namespace

int CliCommands::Scan(bool json, bool records, std::optional<bool> includeOtherStores) {
    const bool others = IncludeOtherStores(includeOtherStores);
    TIgnoreListJobs::OpenIgnoreList();
    // Without the records only the rows are shown: the walk then keeps no record of each file.
    TScanOutcome scan;
    TScanRows rows;
    {
        // The braces end the progress display and the interrupt handler when the walk returns,
        // before the report is printed.
        CliProgress progress(FErr, ProgressShown());
        // The interrupt handler is given the progress counts. A stop shows up afterwards as the
        // outcome's Stopped flag.
        CliInterrupt interrupt(progress.Counts());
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
    // The two printers take different data. The records form takes the full list and file count,
    // with the stores again. The rows form takes the report with file and folder counts.
    const ReportPrinter printer =
        records ? ReportPrinter(*scan.List, scan.FileCount, StoreStates(scan.Stores), scan.Stores,
                                scan.Unreadable)
                : ReportPrinter(*rows.Report, rows.FileCount, rows.FolderCount,
                                StoreStates(rows.Stores), rows.Unreadable);
    // PrintJson is told whether the records are in the output. The text form has no such choice.
    json ? printer.PrintJson(FOut, records) : printer.PrintText(FOut);
    // Stopped is checked after printing, so a partial result still reaches FOut. It outranks
    // unreadable folders in the status.
    if (records ? scan.Stopped : rows.Stopped) {
        FErr << "lorvane-cli: the scan was stopped; only what it had found is shown\n";
        return ExitInterrupted;
    }
    return UnreadableStatus(records ? scan.Unreadable : rows.Unreadable,
                            "their files are not counted", FErr);
}

// Shared by Clean (print true) and Auto (print false). With print false only messages go to FErr
// and nothing goes to FOut.
int CliCommands::ReportClean(const TCleanOutcome& outcome, bool print, bool json) {
    // A scan error ends the report with ExitFailed. The only difference is whether deletions
    // already happened and must be counted.
    if (!outcome.ScanError.empty()) {
        const TCleanSummary& went = outcome.Summary;
        if (!went.DeletedAny()) {
            FErr << "lorvane-cli: the scan failed, nothing was deleted: " << outcome.ScanError
                 << '\n';
            return ExitFailed;
        }
        // The walk deletes as it goes: what went before the error is gone and told.
        FErr << "lorvane-cli: the clean stopped on an error after deleting " << went.CookiesDeleted
             << " cookie(s) of " << went.DomainsDeleted << " domain(s) ("
             << FormatSizeText(std::to_string(went.BytesFreed)) << " freed): " << outcome.ScanError
             << '\n';
        return ExitFailed;
    }
    // A problem with the undo set is only a warning: the status does not change for it.
    if (!outcome.UndoSet.Problem.empty())
        FErr << "lorvane-cli: the undo set " << outcome.UndoSet.Name
             << " may not give everything back: " << outcome.UndoSet.Problem << '\n';
    if (print) {
        // What went, on standard error before what is left on standard output.
        FErr << outcome.Summary.Text() << '\n';
        // Flushed so the summary comes out before the report when both streams go to the same
        // terminal.
        FErr.flush();
        ReportPrinter printer(*outcome.Left, outcome.KeptCount, StoreStates(outcome.Stores),
                              outcome.Stores, outcome.Unreadable);
        json ? printer.PrintJson(FOut, false) : printer.PrintText(FOut);
    }
    // The status builds up step by step. Unreadable folders or failed files give
    // ExitNotAllDeleted, and a stop then overrides that with ExitInterrupted.
    int status = UnreadableStatus(outcome.Unreadable, "the files in them were not deleted", FErr);
    if (outcome.FailedCount > 0) {
        FErr << "lorvane-cli: " << outcome.FailedCount << " file(s) could not be deleted:\n";
        // The first ten by name, with why.
        constexpr size_t Named = 10;
        // The count line uses FailedCount, but the list walks Failures. With 13 failures, 10 are
        // named and "and 3 more" follows.
        for (size_t i = 0; i < outcome.Failures.size() && i < Named; ++i)
            FErr << "  " << ReportPrinter::Displayable(outcome.Failures[i].Path) << ": "
                 << outcome.Failures[i].Why() << '\n';
        if (outcome.Failures.size() > Named)
            FErr << "  and " << outcome.Failures.size() - Named << " more\n";
        status = ExitNotAllDeleted;
    }
    // Checked last, so ExitInterrupted wins over ExitNotAllDeleted.
    if (outcome.Stopped) {
        FErr << "lorvane-cli: the clean was stopped; the files it had not come to are left\n";
        status = ExitInterrupted;
    }
    return status;
}

// The same scope pattern as Scan. Whatever the outcome, ReportClean prints the summary and what is
// left.
int CliCommands::Clean(bool json, std::optional<bool> includeOtherStores,
                       std::optional<bool> keepForUndo) {
    const bool others = IncludeOtherStores(includeOtherStores);
    TCleanOutcome outcome;
    {
        CliProgress progress(FErr, ProgressShown());
        CliInterrupt interrupt(progress.Counts());
        outcome = TOperations::Clean(others, progress.Counts(), keepForUndo);
    }
    return ReportClean(outcome, true, json);
}

// FProgress, when set, decides. Otherwise progress is shown only when standard error is a
// terminal.
bool CliCommands::ProgressShown() const {
    return FProgress ? *FProgress : TProgramStart::ErrorOutputIsTerminal();
}

int CliCommands::Stores() {
    ReportPrinter::PrintStores(FOut, TOperations::ListStores());
    return ExitSuccess;
}

// The list is opened first, then each ignored domain is printed on its own line.
int CliCommands::IgnoreList() {
    TIgnoreListJobs::OpenIgnoreList();
    for (const std::string& domain : TIgnoreListJobs::IgnoredDomains())
        FOut << ReportPrinter::Displayable(domain) << '\n';
    return ExitSuccess;
}

// Every name is checked before anything is saved, so the first bad name returns ExitUsage and none
// of the names is added.
int CliCommands::IgnoreAdd(const std::vector<std::string>& given) {
    // A name as typed or pasted: blanks around it go; an address, a path or a name with a
    // port or a blank inside is no domain name.
    std::vector<std::string> domains;
    for (const std::string& name : given) {
        // Only spaces and tabs are trimmed. A name of only blanks gives npos and so an empty
        // domain, which is refused.
        const size_t first = name.find_first_not_of(" \t");
        // The length runs from the first to the last non-blank character: "  a.com\t" gives first
        // 2, last 6, length 5, so "a.com".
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
        // IgnoreDomains can still reject a name this check let through. It then throws
        // TDomainNameError, and nothing is saved.
        TIgnoreListJobs::IgnoreDomains(domains);
    } catch (const TDomainNameError& error) {
        FErr << "lorvane-cli: not added, nothing saved: " << error.what() << '\n';
        return ExitUsage;
    }
    return ExitSuccess;
}

int CliCommands::IgnoreRemove(const std::vector<std::string>& domains) {
    // Names that were not on the list are reported, one line each. They do not change the status.
    for (const std::string& domain : TIgnoreListJobs::UnignoreDomains(domains))
        FErr << "lorvane-cli: not on the ignore list: " << ReportPrinter::Displayable(domain)
             << '\n';
    return ExitSuccess;
}

int CliCommands::IgnoreClear() {
    std::string reason;
    // A failed clear is thrown as a TDataFileError with the list's path, not returned as a status.
    if (!TIgnoreListJobs::ClearIgnoredDomains(reason))
        throw TDataFileError(TIgnoreListJobs::IgnoreListPath(), reason);
    return ExitSuccess;
}

int CliCommands::Auto(std::optional<bool> includeOtherStores, std::optional<bool> keepForUndo) {
    TCleanOutcome outcome;
    // When LogonClean returns false, nothing is printed and the status is success. Otherwise the
    // outcome is reported without a listing.
    if (!TOperations::LogonClean(Now(), outcome, includeOtherStores, keepForUndo))
        return ExitSuccess;
    return ReportClean(outcome, false, false);
}

int CliCommands::Schedule() {
    // The state is read through a scheduler for the log-on command line. This is how EntryMissing
    // can be known.
    const TAutoCleanState state =
        TSettingsJobs::AutoCleanState(TSchedulerPlatform(TLogonProgram::CommandLine));
    FOut << "Automatic cleaning: " << (state.On ? "on" : "off") << '\n';
    // On in the settings, but nothing starts at log-on.
    if (state.EntryMissing)
        FOut << "The log-on entry is missing, so nothing cleans at log-on; lorvane-cli "
                "schedule on sets it again\n";
    // A stored value outside the table is shown with its number, as "unknown (5)".
    FOut << "Interval: "
         << (state.Frequency < std::size(FrequencyNames)
                 ? std::string(FrequencyNames[state.Frequency])
                 : "unknown (" + std::to_string(state.Frequency) + ")")
         << '\n';
    // A LastClean of 0 stands for no clean yet.
    FOut << "Last automatic clean: "
         << (state.LastClean == 0 ? "never" : ReportPrinter::TimeText(state.LastClean)) << '\n';
    // A due time is shown only when cleaning is on. A due time already past reads "at the next
    // log-on".
    if (state.On && state.Due)
        FOut << "Next clean: "
             << (*state.Due < Now()
                     ? std::string("at the next log-on")
                     : "at the first log-on after " + ReportPrinter::TimeText(*state.Due))
             << " (or lorvane-cli auto)\n";
    return ExitSuccess;
}

int CliCommands::ScheduleOn(const std::string& frequency) {
    TSchedulerPlatform scheduler(TLogonProgram::CommandLine);
    // Only a PrivilegeError stops the command. Any other result goes on to the frequency.
    if (TSettingsJobs::SetAutoClean(scheduler, true, false) == TAutoCleanSwitch::PrivilegeError) {
        FErr << "lorvane-cli: the log-on entry could not be written; nothing changed\n";
        return ExitDataFile;
    }
    // A name not in the table leaves the stored frequency as it was. "weekly" stores 1.
    const auto* named = std::find(std::begin(FrequencyNames), std::end(FrequencyNames), frequency);
    if (named != std::end(FrequencyNames))
        TSettingsJobs::SetCleanFrequency(static_cast<uint8_t>(named - std::begin(FrequencyNames)));
    // Ends by printing the new state, and returns that status.
    return Schedule();
}

int CliCommands::ScheduleOff() {
    TSchedulerPlatform scheduler(TLogonProgram::CommandLine);
    if (TSettingsJobs::SetAutoClean(scheduler, false, false) == TAutoCleanSwitch::PrivilegeError) {
        FErr << "lorvane-cli: the log-on entry could not be removed; nothing changed\n";
        return ExitDataFile;
    }
    return Schedule();
}

// Keeps the worse of the status so far and the one for this file. A Malformed status stays when a
// Limited file follows (rank 2 against 1). A status not in Order gets rank 4 and is always kept.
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
    // A scan error or no files ends the command before anything goes to FOut, so JSON output is
    // never left half-open.
    if (files.empty()) {
        FErr << "lorvane-cli: no Flash cookie files of " << ReportPrinter::Displayable(domain)
             << " in the stores scanned\n";
        return ExitNoSuchDomain;
    }
    // One file read, printed and let go at a time.
    int status = ExitSuccess;
    // The JSON is written by hand around each file's object, so the files need not be held
    // together.
    if (json) {
        FOut << "{\n  \"domain\": ";
        ReportPrinter::WriteJson(FOut, domain, 1);
        FOut << ",\n  \"files\": [";
    }
    for (size_t i = 0; i < files.size(); ++i) {
        const TSolFile file = TOperations::ReadCookieContents(files[i]);
        if (json) {
            // A comma goes before every file but the first.
            FOut << (i == 0 ? "\n    " : ",\n    ");
            ContentsPrinter::PrintJson(FOut, file, 2);
        } else {
            if (i > 0) FOut << '\n';
            ContentsPrinter::PrintText(FOut, file);
        }
        // Each file's output is flushed before the next file is read.
        FOut.flush();
        status = ShownStatus(status, file);
    }
    if (json) FOut << "\n  ]\n}\n";
    return status;
}

int CliCommands::ShowFile(const std::string& path, bool json) {
    // A location with only the path. Its other fields are empty or zero.
    const TSolFile file = TOperations::ReadCookieContents({path, "", "", 0});
    // JSON is printed even for an unreadable file. Text is left out then, and the fault goes to
    // FErr alone.
    if (json) {
        ContentsPrinter::PrintJson(FOut, file, 0);
        FOut << '\n';
    } else if (file.Status != TSolStatus::Unreadable) {
        // What was read, with the fault that ended it in its place.
        ContentsPrinter::PrintText(FOut, file);
    }
    FOut.flush();
    // The fault, as every error, on standard error too.
    if (const std::string fault = ContentsPrinter::Fault(file); !fault.empty())
        FErr << "lorvane-cli: show: " << ReportPrinter::Displayable(path) << ": " << fault << '\n';
    return ShownStatus(ExitSuccess, file);
}

int CliCommands::BackUp(const std::vector<std::string>& domains, const std::string& archive,
                        std::optional<bool> includeOtherStores) {
    const TBackupOutcome outcome =
        TOperations::BackUp(domains, archive, IncludeOtherStores(includeOtherStores));
    // Skipped files are named first, even when an error follows.
    for (const TFailure& skipped : outcome.Skipped)
        FErr << "lorvane-cli: left out " << ReportPrinter::Displayable(skipped.Path) << ": "
             << skipped.Why() << '\n';
    if (outcome.Error) {
        FErr << "lorvane-cli: backup: " << ReportPrinter::Displayable(outcome.Error.Text())
             << "; nothing written\n";
        // An error means no archive. A missing cookie file gives ExitNoSuchDomain, and any other
        // reason gives ExitArchive.
        return outcome.Error.Reason == TFailureReason::NoCookieFile ? ExitNoSuchDomain
                                                                    : ExitArchive;
    }
    for (const TBackupFile& file : outcome.Files)
        FOut << ReportPrinter::Displayable(file.EntryName()) << '\n';
    FOut << "Backed up: " << outcome.Files.size() << " files to "
         << ReportPrinter::Displayable(archive) << '\n';
    // A domain asked for that has no cookie file: the others' files are in the archive.
    for (const std::string& domain : outcome.Missing)
        FErr << "lorvane-cli: backup: no cookie file of " << ReportPrinter::Displayable(domain)
             << " in the stores scanned\n";
    // Missing domains outrank skipped files, so one missing domain gives ExitNoSuchDomain even
    // when files were skipped too.
    if (!outcome.Missing.empty()) return ExitNoSuchDomain;
    return outcome.Skipped.empty() ? ExitSuccess : ExitNotAllDeleted;
}

int CliCommands::Restore(const std::string& archive, const TRestoreOptions& options) {
    const TRestoreOutcome outcome = TOperations::Restore(archive, options);
    int restored = 0;
    // Each item gets its label from its action, whether it was restored, and whether this is a dry
    // run.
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
        // Counted before the filter below, so the error message counts every restored file, listed
        // or not.
        if (item.Restored) ++restored;
        // A refused archive lists nothing: none of it is believed.
        if (!outcome.Error.empty() && !item.Restored && item.Action != TRestoreAction::Refused)
            continue;
        // A file with no place on this system is named as the backup has it.
        FOut << what << ": "
             << ReportPrinter::Displayable(item.Target.empty()
                                               ? item.File.EntryName() + " (" + item.Reason + ")"
                                               : item.Target);
        if (!item.Note.empty()) FOut << " (" << item.Note << ')';
        FOut << '\n';
    }
    if (!outcome.Error.empty()) {
        FErr << "lorvane-cli: restore: " << ReportPrinter::Displayable(outcome.Error) << "; "
             << restored << (restored == 1 ? " file" : " files") << " restored before it stopped\n";
        return ExitArchive;
    }
    // A dry run counts the items it would write or replace, and a real run counts what it
    // restored. Five items, three Write and two kept, print "Would restore: 3 of 5 files".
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

namespace {

// Why an edit was refused, in a sentence after the file's name; and the exit status.
std::string EditRefusalText(const TSolEditResult& result, const std::string& value) {
    // Each refusal becomes a phrase that follows the file's name. Detail fills in the specifics
    // and value is the text the user gave. None gives an empty string.
    const std::string& d = result.Detail;
    const std::string readInFull = "; only a file read in full is changed";
    const std::string noType =
        "; changing a value's type, adding or removing members is not supported";
    switch (result.Refusal) {
        case TSolEditRefusal::None:
            break;
        case TSolEditRefusal::Unreadable:
            return "cannot be read: " + d;
        case TSolEditRefusal::Malformed:
            return "not read in full (" + d + ")" + readInFull;
        case TSolEditRefusal::UnknownClass:
            return "holds an object of class \"" + d +
                   "\" that writes itself (externalizable) and is not known" + readInFull;
        case TSolEditRefusal::Limited:
            return "met a limit of the reader (" + d + ")" + readInFull;
        case TSolEditRefusal::TrailingBytes:
            return "has bytes after the end its header gives (" + d + ")" + readInFull;
        case TSolEditRefusal::UnresolvedReference:
            return "holds " + d + " reference(s) to objects that are not in it" + readInFull;
        case TSolEditRefusal::BadPointer:
            return "\"" + result.Pointer + "\" is not a JSON Pointer: " + d;
        case TSolEditRefusal::NoSuchValue:
            return "holds no value " + d;
        case TSolEditRefusal::AmbiguousName:
            return "holds more than one value " + d + "; a pointer cannot tell them apart";
        case TSolEditRefusal::NotEditable:
            return result.Pointer + " is of type " + d +
                   "; only a number, integer, string, boolean or date is changed" + noType;
        case TSolEditRefusal::NotOfType:
            // Maps the type name in Detail to words: "uint" reads "an integer", "double" reads "a
            // number". An unlisted type is used as it is, after "a ".
            return "\"" + value + "\" is not " +
                   (d == "boolean" ? std::string("true or false")
                    : d == "date"  ? "a date in ISO 8601 UTC, like 2011-06-01T12:00:00.000Z"
                    : d == "integer" || d == "uint"  ? "an integer"
                    : d == "number" || d == "double" ? "a number"
                                                     : "a " + d) +
                   ", the type of " + result.Pointer + noType;
        case TSolEditRefusal::OutOfRange:
            return value + " is beyond what " + result.Pointer + " holds (" + d + ")" + noType;
        case TSolEditRefusal::TooLong:
            return "the text is longer than " + result.Pointer + " holds (" + d + " bytes)" +
                   noType;
        case TSolEditRefusal::Changed:
            return "changed while it was being edited; read it again";
        case TSolEditRefusal::NotVerified:
            return "would not read back as intended (" + d + ")";
        case TSolEditRefusal::BackupFailed:
            return "the original could not be kept (" + d + ")";
        case TSolEditRefusal::WriteFailed:
            return "could not be written: " + d;
    }
    return {};
}

int EditRefusalStatus(TSolEditRefusal refusal) {
    // Read, change, backup and write failures fall through to ExitDataFile. So does any value not
    // listed here.
    switch (refusal) {
        case TSolEditRefusal::None:
            return ExitSuccess;
        case TSolEditRefusal::Malformed:
        case TSolEditRefusal::UnknownClass:
        case TSolEditRefusal::TrailingBytes:
        case TSolEditRefusal::UnresolvedReference:
            return ExitMalformed;
        case TSolEditRefusal::Limited:
            return ExitLimited;
        case TSolEditRefusal::BadPointer:
        case TSolEditRefusal::NoSuchValue:
        case TSolEditRefusal::AmbiguousName:
        case TSolEditRefusal::NotEditable:
        case TSolEditRefusal::NotOfType:
        case TSolEditRefusal::OutOfRange:
        case TSolEditRefusal::TooLong:
            return ExitUsage;
        case TSolEditRefusal::NotVerified:
            return ExitFailed;
        case TSolEditRefusal::Unreadable:
        case TSolEditRefusal::Changed:
        case TSolEditRefusal::BackupFailed:
        case TSolEditRefusal::WriteFailed:
            break;
    }
    return ExitDataFile;
}

}  // namespace

int CliCommands::Edit(const std::string& path, const std::string& pointer, const std::string& value,
                      bool dryRun) {
    const TSolEditResult result = TOperations::EditSolValue(path, pointer, value, dryRun);
    // On a refusal, nothing is written. The status is the refusal's.
    if (result.Refusal != TSolEditRefusal::None) {
        FErr << "lorvane-cli: edit: " << ReportPrinter::Displayable(path) << ": "
             << ReportPrinter::Displayable(EditRefusalText(result, value)) << "; nothing written\n";
        return EditRefusalStatus(result.Refusal);
    }
    const std::string where = ReportPrinter::Displayable(result.Pointer);
    // Nothing changed means success without a write, and no backup is named.
    if (result.Changed == 0) {
        FOut << where << " already holds that value; nothing written\n";
        return ExitSuccess;
    }
    // Old and new values are shown on one line each, joined by an arrow.
    FOut << where << ": " << ReportPrinter::Displayable(TSolValueText::OneLine(result.Old))
         << " -> " << ReportPrinter::Displayable(TSolValueText::OneLine(result.New)) << '\n';
    if (dryRun)
        FOut << "Dry run: the new file reads back as intended; nothing written\n";
    else
        FOut << "Changed " << ReportPrinter::Displayable(path) << "; the original is kept in "
             << ReportPrinter::Displayable(result.Backup) << '\n';
    return ExitSuccess;
}

namespace {

// What became of the saves of a copy to Ruffle, counted as they are printed.
struct TRuffleCopyCounts {
    // Going is the Copy and Replace items, and Copied is those of them that were done. Kept is the
    // KeepExisting items. Passed is the SkipOlder and Refused items.
    size_t Copied = 0, Going = 0, Kept = 0, Passed = 0;
};

// Prints one save of a copy to Ruffle with what became of it, and counts it.
void PrintRuffleItem(std::ostream& out, const TRuffleCopyItem& item, bool dryRun,
                     TRuffleCopyCounts& counts) {
    auto shown = [](const std::string& path) { return ReportPrinter::Displayable(path); };
    switch (item.Action) {
        case TRuffleCopyAction::Copy:
        case TRuffleCopyAction::Replace: {
            const bool replace = item.Action == TRuffleCopyAction::Replace;
            ++counts.Going;
            if (item.Copied) ++counts.Copied;
            // The label depends on whether it was copied, then on dry run. A real run that did not
            // copy prints "not copied" or "not replaced".
            out << (item.Copied ? (replace ? "replaced" : "copied")
                    : dryRun    ? (replace ? "would replace" : "would copy")
                                : (replace ? "not replaced" : "not copied"))
                << ": " << shown(item.Source) << " -> " << shown(item.Target);
            // A replacement names the save dates of the old and the new save.
            if (replace)
                out << " (Ruffle's save of " << FormatIsoUtc(item.ExistingSaved)
                    << " by this one of " << FormatIsoUtc(item.Saved) << ")";
            out << '\n';
            break;
        }
        case TRuffleCopyAction::KeepExisting:
            ++counts.Kept;
            out << "kept: " << shown(item.Target) << " (Ruffle's save of "
                << FormatIsoUtc(item.ExistingSaved) << " is there; " << shown(item.Source) << " of "
                << FormatIsoUtc(item.Saved) << " not copied; --replace replaces it)\n";
            break;
        case TRuffleCopyAction::SkipOlder:
            ++counts.Passed;
            // Reason holds the newer save that goes to the same target in its place.
            out << "skipped: " << shown(item.Source) << " (older than " << shown(item.Reason)
                << ", which goes to " << shown(item.Target) << ")\n";
            break;
        case TRuffleCopyAction::Refused:
            ++counts.Passed;
            out << "refused: " << shown(item.Source) << ": " << shown(item.Reason) << '\n';
            break;
    }
}

}  // namespace

int CliCommands::CopyToRuffle(const std::vector<std::string>& domains,
                              const TRuffleCopyOptions& options,
                              std::optional<bool> includeOtherStores) {
    const TRuffleCopyOutcome outcome =
        TOperations::CopyToRuffle(domains, options, IncludeOtherStores(includeOtherStores));
    auto shown = [](const std::string& path) { return ReportPrinter::Displayable(path); };
    // A scan error ends the command before any item is printed.
    if (!outcome.ScanError.empty()) {
        FErr << "lorvane-cli: the scan failed: " << shown(outcome.ScanError) << '\n';
        return ExitFailed;
    }
    TRuffleCopyCounts counts;
    for (const TRuffleCopyItem& item : outcome.Items)
        PrintRuffleItem(FOut, item, options.DryRun, counts);
    const size_t copied = counts.Copied, going = counts.Going, kept = counts.Kept,
                 passed = counts.Passed;
    // Items are printed before the error check, so what was done before the stop is listed.
    if (!outcome.Error.empty()) {
        FErr << "lorvane-cli: copy-to-ruffle: " << shown(outcome.Error) << "; " << copied
             << (copied == 1 ? " save" : " saves") << " copied before it stopped\n";
        return ExitArchive;
    }
    // No items with no error means none of the domains has a save.
    if (outcome.Items.empty()) {
        FErr << "lorvane-cli: copy-to-ruffle: no save of the domains in the stores scanned\n";
        return ExitNoSuchDomain;
    }
    std::string folders;
    for (const std::string& folder : outcome.RuffleFolders)
        folders += (folders.empty() ? "" : ", ") + shown(folder);
    // A dry run counts what would go; a real run counts what went.
    FOut << (options.DryRun ? "Would copy: " : "Copied: ") << (options.DryRun ? going : copied)
         << " of " << outcome.Items.size() << " saves to " << folders << '\n';
    if (kept > 0)
        FOut << "Replaced nothing: " << kept << (kept == 1 ? " save is" : " saves are")
             << " in Ruffle already (--replace replaces them)\n";
    // Saves kept or passed by give ExitNotAllDeleted, even when every copy that was tried
    // succeeded.
    return kept + passed > 0 ? ExitNotAllDeleted : ExitSuccess;
}

int CliCommands::UndoList() {
    const std::vector<TUndoSetInfo> sets = TOperations::UndoSets();
    // An empty list still returns success.
    if (sets.empty()) FOut << "No undo sets: nothing a clean deleted is kept.\n";
    for (const TUndoSetInfo& set : sets) {
        FOut << set.Name << "  " << ReportPrinter::TimeText(TUndoSets::LocalTime(set.Written));
        // A damaged set shows its problem in place of the file count, size and expiry.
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
    const TUndoOutcome outcome = TOperations::Undo(name, options);
    // An empty set name means no set was opened. Error says why, and nothing else is printed.
    if (outcome.Set.Name.empty()) {
        FErr << "lorvane-cli: undo: " << outcome.Error << '\n';
        return ExitUsage;
    }
    // planned counts Write and Replace items; faults counts damaged, refused and unverified files.
    int restored = 0, planned = 0, faults = 0;
    for (const TUndoItem& item : outcome.Items) {
        std::string what;
        // An empty Target falls back to the entry name the set holds.
        const std::string& where = item.Target.empty() ? item.File.EntryName() : item.Target;
        switch (item.Action) {
            case TUndoAction::Write:
            case TUndoAction::Replace:
                ++planned;
                // A real run that did not restore prints "not put back" for both writes and
                // replacements.
                what = item.Restored ? (item.Action == TUndoAction::Write ? "put back" : "replaced")
                       : options.DryRun ? (item.Action == TUndoAction::Write ? "would put back"
                                                                             : "would replace")
                                        : "not put back";
                break;
            case TUndoAction::KeepExisting:
                // Shows when the file there was saved again, against the time of the file in the
                // set.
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
    // Unverified files stay in the set and count as faults.
    for (const std::string& file : outcome.Unverified) {
        ++faults;
        FOut << "not verified, left in the set: " << ReportPrinter::Displayable(file) << '\n';
    }
    // An error is reported, but the summary below is still printed.
    if (!outcome.Error.empty()) FErr << "lorvane-cli: undo: " << outcome.Error << '\n';
    FOut << (options.DryRun ? "Would put back: " : "Put back: ")
         << (options.DryRun ? planned : restored) << " of " << outcome.Items.size()
         << " files from " << outcome.Set.Name << '\n';
    if (outcome.SetRemoved) FOut << "Everything is back: the undo set is removed.\n";
    // Any fault or error gives ExitArchive, even when files were put back.
    return faults > 0 || !outcome.Error.empty() ? ExitArchive : ExitSuccess;
}
