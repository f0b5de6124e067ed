#include "jobs/TThreadFlashCookiesDeleter.h"

#include "ignore/IgnoreList.h"
#include "platform/StoreRemover.h"
#include "store/FlashStores.h"

TThreadFlashCookiesDeleter* TThreadFlashCookiesDeleter::Create(std::unique_ptr<TFDList>& listRef,
                                                               TDeletionDoneEvent onDeletionDone,
                                                               TSynchronizer synchronizer) {
    auto* deleter = new TThreadFlashCookiesDeleter(listRef);
    deleter->OnDeletionDone = std::move(onDeletionDone);
    deleter->StartSelfFreeing(std::move(synchronizer));
    return deleter;
}

std::unique_ptr<TThreadFlashCookiesDeleter> TThreadFlashCookiesDeleter::CreateAuto(
    std::unique_ptr<TFDList>& listRef) {
    return std::unique_ptr<TThreadFlashCookiesDeleter>(new TThreadFlashCookiesDeleter(listRef));
}

void TThreadFlashCookiesDeleter::Execute() {
    KeptCount = 0;
    FailedCount = 0;
    if (ListRef) {
        platform::StoreRemover remover(StoreRoots());
        // File pass: each file is deleted unless its domain is ignored; the records of
        // deleted files leave the list, the rest keep their order.
        ListRef->Compact([&](const TFDInfo& info) {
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
        ListRef->Compact([&](const TFDInfo& info) {
            return !info.IsDirectory() || !remover.RemoveDirectory(info.FullPath);
        });
        if (OnDeletionDone) Report = std::make_unique<TDomainReport>(*ListRef);
    }
    if (OnDeletionDone)
        Synchronize([this] {
            if (OnDeletionDone) OnDeletionDone(*this);
        });
}
