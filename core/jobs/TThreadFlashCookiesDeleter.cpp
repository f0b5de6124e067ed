#include "jobs/TThreadFlashCookiesDeleter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "ignore/IgnoreList.h"
#include "platform/PathText.h"
#include "platform/StoreRemover.h"
#include "platform/ThreadStart.h"
#include "store/FlashStores.h"
#include "store/TFDExtracter.h"

namespace {

// Files per share of the file pass (a folder's files are never split).
constexpr int ChunkRecords = 256;

// Runs work on up to count threads, this one among them (on fewer when the system starts
// no more), and passes on the first fault.
template <typename Work>
void RunOnThreads(size_t count, Work& work) {
    std::exception_ptr fault;
    std::mutex faultLock;
    auto guarded = [&] {
        try {
            work();
        } catch (...) {
            std::lock_guard<std::mutex> lock(faultLock);
            if (!fault) fault = std::current_exception();
        }
    };
    std::vector<std::thread> others;
    for (size_t i = 1; i < count; ++i) {
        std::thread other;
        std::string reason;
        if (!platform::StartThread(other, guarded, reason)) break;
        others.push_back(std::move(other));
    }
    guarded();
    for (std::thread& other : others) other.join();
    if (fault) std::rethrow_exception(fault);
}

// The full path of a record, built folder by folder: the records of one folder follow
// each other, so the folder's part is built once for them all.
class TRecordPath {
public:
    explicit TRecordPath(const TFDList& list) : FList(list) {}
    const std::string& Of(int index) {
        const uint32_t folder = FList.FolderOf(index);
        if (folder != FFolder || !FBuilt) {
            FPath.clear();
            if (folder != TFDList::NoFolder) {
                FList.AppendFolderPath(folder, FPath);
                FPath.push_back(platform::PathSeparator);
            }
            FFolder = folder;
            FFolderLength = FPath.size();
            FBuilt = true;
        }
        FPath.resize(FFolderLength);
        FPath.append(FList.Tail(index));
        return FPath;
    }

private:
    const TFDList& FList;
    std::string FPath;
    uint32_t FFolder = TFDList::NoFolder;
    size_t FFolderLength = 0;
    bool FBuilt = false;
};

// True when path is one of folders or lies below one.
bool AtOrBelow(const std::string& path, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders)
        if (path == folder || platform::StartBelow(path, folder) != std::string_view::npos)
            return true;
    return false;
}

}  // namespace

std::unique_ptr<TThreadFlashCookiesDeleter> TThreadFlashCookiesDeleter::Create(
    std::unique_ptr<TFDList> list, TDeletionDoneEvent onDeletionDone, TSynchronizer synchronizer,
    std::vector<TFlashStore> stores, std::shared_ptr<TUndoSet> undo) {
    std::unique_ptr<TThreadFlashCookiesDeleter> deleter(
        new TThreadFlashCookiesDeleter(std::move(list), std::move(stores)));
    deleter->OnDeletionDone = std::move(onDeletionDone);
    deleter->Undo = std::move(undo);
    deleter->Start(std::move(synchronizer));
    return deleter;
}

std::unique_ptr<TThreadFlashCookiesDeleter> TThreadFlashCookiesDeleter::CreateAuto(
    std::unique_ptr<TFDList> list, std::vector<TFlashStore> stores) {
    return std::unique_ptr<TThreadFlashCookiesDeleter>(
        new TThreadFlashCookiesDeleter(std::move(list), std::move(stores)));
}

std::unique_ptr<TThreadFlashCookiesDeleter> TThreadFlashCookiesDeleter::CreateWalking(
    std::vector<TFlashStore> stores) {
    std::unique_ptr<TThreadFlashCookiesDeleter> deleter(
        new TThreadFlashCookiesDeleter(nullptr, std::move(stores)));
    deleter->FWalking = true;
    return deleter;
}

std::unique_ptr<TFDList> TThreadFlashCookiesDeleter::TakeList() {
    return std::move(FList);
}

bool TThreadFlashCookiesDeleter::KeepsFolder(uint16_t store, const std::string& path) const {
    // Another program's store root stays where that program expects to find it.
    return store < FStores.size() && FStores[store].KeepsRoot && path == FStores[store].Root;
}

void TThreadFlashCookiesDeleter::WalkAndDelete(const std::vector<std::string>& roots,
                                               const std::vector<std::string>& homes) {
    try {
        TFDExtracter walk;
        walk.Threads = Threads;
        walk.Deleting = std::make_unique<TFDExtracter::TDeleting>(TFDExtracter::TDeleting{
            [](const std::string& domain) { return IsDomainIgnored(domain); }, roots, homes,
            &Progress->Deleted, Undo ? &Undo->Folder() : nullptr});
        walk.Found = &Progress->Found;
        walk.Scan(FStores);
        Unreadable = std::move(walk.Unreadable);
        for (TFDExtracter::TNotDeleted& failure : walk.NotDeleted)
            Failures.push_back({std::move(failure.Path), std::move(failure.Reason)});
        // Every file recorded stayed: its domain is kept, or its deletion failed.
        KeptCount = walk.Files.Count();
        FailedCount = static_cast<int32_t>(Failures.size());
        FWalkDeleted.Files = walk.DeletedFiles;
        FWalkDeleted.Bytes = walk.DeletedBytes;
        FWalkDeleted.Domains = std::move(walk.DeletedDomains);
        FList = std::make_unique<TFDList>(std::move(walk.Files));
        FList->Append(std::move(walk.Folders));
    } catch (const std::exception& error) {
        WalkError = error.what();
        FList.reset();
    }
}

