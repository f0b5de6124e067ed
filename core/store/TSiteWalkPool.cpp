#include "store/TSiteWalkPool.h"

#include <algorithm>

#include "platform/ThreadStart.h"
#include "store/TFDListBuilder.h"

namespace {

// At most this many site folders wait, each open, for each thread to walk them: enough that
// a thread finds one waiting while the walk opens the next, few enough to hold only a few
// descriptors per thread.
constexpr size_t WaitingPerThread = 4;
constexpr size_t LeastWaiting = 8;
// The walk hands sites over this many at a time, for one lock and at most one wake-up.
constexpr size_t BatchSites = 32;
// How often a thread tries for the queue's lock before it sleeps on it: the lock is held
// only for a push or a pop, and a sleep costs a wake-up on both threads.
constexpr int LockTries = 100;
// How often a thread with nothing to walk looks for a site again, giving its core to any
// other thread in between, before it sleeps until one is queued: the walk queues sites
// faster than a thread sleeps and wakes.
constexpr int IdleTries = 200;

}  // namespace

TSiteWalkPool::TSiteWalkPool(unsigned threads, TWalkSite walk, TSiteFold* fold,
                             const TFDList* files, const TFDList* folders)
    : FWalk(std::move(walk)),
      FFold(fold),
      FFiles(files),
      FFolders(folders),
      FParts(threads ? threads : 1),
      FWaitingMost(std::max(LeastWaiting, WaitingPerThread * FParts.size())),
      FWaiting(FWaitingMost + BatchSites + 1) {
    for (TPart& part : FParts) TFDListBuilder::MakeSharing(part.Files, part.Folders);
    // Fewer workers when the system starts no more: the caller walks what none takes.
    for (size_t i = 1; i < FParts.size(); ++i) {
        std::thread worker;
        std::string reason;
        if (!platform::StartThread(
                worker, [this, i] { Work(i); }, reason))
            break;
        FWorkers.push_back(std::move(worker));
    }
}

TSiteWalkPool::~TSiteWalkPool() {
    {
        std::lock_guard<std::mutex> lock(FMutex);
        FStop = true;
        FStopSeen = true;
    }
    FWake.notify_all();
    for (std::thread& worker : FWorkers) worker.join();
}

bool TSiteWalkPool::TakeNext(TWaiting& next) {
    if (FQueued == 0) return false;
    next = std::move(FWaiting[FFirst]);
    FFirst = (FFirst + 1) % FWaiting.size();
    --FQueued;
    FQueuedSeen.store(FQueued, std::memory_order_relaxed);
    return true;
}

std::unique_lock<std::mutex> TSiteWalkPool::Lock() {
    for (int i = 0; i < LockTries; ++i)
        if (FMutex.try_lock()) return std::unique_lock<std::mutex>(FMutex, std::adopt_lock);
    return std::unique_lock<std::mutex>(FMutex);
}

size_t TSiteWalkPool::Submit(TSite site) {
    // Only this thread grows the list; the other threads hold its elements, which a deque
    // keeps in place, and are handed them under the lock.
    const size_t id = FSites.size();
    TWalked& walked = FSites.emplace_back();
    walked.Graft = site.Graft;
    walked.FilesAt = site.FilesAt;
    walked.FoldersAt = site.FoldersAt;
    TWaiting waiting{id, &walked, std::move(site)};
    // With no other thread to take it, a site waits for nothing.
    if (FWorkers.empty()) {
        Run(waiting, 0);
        if (FFold && FFiles && FFolders) JoinFolded(*FFiles, *FFolders, false);
        return id;
    }
    FBatch.push_back(std::move(waiting));
    if (FBatch.size() >= BatchSites) Flush();
    return id;
}

