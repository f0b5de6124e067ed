#include "jobs/TThreadFlashCookiesDeleter.h"

#include "ignore/IgnoreList.h"
#include "platform/Platform.h"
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
        TFDList& list = *FList;
        // Paths are built folder by folder: the records of one folder follow each other.
        std::string path;
        uint32_t pathFolder = TFDList::NoFolder;
        size_t folderLength = 0;
        auto pathOf = [&](int index) -> const std::string& {
            const uint32_t folder = list.FolderOf(index);
            if (folder != pathFolder || path.empty()) {
                path.clear();
                if (folder != TFDList::NoFolder) {
                    list.AppendFolderPath(folder, path);
                    path.push_back(platform::PathSeparator);
                }
                pathFolder = folder;
                folderLength = path.size();
            }
            path.resize(folderLength);
            path.append(list.Tail(index));
            return path;
        };
        // File pass: each file is deleted unless its domain is ignored; the records of
        // deleted files leave the list, the rest keep their order.
        list.CompactIndexed([&](int index) {
            if (list.IsDirectory(index)) return true;
            if (IsDomainIgnored(list.DomainText(list.DomainId(index)))) {
                ++KeptCount;
                return true;
            }
            if (remover.DeleteFile(pathOf(index))) return false;
            ++KeptCount;
            ++FailedCount;
            return true;
        });
        // Folder pass: each folder stands after the folders beneath it, so one pass
        // removes a whole emptied tree, innermost first.
        list.CompactIndexed([&](int index) {
            return !list.IsDirectory(index) || !remover.RemoveDirectory(pathOf(index));
        });
        if (OnDeletionDone) Report = std::make_unique<TDomainReport>(*FList);
    }
    if (OnDeletionDone)
        Synchronize([this] {
            if (OnDeletionDone) OnDeletionDone(*this);
        });
}
