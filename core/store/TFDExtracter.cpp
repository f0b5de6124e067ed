#include "store/TFDExtracter.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/DirectoryReader.h"
#include "platform/Platform.h"
#include "platform/ThreadStart.h"
#include "store/FlashStores.h"

namespace {

// At most this many folders of the current branch hold a descriptor and a buffer; those
// further up let go of theirs until the walk climbs back to them.
constexpr size_t OpenFolders = 64;
// At most this many site folders wait, each open, for a thread to walk them.
constexpr size_t WaitingSites = 8;
constexpr uint32_t NoDomain = UINT32_MAX;
constexpr size_t NoSiteDepth = SIZE_MAX;

TFDList::Fields FieldsOf(const platform::FileEntry& entry, bool isDirectory, uint16_t store) {
    TFDList::Fields fields;
    fields.Modified = TFDExtracter::FileTimeToDateTime(entry.LastWriteTicks);
    fields.Accessed = TFDExtracter::FileTimeToDateTime(entry.LastAccessTicks);
    fields.Created = TFDExtracter::FileTimeToDateTime(entry.CreationTicks);
    fields.Attributes = entry.Attributes;
    fields.Store = store;
    fields.IsDirectory = isDirectory;
    fields.Complete = true;
    return fields;
}

// The domain a site folder's name gives: every "#" removed, ASCII letters lower-cased.
std::string DomainOfFolderName(const std::string& name) {
    std::string domain;
    domain.reserve(name.size());
    for (char c : name) {
        if (c == '#') continue;
        domain += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    return domain;
}

// Explorer's folder settings, in whatever letter case Explorer or the user wrote the name.
bool IsDesktopIni(const std::string& name) {
    static constexpr std::string_view Ini = "desktop.ini";
    if (name.size() != Ini.size()) return false;
    for (size_t i = 0; i < Ini.size(); ++i) {
        const char c = name[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != Ini[i]) return false;
    }
    return true;
}

bool IsFolder(const platform::FileEntry& entry) {
    // A link (or junction, or mount point) is one entry of its own and is never entered.
    return (entry.Attributes & platform::AttrDirectory) &&
           !(entry.Attributes & platform::AttrReparsePoint);
}

// One folder of the current branch of the walk.
struct Frame {
    std::unique_ptr<platform::DirectoryReader> Reader;
    platform::FileEntry Self;          // the folder's own entry, for its record
    uint32_t Folder = 0;               // its entry in the folder table
    uint32_t RecordDomain = NoDomain;  // the folder record's domain; NoDomain for its own name
    uint32_t Domain = NoDomain;        // the domain of what lies in it, changed at the domain level
    bool WholePath = false;            // the store root: its name is its whole path
    int64_t Total = 0;
    std::vector<size_t> Sites;  // its site folders walked by the pool, whose totals it adds
    // Set when a folder left out of the walk lies beneath it: its path below the root.
    bool OnWay = false;
    std::string Below;
};

// A site folder walked on its own into its own list, by whichever thread is free.
struct SiteWalk {
    std::unique_ptr<platform::DirectoryReader> Reader;
    platform::FileEntry Self;
    std::string Domain;
    uint16_t Store = 0;
    const std::vector<std::string>* LeftOut = nullptr;  // of its store
    bool OnWay = false;                                 // as its Frame
    std::string Below;
    uint32_t Graft = 0;  // the folder holding it in the walk's own table
    int FilesAt = 0;     // where its records join the walk's lists
    int FoldersAt = 0;
    TFDList Records;  // its files and folders in walk order
    // Its folders not read to their end, each path from the folder holding the site on.
    std::vector<std::string> Unreadable;
    int64_t Total = 0;
    std::exception_ptr Error;
    bool Done = false;
};

class SitePool;

// Walks down from the frame on the stack to the end of its tree. A folder met in the frame
// at siteDepth is a site folder: handed to sites when there are any. The paths of folders
// that could not be read to their end go to unreadable. The folders at the paths leftOut
// (below the root) are not the store's: neither entered nor recorded.
void WalkStack(std::vector<Frame>& stack, const std::string& root, size_t siteDepth, uint16_t store,
               TFDList& files, TFDList& folders, SitePool* sites,
               std::vector<std::string>& unreadable, const std::vector<std::string>& leftOut,
               std::atomic<int32_t>* found);

// The threads that walk site folders while the caller walks the levels above them. The
// caller waits for a folder's sites before its record, so sizes add up as in one thread,
// and the caller walks a site itself rather than let too many wait open.
class SitePool {
public:
    // The walk writes the records outside the sites to files and folders; the pool joins
    // them with each finished site's records, in walk order, into Files and Folders.
    SitePool(unsigned threads, TFDList& files, TFDList& folders, std::atomic<int32_t>* found)
        : Files(TFDList::SharingWith(files)),
          Folders(TFDList::SharingWith(files)),
          FStagedFiles(files),
          FStagedFolders(folders),
          FFound(found) {
        // Fewer workers when the system starts no more: the caller walks what none takes.
        for (unsigned i = 1; i < threads; ++i) {
            std::thread worker;
            std::string reason;
            if (!platform::StartThread(
                    worker, [this] { Work(); }, reason))
                break;
            FWorkers.push_back(std::move(worker));
        }
    }
    ~SitePool() {
        {
            std::lock_guard<std::mutex> lock(FMutex);
            FStop = true;
        }
        FWake.notify_all();
        for (std::thread& worker : FWorkers) worker.join();
    }
    SitePool(const SitePool&) = delete;
    SitePool& operator=(const SitePool&) = delete;

    size_t Submit(std::unique_ptr<SiteWalk> walk) {
        SiteWalk* mine = walk.get();
        FWalks.push_back(std::move(walk));
        std::unique_lock<std::mutex> lock(FMutex);
        FQueue.push_back(mine);
        if (FQueue.size() > WaitingSites) {
            mine = FQueue.front();
            FQueue.pop_front();
            lock.unlock();
            Run(*mine);
        } else {
            lock.unlock();
            FWake.notify_one();
        }
        JoinFinished();
        return FWalks.size() - 1;
    }

    // The total size of site id, walking waiting sites meanwhile.
    int64_t Wait(size_t id) {
        if (id < FJoined) return FTotals[id];
        SiteWalk& walk = *FWalks[id];
        std::unique_lock<std::mutex> lock(FMutex);
        while (!walk.Done) {
            if (FQueue.empty()) {
                FDone.wait(lock);
                continue;
            }
            SiteWalk* next = FQueue.front();
            FQueue.pop_front();
            lock.unlock();
            Run(*next);
            lock.lock();
        }
        if (walk.Error) std::rethrow_exception(walk.Error);
        const int64_t total = walk.Total;
        lock.unlock();
        JoinFinished();
        return total;
    }

    // Once every site was waited for: the records of the walk after the last site.
    void JoinRest() {
        JoinFinished();
        Files.AppendRange(FStagedFiles, FFilesDone, FStagedFiles.Count());
        Folders.AppendRange(FStagedFolders, FFoldersDone, FStagedFolders.Count());
    }

    TFDList Files;
    TFDList Folders;
    std::vector<std::string> Unreadable;  // of the sites joined

private:
    void Run(SiteWalk& walk) {
        try {
            TFDList& records = walk.Records;
            const uint32_t graft = records.AddFolder(TFDList::NoFolder, {});
            std::vector<Frame> stack;
            const uint32_t folder = records.AddFolder(graft, walk.Self.Name);
            const uint32_t domain = walk.Domain.empty() ? NoDomain : records.AddDomain(walk.Domain);
            stack.push_back({std::move(walk.Reader),
                             std::move(walk.Self),
                             folder,
                             domain,
                             domain,
                             false,
                             0,
                             {},
                             walk.OnWay,
                             std::move(walk.Below)});
            WalkStack(stack, {}, NoSiteDepth, walk.Store, records, records, nullptr,
                      walk.Unreadable, *walk.LeftOut, FFound);
            walk.Total = records.Size(records.Count() - 1);
        } catch (...) {
            walk.Error = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(FMutex);
            walk.Done = true;
        }
        FDone.notify_all();
    }

    void Work() {
        std::unique_lock<std::mutex> lock(FMutex);
        for (;;) {
            FWake.wait(lock, [this] { return FStop || !FQueue.empty(); });
            if (FQueue.empty()) return;
            SiteWalk* next = FQueue.front();
            FQueue.pop_front();
            lock.unlock();
            Run(*next);
            lock.lock();
        }
    }

    // Joins the sites finished in a row from the first not joined, each with the records
    // of the walk before it, and lets go of their lists.
    void JoinFinished() {
        for (; FJoined < FWalks.size(); ++FJoined) {
            SiteWalk& walk = *FWalks[FJoined];
            {
                std::lock_guard<std::mutex> lock(FMutex);
                if (!walk.Done) return;
            }
            if (walk.Error) return;  // the wait for it passes it on
            Files.AppendRange(FStagedFiles, FFilesDone, walk.FilesAt);
            Folders.AppendRange(FStagedFolders, FFoldersDone, walk.FoldersAt);
            FFilesDone = walk.FilesAt;
            FFoldersDone = walk.FoldersAt;
            if (!walk.Unreadable.empty()) {
                std::string graft;
                Files.AppendFolderPath(walk.Graft, graft);
                for (const std::string& path : walk.Unreadable) Unreadable.push_back(graft + path);
            }
            Files.AppendGrafted(std::move(walk.Records), walk.Graft, Folders);
            FTotals.push_back(walk.Total);
            FWalks[FJoined].reset();
        }
    }

    // The caller's thread only:
    std::vector<std::unique_ptr<SiteWalk>> FWalks;
    TFDList& FStagedFiles;
    TFDList& FStagedFolders;
    size_t FJoined = 0;
    std::vector<int64_t> FTotals;  // of the sites joined
    int FFilesDone = 0;
    int FFoldersDone = 0;
    std::mutex FMutex;
    std::condition_variable FWake;
    std::condition_variable FDone;
    std::deque<SiteWalk*> FQueue;
    bool FStop = false;
    std::vector<std::thread> FWorkers;
    std::atomic<int32_t>* FFound;
};

// Whether the folder at below (a path below the root) is left out, and, when it is not,
// whether one left out lies beneath it.
bool LeftOutFolder(const std::string& below, const std::vector<std::string>& leftOut, bool& onWay) {
    onWay = false;
    for (const std::string& path : leftOut) {
        if (path == below) return true;
        if (platform::StartBelow(path, below) != std::string_view::npos) onWay = true;
    }
    return false;
}

void WalkStack(std::vector<Frame>& stack, const std::string& root, size_t siteDepth, uint16_t store,
               TFDList& files, TFDList& folders, SitePool* sites,
               std::vector<std::string>& unreadable, const std::vector<std::string>& leftOut,
               std::atomic<int32_t>* found) {
    size_t firstOpen = 0;  // the frames above it are suspended
    platform::FileEntry entry;
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.Reader->Next(entry)) {
            if (entry.Name == "." || entry.Name == ".." || IsDesktopIni(entry.Name)) continue;
            if (IsFolder(entry)) {
                bool onWay = false;
                std::string below;
                if (top.OnWay) {
                    below = top.Below.empty() ? entry.Name
                                              : top.Below + platform::PathSeparator + entry.Name;
                    // Another store, or the program's own data: none of this store's.
                    if (LeftOutFolder(below, leftOut, onWay)) continue;
                    if (!onWay) below.clear();
                }
                const bool site = stack.size() - 1 == siteDepth;
                if (site) {
                    const std::string domain = DomainOfFolderName(entry.Name);
                    top.Domain = domain.empty() ? NoDomain : files.AddDomain(domain);
                }
                auto child = std::make_unique<platform::DirectoryReader>(*top.Reader, entry.Name);
                if (site && sites) {
                    auto walk = std::make_unique<SiteWalk>();
                    walk->Reader = std::move(child);
                    walk->Self = std::move(entry);
                    if (top.Domain != NoDomain) walk->Domain = files.DomainText(top.Domain);
                    walk->Store = store;
                    walk->LeftOut = &leftOut;
                    walk->OnWay = onWay;
                    walk->Below = std::move(below);
                    walk->Graft = top.Folder;
                    walk->FilesAt = files.Count();
                    walk->FoldersAt = folders.Count();
                    top.Sites.push_back(sites->Submit(std::move(walk)));
                    continue;
                }
                const bool open = child->IsOpen();
                const uint32_t folder = files.AddFolder(top.Folder, entry.Name);
                const uint32_t domain = top.Domain;
                stack.push_back({std::move(child),
                                 std::move(entry),
                                 folder,
                                 domain,
                                 domain,
                                 false,
                                 0,
                                 {},
                                 onWay,
                                 std::move(below)});
                if (open && stack.size() - firstOpen > OpenFolders)
                    stack[firstOpen++].Reader->Suspend();
            } else {
                top.Total = AddSizes(top.Total, entry.Size);
                TFDList::Fields fields = FieldsOf(entry, false, store);
                fields.Size = entry.Size;
                files.AddRecord(top.Folder, entry.Name,
                                top.Domain != NoDomain ? top.Domain : files.AddDomain(entry.Name),
                                fields);
                if (found) found->fetch_add(1, std::memory_order_relaxed);
            }
            continue;
        }
        // Everything beneath the folder is recorded, its sites too: now the folder itself.
        for (size_t site : top.Sites) top.Total = AddSizes(top.Total, sites->Wait(site));
        TFDList::Fields fields = FieldsOf(top.Self, true, store);
        fields.Size = top.Total;
        const uint32_t domain =
            top.RecordDomain != NoDomain
                ? top.RecordDomain
                : files.AddDomain(platform::NamePart(top.WholePath ? root : top.Self.Name));
        folders.AddFolderRecord(top.Folder, domain, fields);
        if (top.Reader->Failed()) {
            std::string path;
            files.AppendFolderPath(top.Folder, path);
            unreadable.push_back(std::move(path));
        }
        const int64_t total = top.Total;
        std::unique_ptr<platform::DirectoryReader> done = std::move(top.Reader);
        stack.pop_back();
        if (stack.empty()) break;
        Frame& parent = stack.back();
        if (stack.size() - 1 < firstOpen) {
            // Should it fail, the folder counts as unreadable when its turn comes.
            parent.Reader->Resume(*done);
            firstOpen = stack.size() - 1;
        }
        parent.Total = AddSizes(parent.Total, total);
    }
}

