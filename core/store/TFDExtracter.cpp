#include "store/TFDExtracter.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/DirectoryReader.h"
#include "platform/PathLookup.h"
#include "platform/PathText.h"
#include "platform/StoreRemover.h"
#include "platform/ThreadStart.h"
#include "store/FlashStores.h"
#include "store/TFDListBuilder.h"
#include "store/TSiteWalkPool.h"

namespace {

// At most this many folders of the current branch hold a descriptor and a buffer; those
// further up let go of theirs until the walk climbs back to them.
constexpr size_t OpenFolders = 64;
constexpr uint32_t NoDomain = UINT32_MAX;
constexpr size_t NoSiteDepth = SIZE_MAX;

TFDListBuilder::Fields FieldsOf(const platform::FileEntry& entry, bool isDirectory,
                                uint16_t store) {
    TFDListBuilder::Fields fields;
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
    // Something in it stays (a file, a folder, an entry the walk leaves alone): a walk that
    // deletes does not try to remove it.
    bool Stays = false;
    // The domain of the site folder met last, not yet in the walk's table: taken in only
    // when a file beside the site folders needs it, as a fold keeps no table of the walk's
    // for the sites themselves.
    std::string SiteDomain = {};
    bool SiteDomainPending = false;
};

// The deletion as the walk goes, on one thread: its own remover, and the files it could not
// delete. Files go from the folder the walk holds open, and emptied folders from the one
// holding them (on Windows, by their paths).
class Deletion {
public:
    explicit Deletion(const TFDExtracter::TDeleting& how)
        : FHow(how), FRemover(how.Roots, how.Homes) {
        FRemover.KeepIn(how.Keep);
    }

    // The store root at root, opened by the remover so that the walk below it is confined as
    // the remover is; where the remover does not reach it, opened as in a plain walk (and
    // each deletion then fails as the remover's by path does).
    std::unique_ptr<platform::DirectoryReader> OpenRoot(const std::string& root) {
        std::unique_ptr<platform::DirectoryReader> reader = FRemover.OpenFolder(root);
        return reader ? std::move(reader) : std::make_unique<platform::DirectoryReader>(root);
    }

    // Deletes the file entry, just listed by reader, of folder (in files' table, beneath
    // graftPath) unless its domain is kept; true when it is gone.
    bool Deletes(const TFDList& files, uint32_t folder, uint32_t domain,
                 const platform::FileEntry& entry, const std::string& graftPath,
                 const platform::DirectoryReader& reader) {
        // Asked once per run of files of one domain.
        if (&files != FDomainList || domain != FDomain) {
            FDomainList = &files;
            FDomain = domain;
            FKeep = FHow.Keeps(files.DomainText(domain));
        }
        if (FKeep) return false;
        const std::string& folderPath = PathOf(files, folder, graftPath);
        std::string reason;
        if (FRemover.DeleteListed(reader, folderPath, entry, reason)) {
            ++DeletedFiles;
            DeletedBytes = AddSizes(DeletedBytes, entry.Size);
            if (FDeletedDomainList != &files || FDeletedDomain != domain) {
                FDeletedDomainList = &files;
                FDeletedDomain = domain;
                DeletedDomains.insert(files.DomainText(domain));
            }
            if (FHow.Deleted) FHow.Deleted->fetch_add(1, std::memory_order_relaxed);
            return true;
        }
        NotDeleted.emplace_back(folderPath + platform::PathSeparator + entry.Name,
                                std::move(reason));
        return false;
    }
    // Removes the sub-folder name of folder (in files' table, beneath graftPath), read to its
    // end and let go of, from parent, folder's open reader; true when it is gone.
    bool Removes(const TFDList& files, uint32_t folder, const std::string& graftPath,
                 const platform::DirectoryReader& parent, const std::string& name) {
        return FRemover.RemoveDirectory(parent, PathOf(files, folder, graftPath), name);
    }
    // Removes a site folder walked on a thread of its own, whose parent the walk holds on
    // another thread, by its path; true when it is gone.
    bool RemovesSite(const TFDList& files, uint32_t folder, const std::string& graftPath) {
        return FRemover.RemoveDirectory(FolderPath(files, folder, graftPath));
    }
    // The path of folder (in files' table, beneath graftPath).
    static std::string FolderPath(const TFDList& files, uint32_t folder,
                                  const std::string& graftPath) {
        std::string path = graftPath;
        files.AppendFolderPath(folder, path);
        return path;
    }

