#include "jobs/TThreadFlashCookiesDeleter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "backup/TUndoSets.h"
#include "platform/PathText.h"
#include "platform/StoreRemover.h"
#include "platform/ThreadStart.h"
#include "store/FlashStores.h"
#include "store/TFDExtracter.h"
#include "store/TFDInfo.h"

namespace {

// Files per chunk of the list form's file pass (a folder's files are never split).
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

// One thread's part of the list form's file pass: its own remover, the chunks it takes and
// what it deleted, kept and could not delete there.
class TListShare {
public:
    // undo: where the files deleted are kept (none: deleted for good).
    TListShare(const TFDList& list, TDeletionRule& rule, const std::vector<std::string>& roots,
               const std::vector<std::string>& homes, std::vector<uint8_t>& keep,
               platform::UndoSetFolder* undo)
        : FList(list), FRule(rule), FRemover(roots, homes), FPath(list), FKeep(keep) {
        DeletedDomain.assign(list.DomainCount(), 0);
        FRemover.KeepIn(undo);
    }

    // The files of records from to to; returns how many it deleted.
    int32_t Delete(int from, int to, const std::atomic<bool>& stop) {
        int32_t deleted = 0;
        int index = from;
        for (; index < to && !stop.load(std::memory_order_relaxed); ++index) {
            if (FList.IsDirectory(index)) continue;
            if (Keeps(index, stop)) {
                ++Kept;
                continue;
            }
            std::string reason;
            if (FRemover.DeleteFile(FPath.Of(index), reason)) {
                FKeep[static_cast<size_t>(index)] = 0;
                // One another clean deleted first leaves the list, but is no deletion of
                // this one.
                if (!FRemover.LastWasGone()) Count(index, deleted);
                continue;
            }
            ++Kept;
            Failures.push_back(TFailure::OfRemover(FPath.Of(index), std::move(reason)));
        }
        if (index < to) Stopped = true;
        return deleted;
    }

    bool Stopped = false;  // a stop request left files of its chunks undone
    int32_t Kept = 0;
    std::vector<TFailure> Failures;
    int32_t DeletedFiles = 0;
    int64_t DeletedBytes = 0;
    std::vector<uint8_t> DeletedDomain;  // by domain of the list's table

private:
    // The rule, asked about a domain once per run of records of one domain; a stop asked
    // for meanwhile keeps the domain's files.
    bool Keeps(int index, const std::atomic<bool>& stop) {
        if (FList.DomainId(index) != FLastDomain) {
            FLastDomain = FList.DomainId(index);
            FKeepsDomain = FRule.KeepsDomain(FList.DomainText(FLastDomain));
            if (!FKeepsDomain && stop.load(std::memory_order_relaxed))
                FKeepsDomain = Stopped = true;
        }
        return FKeepsDomain || FRule.NotTheStores(FList.Store(index), FPath.Of(index));
    }
    void Count(int index, int32_t& deleted) {
        ++deleted;
        ++DeletedFiles;
        DeletedBytes = AddSizes(DeletedBytes, FList.Size(index));
        if (FList.DomainId(index) < DeletedDomain.size()) DeletedDomain[FList.DomainId(index)] = 1;
    }

    const TFDList& FList;
    TDeletionRule& FRule;
    platform::StoreRemover FRemover;
    TRecordPath FPath;
    std::vector<uint8_t>& FKeep;
    uint32_t FLastDomain = UINT32_MAX;
    bool FKeepsDomain = false;
};

// The list's records cut into chunks of about ChunkRecords, a folder's files in one.
std::vector<std::pair<int, int>> ChunksOf(const TFDList& list) {
    std::vector<std::pair<int, int>> chunks;
    for (int i = 0; i < list.Count();) {
        int end = i + 1;
        while (end < list.Count() &&
               (end - i < ChunkRecords || list.FolderOf(end) == list.FolderOf(end - 1)))
            ++end;
        chunks.emplace_back(i, end);
        i = end;
    }
    return chunks;
}

int32_t FileRecords(const TFDList& list) {
    int32_t files = 0;
    for (int i = 0; i < list.Count(); ++i)
        if (!list.IsDirectory(i)) ++files;
    return files;
}

}  // namespace

std::unique_ptr<TThreadFlashCookiesDeleter> TThreadFlashCookiesDeleter::Create(
    std::unique_ptr<TFDList> list, TDeletionDoneEvent onDeletionDone, TSynchronizer synchronizer,
    std::vector<TFlashStore> stores, std::shared_ptr<TUndoSet> undo) {
    std::unique_ptr<TThreadFlashCookiesDeleter> deleter(new TThreadFlashCookiesDeleter(
        std::move(list), std::move(stores), &TThreadFlashCookiesDeleter::DeleteListedFiles));
    deleter->OnDeletionDone = std::move(onDeletionDone);
    deleter->Undo = std::move(undo);
    deleter->Start(std::move(synchronizer));
    return deleter;
}

std::unique_ptr<TThreadFlashCookiesDeleter> TThreadFlashCookiesDeleter::CreateAuto(
    std::unique_ptr<TFDList> list, std::vector<TFlashStore> stores) {
    return std::unique_ptr<TThreadFlashCookiesDeleter>(new TThreadFlashCookiesDeleter(
        std::move(list), std::move(stores), &TThreadFlashCookiesDeleter::DeleteListedFiles));
}

std::unique_ptr<TThreadFlashCookiesDeleter> TThreadFlashCookiesDeleter::CreateWalking(
    std::vector<TFlashStore> stores) {
    return std::unique_ptr<TThreadFlashCookiesDeleter>(new TThreadFlashCookiesDeleter(
        nullptr, std::move(stores), &TThreadFlashCookiesDeleter::WalkAndDelete));
}