void TThreadFlashCookiesDeleter::Execute() {
    KeptCount = 0;
    FailedCount = 0;
    Failures.clear();
    Summary = TCleanSummary();
    // Each root is reached from its own user folder, as the walk reached it.
    std::vector<std::string> roots, homes;
    for (const TFlashStore& store : FStores) {
        roots.push_back(store.Root);
        homes.push_back(StoreBase(store.Root));
    }
    // Another store, or the program's data, inside a store is none of its files, even in
    // a list made before it came there.
    const std::vector<std::vector<std::string>> nested = NestedFolders(FStores);
    if (FWalking) WalkAndDelete(roots, homes);
    if (FList) {
        TFDList& list = *FList;
        if (!FWalking) Summary.Before(list);
        auto notTheStores = [&](int index, TRecordPath& path) {
            const uint16_t store = list.Store(index);
            return store < nested.size() && !nested[store].empty() &&
                   AtOrBelow(path.Of(index), nested[store]);
        };
        // File pass: each file is deleted unless its domain is ignored; the records of
        // deleted files leave the list, the rest keep their order. The files of different
        // folders go to different threads, each with its own remover.
        std::vector<uint8_t> keep(FWalking ? 0 : static_cast<size_t>(list.Count()), 1);
        std::vector<std::pair<int, int>> chunks;
        for (int i = 0; !FWalking && i < list.Count();) {
            int end = i + 1;
            while (end < list.Count() &&
                   (end - i < ChunkRecords || list.FolderOf(end) == list.FolderOf(end - 1)))
                ++end;
            chunks.emplace_back(i, end);
            i = end;
        }
        std::atomic<size_t> nextChunk{0};
        std::atomic<int32_t> kept{0}, failed{0};
        std::mutex failuresLock;  // guards Failures while the threads add theirs
        auto deleteFiles = [&] {
            platform::StoreRemover remover(roots, homes);
            if (Undo) remover.KeepIn(&Undo->Folder());
            TRecordPath path(list);
            int32_t keptHere = 0, failedHere = 0;
            std::vector<TFailedDeletion> failuresHere;
            for (size_t c; (c = nextChunk++) < chunks.size();) {
                int32_t deletedHere = 0;
                uint32_t lastDomain = UINT32_MAX;
                bool ignored = false;
                for (int index = chunks[c].first; index < chunks[c].second; ++index) {
                    if (list.IsDirectory(index)) continue;
                    // Asked once per run of records of one domain.
                    if (list.DomainId(index) != lastDomain) {
                        lastDomain = list.DomainId(index);
                        ignored = IsDomainIgnored(list.DomainText(lastDomain));
                    }
                    if (ignored || notTheStores(index, path)) {
                        ++keptHere;
                        continue;
                    }
                    std::string reason;
                    if (remover.DeleteFile(path.Of(index), reason)) {
                        keep[static_cast<size_t>(index)] = 0;
                        ++deletedHere;
                        continue;
                    }
                    ++keptHere;
                    ++failedHere;
                    failuresHere.push_back({path.Of(index), std::move(reason)});
                }
                // Counted for the progress display once per chunk.
                Progress->Deleted.fetch_add(deletedHere, std::memory_order_relaxed);
            }
            kept += keptHere;
            failed += failedHere;
            const std::lock_guard<std::mutex> lock(failuresLock);
            for (TFailedDeletion& failure : failuresHere) Failures.push_back(std::move(failure));
        };
        if (!FWalking) {
            RunOnThreads(
                std::min<size_t>(chunks.size(), platform::WorkerThreads(Threads, MaxThreads)),
                deleteFiles);
            KeptCount = kept;
            FailedCount = failed;
            std::sort(
                Failures.begin(), Failures.end(),
                [](const TFailedDeletion& a, const TFailedDeletion& b) { return a.Path < b.Path; });
            list.CompactIndexed([&](int index) { return keep[static_cast<size_t>(index)] != 0; });
        }
        // Folder pass: each folder stands after the folders beneath it, so one pass
        // removes a whole emptied tree, innermost first.
        platform::StoreRemover remover(roots, homes);
        TRecordPath path(list);
        list.CompactIndexed([&](int index) {
            if (!list.IsDirectory(index)) return true;
            const std::string& folder = path.Of(index);
            return KeepsFolder(list.Store(index), folder) || notTheStores(index, path) ||
                   !remover.RemoveDirectory(folder);
        });
        if (FWalking)
            Summary.Walked(FWalkDeleted.Files, FWalkDeleted.Bytes, FWalkDeleted.Domains, list,
                           FailedCount);
        else
            Summary.After(list, FailedCount);
        FinishUndoSet();
        if (OnDeletionDone) Report = std::make_unique<TDomainReport>(*FList, FStores);
    }
    if (OnDeletionDone)
        Synchronize([this] {
            if (OnDeletionDone) OnDeletionDone(*this);
        });
}

void TThreadFlashCookiesDeleter::FinishUndoSet() {
    if (!Undo) return;
    UndoSet = Undo->Finish();
    if (UndoSet.Files > 0 || !UndoSet.Problem.empty())
        Summary.KeptForUndo(UndoSet.Files, UndoSet.Bytes, UndoSet.Name,
                            TUndoSets::LocalTime(UndoSet.Expires()));
}

void TThreadFlashCookiesDeleter::StartFailed(const std::string& reason) {
    ErrorMessage = "the deletion could not be started: " + reason;
    KeptCount = 0;
    if (FList)
        for (int i = 0; i < FList->Count(); ++i)
            if (!FList->IsDirectory(i)) ++KeptCount;
    FailedCount = KeptCount;
    Summary = TCleanSummary();
    if (FList) {
        Summary.Before(*FList);
        Summary.After(*FList, FailedCount);
    }
    if (FList) Report = std::make_unique<TDomainReport>(*FList, FStores);
    if (OnDeletionDone) OnDeletionDone(*this);
}
