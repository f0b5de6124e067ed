#include "store/TStoreWalk.h"

#include <algorithm>

#include "platform/PathLookup.h"
#include "platform/PathText.h"
#include "store/FlashStores.h"
#include "store/TFDListBuilder.h"
#include "store/TSiteWalkPool.h"

namespace {

// At most this many folders of the current branch hold a descriptor and a buffer; those
// further up let go of theirs until the walk climbs back to them.
constexpr size_t OpenFolders = 64;
constexpr uint32_t NoDomain = UINT32_MAX;
constexpr size_t NoSiteDepth = SIZE_MAX;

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

// One folder of the current branch of the walk.
struct TFrame {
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
    // Something in it stays (a file, a folder, an entry the walk leaves alone): it is not
    // offered to the visitor for taking away.
    bool Stays = false;
    // The domain of the site folder met last, not yet in the walk's table: taken in only
    // when a file beside the site folders needs it, as a fold keeps no table of the walk's
    // for the sites themselves.
    std::string SiteDomain = {};
    bool SiteDomainPending = false;
};

// The files a walk meets, added to the shared count a batch at a time (and the rest when it
// ends), so that the threads of a walk do not pass its line of memory to and fro for each
// file; whoever shows the count reads it a few times a second.
class TFoundCount {
public:
    explicit TFoundCount(std::atomic<int32_t>* found) : FFound(found) {}
    ~TFoundCount() { Flush(); }
    TFoundCount(const TFoundCount&) = delete;
    TFoundCount& operator=(const TFoundCount&) = delete;
    void Add() {
        if (++FUnsaid == Batch) Flush();
    }

private:
    static constexpr int32_t Batch = 256;
    void Flush() {
        if (FFound && FUnsaid) FFound->fetch_add(FUnsaid, std::memory_order_relaxed);
        FUnsaid = 0;
    }
    std::atomic<int32_t>* FFound;
    int32_t FUnsaid = 0;
};

// What the walk of one branch needs, the same for every folder of it: the thread's lists
// and visitor, and the store's facts.
struct TBranchContext {
    TFDList& Files;
    TFDList& Folders;
    std::vector<std::string>& Unreadable;
    TStoreVisitor& Visitor;
    TSiteWalkPool* Sites = nullptr;  // where site folders go; null on a site's own thread
    const std::string& Root;         // the store root's path; empty for a site
    size_t SiteDepth = NoSiteDepth;  // the depth of the frames that hold site folders
    uint16_t Store = 0;
    const std::vector<std::string>& LeftOut;  // the store's nested folders, below its root
    const std::string& GraftPath;             // the path the thread's table starts from
    std::atomic<int32_t>* Found = nullptr;
    const std::atomic<bool>* Stop = nullptr;
    std::atomic<bool>* Stopped = nullptr;
};

// Walks down from the frame on the stack to the end of its tree.
class TBranchWalk {
public:
    TBranchWalk(const TBranchContext& context, std::vector<TFrame>& stack)
        : C(context), FStack(stack), FCounted(context.Found) {}
    // Returns the size of the tree.
    int64_t Run();

private:
    bool StopAsked() const;
    // The entry met in top, other than "." and "..".
    void Meet(TFrame& top, platform::FileEntry& entry);
    void MeetFolder(TFrame& top, platform::FileEntry& entry);
    void MeetFile(TFrame& top, const platform::FileEntry& entry);
    // Hands the site folder entry of top over to the pool, which opens it from top's reader.
    void SubmitSite(TFrame& top, platform::FileEntry& entry, bool onWay, std::string below);
    // Everything beneath the top folder is walked: its record, or its taking away. True
    // when that was the last frame; its size is then in FTotal.
    bool Finish();
    uint32_t RecordDomainOf(const TFrame& done);

