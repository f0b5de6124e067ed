/*
 * Stores records compactly in a deque of fixed-size Records whose names, folders and domains live
 * in a Pool that two lists may share. Add splits each path at its last separator, reusing the
 * folder entry it met last when the next record lies in the same folder, and keeps names as Spans
 * into text arenas. Items and FullPath rebuild whole values by walking up folder parents. The
 * builder-only members move records between lists, directly when both share a pool, or else
 * through TakeTable, whose map renumbers arenas, folders and domains before MoveFront rewrites
 * each record.
 */
#include "store/TFDList.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/PathText.h"

namespace {

// Used by Items and Delete: any index below 0, or at or past count, throws std::out_of_range.
void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

TFDList::Pool::Pool(const Pool& source)
    : Arenas(source.Arenas),
      Folders(source.Folders),
      Domains(source.Domains),
      LastAddedFolder(source.LastAddedFolder) {
    // The index views into this pool's own texts, not the source's.
    DomainIndex.reserve(Domains.size());
    for (size_t i = 0; i < Domains.size(); ++i)
        DomainIndex.emplace(Domains[i], static_cast<uint32_t>(i));
}

TFDList::TFDList() = default;

// A list without a pool copies as one without a pool; otherwise the pool is copied, so neither
// list sees the other's later additions.
TFDList::TFDList(const TFDList& source)
    : FPool(source.FPool ? std::make_shared<Pool>(*source.FPool) : nullptr),
      FRecords(source.FRecords) {}

TFDList& TFDList::operator=(const TFDList& source) {
    // Copies into a temporary and move-assigns it, so a copy that throws leaves this list
    // unchanged.
    if (this != &source) *this = TFDList(source);
    return *this;
}

TFDList::TFDList(TFDList&& source) noexcept
    : FPool(std::move(source.FPool)), FRecords(std::move(source.FRecords)) {
    // Cleared explicitly so that a moved-from list always has a count of 0.
    source.FRecords.clear();
}

TFDList& TFDList::operator=(TFDList&& source) noexcept {
    if (this != &source) {
        FPool = std::move(source.FPool);
        FRecords = std::move(source.FRecords);
        source.FRecords.clear();
    }
    return *this;
}

TFDList::Pool& TFDList::Shared() {
    // The pool is made on first use: a default-constructed list has none until something is added.
    if (!FPool) FPool = std::make_shared<Pool>();
    return *FPool;
}

TFDList::Span TFDList::Keep(std::string_view text) {
    Pool& pool = Shared();
    if (pool.Arenas.empty()) pool.Arenas.emplace_back();
    std::string& arena = pool.Arenas.back();
    // Rejects a name of 16,777,216 bytes or more, which would not fit the 24-bit length, and any
    // name whose end in the arena would pass UINT32_MAX.
    if (text.size() >> NameLengthBits || arena.size() + text.size() > UINT32_MAX)
        throw std::length_error("Record names too long");
    const Span span =
        Span::In(static_cast<uint32_t>(pool.Arenas.size() - 1), static_cast<uint32_t>(arena.size()),
                 static_cast<uint32_t>(text.size()));
    arena.append(text);
    return span;
}

uint32_t TFDList::AddFolder(uint32_t parent, std::string_view name) {
    const Span span = Keep(name);
    Pool& pool = Shared();
    pool.Folders.push_back({parent, span});
    return static_cast<uint32_t>(pool.Folders.size() - 1);
}

uint32_t TFDList::AddDomain(std::string_view domain) {
    Pool& pool = Shared();
    if (pool.DomainIndex.size() < pool.Domains.size()) {
        // Dropped by ShrinkToFit: made again for a list that grows after all.
        pool.DomainIndex.reserve(pool.Domains.size());
        for (size_t i = 0; i < pool.Domains.size(); ++i)
            pool.DomainIndex.emplace(pool.Domains[i], static_cast<uint32_t>(i));
    }
    auto found = pool.DomainIndex.find(domain);
    if (found != pool.DomainIndex.end()) return found->second;
    const auto id = static_cast<uint32_t>(pool.Domains.size());
    // A deque's emplace_back leaves existing elements in place, so each key view stays valid as
    // more domains arrive.
    pool.DomainIndex.emplace(pool.Domains.emplace_back(domain), id);
    return id;
}

void TFDList::AddRecord(uint32_t folder, std::string_view tail, uint32_t domain,
                        const Fields& fields) {
    const Span span = Keep(tail);
    FRecords.push_back({fields.Size, fields.Modified, fields.Accessed, fields.Created, folder,
                        domain, fields.Attributes, span, fields.Store,
                        static_cast<uint8_t>((fields.IsDirectory ? DirectoryFlag : 0) |
                                             (fields.Complete ? CompleteFlag : 0))});
}

void TFDList::AddFolderRecord(uint32_t folder, uint32_t domain, const Fields& fields) {
    // Records the folder itself: its parent becomes the record's folder and its own name the tail,
    // sharing the folder's span instead of copying its text.
    const FolderEntry& entry = Shared().Folders[folder];
    FRecords.push_back({fields.Size, fields.Modified, fields.Accessed, fields.Created, entry.Parent,
                        domain, fields.Attributes, entry.Name, fields.Store,
                        static_cast<uint8_t>((fields.IsDirectory ? DirectoryFlag : 0) |
                                             (fields.Complete ? CompleteFlag : 0))});
}

int TFDList::Add(const TFDInfo& info) {
    Pool& pool = Shared();
    const std::string& path = info.FullPath;
    // With '/' as separator, "a/b/c.sol" gives folder text "a/b" and tail "c.sol"; the folder
    // entry holds the whole prefix as one name with no parent.
    const size_t cut = path.rfind(platform::PathSeparator);
    uint32_t folder = NoFolder;
    std::string_view tail = path;
    if (cut != std::string::npos) {
        const std::string_view folderText(path.data(), cut);
        tail = std::string_view(path).substr(cut + 1);
        // A run of records in one folder shares its entry.
        if (pool.LastAddedFolder != NoFolder &&
            Text(pool.Folders[pool.LastAddedFolder].Name) == folderText)
            folder = pool.LastAddedFolder;
        else
            folder = pool.LastAddedFolder = AddFolder(NoFolder, folderText);
    }
    Fields fields;
    fields.Size = info.Size;
    fields.Modified = info.Modified;
    fields.Accessed = info.Accessed;
    fields.Created = info.Created;
    fields.Attributes = info.Attributes;
    fields.Store = info.Store;
    fields.IsDirectory = info.IsDirectory();
    fields.Complete = info.Complete;
    AddRecord(folder, tail, AddDomain(info.Domain), fields);
    return Count() - 1;
}

void TFDList::AppendFolderPath(uint32_t folder, std::string& out) const {
    // Measured on the way up, then filled in from the end on the way up again.
    size_t length = 0;
    // For folder "b" under root "a", length is 2 + 2 = 4, and 3 is added since no separator
    // follows the last name; filling backwards writes "b", then the separator, then "a".
    for (uint32_t at = folder; at != NoFolder; at = FPool->Folders[at].Parent)
        length += FPool->Folders[at].Name.Length() + 1;
    if (length == 0) return;
    const size_t start = out.size();
    out.resize(start + length - 1);
    char* end = out.data() + out.size();
    for (uint32_t at = folder; at != NoFolder;) {
        const FolderEntry& entry = FPool->Folders[at];
        const std::string_view name = Text(entry.Name);
        end -= name.size();
        std::memcpy(end, name.data(), name.size());
        at = entry.Parent;
        if (at != NoFolder) *--end = platform::PathSeparator;
    }
}

std::string TFDList::FullPath(int index) const {
    const Record& record = At(index);
    std::string path;
    if (record.Folder != NoFolder) {
        AppendFolderPath(record.Folder, path);
        path.push_back(platform::PathSeparator);
    }
    path.append(Text(record.Tail));
    return path;
}

TFDInfo TFDList::Items(int index) const {
    CheckIndex(index, Count());
    const Record& record = At(index);
    TFDInfo info(FullPath(index), record.Flags & DirectoryFlag, record.Modified, record.Accessed,
                 record.Created);
    info.Size = record.Size;
    info.Domain = DomainText(record.Domain);
    info.Attributes = record.Attributes;
    info.Store = record.Store;
    info.Complete = record.Flags & CompleteFlag;
    return info;
}

void TFDList::Delete(int index) {
    CheckIndex(index, Count());
    // Later records shift down, so any index held past this one becomes stale.
    FRecords.erase(FRecords.begin() + index);
}

void TFDList::MakeSharing(TFDList& first, TFDList& second) {
    // Both lists get one fresh pool and no records, and each drops whatever pool it held before.
    first.FPool = second.FPool = std::make_shared<Pool>();
    first.FRecords.clear();
    second.FRecords.clear();
}

void TFDList::ClearSharing(TFDList& first, TFDList& second) {
    first.FRecords.clear();
    second.FRecords.clear();
    Pool& pool = first.Shared();
    // Points second at first's pool, so the two share again even if second had a pool of its own.
    second.FPool = first.FPool;
    // Emptied, not freed: the next site's names, folders and domains fill the same room.
    if (pool.Arenas.size() > 1) pool.Arenas.erase(pool.Arenas.begin(), pool.Arenas.end() - 1);
    // One arena remains, numbered 0, so new spans start again from its offset 0.
    if (!pool.Arenas.empty()) pool.Arenas.back().clear();
    pool.Folders.clear();
    pool.DomainIndex.clear();
    pool.Domains.clear();
    pool.LastAddedFolder = NoFolder;
}

TFDList TFDList::SharingWith(const TFDList& source) {
    TFDList list;
    // A new empty list on source's table, whose records resolve names through the same pool.
    list.FPool = source.FPool;
    return list;
}

void TFDList::TakeFront(TFDList& source, int count) {
    // Record by record, each of source's blocks freed as soon as it is emptied.
    for (int i = 0; i < count; ++i) {
        // Records are copied unchanged, which is only right because both lists share one pool, so
        // their spans and indices mean the same in each.
        FRecords.push_back(source.FRecords.front());
        source.FRecords.pop_front();
    }
}

void TFDList::Append(TFDList&& other) {
    // Four cases: an empty other is just reset, dropping its share of a pool; an empty list that
    // has no pool or holds its pool alone takes other whole; a list on the same table takes the
    // records only; otherwise other's table is copied in and its records mapped.
    if (other.FRecords.empty()) {
        other = TFDList();
    } else if (FRecords.empty() && (!FPool || FPool.use_count() == 1)) {
        *this = std::move(other);
    } else if (SharesTableWith(other)) {
        TakeFront(other, other.Count());
        other = TFDList();
    } else {
        TFDList source(std::move(other));
        // With release false, each of other's arenas is appended to this list's last arena and
        // mapped at the offset it lands on.
        const TableMap map = TakeTable(source, {}, false);
        MoveFront(source, source.Count(), map, nullptr);
    }
}

void TFDList::ShrinkToFit() {
    if (!FPool) return;
    // Smallest first, so that each copy made here finds the room the one before freed.
    FPool->DomainIndex = {};
    // Domains is a deque and stays as it is; AddDomain rebuilds the dropped index on its next
    // call.
    FPool->Folders.shrink_to_fit();
    for (std::string& arena : FPool->Arenas) arena.shrink_to_fit();
}

TFDList::TableMap TFDList::TakeTable(TFDList& part, std::vector<uint32_t> folders, bool release) {
    TableMap map;
    // A part without a pool can hold no records, since adding a record makes one.
    if (!part.FPool) return map;
    Pool& from = *part.FPool;
    Pool& to = Shared();
    // An arena given up is taken over whole; one kept (or one too many) is copied to the end
    // of the last one here.
    for (std::string& arena : from.Arenas) {
        // An arena moved whole is mapped at base 0; once MaxArenas is reached, the limit of the
        // 8-bit arena number, the rest are copied instead.
        if (release && to.Arenas.size() < MaxArenas) {
            map.Arenas.push_back({static_cast<uint32_t>(to.Arenas.size()), 0});
            to.Arenas.push_back(std::move(arena));
            continue;
        }
        if (to.Arenas.empty()) to.Arenas.emplace_back();
        std::string& last = to.Arenas.back();
        if (last.size() + arena.size() > UINT32_MAX)
            throw std::length_error("Record names too long");
        map.Arenas.push_back(
            {static_cast<uint32_t>(to.Arenas.size() - 1), static_cast<uint32_t>(last.size())});
        last.append(arena);
    }
    map.Folders = std::move(folders);
    // Entries the caller gave in folders are kept as already mapped; only the positions added here
    // as Unmapped get new entries.
    map.Folders.resize(from.Folders.size(), Unmapped);
    // A folder's parent stands before it in the table, so one pass maps them all.
    for (size_t i = 0; i < from.Folders.size(); ++i) {
        if (map.Folders[i] != Unmapped) continue;
        const FolderEntry& entry = from.Folders[i];
        // A folder with no parent keeps NoFolder; any other takes its parent's new index, set
        // earlier in this loop or given by the caller.
        to.Folders.push_back({entry.Parent == NoFolder ? NoFolder : map.Folders[entry.Parent],
                              entry.Name.MovedBy(map)});
        map.Folders[i] = static_cast<uint32_t>(to.Folders.size() - 1);
    }
    map.Domains.resize(from.Domains.size());
    // AddDomain merges duplicates: a domain text already in this table keeps its id, so equal
    // texts from both tables end with one id.
    for (size_t i = 0; i < from.Domains.size(); ++i) map.Domains[i] = AddDomain(from.Domains[i]);
    if (!release) return map;
    // Everything of the table now stands here too: its room is given back at once.
    from.Arenas = {};
    from.Folders = {};
    from.DomainIndex = {};
    from.Domains = {};
    from.LastAddedFolder = NoFolder;
    return map;
}

void TFDList::MoveFront(TFDList& part, int count, const TableMap& map, TFDList* folders) {
    for (int i = 0; i < count; ++i) {
        Record record = part.FRecords.front();
        part.FRecords.pop_front();
        // NoFolder stays as it is; any other folder, the tail span and the domain are rewritten
        // through map so they refer to this table. With folders given, directory records go to
        // that list and the rest to this one, each in its original order.
        if (record.Folder != NoFolder) record.Folder = map.Folders[record.Folder];
        record.Tail = record.Tail.MovedBy(map);
        record.Domain = map.Domains[record.Domain];
        (folders && (record.Flags & DirectoryFlag) ? *folders : *this).FRecords.push_back(record);
    }
}
