// The user's operations, written once for both front ends: scan, delete, clean, the
// log-on clean, the ignore-list edits and the switch of automatic cleaning. The window
// program and the command line call these and show their results; neither repeats a
// step of them nor reaches the ignore list's lock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/TSolFile.h"
#include "jobs/TSchedulerPlatform.h"
#include "jobs/TThreadFlashCookiesDeleter.h"
#include "jobs/TThreadFlashCookiesScanner.h"
#include "jobs/TThreadSolContentsReader.h"
#include "settings/DateTime.h"
#include "store/TFDList.h"

// What a scan found.
struct TScanOutcome {
    std::unique_ptr<TFDList> List;  // every record, never null
    int32_t FileCount = 0;
    std::string Error;  // the scan ended with an unexpected error; List is then empty
};

// What a deletion or a clean left.
struct TCleanOutcome {
    std::unique_ptr<TFDList> Left;  // the records not deleted, never null
    int32_t KeptCount = 0;          // files not deleted: ignored ones and failed ones
    int32_t FailedCount = 0;        // files whose deletion failed
    std::string ScanError;          // a clean whose scan failed deleted nothing
};

// What the switch of automatic cleaning did.
enum class TAutoCleanSwitch {
    Switched,        // the log-on entry and the setting changed together (and were saved)
    PrivilegeError,  // the log-on entry could not be changed; nothing changed
};

class TOperations {
public:
    // Both stores scanned, waiting for the result (the automatic form of the scanner).
    static TScanOutcome Scan();
    // The interactive scan: running, delivers onScanDone through synchronizer.
    static std::unique_ptr<TThreadFlashCookiesScanner> StartScan(bool deleteAfterwards,
                                                                 TScanDoneEvent onScanDone,
                                                                 TSynchronizer synchronizer);

    // Reads fci.lvn again before anything is deleted, so the deletion keeps what the file
    // holds now. Throws TDataFileError, with the file and the reason, when the file exists
    // but cannot be read: then nothing may be deleted.
    static void ReadIgnoreListBeforeDeleting();
    // The interactive deletion of list: ReadIgnoreListBeforeDeleting (whose error stops it
    // before anything is deleted, list left with the caller), then the deleter running on
    // list; onDeletionDone through synchronizer.
    static std::unique_ptr<TThreadFlashCookiesDeleter> StartDeletion(
        std::unique_ptr<TFDList>&& list, TDeletionDoneEvent onDeletionDone,
        TSynchronizer synchronizer);
    // Scan, then delete everything not kept, waiting for both. Throws TDataFileError before
    // the scan when fci.lvn cannot be read.
    static TCleanOutcome Clean();
    // The clean at log-on: false (nothing done) unless automatic cleaning is on and its
    // interval has passed at now. Otherwise fci.lvn is read, the time of this clean is
    // recorded and saved, and then the stores are cleaned; an error of either of the first
    // two (TDataFileError) stops it with nothing deleted.
    static bool LogonClean(TDateTime now, TCleanOutcome& outcome);

    // The ignore-list edits (see ignore/IgnoreList.h).
    static void IgnoreDomains(const std::vector<std::string>& domains);
    static std::vector<std::string> UnignoreDomains(const std::vector<std::string>& domains);
    static bool ClearIgnoredDomains(std::string& reason);

    // Showing what cookies hold; the files are only read, never changed.
    // The .sol files of domain (letter case not significant) from a fresh scan, in scan
    // order; none, with the reason in scanError, when the scan failed.
    static std::vector<std::string> DomainCookieFiles(const std::string& domain,
                                                      std::string& scanError);
    // The contents of each of those files.
    static std::vector<TSolFile> ReadDomainContents(const std::string& domain,
                                                    std::string& scanError);
    // The contents of one file.
    static TSolFile ReadCookieContents(const std::string& path);
    // The window program's form: found and read on a worker thread, delivered through
    // synchronizer.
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
