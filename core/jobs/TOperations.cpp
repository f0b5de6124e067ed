/*
 * Joins scanning, deleting, undo, backup and cookie contents into the calls the front ends make. A
 * scan runs a scanner thread and waits for it, and a callback moves the thread's results into an
 * outcome. A deletion first reads the ignore list and refuses to start when it cannot, then takes
 * the stores lock, may open an undo set, and runs a deleter thread. Afterward the domains left are
 * counted against a fresh snapshot of the ignore list. The content, backup and copy calls scan
 * first and choose files with TDomainList's case rule.
 */
#include "jobs/TOperations.h"

#include <algorithm>
#include <map>
#include <set>

#include "backup/TStoresLock.h"
#include "content/TSolReader.h"
#include "ignore/IgnoreList.h"
#include "jobs/TSolFileEditor.h"
#include "platform/DataFileError.h"
#include "platform/PathLookup.h"
#include "platform/PathText.h"
#include "platform/TextConversion.h"
#include "settings/ProgramSettings.h"
#include "settings/StartupDecision.h"
#include "store/TFDExtracter.h"

namespace {

// How many of the domains left the ignore list keeps: a domain left only because a file of
// it could not be deleted is not one the user kept, and its files are named as failures.
int32_t DomainsKeptOf(const std::set<std::string>& left) {
    // One snapshot, so every domain left is judged against the same state of the list without
    // taking its lock once per domain.
    const TDomainList kept = TIgnoreListJobs::IgnoreSnapshot();
    int32_t count = 0;
    for (const std::string& domain : left)
        if (kept.Contains(domain)) ++count;
    return count;
}

// Folders carry no domain here: only files' domains are collected, and the set counts each domain
// once however many of its files were left.
int32_t DomainsKeptOf(const TFDList& left) {
    std::set<std::string> domains;
    for (int i = 0; i < left.Count(); ++i)
        if (!left.IsDirectory(i)) domains.insert(left.DomainText(left.DomainId(i)));
    return DomainsKeptOf(domains);
}

}  // namespace

std::vector<TFlashStore> TOperations::FlashPlayerStores() {
    return DefaultStores();
}

bool TOperations::StoreUsable(const TFlashStore& store) {
    return StoreRootUsable(store.Root);
}

std::vector<std::string> TOperations::FoldersToView(const TFDList& list,
                                                    const std::vector<TFlashStore>& stores,
                                                    const std::string* domain) {
    std::vector<std::string> folders;
    // More stores than the default set means other stores were scanned, so the folders shown are
    // store roots rather than site folders.
    if (stores.size() > DefaultStores().size()) {
        // With no domain every store starts as shown; with a domain, a store is shown only when
        // one of that domain's files lies in it.
        std::vector<bool> holds(stores.size(), domain == nullptr);
        if (domain)
            for (const TFDInfo& record : list)
                if (!record.IsDirectory() && record.Domain == *domain &&
                    record.Store < holds.size())
                    holds[record.Store] = true;
        for (size_t i = 0; i < stores.size(); ++i)
            if (holds[i] && StoreRootUsable(stores[i].Root)) folders.push_back(stores[i].Root);
        return folders;
    }
    // With the default stores and no domain there is one folder to show, the one
    // ViewSettingsStoreFolder gives.
    if (!domain) return {ViewSettingsStoreFolder()};
    std::set<std::string> opened;  // folded, so that folders differing in case open once
    for (const TFDInfo& record : list) {
        if (record.IsDirectory() || record.Domain != *domain) continue;
        const std::string_view folder = platform::FolderPart(record.FullPath);
        // The insert reports true only for a folded folder not seen before, so two paths that
        // differ only in letter case add one folder, the first one met.
        if (opened.insert(platform::FoldCase(folder)).second) folders.emplace_back(folder);
    }
    return folders;
}