    const TBranchContext& C;
    std::vector<TFrame>& FStack;
    size_t FFirstOpen = 0;  // the frames above it are suspended
    TFoundCount FCounted;
    int64_t FTotal = 0;
};

bool TBranchWalk::StopAsked() const {
    if (!C.Stop || !C.Stop->load(std::memory_order_relaxed)) return false;
    if (C.Stopped) C.Stopped->store(true, std::memory_order_relaxed);
    return true;
}

int64_t TBranchWalk::Run() {
    platform::FileEntry entry;
    for (;;) {
        TFrame& top = FStack.back();
        if (StopAsked()) {
            // What it was not read to the end of, nothing is taken away of.
            top.Stays = true;
        } else if (top.Reader->Next(entry)) {
            if (entry.Name != "." && entry.Name != "..") Meet(top, entry);
            continue;
        }
        if (Finish()) return FTotal;
    }
}

void TBranchWalk::Meet(TFrame& top, platform::FileEntry& entry) {
    if (IsDesktopIni(entry.Name))
        top.Stays = true;
    else if (IsFolder(entry))
        MeetFolder(top, entry);
    else
        MeetFile(top, entry);
}

void TBranchWalk::MeetFolder(TFrame& top, platform::FileEntry& entry) {
    bool onWay = false;
    std::string below;
    if (top.OnWay) {
        below = top.Below.empty() ? entry.Name : top.Below + platform::PathSeparator + entry.Name;
        // Another store, or the program's own data: none of this store's.
        if (LeftOutFolder(below, C.LeftOut, onWay)) {
            top.Stays = true;
            return;
        }
        if (!onWay) below.clear();
    }
    const bool site = FStack.size() - 1 == C.SiteDepth;
    if (site && C.Sites && C.Sites->Folds()) {
        top.SiteDomain = DomainOfFolderName(entry.Name);
        top.SiteDomainPending = true;
    } else if (site) {
        const std::string domain = DomainOfFolderName(entry.Name);
        top.Domain = domain.empty() ? NoDomain : TFDListBuilder::AddDomain(C.Files, domain);
    }
    if (site && C.Sites) {
        SubmitSite(top, entry, onWay, std::move(below));
        return;
    }
    auto child = std::make_unique<platform::DirectoryReader>(*top.Reader, entry.Name);
    const bool open = child->IsOpen();
    TFrame frame;
    frame.Reader = std::move(child);
    frame.Self = std::move(entry);
    frame.Folder = TFDListBuilder::AddFolder(C.Files, top.Folder, frame.Self.Name);
    frame.RecordDomain = frame.Domain = top.Domain;
    frame.OnWay = onWay;
    frame.Below = std::move(below);
    FStack.push_back(std::move(frame));
    if (open && FStack.size() - FFirstOpen > OpenFolders) FStack[FFirstOpen++].Reader->Suspend();
}

void TBranchWalk::SubmitSite(TFrame& top, platform::FileEntry& entry, bool onWay,
                             std::string below) {
    // Opened by the thread that walks it. This folder stays open until its sites are waited
    // for: nothing is walked below it on this thread, so it is never suspended.
    TSiteWalkPool::TSite walk;
    walk.Parent = top.Reader.get();
    walk.Self = std::move(entry);
    if (top.SiteDomainPending)
        walk.Domain = top.SiteDomain;
    else if (top.Domain != NoDomain)
        walk.Domain = C.Files.DomainText(top.Domain);
    walk.Store = C.Store;
    walk.LeftOut = &C.LeftOut;
    walk.OnWay = onWay;
    walk.Below = std::move(below);
    walk.Graft = top.Folder;
    walk.FilesAt = C.Files.Count();
    walk.FoldersAt = C.Folders.Count();
    if (C.Visitor.NeedsPaths())
        walk.GraftPath = TStoreWalk::FolderPath(C.Files, top.Folder, C.GraftPath);
    top.Sites.push_back(C.Sites->Submit(std::move(walk)));
}

void TBranchWalk::MeetFile(TFrame& top, const platform::FileEntry& entry) {
    top.Total = AddSizes(top.Total, entry.Size);
    if (top.SiteDomainPending) {
        top.SiteDomainPending = false;
        top.Domain =
            top.SiteDomain.empty() ? NoDomain : TFDListBuilder::AddDomain(C.Files, top.SiteDomain);
    }
    const uint32_t domain =
        top.Domain != NoDomain ? top.Domain : TFDListBuilder::AddDomain(C.Files, entry.Name);
    FCounted.Add();
    const TStorePlace place{C.Files, C.Folders, top.Folder, domain, C.Store, C.GraftPath};
    if (C.Visitor.VisitFile(place, entry, *top.Reader)) top.Stays = true;
}

uint32_t TBranchWalk::RecordDomainOf(const TFrame& done) {
    if (done.RecordDomain != NoDomain) return done.RecordDomain;
    return TFDListBuilder::AddDomain(C.Files,
                                     platform::NamePart(done.WholePath ? C.Root : done.Self.Name));
}

bool TBranchWalk::Finish() {
    TFrame& top = FStack.back();
    for (size_t site : top.Sites) top.Total = AddSizes(top.Total, C.Sites->Wait(site));
    if (top.Reader->Failed()) {
        std::string path;
        C.Files.AppendFolderPath(top.Folder, path);
        C.Unreadable.push_back(std::move(path));
    }
    TFrame done = std::move(top);
    FStack.pop_back();
    // A folder below the root in which nothing stays is offered to the visitor once its
    // reader let go of it: from its parent's folder, or, for a site walked on a thread of
    // its own, by its path. One that stays keeps its record.
    const bool offered = !done.WholePath && !done.Stays;
    bool taken = false;
    if (!FStack.empty()) {
        TFrame& parent = FStack.back();
        if (FStack.size() - 1 < FFirstOpen) {
            // Should it fail, the folder counts as unreadable when its turn comes.
            parent.Reader->Resume(*done.Reader);
            FFirstOpen = FStack.size() - 1;
        }
        done.Reader.reset();
        const TStorePlace place{C.Files, C.Folders, parent.Folder, NoDomain, C.Store, C.GraftPath};
        taken =
            offered && C.Visitor.TakesFolder(place, done.Self, parent.Reader.get(), done.Folder);
        parent.Total = AddSizes(parent.Total, done.Total);
        if (!taken) parent.Stays = true;
    } else if (offered) {
        done.Reader.reset();
        const TStorePlace place{C.Files, C.Folders, done.Folder, NoDomain, C.Store, C.GraftPath};
        taken = C.Visitor.TakesFolder(place, done.Self, nullptr, done.Folder);
    }
    if (!taken) {
        const TStorePlace place{C.Files, C.Folders,  done.Folder, RecordDomainOf(done),
                                C.Store, C.GraftPath};
        C.Visitor.VisitFolder(place, done.Self, done.Folder, done.Total);
    }
    FTotal = done.Total;
    return FStack.empty();
}

// What every branch of one walk shares, whatever thread walks it.
struct TWalkShared {
    std::atomic<int32_t>* Found = nullptr;
    const std::atomic<bool>* Stop = nullptr;
    std::atomic<bool>* Stopped = nullptr;
};

// One site folder, on whichever thread the pool runs it, beneath graft, on stack: that
// thread's own, kept for its next site (a walk takes tens of thousands of sites, each a few
// folders deep; a site never walks another on its thread).
int64_t WalkSite(TSiteWalkPool::TSite& site, uint32_t graft, TFDList& files, TFDList& folders,
                 std::vector<std::string>& unreadable, TStoreVisitor& visitor,
                 std::vector<TFrame>& stack, const TWalkShared& shared) {
    stack.clear();  // what a walk that failed left
    TFrame frame;
    frame.Reader = std::move(site.Reader);
    frame.Self = std::move(site.Self);
    frame.Folder = TFDListBuilder::AddFolder(files, graft, frame.Self.Name);
    frame.RecordDomain = frame.Domain =
        site.Domain.empty() ? NoDomain : TFDListBuilder::AddDomain(files, site.Domain);
    frame.OnWay = site.OnWay;
    frame.Below = std::move(site.Below);
    stack.push_back(std::move(frame));
    static const std::string NoRoot;
    const TBranchContext context{files,         folders,        unreadable,   visitor,
                                 nullptr,       NoRoot,         NoSiteDepth,  site.Store,
                                 *site.LeftOut, site.GraftPath, shared.Found, shared.Stop,
                                 shared.Stopped};
    return TBranchWalk(context, stack).Run();
}

// Walks the store at index, whose nested folders below its root are leftOut, into files
// and folders, its sites through sites when there is a pool.
void WalkRoot(const TFlashStore& store, uint16_t index, const std::vector<std::string>& leftOut,
              TFDList& files, TFDList& folders, std::vector<std::string>& unreadable,
              TStoreVisitor& visitor, TSiteWalkPool* sites, const TWalkShared& shared) {
    // A store below a link in the home is not the store: it counts as absent; so does a
    // root that is missing, unreadable or a link.
    platform::FileEntry self;
    if (!StoreRootUsable(store.Root) || !platform::LookUpEntry(store.Root, self) || !IsFolder(self))
        return;
    TFrame root;
    root.Reader = visitor.OpenRoot(store.Root);
    root.Self = std::move(self);
    root.Folder = TFDListBuilder::AddFolder(files, TFDList::NoFolder, store.Root);
    // A store of one row gives every record beneath it, and its root, that row's domain.
    root.RecordDomain = root.Domain =
        store.Domain.empty() ? NoDomain : TFDListBuilder::AddDomain(files, store.Domain);
    root.WholePath = true;
    root.OnWay = !leftOut.empty();
    std::vector<TFrame> stack;
    stack.push_back(std::move(root));
    const size_t siteDepth =
        store.DomainLevel < 0 ? NoSiteDepth : static_cast<size_t>(store.DomainLevel);
    static const std::string NoGraft;
    const TBranchContext context{files,        folders,     unreadable,    visitor, sites,
                                 store.Root,   siteDepth,   index,         leftOut, NoGraft,
                                 shared.Found, shared.Stop, shared.Stopped};
    TBranchWalk(context, stack).Run();
}

}  // namespace

