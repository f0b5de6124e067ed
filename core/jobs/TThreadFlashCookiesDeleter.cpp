#include "jobs/TThreadFlashCookiesDeleter.h"

#include "ignore/IgnoreList.h"
#include "platform/StoreRemover.h"
#include "store/FlashStores.h"

std::unique_ptr<TThreadFlashCookiesDeleter> TThreadFlashCookiesDeleter::Create(
    std::unique_ptr<TFDList> list, TDeletionDoneEvent onDeletionDone, TSynchronizer synchronizer) {
    std::unique_ptr<TThreadFlashCookiesDeleter> deleter(
        new TThreadFlashCookiesDeleter(std::move(list)));
    deleter->OnDeletionDone = std::move(onDeletionDone);
    deleter->Start(std::move(synchronizer));
    return deleter;
}

std::unique_ptr<TThreadFlashCookiesDeleter> TThreadFlashCookiesDeleter::CreateAuto(
    std::unique_ptr<TFDList> list) {
    return std::unique_ptr<TThreadFlashCookiesDeleter>(
        new TThreadFlashCookiesDeleter(std::move(list)));
}

TThreadFlashCookiesDeleter::~TThreadFlashCookiesDeleter() {
    Finish();
}

std::unique_ptr<TFDList> TThreadFlashCookiesDeleter::TakeList() {
    return std::move(FList);
}

void TThreadFlashCookiesDeleter::Execute() {
    KeptCount = 0;
    FailedCount = 0;
    if (FList) {
        platform::StoreRemover remover(StoreRoots());
        // File pass: each file is deleted unless its domain is ignored; the records of
        // deleted files leave the list, the rest keep their order.
        FList->Compact([&](const TFDInfo& info) {
            if (info.IsDirectory()) return true;
            if (IsDomainIgnored(info.Domain)) {
                ++KeptCount;
                return true;
            }
            if (remover.DeleteFile(info.FullPath)) return false;
            ++KeptCount;
            ++FailedCount;
            return true;
        });
        // Folder pass: each folder stands after the folders beneath it, so one pass
        // removes a whole emptied tree, innermost first.
        FList->Compact([&](const TFDInfo& info) {
            return !info.IsDirectory() || !remover.RemoveDirectory(info.FullPath);
        });
        if (OnDeletionDone) Report = std::make_unique<TDomainReport>(*FList);
    }
    if (OnDeletionDone)
        Synchronize([this] {
            if (OnDeletionDone) OnDeletionDone(*this);
        });
}
