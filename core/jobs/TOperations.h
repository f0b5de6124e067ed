// The user's operations on the stores, written once for both front ends: scan, delete,
// clean, the log-on clean, the contents, backup and restore, the copy to Ruffle and the
// editing of a save. The window program and the command line call these and show their
// results; neither repeats a step of them nor reaches the ignore list's lock. The program's
// start, the settings and the ignore list have their own doors (TProgramStart,
// TSettingsJobs, TIgnoreListJobs).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backup/TBackup.h"
#include "backup/TRestore.h"
#include "backup/TRuffleCopy.h"
#include "backup/TUndo.h"
#include "backup/TUndoSets.h"
#include "content/TSolEditor.h"
#include "content/TSolFile.h"
#include "content/TSolLocation.h"
#include "ignore/TDomainList.h"
#include "jobs/TIgnoreListJobs.h"
#include "jobs/TProgramStart.h"
#include "jobs/TProgress.h"
#include "jobs/TSchedulerPlatform.h"
#include "jobs/TSettingsJobs.h"
#include "jobs/TThreadFlashCookiesDeleter.h"
#include "jobs/TThreadFlashCookiesScanner.h"
#include "jobs/TThreadSolContentsReader.h"
#include "report/TDomainReport.h"
#include "settings/DateTime.h"
#include "store/FlashStores.h"
#include "store/TFDList.h"

// What a scan found.
struct TScanOutcome {
    std::unique_ptr<TFDList> List;  // every record, never null
    int32_t FileCount = 0;
    std::string Error;  // the scan ended with an unexpected error; List is then empty
    std::vector<std::string> Unreadable;  // folders whose contents could not all be read
    std::vector<TFlashStore> Stores;      // the stores scanned; the records' Store indexes it
    bool Stopped = false;  // the progress's Stop ended the walk early: List is what it met
};

// What a scan found, as one row per domain: for a caller that shows only the rows, the
// walk keeping no record of each file.
struct TScanRows {
    // The rows as TDomainReport groups a scan's list, with the stores scanned; never null.
    std::unique_ptr<TDomainReport> Report;
    int32_t FileCount = 0;
    int32_t FolderCount = 0;
    std::string Error;  // the scan ended with an unexpected error; Report is then empty
    std::vector<std::string> Unreadable;  // folders whose contents could not all be read
    std::vector<TFlashStore> Stores;      // the stores scanned; the rows' Stores index it
    bool Stopped = false;  // the progress's Stop ended the walk early: the rows are of what it met
};

// What a deletion or a clean left.
struct TCleanOutcome {
    std::unique_ptr<TFDList> Left;   // the records not deleted, never null
    int32_t KeptCount = 0;           // files not deleted: ignored ones and failed ones
    int32_t FailedCount = 0;         // files whose deletion failed
    std::vector<TFailure> Failures;  // each of them with why, in path order
    // What went and what stayed; its domains kept are those the ignore list keeps, not
    // one left only because a file of it could not be deleted (Failures names those).
    TCleanSummary Summary;
    // The walk of a clean ended with an unexpected error; Summary tells what it deleted
    // before, Left is empty.
    std::string ScanError;
    std::vector<std::string> Unreadable;  // folders the scan could not read: nothing in them went
    std::vector<TFlashStore> Stores;      // the stores scanned; the records' Store indexes it
    bool Stopped =
        false;  // the progress's Stop ended the deletion: Summary is what went until then
    TUndoSetInfo UndoSet;  // where what went is kept for undo (Files 0 when nothing is kept)
};

// One known store as `stores` lists it.
struct TStoreSummary {
    TFlashStore Store;
    bool Exists = false;  // its root is a folder that is used (no link on the way)
    int32_t FileCount = 0;
};

class TOperations {
public:
    // The stores scanned, waiting for the result (the automatic form of the scanner):
    // Flash Player's two, with includeOtherStores every other store that exists, and with
    // includeCaches Flash Player's caches.
    // progress, when given, counts the files found while the walk runs.
    static TScanOutcome Scan(bool includeOtherStores, bool includeCaches,
                             std::shared_ptr<TProgress> progress = nullptr);
    // Flash Player's caches as the setting chooses.
    static TScanOutcome Scan(bool includeOtherStores,
                             std::shared_ptr<TProgress> progress = nullptr) {
        return Scan(includeOtherStores, TSettingsJobs::FlashCachesOn(), std::move(progress));
    }
    // As the setting chooses.
    static TScanOutcome Scan() { return Scan(TSettingsJobs::OtherStoresOn()); }
    // The same scan when only its rows are wanted: each domain's row with the file and
    // folder counts, the list of records never built (Flash Player's caches as the
    // setting chooses).
    static TScanRows ScanRows(bool includeOtherStores,
                              std::shared_ptr<TProgress> progress = nullptr);
    // The interactive scan, of the stores the setting chooses: running, delivers onScanDone
    // through synchronizer.
    static std::unique_ptr<TThreadFlashCookiesScanner> StartScan(bool deleteAfterwards,
                                                                 TScanDoneEvent onScanDone,
                                                                 TSynchronizer synchronizer);