TScanOutcome TOperations::Scan(bool includeOtherStores, bool includeCaches,
                               std::shared_ptr<TProgress> progress) {
    TScanOutcome outcome;
    // The callback captures outcome by reference; WaitFor below keeps this frame alive while the
    // thread can still call it.
    auto scanner = TThreadFlashCookiesScanner::CreateAuto(
        [&](TThreadFlashCookiesScanner& done) {
            outcome.FileCount = done.FileCount;
            outcome.Error = done.ErrorMessage;
            outcome.List = done.TakeResults();
            outcome.Stores = done.Stores;
            outcome.Unreadable = std::move(done.Unreadable);
            outcome.Stopped = done.Stopped;
        },
        includeOtherStores, includeCaches);
    if (progress) scanner->Progress = std::move(progress);
    // Progress is set before Resume starts the thread, so the thread has it from the start.
    scanner->Resume();
    scanner->WaitFor();
    // A scan that delivered no list still yields an empty one, so callers can use List without a
    // null check.
    if (!outcome.List) outcome.List = std::make_unique<TFDList>();
    return outcome;
}

TScanRows TOperations::ScanRows(bool includeOtherStores, std::shared_ptr<TProgress> progress) {
    TScanRows outcome;
    auto scanner = TThreadFlashCookiesScanner::CreateAuto(
        [&](TThreadFlashCookiesScanner& done) {
            outcome.FileCount = done.FileCount;
            outcome.FolderCount = done.FolderCount;
            outcome.Error = done.ErrorMessage;
            outcome.Report = std::move(done.Report);
            outcome.Stores = done.Stores;
            outcome.Unreadable = std::move(done.Unreadable);
            outcome.Stopped = done.Stopped;
        },
        includeOtherStores, TSettingsJobs::FlashCachesOn());
    // The callback here takes Report rather than the record list, and RowsOnly is set before the
    // thread starts.
    scanner->RowsOnly = true;
    if (progress) scanner->Progress = std::move(progress);
    scanner->Resume();
    scanner->WaitFor();
    // Without a report, an empty one over the scanned stores is made, so Report is never null.
    if (!outcome.Report)
        outcome.Report = std::make_unique<TDomainReport>(TFDList(), outcome.Stores);
    return outcome;
}

std::unique_ptr<TThreadFlashCookiesScanner> TOperations::StartScan(bool deleteAfterwards,
                                                                   TScanDoneEvent onScanDone,
                                                                   TSynchronizer synchronizer) {
    // Unlike Scan, this hands the running thread to the caller, with the settings' choices of
    // other stores and caches.
    return TThreadFlashCookiesScanner::Create(
        deleteAfterwards, std::move(onScanDone), std::move(synchronizer),
        TSettingsJobs::OtherStoresOn(), TSettingsJobs::FlashCachesOn());
}

void TOperations::ReadIgnoreListBeforeDeleting() {
    try {
        LoadIgnoreListFile();
    } catch (const TDataFileError& error) {
        // The exception is rethrown with the same path and an extended reason, so the message says
        // nothing was deleted.
        throw TDataFileError(error.Path, error.Reason +
                                             "; nothing is deleted while the ignore list "
                                             "cannot be read");
    }
}

std::shared_ptr<TUndoSet> TOperations::BeginUndoSet(const std::vector<TFlashStore>& stores,
                                                    bool keepForUndo) {
    // There is no undo set when undo is off or unavailable; a null set means the deletion keeps no
    // copies.
    if (!keepForUndo || !TUndoSet::Available()) return nullptr;
    auto set = std::make_shared<TUndoSet>(stores);
    // A set whose folder could not be opened throws here, before any file goes.
    if (!set->Folder().IsOpen())
        throw TDataFileError(set->Folder().Path(),
                             "the undo set cannot be made (" + set->Folder().Error() +
                                 "); nothing is deleted while what goes cannot be kept");
    return set;
}

std::unique_ptr<TThreadFlashCookiesDeleter> TOperations::MakeDeleter(
    std::unique_ptr<TFDList>&& list, std::vector<TFlashStore> stores,
    TDeletionDoneEvent onDeletionDone, TSynchronizer synchronizer, bool keepForUndo) {
    // Order matters: reading the list and making the undo set can both throw, and both happen
    // before any deleter exists.
    ReadIgnoreListBeforeDeleting();
    std::shared_ptr<TUndoSet> undo = BeginUndoSet(stores, keepForUndo);
    // Without a synchronizer there is no event delivery: the caller starts and waits on the thread
    // itself, and onDeletionDone goes unused.
    if (!synchronizer) {
        auto deleter = TThreadFlashCookiesDeleter::CreateAuto(std::move(list), std::move(stores));
        deleter->Undo = std::move(undo);
        return deleter;
    }
    return TThreadFlashCookiesDeleter::Create(std::move(list), std::move(onDeletionDone),
                                              std::move(synchronizer), std::move(stores),
                                              std::move(undo));
}

