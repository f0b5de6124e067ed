#include "jobs/TOperations.h"

#include "content/TSolReader.h"
#include "ignore/IgnoreList.h"
#include "platform/DataFileError.h"
#include "platform/Platform.h"
#include "settings/ProgramSettings.h"
#include "settings/StartupDecision.h"
#include "store/TFDExtracter.h"

namespace {

TCleanOutcome DeleteAndWait(std::unique_ptr<TFDList> list, std::vector<TFlashStore> stores) {
    auto deleter = TThreadFlashCookiesDeleter::CreateAuto(std::move(list), stores);
    deleter->Resume();
    deleter->WaitFor();
    TCleanOutcome outcome;
    outcome.KeptCount = deleter->KeptCount;
    outcome.FailedCount = deleter->FailedCount;
    outcome.Left = deleter->TakeList();
    if (!outcome.Left) outcome.Left = std::make_unique<TFDList>();
    outcome.Stores = std::move(stores);
    return outcome;
}

bool ChangeLogonEntry(TSchedulerPlatform& scheduler, bool add) {
    try {
        return add ? scheduler.AddRunValue() : scheduler.RemoveRunValue();
    } catch (...) {
        return false;
    }
}

}  // namespace

bool TOperations::OtherStoresOn() {
    return ProgramSettings.IncludeOtherStores != 0;
}

TScanOutcome TOperations::Scan(bool includeOtherStores) {
    TScanOutcome outcome;
    auto scanner = TThreadFlashCookiesScanner::CreateAuto(
        [&](TThreadFlashCookiesScanner& done) {
            outcome.FileCount = done.FileCount;
            outcome.Error = done.ErrorMessage;
            outcome.List = done.TakeResults();
            outcome.Stores = done.Stores;
            outcome.Unreadable = std::move(done.Unreadable);
        },
        includeOtherStores);
    scanner->Resume();
    scanner->WaitFor();
    if (!outcome.List) outcome.List = std::make_unique<TFDList>();
    return outcome;
}

std::unique_ptr<TThreadFlashCookiesScanner> TOperations::StartScan(bool deleteAfterwards,
                                                                   TScanDoneEvent onScanDone,
                                                                   TSynchronizer synchronizer) {
    return TThreadFlashCookiesScanner::Create(deleteAfterwards, std::move(onScanDone),
                                              std::move(synchronizer), OtherStoresOn());
}

void TOperations::ReadIgnoreListBeforeDeleting() {
    try {
        LoadIgnoreListFile();
    } catch (const TDataFileError& error) {
        throw TDataFileError(error.Path, error.Reason +
                                             "; nothing is deleted while the ignore list "
                                             "cannot be read");
    }
}

std::unique_ptr<TThreadFlashCookiesDeleter> TOperations::StartDeletion(
    std::unique_ptr<TFDList>&& list, TDeletionDoneEvent onDeletionDone, TSynchronizer synchronizer,
    std::vector<TFlashStore> stores) {
    ReadIgnoreListBeforeDeleting();
    return TThreadFlashCookiesDeleter::Create(std::move(list), std::move(onDeletionDone),
                                              std::move(synchronizer), std::move(stores));
}

TCleanOutcome TOperations::Clean(bool includeOtherStores) {
    ReadIgnoreListBeforeDeleting();
    TScanOutcome scan = Scan(includeOtherStores);
    if (!scan.Error.empty()) {
        TCleanOutcome outcome;
        outcome.ScanError = scan.Error;
        outcome.Left = std::make_unique<TFDList>();
        outcome.Stores = std::move(scan.Stores);
        return outcome;
    }
    TCleanOutcome outcome = DeleteAndWait(std::move(scan.List), std::move(scan.Stores));
    outcome.Unreadable = std::move(scan.Unreadable);
    return outcome;
}

bool TOperations::LogonClean(TDateTime now, TCleanOutcome& outcome,
                             std::optional<bool> includeOtherStores) {
    if (ProgramSettings.AutoCleanEnabled == 0 || !IsAutoCleanDue(ProgramSettings, now))
        return false;
    // The list is read before the start of the clean is recorded, so that a list that
    // cannot be read stops the run before anything changes.
    ReadIgnoreListBeforeDeleting();
    ProgramSettings.LastAutoClean = now;
    SaveSettings();
    outcome = Clean(includeOtherStores.value_or(OtherStoresOn()));
    return true;
}

std::vector<TStoreSummary> TOperations::ListStores() {
    std::vector<TStoreSummary> summaries;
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

void TOperations::IgnoreDomains(const std::vector<std::string>& domains) {
    AddIgnoredDomains(domains);
}

std::vector<std::string> TOperations::UnignoreDomains(const std::vector<std::string>& domains) {
    return RemoveIgnoredDomains(domains);
}

bool TOperations::ClearIgnoredDomains(std::string& reason) {
    return ::ClearIgnoredDomains(reason);
}

std::vector<std::string> TOperations::DomainCookieFiles(const std::string& domain,
                                                        std::string& scanError,
                                                        bool includeOtherStores) {
    TScanOutcome scan = Scan(includeOtherStores);
    scanError = scan.Error;
    std::vector<std::string> paths;
    const std::string wanted = platform::FoldCase(domain);
    for (const TFDInfo& info : *scan.List)
        if (!info.IsDirectory() && platform::FoldCase(info.Kind()) == ".sol" &&
            platform::FoldCase(info.Domain) == wanted)
            paths.push_back(info.FullPath);
    return paths;
}

std::vector<TSolFile> TOperations::ReadDomainContents(const std::string& domain,
                                                      std::string& scanError) {
    std::vector<TSolFile> files;
    for (const std::string& path : DomainCookieFiles(domain, scanError))
        files.push_back(TSolReader::ReadFile(path));
    return files;
}

TSolFile TOperations::ReadCookieContents(const std::string& path) {
    return TSolReader::ReadFile(path);
}

std::unique_ptr<TThreadSolContentsReader> TOperations::StartContentsReading(
    std::string domain, TSolFilesFoundEvent onFilesFound, TSolFilesReadEvent onFilesRead,
    TSynchronizer synchronizer) {
    return TThreadSolContentsReader::Create(std::move(domain), std::move(onFilesFound),
                                            std::move(onFilesRead), std::move(synchronizer),
                                            OtherStoresOn());
}

TAutoCleanSwitch TOperations::SwitchAutoClean(TSchedulerPlatform& scheduler,
                                              bool deleteDefaultFile) {
    const bool turnOn = ProgramSettings.AutoCleanEnabled == 0;
    if (!ChangeLogonEntry(scheduler, turnOn)) return TAutoCleanSwitch::PrivilegeError;
    ProgramSettings.AutoCleanEnabled = turnOn ? 1 : 0;
    SaveSettings();
    if (!turnOn && deleteDefaultFile && SettingsAreDefault()) DeleteSettingsFile();
    return TAutoCleanSwitch::Switched;
}
