/*
 * Makes the scanner threads and runs their scan. Create sets the options and starts the thread at
 * once with the synchronizer, while CreateAuto leaves it suspended. Execute finds the stores, then
 * walks them in one of two ways: it only tallies rows by domain, or it keeps records, files then
 * folders. Any std::exception is turned into ErrorMessage with empty results. The result goes to
 * OnScanDone through Synchronize and to OnAutoScanDone on the scanner's own thread. StartFailed
 * leaves the same empty results when the thread never ran.
 */
#include "jobs/TThreadFlashCookiesScanner.h"

#include <exception>

#include "jobs/TFileDeletion.h"
#include "report/TDomainTally.h"
#include "store/FlashStores.h"

std::unique_ptr<TThreadFlashCookiesScanner> TThreadFlashCookiesScanner::Create(
    bool deleteAfterwards, TScanDoneEvent onScanDone, TSynchronizer synchronizer,
    bool includeOtherStores, bool includeCaches) {
    std::unique_ptr<TThreadFlashCookiesScanner> scanner(new TThreadFlashCookiesScanner());
    scanner->IncludeOtherStores = includeOtherStores;
    scanner->IncludeCaches = includeCaches;
    scanner->DeleteAfterwards = deleteAfterwards;
    scanner->OnScanDone = std::move(onScanDone);
    // The options are set before Start because the running thread reads them.
    scanner->Start(std::move(synchronizer));
    return scanner;
}

std::unique_ptr<TThreadFlashCookiesScanner> TThreadFlashCookiesScanner::CreateAuto(
    TScanDoneEvent onAutoScanDone, bool includeOtherStores, bool includeCaches) {
    std::unique_ptr<TThreadFlashCookiesScanner> scanner(new TThreadFlashCookiesScanner());
    scanner->IncludeOtherStores = includeOtherStores;
    scanner->IncludeCaches = includeCaches;
    scanner->OnAutoScanDone = std::move(onAutoScanDone);
    return scanner;
}

std::unique_ptr<TFDList> TThreadFlashCookiesScanner::CopyResults() const {
    // A null Results, such as after TakeResults, copies as an empty list rather than null.
    return std::make_unique<TFDList>(Results ? *Results : TFDList());
}

std::unique_ptr<TFDList> TThreadFlashCookiesScanner::TakeResults() {
    auto taken = std::move(Results);
    // Results is null after this, so a second call gets a fresh empty list.
    return taken ? std::move(taken) : std::make_unique<TFDList>();
}

void TThreadFlashCookiesScanner::Execute() {
    try {
        Stores = ScanStores(IncludeOtherStores, IncludeCaches);
        // Only rows are kept: Results stays empty, FileCount comes from the walk and FolderCount
        // from the tally.
        if (RowsOnly) {
            TDomainTally tally;
            TFDExtracter walk;
            walk.Found = &Progress->Found;
            walk.Stop = &Progress->Stop;
            walk.Fold = &tally;
            walk.Scan(Stores);
            Stopped = walk.Stopped;
            Results = std::make_unique<TFDList>();
            FileCount = walk.FileCount;
            FolderCount = tally.FolderCount();
            Unreadable = std::move(walk.Unreadable);
            Report = std::make_unique<TDomainReport>(tally.Report(Stores));
        } else {
            TFileDeletion scan;
            scan.Extracter.Found = &Progress->Found;
            scan.Extracter.Stop = &Progress->Stop;
            scan.Scan(Stores);
            Stopped = scan.Extracter.Stopped;
            // The walker is done with its records: they move rather than being copied.
            Results = std::make_unique<TFDList>(std::move(scan.Files()));
            // This is counted before the folders are appended, so FileCount is the number of file
            // records only.
            FileCount = Results->Count();
            Unreadable = std::move(scan.Extracter.Unreadable);
            Results->Append(std::move(scan.Folders()));
            Results->ShrinkToFit();
            // Only the interactive form gets a Report; the automatic form is left with the
            // records.
            if (OnScanDone) Report = std::make_unique<TDomainReport>(*Results, Stores);
        }
    } catch (const std::exception& error) {
        // Whatever the walk produced is dropped, and the receiver sees empty results with
        // ErrorMessage set.
        Results = std::make_unique<TFDList>();
        Report.reset();
        FileCount = 0;
        FolderCount = 0;
        ErrorMessage = error.what();
    }
    if (OnScanDone)
        Synchronize([this] {
            // The check is repeated here because the event may have been cleared by the time the
            // window thread runs this.
            if (OnScanDone) OnScanDone(*this);
        });
    if (OnAutoScanDone) OnAutoScanDone(*this);
}

void TThreadFlashCookiesScanner::StartFailed(const std::string& reason) {
    Results = std::make_unique<TFDList>();
    Report.reset();
    FileCount = 0;
    FolderCount = 0;
    ErrorMessage = "the scan could not be started: " + reason;
    // The event is called directly here, not through Synchronize.
    if (OnScanDone) OnScanDone(*this);
}