std::unique_ptr<TThreadFlashCookiesDeleter> TOperations::StartDeletion(
    std::unique_ptr<TFDList>&& list, TDeletionDoneEvent onDeletionDone, TSynchronizer synchronizer,
    std::vector<TFlashStore> stores) {
    // Held until the deletion has delivered its result (or the deleter is let go).
    auto lock = std::make_shared<TStoresLock>(TStoresLockUse::Deleting);
    TDeletionDoneEvent done = [lock, onDeletionDone = std::move(onDeletionDone)](
                                  TThreadFlashCookiesDeleter& deleter) mutable {
        // Dropping the captured lock first releases this hold before the report is counted and
        // before the caller's event runs.
        lock.reset();
        if (deleter.Report) {
            std::set<std::string> left;
            // Each domain in the report is taken once and checked against the ignore list, so
            // DomainsKept counts only the domains the user kept.
            for (const TDomainItem& item : deleter.Report->Items()) left.insert(item.DomainName);
            deleter.Summary.DomainsKept = DomainsKeptOf(left);
        }
        if (onDeletionDone) onDeletionDone(deleter);
    };
    return MakeDeleter(std::move(list), std::move(stores), std::move(done), std::move(synchronizer),
                       KeepForUndoOn());
}

TCleanOutcome TOperations::DeleteScanned(TScanOutcome&& scan, std::shared_ptr<TProgress> progress,
                                         std::optional<bool> keepForUndo) {
    TCleanOutcome outcome;
    outcome.Stores = std::move(scan.Stores);
    // A failed scan deletes nothing; Left is an empty list rather than null.
    if (!scan.Error.empty()) {
        outcome.ScanError = scan.Error;
        outcome.Left = std::make_unique<TFDList>();
        return outcome;
    }
    // The stores lock is held for the whole deletion and released when this function returns.
    const TStoresLock lock(TStoresLockUse::Deleting);
    auto deleter = MakeDeleter(std::move(scan.List), outcome.Stores, nullptr, nullptr,
                               keepForUndo.value_or(KeepForUndoOn()));
    if (progress) deleter->Progress = std::move(progress);
    deleter->Resume();
    deleter->WaitFor();
    outcome.KeptCount = deleter->KeptCount;
    outcome.FailedCount = deleter->FailedCount;
    outcome.Failures = std::move(deleter->Failures);
    outcome.Summary = deleter->Summary;
    outcome.Stopped = deleter->Stopped;
    outcome.UndoSet = deleter->UndoSet;
    outcome.Left = deleter->TakeList();
    if (!outcome.Left) outcome.Left = std::make_unique<TFDList>();
    // Counted after the deleter has ended, from what is left, against the list as it stands at
    // that point.
    outcome.Summary.DomainsKept = DomainsKeptOf(*outcome.Left);
    outcome.Unreadable = std::move(scan.Unreadable);
    return outcome;
}

TCleanOutcome TOperations::Clean(bool includeOtherStores, std::shared_ptr<TProgress> progress,
                                 std::optional<bool> keepForUndo) {
    // Read right before the one pass that walks and deletes; a list that cannot be read
    // stops the clean before anything goes.
    ReadIgnoreListBeforeDeleting();
    // Taken after the list is read, so a list that cannot be read throws before the lock is held.
    const TStoresLock lock(TStoresLockUse::Deleting);
    TCleanOutcome outcome;
    try {
        // When scanning the stores throws, the clean ends with the error's text and nothing is
        // deleted.
        outcome.Stores = ScanStores(includeOtherStores, TSettingsJobs::FlashCachesOn());
    } catch (const std::exception& error) {
        outcome.ScanError = error.what();
        outcome.Left = std::make_unique<TFDList>();
        return outcome;
    }
    // The walking deleter builds no list beforehand; its own walk error then replaces ScanError.
    auto deleter = TThreadFlashCookiesDeleter::CreateWalking(outcome.Stores);
    deleter->Undo = BeginUndoSet(outcome.Stores, keepForUndo.value_or(KeepForUndoOn()));
    if (progress) deleter->Progress = std::move(progress);
    deleter->Resume();
    deleter->WaitFor();
    outcome.ScanError = deleter->WalkError;
    outcome.KeptCount = deleter->KeptCount;
    outcome.FailedCount = deleter->FailedCount;
    outcome.Failures = std::move(deleter->Failures);
    outcome.Summary = deleter->Summary;
    outcome.Stopped = deleter->Stopped;
    outcome.UndoSet = deleter->UndoSet;
    outcome.Unreadable = std::move(deleter->Unreadable);
    outcome.Left = deleter->TakeList();
    if (!outcome.Left) outcome.Left = std::make_unique<TFDList>();
    outcome.Summary.DomainsKept = DomainsKeptOf(*outcome.Left);
    return outcome;
}