void TSiteWalkPool::Flush() {
    if (FFold && FFiles && FFolders) JoinFolded(*FFiles, *FFolders, false);
    if (FBatch.empty()) return;
    std::unique_lock<std::mutex> lock = Lock();
    for (TWaiting& waiting : FBatch)
        FWaiting[(FFirst + FQueued++) % FWaiting.size()] = std::move(waiting);
    FBatch.clear();
    FQueuedSeen.store(FQueued, std::memory_order_relaxed);
    // Only a thread asleep needs waking; one that is looking finds the sites itself, and
    // one woken wakes the next while sites are left.
    const bool asleep = FAsleep > 0;
    // Too many waiting: this thread walks the oldest itself meanwhile.
    while (FQueued > FWaitingMost) {
        TWaiting next;
        TakeNext(next);
        lock.unlock();
        if (asleep) FWake.notify_one();
        Run(next, 0);
        lock = Lock();
    }
    lock.unlock();
    if (asleep) FWake.notify_one();
}

int64_t TSiteWalkPool::Wait(size_t id) {
    Flush();
    TWalked& walked = FSites[id];
    TWaiting next;
    while (!walked.Done) {
        std::unique_lock<std::mutex> lock = Lock();
        if (TakeNext(next)) {
            lock.unlock();
            Run(next, 0);
            continue;
        }
        // The thread walking it looks for a waiting caller only after setting Done.
        FCallerWaits = true;
        if (!walked.Done) FDone.wait(lock);
        FCallerWaits = false;
    }
    if (walked.Error) std::rethrow_exception(walked.Error);
    if (FFold && FFiles && FFolders) JoinFolded(*FFiles, *FFolders, false);
    return walked.Total;
}

void TSiteWalkPool::Run(TWaiting& waiting, size_t part) {
    TPart& into = FParts[part];
    TWalked& walked = *waiting.Walked;
    const int files = into.Files.Count();
    const int folders = into.Folders.Count();
    std::vector<std::string> unreadable;
    try {
        TSite& site = waiting.Site;
        if (!site.Reader && site.Parent)
            site.Reader = std::make_unique<platform::DirectoryReader>(*site.Parent, site.Self.Name);
        walked.PartGraft = TFDListBuilder::AddFolder(into.Files, TFDListBuilder::NoFolder, {});
        walked.Total =
            FWalk(waiting.Site, walked.PartGraft, into.Files, into.Folders, unreadable, part);
        if (FFold) FFold->FoldSite(waiting.Id, part, into.Files, files, into.Folders, folders);
    } catch (...) {
        walked.Error = std::current_exception();
    }
    for (std::string& path : unreadable) into.Unreadable.emplace_back(waiting.Id, std::move(path));
    walked.Part = static_cast<uint16_t>(part);
    walked.Files = into.Files.Count() - files;
    walked.Folders = into.Folders.Count() - folders;
    if (FFold) TFDListBuilder::ClearSharing(into.Files, into.Folders);
    waiting.Site = {};
    walked.Done = true;
    if (FCallerWaits) {
        std::lock_guard<std::mutex> lock(FMutex);
        FDone.notify_all();
    }
}

void TSiteWalkPool::Work(size_t part) {
    std::unique_lock<std::mutex> lock = Lock();
    TWaiting next;
    for (;;) {
        if (!TakeNext(next)) {
            if (FStop) return;
            // Looks for a site without the lock for a while, then sleeps until one comes.
            lock.unlock();
            for (int i = 0; i < IdleTries && FQueuedSeen.load(std::memory_order_relaxed) == 0 &&
                            !FStopSeen.load(std::memory_order_relaxed);
                 ++i)
                std::this_thread::yield();
            lock = Lock();
            bool taken = false;
            ++FAsleep;
            FWake.wait(lock, [&] { return FStop || (taken = TakeNext(next)); });
            --FAsleep;
            if (!taken) return;
        }
        const bool more = FQueued > 0 && FAsleep > 0;
        lock.unlock();
        if (more) FWake.notify_one();
        Run(next, part);
        lock = Lock();
    }
}

