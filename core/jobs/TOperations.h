// The user's operations, written once for both front ends: scan, delete, clean, the
// log-on clean, the ignore-list edits and the switch of automatic cleaning. The window
// program and the command line call these and show their results; neither repeats a
// step of them nor reaches the ignore list's lock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/TSolFile.h"
#include "jobs/TSchedulerPlatform.h"
#include "jobs/TThreadFlashCookiesDeleter.h"
#include "jobs/TThreadFlashCookiesScanner.h"
#include "jobs/TThreadSolContentsReader.h"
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
};

// What a deletion or a clean left.
struct TCleanOutcome {
    std::unique_ptr<TFDList> Left;        // the records not deleted, never null
    int32_t KeptCount = 0;                // files not deleted: ignored ones and failed ones
    int32_t FailedCount = 0;              // files whose deletion failed
    std::string ScanError;                // a clean whose scan failed deleted nothing
    std::vector<std::string> Unreadable;  // folders the scan could not read: nothing in them went
    std::vector<TFlashStore> Stores;      // the stores scanned; the records' Store indexes it
};

// One known store as `stores` lists it.
struct TStoreSummary {
    TFlashStore Store;
    bool Exists = false;  // its root is a folder that is used (no link on the way)
    int32_t FileCount = 0;
};

// What the switch of automatic cleaning did.
enum class TAutoCleanSwitch {
    Switched,        // the log-on entry and the setting changed together (and were saved)
    PrivilegeError,  // the log-on entry could not be changed; nothing changed
};

class TOperations {
public:
    // The setting "Include other Flash players and browsers": the other programs' stores
    // are scanned and cleaned along with Flash Player's two.
    static bool OtherStoresOn();

    // The stores scanned, waiting for the result (the automatic form of the scanner):
    // Flash Player's two, and with includeOtherStores every other store that exists.
    static TScanOutcome Scan(bool includeOtherStores);
    // As the setting chooses.
    static TScanOutcome Scan() { return Scan(OtherStoresOn()); }
    // The interactive scan, of the stores the setting chooses: running, delivers onScanDone
    // through synchronizer.
    static std::unique_ptr<TThreadFlashCookiesScanner> StartScan(bool deleteAfterwards,
                                                                 TScanDoneEvent onScanDone,
                                                                 TSynchronizer synchronizer);

    // Reads fci.lvn again before anything is deleted, so the deletion keeps what the file
    // holds now. Throws TDataFileError, with the file and the reason, when the file exists
    // but cannot be read: then nothing may be deleted.
    static void ReadIgnoreListBeforeDeleting();
    // The interactive deletion of list: ReadIgnoreListBeforeDeleting (whose error stops it
    // before anything is deleted, list left with the caller), then the deleter running on
    // list, whose records index stores (the scan's); onDeletionDone through synchronizer.
    static std::unique_ptr<TThreadFlashCookiesDeleter> StartDeletion(
        std::unique_ptr<TFDList>&& list, TDeletionDoneEvent onDeletionDone,
        TSynchronizer synchronizer, std::vector<TFlashStore> stores = DefaultStores());
    // Scan, then delete everything not kept, waiting for both. Throws TDataFileError before
    // the scan when fci.lvn cannot be read.
    static TCleanOutcome Clean(bool includeOtherStores);
    static TCleanOutcome Clean() { return Clean(OtherStoresOn()); }
    // The clean at log-on: false (nothing done) unless automatic cleaning is on and its
    // interval has passed at now. Otherwise fci.lvn is read, the time of this clean is
    // recorded and saved, and then the stores are cleaned; an error of either of the first
    // two (TDataFileError) stops it with nothing deleted.
    // The stores are those the setting chooses, or, when includeOtherStores is given, those.
    static bool LogonClean(TDateTime now, TCleanOutcome& outcome,
                           std::optional<bool> includeOtherStores = std::nullopt);

    // Every known store (KnownStores) with whether it exists and how many files it holds.
    static std::vector<TStoreSummary> ListStores();

    // The ignore-list edits (see ignore/IgnoreList.h).
    static void IgnoreDomains(const std::vector<std::string>& domains);
    static std::vector<std::string> UnignoreDomains(const std::vector<std::string>& domains);
    static bool ClearIgnoredDomains(std::string& reason);

    // Showing what cookies hold; the files are only read, never changed.
    // The .sol files of domain (letter case not significant) from a fresh scan, in scan
    // order; none, with the reason in scanError, when the scan failed.
    static std::vector<std::string> DomainCookieFiles(const std::string& domain,
                                                      std::string& scanError,
                                                      bool includeOtherStores);
    static std::vector<std::string> DomainCookieFiles(const std::string& domain,
                                                      std::string& scanError) {
        return DomainCookieFiles(domain, scanError, OtherStoresOn());
    }
    // The contents of each of those files.
    static std::vector<TSolFile> ReadDomainContents(const std::string& domain,
                                                    std::string& scanError);
    // The contents of one file.
    static TSolFile ReadCookieContents(const std::string& path);
    // The window program's form: found (in the stores the setting chooses) and read on a
    // worker thread, delivered through synchronizer.
    static std::unique_ptr<TThreadSolContentsReader> StartContentsReading(
        std::string domain, TSolFilesFoundEvent onFilesFound, TSolFilesReadEvent onFilesRead,
        TSynchronizer synchronizer);

    // Turns automatic cleaning over, following the stored setting (not a box on a page):
    // the log-on entry is added or removed and the setting saved with it. Turning it off
    // with deleteDefaultFile deletes the settings file when every setting is back at its
    // default. Throws TDataFileError when the entry changed but the setting could not be
    // saved.
    static TAutoCleanSwitch SwitchAutoClean(TSchedulerPlatform& scheduler, bool deleteDefaultFile);
};