bool TOperations::LogonClean(TDateTime now, TCleanOutcome& outcome,
                             std::optional<bool> includeOtherStores,
                             std::optional<bool> keepForUndo) {
    // When auto clean is off or not yet due, this returns false and changes nothing.
    if (ProgramSettings.AutoCleanEnabled == 0 || !IsAutoCleanDue(ProgramSettings, now))
        return false;
    // The list is read before the start of the clean is recorded, so that a list that
    // cannot be read stops the run before anything changes.
    ReadIgnoreListBeforeDeleting();
    // The time is saved before the clean starts, and Clean reads the list again, so a throw from
    // that second read comes after this save.
    ProgramSettings.LastAutoClean = now;
    SaveSettings();
    outcome =
        Clean(includeOtherStores.value_or(TSettingsJobs::OtherStoresOn()), nullptr, keepForUndo);
    return true;
}

void TOperations::SetKeepForUndo(bool on) {
    // UndoOff is stored inverted: on writes 0 and off writes 1.
    ProgramSettings.UndoOff = on ? 0 : 1;
    SaveSettings();
}

bool TOperations::KeepForUndoOn() {
    // Undo needs both the setting and the platform's availability.
    return ProgramSettings.UndoOff == 0 && TUndoSet::Available();
}

std::vector<TUndoSetInfo> TOperations::UndoSets() {
    return TUndoSets::List();
}

TUndoOutcome TOperations::Undo(const std::string& name, const TUndoOptions& options) {
    return TUndo::Run(name, options);
}

int TOperations::RemoveExpiredUndoSets(std::vector<std::string>& failures) {
    return TUndoSets::RemoveExpired(TBackupManifest::NowTicks(), failures);
}

bool TOperations::RemoveUndoSets(std::string& reason) {
    return TUndoSets::RemoveAll(reason);
}