struct TStoreWalk::TThreadRoom {
    // The thread's stack of folders for the sites it walks, kept for its next site (a walk
    // takes tens of thousands of sites, each a few folders deep).
    std::vector<TFrame> Stack;
};

TStoreWalk::TStoreWalk(unsigned threads, const TVisitorFactory& factory, TSiteFold* fold)
    : FFold(fold), FRooms(std::make_unique<TThreadRoom[]>(std::max(threads, 1u))) {
    for (unsigned i = 0; i < std::max(threads, 1u); ++i) FVisitors.push_back(factory(i));
}

TStoreWalk::~TStoreWalk() = default;

bool TStoreWalk::Stopped() const {
    return FStopped.load(std::memory_order_relaxed);
}

std::string TStoreWalk::FolderPath(const TFDList& files, uint32_t folder,
                                   const std::string& graftPath) {
    std::string path = graftPath;
    files.AppendFolderPath(folder, path);
    return path;
}

int32_t TStoreWalk::Walk(const std::vector<TFlashStore>& stores, TFDList& files, TFDList& folders,
                         std::vector<std::string>& unreadable) {
    FStopped = false;
    const TWalkShared shared{Found, Stop, &FStopped};
    std::unique_ptr<TSiteWalkPool> sites;
    // A fold takes the sites through the pool, on one thread too.
    if (FVisitors.size() > 1 || FFold)
        sites = std::make_unique<TSiteWalkPool>(
            static_cast<unsigned>(FVisitors.size()),
            [this, &shared](TSiteWalkPool::TSite& site, uint32_t graft, TFDList& siteFiles,
                            TFDList& siteFolders, std::vector<std::string>& siteUnreadable,
                            size_t thread) {
                return WalkSite(site, graft, siteFiles, siteFolders, siteUnreadable,
                                *FVisitors[thread], FRooms[thread].Stack, shared);
            },
            FFold, &files, &folders);
    // Each store's nested folders by their paths below its root.
    std::vector<std::vector<std::string>> leftOut = NestedFolders(stores);
    for (size_t i = 0; i < stores.size(); ++i)
        for (std::string& path : leftOut[i]) path.erase(0, stores[i].Root.size() + 1);
    for (size_t i = 0; i < stores.size(); ++i)
        WalkRoot(stores[i], static_cast<uint16_t>(i), leftOut[i], files, folders, unreadable,
                 *FVisitors[0], sites.get(), shared);
    int32_t folded = 0;
    if (sites) {
        sites->Join(files, folders, unreadable);
        folded = sites->FoldedFiles();
    }
    // The same order for any number of threads.
    std::sort(unreadable.begin(), unreadable.end());
    return folded;
}