// Walks one store without recursion: the folders from the root down to the current
// one stand on an explicit stack, so a deep store costs memory, not the thread's stack.
void WalkRoot(const std::string& root, int domainLevel, const std::string& rootDomain,
              uint16_t store, TFDList& files, TFDList& folders, SitePool* sites,
              std::vector<std::string>& unreadable, const std::vector<std::string>& leftOut,
              std::atomic<int32_t>* found) {
    // A store below a link in the home is not the store: it counts as absent.
    if (!StoreRootUsable(root)) return;
    platform::FileEntry self;
    // A root that is missing, unreadable or a link contributes nothing.
    if (!platform::LookUpEntry(root, self) || !IsFolder(self)) return;

    std::vector<Frame> stack;
    const uint32_t folder = files.AddFolder(TFDList::NoFolder, root);
    // A store of one row gives every record beneath it, and its root, that row's domain.
    const uint32_t domain = rootDomain.empty() ? NoDomain : files.AddDomain(rootDomain);
    stack.push_back({std::make_unique<platform::DirectoryReader>(root),
                     std::move(self),
                     folder,
                     domain,
                     domain,
                     true,
                     0,
                     {},
                     !leftOut.empty(),
                     {}});
    const size_t siteDepth = domainLevel < 0 ? NoSiteDepth : static_cast<size_t>(domainLevel);
    WalkStack(stack, root, siteDepth, store, files, folders, sites, unreadable, leftOut, found);
}

}  // namespace