std::unique_ptr<TFDList> TThreadFlashCookiesDeleter::TakeList() {
    return std::move(FList);
}

void TThreadFlashCookiesDeleter::DeleteListedFiles() {
    TFDList& list = *FList;
    // The records of deleted files leave the list, the rest keep their order. The files of
    // different folders go to different threads, each with its own remover.
    std::vector<uint8_t> keep(static_cast<size_t>(list.Count()), 1);
    const std::vector<std::pair<int, int>> chunks = ChunksOf(list);
    std::atomic<size_t> nextChunk{0};
    std::vector<uint8_t> deletedDomain(list.DomainCount(), 0);
    std::mutex resultsLock;  // guards the results while the threads add theirs
    auto deleteFiles = [&] {
        TListShare share(list, *Rule, FRoots, FHomes, keep, Undo ? &Undo->Folder() : nullptr);
        for (size_t c; (c = nextChunk++) < chunks.size();)
            // Counted for the progress display once per chunk.
            Progress->Deleted.fetch_add(
                share.Delete(chunks[c].first, chunks[c].second, Progress->Stop),
                std::memory_order_relaxed);
        const std::lock_guard<std::mutex> lock(resultsLock);
        if (share.Stopped) Stopped = true;
        FailedCount += static_cast<int32_t>(share.Failures.size());
        for (TFailure& failure : share.Failures) Failures.push_back(std::move(failure));
        FDeleted.Files += share.DeletedFiles;
        FDeleted.Bytes = AddSizes(FDeleted.Bytes, share.DeletedBytes);
        for (size_t d = 0; d < deletedDomain.size(); ++d)
            deletedDomain[d] |= share.DeletedDomain[d];
    };
    RunOnThreads(std::min<size_t>(chunks.size(), platform::WorkerThreads(Threads)), deleteFiles);
    for (uint32_t d = 0; d < deletedDomain.size(); ++d)
        if (deletedDomain[d]) FDeleted.Domains.insert(list.DomainText(d));
    list.CompactIndexed([&](int index) { return keep[static_cast<size_t>(index)] != 0; });
}

void TThreadFlashCookiesDeleter::WalkAndDelete() {
    TFDExtracter walk;
    walk.Threads = Threads;
    walk.Deleting = std::make_unique<TFDExtracter::TDeleting>(TFDExtracter::TDeleting{
        // A stop asked for while a domain is judged keeps its files.
        [this](const std::string& domain) {
            if (Rule->KeepsDomain(domain)) return true;
            if (!StopAsked()) return false;
            FStopKept = true;
            return true;
        },
        FRoots, FHomes, &Progress->Deleted, Undo ? &Undo->Folder() : nullptr});
    walk.Found = &Progress->Found;
    walk.Stop = &Progress->Stop;
    try {
        walk.Scan(FStores);
    } catch (const std::exception& error) {
        WalkError = error.what();
    }
    Stopped = walk.Stopped || FStopKept;
    Unreadable = std::move(walk.Unreadable);
    for (TFailure& failure : walk.NotDeleted) Failures.push_back(std::move(failure));
    FailedCount = static_cast<int32_t>(Failures.size());
    // What went before an error is told all the same.
    FDeleted.Files = walk.DeletedFiles;
    FDeleted.Bytes = walk.DeletedBytes;
    FDeleted.Domains = std::move(walk.DeletedDomains);
    if (!WalkError.empty()) return;
    FList = std::make_unique<TFDList>(std::move(walk.Files));
    FList->Append(std::move(walk.Folders));
}

void TThreadFlashCookiesDeleter::RemoveEmptiedFolders() {
    // Each folder stands after the folders beneath it, so one pass removes a whole emptied
    // tree, innermost first.
    TFDList& list = *FList;
    platform::StoreRemover remover(FRoots, FHomes);
    TRecordPath path(list);
    list.CompactIndexed([&](int index) {
        if (!list.IsDirectory(index)) return true;
        const std::string& folder = path.Of(index);
        const uint16_t store = list.Store(index);
        return Rule->KeepsFolder(store, folder) || Rule->NotTheStores(store, folder) ||
               !remover.RemoveDirectory(folder);
    });
}

void TThreadFlashCookiesDeleter::Deliver() {
    if (OnDeletionDone)
        Synchronize([this] {
            if (OnDeletionDone) OnDeletionDone(*this);
        });
}

void TThreadFlashCookiesDeleter::Execute() {
    KeptCount = 0;
    FailedCount = 0;
    Failures.clear();
    Summary = TCleanSummary();
    FDeleted = {};
    Stopped = false;
    FRoots.clear();
    FHomes.clear();
    for (const TFlashStore& store : FStores) {
        FRoots.push_back(store.Root);
        FHomes.push_back(StoreBase(store.Root));
    }
    if (!Rule) Rule = std::make_shared<TDeletionRule>(FStores);
    FStopKept = false;
    if (FList || FFilePass == &TThreadFlashCookiesDeleter::WalkAndDelete) (this->*FFilePass)();
    std::sort(Failures.begin(), Failures.end(),
              [](const TFailure& a, const TFailure& b) { return a.Path < b.Path; });
    // After a stop, what was not come to is left as it stands, its folders with it.
    if (FList && !Stopped) RemoveEmptiedFolders();
    const TFDList none;
    const TFDList& left = FList ? *FList : none;
    KeptCount = FileRecords(left);
    Summary.Walked(FDeleted.Files, FDeleted.Bytes, FDeleted.Domains, left, FailedCount);
    FinishUndoSet();
    if (FList && OnDeletionDone) Report = std::make_unique<TDomainReport>(*FList, FStores);
    Deliver();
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