    // Reads fci.lvn again before anything is deleted, so the deletion keeps what the file
    // holds now. Throws TDataFileError, with the file and the reason, when the file exists
    // but cannot be read: then nothing may be deleted.
    static void ReadIgnoreListBeforeDeleting();
    // The interactive deletion of list: the deleter running on list, whose records index
    // stores (the scan's); onDeletionDone through synchronizer, with the summary's domains
    // kept counted as a clean's are. Made by the same road as
    // DeleteScanned's, so fci.lvn is read right before it starts (an error stops it before
    // anything is deleted, list left with the caller).
    static std::unique_ptr<TThreadFlashCookiesDeleter> StartDeletion(
        std::unique_ptr<TFDList>&& list, TDeletionDoneEvent onDeletionDone,
        TSynchronizer synchronizer, std::vector<TFlashStore> stores = DefaultStores());
    // Deletes everything of scan that is not kept, waiting for it. fci.lvn is read after
    // the walk, right before the first file goes, so a domain put on the list while the
    // stores were walked is kept. Throws TDataFileError, with nothing deleted, when the
    // file cannot be read; a failed scan deletes nothing and says so in ScanError.
    // progress, when given, counts the files deleted while the deletion runs.
    // keepForUndo: whether what goes is kept in an undo set (none: as the setting says).
    static TCleanOutcome DeleteScanned(TScanOutcome&& scan,
                                       std::shared_ptr<TProgress> progress = nullptr,
                                       std::optional<bool> keepForUndo = std::nullopt);
    // The stores the setting chooses for caches (and includeOtherStores for the others)
    // cleaned in one pass: fci.lvn is read right before it (TDataFileError, with nothing
    // deleted, when it cannot be read), then each file of a domain not kept is deleted as
    // the walk meets it, judged by that same look-up, and the emptied folders removed. The
    // outcome is DeleteScanned's of a scan made at that moment; a walk that fails on the way
    // says so in ScanError.
    // progress, when given, counts the files found and those deleted as the pass goes.
    static TCleanOutcome Clean(bool includeOtherStores,
                               std::shared_ptr<TProgress> progress = nullptr,
                               std::optional<bool> keepForUndo = std::nullopt);
    static TCleanOutcome Clean() { return Clean(TSettingsJobs::OtherStoresOn()); }
    // The clean at log-on: false (nothing done) unless automatic cleaning is on and its
    // interval has passed at now. Otherwise fci.lvn is read, the time of this clean is
    // recorded and saved, and then the stores are cleaned; an error of either of the first
    // two (TDataFileError) stops it with nothing deleted.
    // The stores are those the setting chooses, or, when includeOtherStores is given, those.
    static bool LogonClean(TDateTime now, TCleanOutcome& outcome,
                           std::optional<bool> includeOtherStores = std::nullopt,
                           std::optional<bool> keepForUndo = std::nullopt);

    // Undo. The setting "Keep what a clean deletes for 7 days (Undo)" (on unless switched
    // off): every deletion and clean keeps what it deletes in one undo set, which a clean
    // that cannot make refuses to start (TDataFileError, nothing deleted). Off in a build
    // without backup.
    static void SetKeepForUndo(bool on);
    static bool KeepForUndoOn();
    // The undo sets, newest first; undoing one (the newest when name is empty); removing
    // those older than 7 days, as every start of either program does (the names of those
    // that stay in failures); removing all, as Clear Program Data does.
    static std::vector<TUndoSetInfo> UndoSets();
    static TUndoOutcome Undo(const std::string& name, const TUndoOptions& options);
    static int RemoveExpiredUndoSets(std::vector<std::string>& failures);
    static bool RemoveUndoSets(std::string& reason);

    // Flash Player's own two stores, the stores scanned when no other is included.
    static std::vector<TFlashStore> FlashPlayerStores();
    // Whether a store's root is a folder that is used (no link on the way).
    static bool StoreUsable(const TFlashStore& store);
    // The folders the View command opens for list (of a scan of stores): with other
    // programs' stores, the roots of the usable stores that hold domain (every one when
    // domain is null); otherwise the folders that hold domain's files, each once whatever
    // its letter case, or the settings store's folder when no domain is chosen.
    static std::vector<std::string> FoldersToView(const TFDList& list,
                                                  const std::vector<TFlashStore>& stores,
                                                  const std::string* domain);