TDateTime TFDExtracter::FileTimeToDateTime(int64_t ticks) {
    // 1601-01-01 is tick 0; 10000-01-01 is 3,067,671 days later.
    constexpr int64_t TicksPerDay = 864000000000LL;
    constexpr int64_t End = 3067671LL * TicksPerDay;
    if (ticks < 0 || ticks >= End) return 0;
    return static_cast<TDateTime>(static_cast<long double>(ticks) / TicksPerDay - 109205.0L);
}

void TFDExtracter::Scan(const std::vector<TFlashStore>& stores) {
    if (!Files.SharesTableWith(Folders)) {
        // Given lists of their own: moved onto one table, which the walk needs.
        TFDList files, folders;
        TFDList::MakeSharing(files, folders);
        files.Append(std::move(Files));
        folders.Append(std::move(Folders));
        Files = std::move(files);
        Folders = std::move(folders);
    }
    const int before = Files.Count();
    Unreadable.clear();
    const unsigned threads = platform::WorkerThreads(Threads, MaxThreads);
    std::unique_ptr<SitePool> sites;
    if (threads > 1) sites = std::make_unique<SitePool>(threads, Files, Folders, Found);
    // Each store's nested folders by their paths below its root.
    std::vector<std::vector<std::string>> leftOut = NestedFolders(stores);
    for (size_t i = 0; i < stores.size(); ++i)
        for (std::string& path : leftOut[i]) path.erase(0, stores[i].Root.size() + 1);
    for (size_t i = 0; i < stores.size(); ++i)
        WalkRoot(stores[i].Root, stores[i].DomainLevel, stores[i].Domain, static_cast<uint16_t>(i),
                 Files, Folders, sites.get(), Unreadable, leftOut[i], Found);
    if (sites) {
        sites->JoinRest();
        Unreadable.insert(Unreadable.end(), sites->Unreadable.begin(), sites->Unreadable.end());
        Files = std::move(sites->Files);
        Folders = std::move(sites->Folders);
    }
    FileCount = Files.Count() - before;
    // The same order for any number of threads.
    std::sort(Unreadable.begin(), Unreadable.end());
}

void TFDExtracter::Scan(const std::string& root1, const std::string& root2, int level1,
                        int level2) {
    Scan({{root1, level1}, {root2, level2}});
}