void TSiteWalkPool::Join(TFDList& files, TFDList& folders, std::vector<std::string>& unreadable) {
    for (size_t id = 0; id < FSites.size(); ++id) Wait(id);
    if (FFold) {
        JoinUnreadable(files, unreadable);
        JoinFolded(files, folders, true);
        return;
    }
    // Each part's names, folders and domains into the walk's table, its sites' stand-ins
    // for the folders that hold them mapped to those folders.
    std::vector<std::vector<uint32_t>> grafts(FParts.size());
    for (const TWalked& walked : FSites) {
        std::vector<uint32_t>& graft = grafts[walked.Part];
        if (graft.size() <= walked.PartGraft)
            graft.resize(walked.PartGraft + 1, TFDListBuilder::Unmapped);
        graft[walked.PartGraft] = walked.Graft;
    }
    size_t folderCount = TFDListBuilder::TableFolders(files);
    for (const TPart& part : FParts) folderCount += TFDListBuilder::TableFolders(part.Files);
    TFDListBuilder::ReserveFolders(files, folderCount);
    std::vector<TFDListBuilder::TableMap> maps;
    for (size_t i = 0; i < FParts.size(); ++i)
        maps.push_back(TFDListBuilder::TakeTable(files, FParts[i].Files, std::move(grafts[i])));
    JoinUnreadable(files, unreadable);
    TFDList joinedFiles = TFDListBuilder::SharingWith(files);
    TFDList joinedFolders = TFDListBuilder::SharingWith(files);
    int filesDone = 0, foldersDone = 0;
    for (const TWalked& walked : FSites) {
        TFDListBuilder::TakeFront(joinedFiles, files, walked.FilesAt - filesDone);
        TFDListBuilder::TakeFront(joinedFolders, folders, walked.FoldersAt - foldersDone);
        filesDone = walked.FilesAt;
        foldersDone = walked.FoldersAt;
        TPart& part = FParts[walked.Part];
        const TFDListBuilder::TableMap& map = maps[walked.Part];
        TFDListBuilder::MoveFront(joinedFiles, part.Files, walked.Files, map, joinedFolders);
        TFDListBuilder::MoveFront(joinedFolders, part.Folders, walked.Folders, map, joinedFolders);
    }
    TFDListBuilder::TakeFront(joinedFiles, files, files.Count());
    TFDListBuilder::TakeFront(joinedFolders, folders, folders.Count());
    FSites.clear();
    files = std::move(joinedFiles);
    folders = std::move(joinedFolders);
}

void TSiteWalkPool::JoinUnreadable(const TFDList& files, std::vector<std::string>& unreadable) {
    for (TPart& part : FParts) {
        for (const auto& [id, path] : part.Unreadable) {
            std::string full;
            files.AppendFolderPath(FSites[id].Graft, full);
            unreadable.push_back(full + path);
        }
        part.Unreadable.clear();
    }
}

void TSiteWalkPool::JoinFolded(const TFDList& files, const TFDList& folders, bool all) {
    for (; FJoined < FSites.size(); ++FJoined) {
        const TWalked& walked = FSites[FJoined];
        // Done is set last by the thread that walked the site: what it folded is then seen.
        if (!all && (!walked.Done || walked.Error)) return;
        if (walked.FilesAt > FFilesJoined || walked.FoldersAt > FFoldersJoined)
            FFold->JoinRecords(files, FFilesJoined, walked.FilesAt, folders, FFoldersJoined,
                               walked.FoldersAt);
        FFilesJoined = walked.FilesAt;
        FFoldersJoined = walked.FoldersAt;
        FFold->JoinSite(FJoined, walked.Part);
        FFoldedFiles += walked.Files;
    }
    if (!all) return;
    if (files.Count() > FFilesJoined || folders.Count() > FFoldersJoined)
        FFold->JoinRecords(files, FFilesJoined, files.Count(), folders, FFoldersJoined,
                           folders.Count());
    FSites.clear();
    FJoined = 0;
    FFilesJoined = FFoldersJoined = 0;
}