    // Every known store (KnownStores) with whether it exists and how many files it holds.
    static std::vector<TStoreSummary> ListStores();

    // Showing what cookies hold; the files are only read, never changed.
    // The .sol files of domain (letter case not significant) from a fresh scan, in scan
    // order, each with its store's name; none, with the reason in scanError, when the scan
    // failed.
    static std::vector<TSolLocation> DomainCookieFiles(const std::string& domain,
                                                       std::string& scanError,
                                                       bool includeOtherStores);
    static std::vector<TSolLocation> DomainCookieFiles(const std::string& domain,
                                                       std::string& scanError) {
        return DomainCookieFiles(domain, scanError, TSettingsJobs::OtherStoresOn());
    }
    // The contents of one file (one of those, or any path given).
    static TSolFile ReadCookieContents(const TSolLocation& location);
    // The window program's form: found (in the stores the setting chooses) and read on a
    // worker thread, delivered through synchronizer.
    static std::unique_ptr<TThreadSolContentsReader> StartContentsReading(
        std::string domain, TSolFilesFoundEvent onFilesFound, TSolFilesReadEvent onFilesRead,
        TSynchronizer synchronizer);

    // Keeping a copy: the cookies of domains (letter case not significant), from a fresh
    // scan of the stores includeOtherStores chooses (the caches never), written into one
    // zip at zipPath; and such a zip put back into the stores of this machine, checked
    // whole before anything is written (see backup/TRestore.h).
    static TBackupOutcome BackUp(const std::vector<std::string>& domains,
                                 const std::string& zipPath, bool includeOtherStores);
    static TBackupOutcome BackUp(const std::vector<std::string>& domains,
                                 const std::string& zipPath) {
        return BackUp(domains, zipPath, TSettingsJobs::OtherStoresOn());
    }
    // Every clean and deletion holds the stores' lock shared while it deletes (the
    // window's until its result is delivered), a restore alone while it writes
    // (backup/TStoresLock.h): a restore is refused while a deletion of this process runs.
    static TRestoreOutcome Restore(const std::string& zipPath, const TRestoreOptions& options);
    // Whether this build has backup and restore (the Windows build has not yet).
    static bool BackupAvailable();
    // Playing on in Ruffle: the saves of domains (letter case not significant), from a
    // fresh scan of the stores includeOtherStores chooses, copied to Ruffle desktop's save
    // folders (see backup/TRuffleCopy.h); a scan that fails copies nothing and says so.
    static TRuffleCopyOutcome CopyToRuffle(const std::vector<std::string>& domains,
                                           const TRuffleCopyOptions& options,
                                           bool includeOtherStores);
    static TRuffleCopyOutcome CopyToRuffle(const std::vector<std::string>& domains,
                                           const TRuffleCopyOptions& options) {
        return CopyToRuffle(domains, options, TSettingsJobs::OtherStoresOn());
    }

    // Fixing a save: values of one .sol file changed as the types they have, the file
    // written only when it was read in full and the new one reads back as intended, the
    // original kept in a zip first (see jobs/TSolFileEditor.h); with dryRun nothing is
    // written. The values by their way from the top, or one value by a JSON Pointer.
    static TSolEditResult EditSolFile(const std::string& path, const std::vector<TSolEdit>& edits,
                                      bool dryRun);
    static TSolEditResult EditSolValue(const std::string& path, const std::string& pointer,
                                       const std::string& value, bool dryRun);
    // The text a value would get from text, or why it cannot, without reading any file (for
    // checking an edit as it is typed).
    static TSolEditRefusal CheckSolValue(const TSolValue& value, const std::string& text,
                                         std::string& converted, std::string& detail);

private:
    // The one road to a deleter, for the window's deletion and for every clean: fci.lvn is
    // read again, then the deleter made on list (running, when synchronizer is given;
    // suspended otherwise).
    static std::unique_ptr<TThreadFlashCookiesDeleter> MakeDeleter(
        std::unique_ptr<TFDList>&& list, std::vector<TFlashStore> stores,
        TDeletionDoneEvent onDeletionDone, TSynchronizer synchronizer, bool keepForUndo);
    // A new undo set for a deletion of stores when keepForUndo (and this build keeps them);
    // TDataFileError when it cannot be made.
    static std::shared_ptr<TUndoSet> BeginUndoSet(const std::vector<TFlashStore>& stores,
                                                  bool keepForUndo);
};
