#include "jobs/TThreadFlashCookiesDeleter.h"

#include "ignore/IgnoreList.h"
#include "platform/StoreRemover.h"
#include "store/FlashStores.h"

std::unique_ptr<TThreadFlashCookiesDeleter> TThreadFlashCookiesDeleter::Create(
    std::unique_ptr<TFDList> list, TDeletionDoneEvent onDeletionDone, TSynchronizer synchronizer,
    std::vector<TFlashStore> stores) {
    std::unique_ptr<TThreadFlashCookiesDeleter> deleter(
        new TThreadFlashCookiesDeleter(std::move(list), std::move(stores)));
    deleter->OnDeletionDone = std::move(onDeletionDone);
    deleter->Start(std::move(synchronizer));
    return deleter;
}

std::unique_ptr<TThreadFlashCookiesDeleter> TThreadFlashCookiesDeleter::CreateAuto(
    std::unique_ptr<TFDList> list, std::vector<TFlashStore> stores) {
    return std::unique_ptr<TThreadFlashCookiesDeleter>(
        new TThreadFlashCookiesDeleter(std::move(list), std::move(stores)));
}

TThreadFlashCookiesDeleter::~TThreadFlashCookiesDeleter() {
    Finish();
}

std::unique_ptr<TFDList> TThreadFlashCookiesDeleter::TakeList() {
    return std::move(FList);
}

bool TThreadFlashCookiesDeleter::KeepsFolder(const TFDInfo& info) const {
    // Another program's store root stays where that program expects to find it.
    return info.Store < FStores.size() && FStores[info.Store].KeepsRoot &&
           info.FullPath == FStores[info.Store].Root;
}

void TThreadFlashCookiesDeleter::Execute() {
    KeptCount = 0;
    FailedCount = 0;
    if (FList) {
        // Each root is reached from its own user folder, as the walk reached it.
        std::vector<std::string> roots, homes;
        for (const TFlashStore& store : FStores) {
            roots.push_back(store.Root);
            homes.push_back(StoreBase(store.Root));
        }
        platform::StoreRemover remover(std::move(roots), std::move(homes));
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
            return !info.IsDirectory() || KeepsFolder(info) ||
                   !remover.RemoveDirectory(info.FullPath);
        });
        if (OnDeletionDone) Report = std::make_unique<TDomainReport>(*FList, FStores);
    }
    if (OnDeletionDone)
        Synchronize([this] {
            if (OnDeletionDone) OnDeletionDone(*this);
        });
}