std::vector<TStoreSummary> TOperations::ListStores() {
    std::vector<TStoreSummary> summaries;
    // Each known store is walked alone to count its files; a root that cannot be used counts 0
    // without a walk.
    for (TFlashStore& store : KnownStores()) {
        TStoreSummary summary{std::move(store), false, 0};
        summary.Exists = StoreRootUsable(summary.Store.Root);
        if (summary.Exists) {
            TFDExtracter walk;
            walk.Scan({summary.Store});
            summary.FileCount = walk.FileCount;
        }
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

namespace {

// The folders between the site's folder and the file at path in store: the game's SWF.
std::string GameOf(const std::string& path, const TFlashStore& store) {
    const size_t start = platform::StartBelow(path, store.Root);
    // A path that is not below the store's root has no game.
    if (start == std::string_view::npos) return {};
    std::string_view rest = std::string_view(path).substr(start);
    // The loop skips DomainLevel + 1 folders. With DomainLevel 0 and rest "site/game.swf/x.sol",
    // it leaves "game.swf/x.sol".
    for (int level = 0; level <= store.DomainLevel; ++level) {
        const size_t cut = rest.find(platform::PathSeparator);
        if (cut == std::string_view::npos) return {};
        rest.remove_prefix(cut + 1);
    }
    // Everything before the file name is the game ("game.swf" in the example above); a file lying
    // directly in the site's folder has none.
    const size_t last = rest.rfind(platform::PathSeparator);
    if (last == std::string_view::npos) return {};
    std::string game(rest.substr(0, last));
    // Separators become '/' so that a game reads the same on every system.
    for (char& c : game)
        if (c == platform::PathSeparator) c = '/';
    return game;
}

}  // namespace

std::vector<TSolLocation> TOperations::DomainCookieFiles(const std::string& domain,
                                                         std::string& scanError,
                                                         bool includeOtherStores) {
    // The caches hold no cookie files: not walked for contents.
    TScanOutcome scan = Scan(includeOtherStores, false);
    scanError = scan.Error;
    std::vector<TSolLocation> files;
    // The domain as the ignore list and the report know it: one letter-case rule.
    TDomainList wanted;
    wanted.Add(domain);
    for (const TFDInfo& info : *scan.List)
        if (!info.IsDirectory() && platform::FoldCase(info.Kind()) == ".sol" &&
            wanted.Contains(info.Domain)) {
            const TFlashStore* store =
                info.Store < scan.Stores.size() ? &scan.Stores[info.Store] : nullptr;
            files.push_back({info.FullPath, store ? store->Name : "",
                             store ? GameOf(info.FullPath, *store) : "", info.Modified});
        }
    // By game, the game saved last first, and in each game the newest save first.
    std::map<std::string, TDateTime> lastSaved;
    // Each game's latest save time becomes that game's sort key.
    for (const TSolLocation& file : files)
        lastSaved[file.Game] = std::max(lastSaved[file.Game], file.Saved);
    // Games with a later last save come first, then ties go by game name, then the newest file
    // comes first. Game A saved at 5 and 2 and game B at 7 give B7, A5, A2.
    std::stable_sort(files.begin(), files.end(), [&](const TSolLocation& a, const TSolLocation& b) {
        const TDateTime gameA = lastSaved[a.Game], gameB = lastSaved[b.Game];
        if (gameA != gameB) return gameA > gameB;
        if (a.Game != b.Game) return a.Game < b.Game;
        return a.Saved > b.Saved;
    });
    return files;
}

TSolFile TOperations::ReadCookieContents(const TSolLocation& location) {
    return TSolReader::ReadFile(location);
}

TSolEditResult TOperations::EditSolFile(const std::string& path, const std::vector<TSolEdit>& edits,
                                        bool dryRun) {
    return TSolFileEditor::Edit(path, edits, dryRun);
}

TSolEditResult TOperations::EditSolValue(const std::string& path, const std::string& pointer,
                                         const std::string& value, bool dryRun) {
    return TSolFileEditor::Edit(path, pointer, value, dryRun);
}

TSolEditRefusal TOperations::CheckSolValue(const TSolValue& value, const std::string& text,
                                           std::string& converted, std::string& detail) {
    return TSolEditor::Convert(value, text, converted, detail);
}

std::unique_ptr<TThreadSolContentsReader> TOperations::StartContentsReading(
    std::string domain, TSolFilesFoundEvent onFilesFound, TSolFilesReadEvent onFilesRead,
    TSynchronizer synchronizer) {
    return TThreadSolContentsReader::Create(std::move(domain), std::move(onFilesFound),
                                            std::move(onFilesRead), std::move(synchronizer),
                                            TSettingsJobs::OtherStoresOn());
}

TBackupOutcome TOperations::BackUp(const std::vector<std::string>& domains,
                                   const std::string& zipPath, bool includeOtherStores) {
    // The caches are not scanned; a scan error becomes the outcome's error and nothing is written.
    TScanOutcome scan = Scan(includeOtherStores, false);
    if (!scan.Error.empty()) {
        TBackupOutcome outcome;
        outcome.Error = TFailure::System({}, scan.Error);
        return outcome;
    }
    TDomainList wanted;
    // The wanted list matches each record's domain by both case rules.
    wanted.Assign(domains);
    return TBackup::Write(zipPath, *scan.List, scan.Stores, wanted);
}

bool TOperations::BackupAvailable() {
    return TBackup::Available();
}

TRestoreOutcome TOperations::Restore(const std::string& zipPath, const TRestoreOptions& options) {
    return TRestore::Run(zipPath, options);
}

TRuffleCopyOutcome TOperations::CopyToRuffle(const std::vector<std::string>& domains,
                                             const TRuffleCopyOptions& options,
                                             bool includeOtherStores) {
    // A scan error ends the copy with nothing copied; otherwise the records are chosen by the same
    // case rules.
    TScanOutcome scan = Scan(includeOtherStores, false);
    if (!scan.Error.empty()) {
        TRuffleCopyOutcome outcome;
        outcome.ScanError = scan.Error;
        return outcome;
    }
    TDomainList wanted;
    wanted.Assign(domains);
    return TRuffleCopy::Run(*scan.List, scan.Stores, wanted, options);
}
