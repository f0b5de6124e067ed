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
};

// The deletion as the walk goes, on one thread: its own remover, and the files it could not
// delete.
class Deletion {
public:
    explicit Deletion(const TFDExtracter::TDeleting& how)
        : FHow(how), FRemover(how.Roots, how.Homes) {}

    // Deletes the file entry of folder (in files' table, beneath graftPath) unless its
    // domain is kept; true when it is gone.
    bool Deletes(const TFDList& files, uint32_t folder, uint32_t domain,
                 const platform::FileEntry& entry, const std::string& graftPath) {
        // Asked once per run of files of one domain.
        if (&files != FDomainList || domain != FDomain) {
            FDomainList = &files;
            FDomain = domain;
            FKeep = FHow.Keeps(files.DomainText(domain));
        }
        if (FKeep) return false;
        if (&files != FFolderList || folder != FFolder) {
            FFolderList = &files;
            FFolder = folder;
            FFolderPath = FolderPath(files, folder, graftPath);
            FFolderPath.push_back(platform::PathSeparator);
        }
        std::string path = FFolderPath + entry.Name;
        std::string reason;
        if (FRemover.DeleteListed(path, entry.Attributes, reason)) {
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
        NotDeleted.emplace_back(std::move(path), std::move(reason));
        return false;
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

// Walks down from the frame on the stack to the end of its tree. A folder met in the frame
// at siteDepth is a site folder: handed to sites when there are any. The paths of folders
// that could not be read to their end go to unreadable. The folders at the paths leftOut
// (below the root) are not the store's: neither entered nor recorded. With deletion, the files
// it deletes get no record; the folder paths of files start with graftPath.
void WalkStack(std::vector<Frame>& stack, const std::string& root, size_t siteDepth, uint16_t store,
               TFDList& files, TFDList& folders, TSiteWalkPool* sites,
               std::vector<std::string>& unreadable, const std::vector<std::string>& leftOut,
               Deletion* deletion, const std::string& graftPath, std::atomic<int32_t>* found);

// One site folder, on whichever thread the pool runs it, beneath graft.
int64_t WalkSite(TSiteWalkPool::TSite& site, uint32_t graft, TFDList& files, TFDList& folders,
                 std::vector<std::string>& unreadable, Deletion* deletion,
                 std::atomic<int32_t>* found) {
    std::vector<Frame> stack;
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
    WalkStack(stack, {}, NoSiteDepth, site.Store, files, folders, nullptr, unreadable,
              *site.LeftOut, deletion, site.GraftPath, found);
    return folders.Size(folders.Count() - 1);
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

void WalkStack(std::vector<Frame>& stack, const std::string& root, size_t siteDepth, uint16_t store,
               TFDList& files, TFDList& folders, TSiteWalkPool* sites,
               std::vector<std::string>& unreadable, const std::vector<std::string>& leftOut,
               Deletion* deletion, const std::string& graftPath, std::atomic<int32_t>* found) {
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
                    top.Domain =
                        domain.empty() ? NoDomain : TFDListBuilder::AddDomain(files, domain);
                }
                auto child = std::make_unique<platform::DirectoryReader>(*top.Reader, entry.Name);
                if (site && sites) {
                    TSiteWalkPool::TSite walk;
                    walk.Reader = std::move(child);
                    walk.Self = std::move(entry);
                    if (top.Domain != NoDomain) walk.Domain = files.DomainText(top.Domain);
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
                const uint32_t domain = top.Domain != NoDomain
                                            ? top.Domain
                                            : TFDListBuilder::AddDomain(files, entry.Name);
                if (found) found->fetch_add(1, std::memory_order_relaxed);
                if (deletion && deletion->Deletes(files, top.Folder, domain, entry, graftPath))
                    continue;
                TFDListBuilder::Fields fields = FieldsOf(entry, false, store);
                fields.Size = entry.Size;
                TFDListBuilder::AddRecord(files, top.Folder, entry.Name, domain, fields);
            }
            continue;
        }
        // Everything beneath the folder is recorded, its sites too: now the folder itself.
        for (size_t site : top.Sites) top.Total = AddSizes(top.Total, sites->Wait(site));
        TFDListBuilder::Fields fields = FieldsOf(top.Self, true, store);
        fields.Size = top.Total;
        const uint32_t domain =
            top.RecordDomain != NoDomain
                ? top.RecordDomain
                : TFDListBuilder::AddDomain(
                      files, platform::NamePart(top.WholePath ? root : top.Self.Name));
        TFDListBuilder::AddFolderRecord(folders, top.Folder, domain, fields);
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
    std::unique_ptr<TSiteWalkPool> sites;
    // A fold takes the sites through the pool, on one thread too.
    if (threads > 1 || Fold)
        sites = std::make_unique<TSiteWalkPool>(
            threads,
            [&](TSiteWalkPool::TSite& site, uint32_t graft, TFDList& files, TFDList& folders,
                std::vector<std::string>& unreadable, size_t thread) {
                return WalkSite(site, graft, files, folders, unreadable, deletionOn(thread), Found);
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