    std::vector<std::pair<std::string, std::string>> NotDeleted;
    int32_t DeletedFiles = 0;
    int64_t DeletedBytes = 0;
    std::set<std::string> DeletedDomains;

private:
    // FolderPath, kept for the next call about the same folder.
    const std::string& PathOf(const TFDList& files, uint32_t folder, const std::string& graftPath) {
        if (&files != FFolderList || folder != FFolder) {
            FFolderList = &files;
            FFolder = folder;
            FFolderPath = FolderPath(files, folder, graftPath);
        }
        return FFolderPath;
    }

    const TFDExtracter::TDeleting& FHow;
    platform::StoreRemover FRemover;
    const TFDList* FDomainList = nullptr;
    uint32_t FDomain = NoDomain;
    bool FKeep = false;
    const TFDList* FFolderList = nullptr;
    uint32_t FFolder = NoDomain;
    std::string FFolderPath;
    const TFDList* FDeletedDomainList = nullptr;
    uint32_t FDeletedDomain = NoDomain;
};

// The files a walk meets, added to the shared count a batch at a time (and the rest when it
// ends), so that the threads of a walk do not pass its line of memory to and fro for each
// file; whoever shows the count reads it a few times a second.
class FoundCount {
public:
    explicit FoundCount(std::atomic<int32_t>* found) : FFound(found) {}
    ~FoundCount() { Flush(); }
    FoundCount(const FoundCount&) = delete;
    FoundCount& operator=(const FoundCount&) = delete;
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

// Walks down from the frame on the stack to the end of its tree. A folder met in the frame
// at siteDepth is a site folder: handed to sites when there are any. The paths of folders
// that could not be read to their end go to unreadable. The folders at the paths leftOut
// (below the root) are not the store's: neither entered nor recorded. With deletion, the files
// it deletes get no record, nor do the folders below the root it empties and removes as it
// finishes them; the folder paths of files start with graftPath. Returns the size of the
// frame's tree.
int64_t WalkStack(std::vector<Frame>& stack, const std::string& root, size_t siteDepth,
                  uint16_t store, TFDList& files, TFDList& folders, TSiteWalkPool* sites,
                  std::vector<std::string>& unreadable, const std::vector<std::string>& leftOut,
                  Deletion* deletion, const std::string& graftPath, std::atomic<int32_t>* found);

// One site folder, on whichever thread the pool runs it, beneath graft, on stack: that
// thread's own, kept for its next site (a walk takes tens of thousands of sites, each a few
// folders deep; a site never walks another on its thread).
int64_t WalkSite(TSiteWalkPool::TSite& site, uint32_t graft, TFDList& files, TFDList& folders,
                 std::vector<std::string>& unreadable, Deletion* deletion,
                 std::atomic<int32_t>* found, std::vector<Frame>& stack) {
    stack.clear();  // what a walk that failed left
    const uint32_t folder = TFDListBuilder::AddFolder(files, graft, site.Self.Name);
    const uint32_t domain =
        site.Domain.empty() ? NoDomain : TFDListBuilder::AddDomain(files, site.Domain);
    stack.push_back({std::move(site.Reader),
                     std::move(site.Self),
                     folder,
                     domain,
                     domain,
                     false,
                     0,
                     {},
                     site.OnWay,
                     std::move(site.Below)});
    return WalkStack(stack, {}, NoSiteDepth, site.Store, files, folders, nullptr, unreadable,
                     *site.LeftOut, deletion, site.GraftPath, found);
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

int64_t WalkStack(std::vector<Frame>& stack, const std::string& root, size_t siteDepth,
                  uint16_t store, TFDList& files, TFDList& folders, TSiteWalkPool* sites,
                  std::vector<std::string>& unreadable, const std::vector<std::string>& leftOut,
                  Deletion* deletion, const std::string& graftPath, std::atomic<int32_t>* found) {
    size_t firstOpen = 0;  // the frames above it are suspended
    platform::FileEntry entry;
    FoundCount counted(found);
    for (;;) {
        Frame& top = stack.back();
        if (top.Reader->Next(entry)) {
            if (entry.Name == "." || entry.Name == "..") continue;
            if (IsDesktopIni(entry.Name)) {
                top.Stays = true;
                continue;
            }
            if (IsFolder(entry)) {
                bool onWay = false;
                std::string below;
                if (top.OnWay) {
                    below = top.Below.empty() ? entry.Name
                                              : top.Below + platform::PathSeparator + entry.Name;
                    // Another store, or the program's own data: none of this store's.
                    if (LeftOutFolder(below, leftOut, onWay)) {
                        top.Stays = true;
                        continue;
                    }
                    if (!onWay) below.clear();
                }
                const bool site = stack.size() - 1 == siteDepth;
                if (site && sites && sites->Folds()) {
                    top.SiteDomain = DomainOfFolderName(entry.Name);
                    top.SiteDomainPending = true;
                } else if (site) {
                    const std::string domain = DomainOfFolderName(entry.Name);
                    top.Domain =
                        domain.empty() ? NoDomain : TFDListBuilder::AddDomain(files, domain);
                }
                auto child = std::make_unique<platform::DirectoryReader>(*top.Reader, entry.Name);
                if (site && sites) {
                    TSiteWalkPool::TSite walk;
                    walk.Reader = std::move(child);
                    walk.Self = std::move(entry);
                    if (top.SiteDomainPending)
                        walk.Domain = top.SiteDomain;
                    else if (top.Domain != NoDomain)
                        walk.Domain = files.DomainText(top.Domain);
                    walk.Store = store;
                    walk.LeftOut = &leftOut;
                    walk.OnWay = onWay;
                    walk.Below = std::move(below);
                    walk.Graft = top.Folder;
                    walk.FilesAt = files.Count();
                    walk.FoldersAt = folders.Count();
                    if (deletion)
                        walk.GraftPath = Deletion::FolderPath(files, top.Folder, graftPath);
                    top.Sites.push_back(sites->Submit(std::move(walk)));
                    continue;
                }
                const bool open = child->IsOpen();
                const uint32_t folder = TFDListBuilder::AddFolder(files, top.Folder, entry.Name);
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
                if (top.SiteDomainPending) {
                    top.SiteDomainPending = false;
                    top.Domain = top.SiteDomain.empty()
                                     ? NoDomain
                                     : TFDListBuilder::AddDomain(files, top.SiteDomain);
                }
                const uint32_t domain = top.Domain != NoDomain
                                            ? top.Domain
                                            : TFDListBuilder::AddDomain(files, entry.Name);
                counted.Add();
                if (deletion &&
                    deletion->Deletes(files, top.Folder, domain, entry, graftPath, *top.Reader))
                    continue;
                TFDListBuilder::Fields fields = FieldsOf(entry, false, store);
                fields.Size = entry.Size;
                TFDListBuilder::AddRecord(files, top.Folder, entry.Name, domain, fields);
                top.Stays = true;
            }
            continue;
        }
        // Everything beneath the folder is recorded, its sites too: now the folder itself.
        for (size_t site : top.Sites) top.Total = AddSizes(top.Total, sites->Wait(site));
        if (top.Reader->Failed()) {
            std::string path;
            files.AppendFolderPath(top.Folder, path);
            unreadable.push_back(std::move(path));
        }
        Frame done = std::move(top);
        stack.pop_back();
        // Deleting, a folder below the root that holds nothing known to stay is removed
        // once its reader let go of it: from its parent's folder, or, for a site walked on
        // a thread of its own, by its path. One that stays keeps its record.
        const bool removable = deletion && !done.WholePath && !done.Stays;
        bool removed = false;
        if (!stack.empty()) {
            Frame& parent = stack.back();
            if (stack.size() - 1 < firstOpen) {
                // Should it fail, the folder counts as unreadable when its turn comes.
                parent.Reader->Resume(*done.Reader);
                firstOpen = stack.size() - 1;
            }
            done.Reader.reset();
            if (removable && parent.Reader->IsOpen())
                removed = deletion->Removes(files, parent.Folder, graftPath, *parent.Reader,
                                            done.Self.Name);
            parent.Total = AddSizes(parent.Total, done.Total);
            if (!removed) parent.Stays = true;
        } else if (removable) {
            done.Reader.reset();
            removed = deletion->RemovesSite(files, done.Folder, graftPath);
        }
        if (!removed) {
            TFDListBuilder::Fields fields = FieldsOf(done.Self, true, store);
            fields.Size = done.Total;
            const uint32_t domain =
                done.RecordDomain != NoDomain
                    ? done.RecordDomain
                    : TFDListBuilder::AddDomain(
                          files, platform::NamePart(done.WholePath ? root : done.Self.Name));
            TFDListBuilder::AddFolderRecord(folders, done.Folder, domain, fields);
        }
        if (stack.empty()) return done.Total;
    }
}

// Walks one store without recursion: the folders from the root down to the current
// one stand on an explicit stack, so a deep store costs memory, not the thread's stack.
void WalkRoot(const std::string& root, int domainLevel, const std::string& rootDomain,
              uint16_t store, TFDList& files, TFDList& folders, TSiteWalkPool* sites,
              std::vector<std::string>& unreadable, const std::vector<std::string>& leftOut,
              Deletion* deletion, std::atomic<int32_t>* found) {
    // A store below a link in the home is not the store: it counts as absent.
    if (!StoreRootUsable(root)) return;
    platform::FileEntry self;
    // A root that is missing, unreadable or a link contributes nothing.
    if (!platform::LookUpEntry(root, self) || !IsFolder(self)) return;

    std::vector<Frame> stack;
    const uint32_t folder = TFDListBuilder::AddFolder(files, TFDList::NoFolder, root);
    // A store of one row gives every record beneath it, and its root, that row's domain.
    const uint32_t domain =
        rootDomain.empty() ? NoDomain : TFDListBuilder::AddDomain(files, rootDomain);
    stack.push_back(
        {deletion ? deletion->OpenRoot(root) : std::make_unique<platform::DirectoryReader>(root),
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
    WalkStack(stack, root, siteDepth, store, files, folders, sites, unreadable, leftOut, deletion,
              {}, found);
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
    if (!TFDListBuilder::SharesTable(Files, Folders)) {
        // Given lists of their own: moved onto one table, which the walk needs.
        TFDList files, folders;
        TFDListBuilder::MakeSharing(files, folders);
        files.Append(std::move(Files));
        folders.Append(std::move(Folders));
        Files = std::move(files);
        Folders = std::move(folders);
    }
    if (Fold) TFDListBuilder::ClearSharing(Files, Folders);
    const int before = Files.Count();
    Unreadable.clear();
    const unsigned threads = platform::WorkerThreads(Threads, MaxThreads);
    // One deletion for each thread of the walk, the caller's first.
    std::vector<std::unique_ptr<Deletion>> deletions;
    if (Deleting)
        for (unsigned i = 0; i < threads; ++i)
            deletions.push_back(std::make_unique<Deletion>(*Deleting));
    auto deletionOn = [&](size_t thread) {
        return deletions.empty() ? nullptr : deletions[thread].get();
    };
    // Each thread's stack of folders for the sites it walks.
    std::vector<std::vector<Frame>> stacks(std::max(threads, 1u));
    std::unique_ptr<TSiteWalkPool> sites;
    // A fold takes the sites through the pool, on one thread too.
    if (threads > 1 || Fold)
        sites = std::make_unique<TSiteWalkPool>(
            threads,
            [&](TSiteWalkPool::TSite& site, uint32_t graft, TFDList& files, TFDList& folders,
                std::vector<std::string>& unreadable, size_t thread) {
                return WalkSite(site, graft, files, folders, unreadable, deletionOn(thread), Found,
                                stacks[thread]);
            },
            Fold);
    // Each store's nested folders by their paths below its root.
    std::vector<std::vector<std::string>> leftOut = NestedFolders(stores);
    for (size_t i = 0; i < stores.size(); ++i)
        for (std::string& path : leftOut[i]) path.erase(0, stores[i].Root.size() + 1);
    for (size_t i = 0; i < stores.size(); ++i)
        WalkRoot(stores[i].Root, stores[i].DomainLevel, stores[i].Domain, static_cast<uint16_t>(i),
                 Files, Folders, sites.get(), Unreadable, leftOut[i], deletionOn(0), Found);
    int32_t folded = 0;
    if (sites) {
        sites->Join(Files, Folders, Unreadable);
        folded = sites->FoldedFiles();
    }
    sites.reset();
    NotDeleted.clear();
    DeletedFiles = 0;
    DeletedBytes = 0;
    DeletedDomains.clear();
    for (const std::unique_ptr<Deletion>& deletion : deletions) {
        for (auto& [path, reason] : deletion->NotDeleted)
            NotDeleted.push_back({std::move(path), std::move(reason)});
        DeletedFiles += deletion->DeletedFiles;
        DeletedBytes = AddSizes(DeletedBytes, deletion->DeletedBytes);
        DeletedDomains.merge(deletion->DeletedDomains);
    }
    std::sort(NotDeleted.begin(), NotDeleted.end(),
              [](const TNotDeleted& a, const TNotDeleted& b) { return a.Path < b.Path; });
    FileCount = Files.Count() - before + folded;
    // The same order for any number of threads.
    std::sort(Unreadable.begin(), Unreadable.end());
}

void TFDExtracter::Scan(const std::string& root1, const std::string& root2, int level1,
                        int level2) {
    Scan({{root1, level1}, {root2, level2}});
}
