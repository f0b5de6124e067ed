// Scans a list of Flash stores (the two Flash Player stores unless told others) in the
// background. The interactive form starts at once and
// delivers OnScanDone on the window thread; the automatic form is created suspended and
// calls OnAutoScanDone on its own thread. Either is owned by its creator, whose release
// waits for the thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jobs/TProgress.h"
#include "jobs/TThread.h"
#include "report/TDomainReport.h"
#include "store/TFDList.h"
#include "store/TFlashStore.h"

class TThreadFlashCookiesScanner;
using TScanDoneEvent = std::function<void(TThreadFlashCookiesScanner&)>;

class TThreadFlashCookiesScanner : public TThread {
public:
    // The interactive form, running.
    // includeOtherStores: the other programs' stores as well; includeCaches: Flash Player's
    // caches too (ScanStores).
    static std::unique_ptr<TThreadFlashCookiesScanner> Create(bool deleteAfterwards,
                                                              TScanDoneEvent onScanDone,
                                                              TSynchronizer synchronizer,
                                                              bool includeOtherStores = false,
                                                              bool includeCaches = false);
    // The automatic form, suspended until Resume.
    static std::unique_ptr<TThreadFlashCookiesScanner> CreateAuto(TScanDoneEvent onAutoScanDone,
                                                                  bool includeOtherStores = false,
                                                                  bool includeCaches = false);

    bool IncludeOtherStores = false;
    bool IncludeCaches = false;
    // The stores scanned, in order, found on the scanner's own thread; each record's Store
    // is an index into it.
    std::vector<TFlashStore> Stores;
    // All file records, then all folder records; each group in the order of Stores.
    std::unique_ptr<TFDList> Results;
    bool DeleteAfterwards = false;
    int32_t FileCount = 0;
    // The files found so far, while the walk runs; may be shared with whoever shows it
    // (set before the thread starts or resumes). Its Stop ends the walk early.
    std::shared_ptr<TProgress> Progress = std::make_shared<TProgress>();
    // Whether a stop request ended the walk early: the results are of what it had met.
    bool Stopped = false;
    // The folders whose contents could not all be read (TFDExtracter::Unreadable).
    std::vector<std::string> Unreadable;
    TScanDoneEvent OnScanDone;
    TScanDoneEvent OnAutoScanDone;
    // Set when the scan ended with an unexpected error; Results is then empty.
    std::string ErrorMessage;
    // The interactive form's Results grouped by domain, made on the scanner's own thread
    // so that the window thread only shows it. Its ignored marks are those of the moment
    // it was made.
    std::unique_ptr<TDomainReport> Report;
    // Set before the thread resumes, the walk keeps no records (TDomainTally): Results
    // stays empty, Report holds the rows (with the stores) and FolderCount the folders.
    bool RowsOnly = false;
    int32_t FolderCount = 0;

    // A deep copy of Results for the receiver to keep.
    std::unique_ptr<TFDList> CopyResults() const;
    // Hands Results itself over, for a receiver that is the last to look at them.
    std::unique_ptr<TFDList> TakeResults();

protected:
    void Execute() override;
    void StartFailed(const std::string& reason) override;
    // The walk stops where it stands: its result would be dropped. (A deletion the user
    // started goes on to its end when its page goes.)
    void OwnerLetsGo() override { Progress->Stop = true; }

private:
    TThreadFlashCookiesScanner() = default;

    // Last: finishes the thread before any member above is destroyed.
    TFinisher FFinisher{this};
};
