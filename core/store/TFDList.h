// An ordered list that owns its cookie file records. A million records must fit in little
// memory, so a record is kept compact: its fixed fields packed, its path as the folder
// that holds it (an index into a table of folders, each a name and its parent's index)
// plus its own name, all names in a few text arenas, and its domain as the index of a text
// kept once per domain. Items() and iteration hand out whole TFDInfo values built on
// demand; the accessors by index read one field without building anything.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/TFDInfo.h"

class TFDList {
public:
    // A record whose path has no folder part in the folder table.
    static constexpr uint32_t NoFolder = UINT32_MAX;

    TFDList();
    // A deep copy: shares nothing with source.
    TFDList(const TFDList& source);
    TFDList& operator=(const TFDList& source);
    TFDList(TFDList&& source) noexcept;
    TFDList& operator=(TFDList&& source) noexcept;

    // Appends a record and returns its index.
    int Add(const TFDInfo& info);
    // The record at index, built whole; std::out_of_range outside 0..Count()-1.
    TFDInfo Items(int index) const;
    // Removes the record at index; later records move down by one.
    void Delete(int index);
    int Count() const { return static_cast<int>(FRecords.size()); }

    // One field of the record at index (not range-checked).
    bool IsDirectory(int index) const { return At(index).Flags & DirectoryFlag; }
    bool Complete(int index) const { return At(index).Flags & CompleteFlag; }
    int64_t Size(int index) const { return At(index).Size; }
    TDateTime Modified(int index) const { return At(index).Modified; }
    TDateTime Accessed(int index) const { return At(index).Accessed; }
    TDateTime Created(int index) const { return At(index).Created; }
    uint32_t Attributes(int index) const { return At(index).Attributes; }
    uint16_t Store(int index) const { return At(index).Store; }
    // The record's domain as an index into this list's domain texts: equal texts, equal ids.
    uint32_t DomainId(int index) const { return At(index).Domain; }
    const std::string& DomainText(uint32_t id) const { return FPool->Domains[id]; }
    uint32_t DomainCount() const {
        return FPool ? static_cast<uint32_t>(FPool->Domains.size()) : 0;
    }
    // The folder that holds the record (NoFolder for a record kept as one whole path), and
    // the rest of its path after that folder and one separator.
    uint32_t FolderOf(int index) const { return At(index).Folder; }
    std::string_view Tail(int index) const { return Text(At(index).Tail); }
    // Appends the full path of a folder of the table, or of a record, to out.
    void AppendFolderPath(uint32_t folder, std::string& out) const;
    std::string FullPath(int index) const;

    // Keeps, in their order, the records for which keep(const TFDInfo&) is true (one pass).
    template <typename Keep>
    void Compact(Keep keep) {
        CompactIndexed([&](int index) { return keep(Items(index)); });
    }
    // The same with keep(int index): the index is the record's before the pass, for the
    // accessors above, which see the record unmoved.
    template <typename Keep>
    void CompactIndexed(Keep keep) {
        size_t out = 0;
        for (size_t i = 0; i < FRecords.size(); ++i)
            if (keep(static_cast<int>(i))) {
                if (out != i) FRecords[out] = FRecords[i];
                ++out;
            }
        FRecords.resize(out);
    }

    // Moves other's records to the end of this list.
    void Append(TFDList&& other);
    // Gives back the room that the names' arena and the folder table keep for growing
    // (up to half of each, as they grow by doubling) and the index of the domain texts
    // (made again should the list grow): for a list kept after its walk.
    void ShrinkToFit();

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TFDInfo;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TFDInfo;

        Iterator(const TFDList* list, int index) : FList(list), FIndex(index) {}
        TFDInfo operator*() const { return FList->Items(FIndex); }
        Iterator& operator++() {
            ++FIndex;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++FIndex;
            return before;
        }
        bool operator==(const Iterator& other) const { return FIndex == other.FIndex; }
        bool operator!=(const Iterator& other) const { return FIndex != other.FIndex; }

    private:
        const TFDList* FList;
        int FIndex;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Count()}; }

private:
    friend class TFDListBuilder;

    // The walk's members, reached through TFDListBuilder (see there).
    static void MakeSharing(TFDList& first, TFDList& second);
    bool SharesTableWith(const TFDList& other) const { return FPool && FPool == other.FPool; }
    static TFDList SharingWith(const TFDList& source);
    static void ClearSharing(TFDList& first, TFDList& second);
    void TakeFront(TFDList& source, int count);
    uint32_t AddFolder(uint32_t parent, std::string_view name);
    uint32_t AddDomain(std::string_view domain);
    struct Fields {
        int64_t Size = 0;
        TDateTime Modified = 0, Accessed = 0, Created = 0;
        uint32_t Attributes = 0;
        uint16_t Store = 0;
        bool IsDirectory = false;
        bool Complete = false;
    };
    void AddRecord(uint32_t folder, std::string_view tail, uint32_t domain, const Fields& fields);
    void AddFolderRecord(uint32_t folder, uint32_t domain, const Fields& fields);
    // Where the names, folders and domains of another table stand in this one once taken
    // over by TakeTable.
    struct ArenaPlace {
        uint32_t Arena = 0;
        uint32_t Base = 0;
    };
    struct TableMap {
        std::vector<ArenaPlace> Arenas;  // by the other table's arena
        std::vector<uint32_t> Folders;
        std::vector<uint32_t> Domains;
    };
    static constexpr uint32_t Unmapped = UINT32_MAX - 1;
    size_t TableFolders() const { return FPool ? FPool->Folders.size() : 0; }
    void ReserveFolders(size_t folders) { Shared().Folders.reserve(folders); }
    TableMap TakeTable(TFDList& part, std::vector<uint32_t> folders, bool release);
    void MoveFront(TFDList& part, int count, const TableMap& map, TFDList* folders);

    static constexpr uint8_t DirectoryFlag = 1;
    static constexpr uint8_t CompleteFlag = 2;

    // A name: where it starts in its arena, its length (the low 24 bits of Packed) and the
    // arena's number (the high 8 bits).
    static constexpr uint32_t NameLengthBits = 24;
    static constexpr size_t MaxArenas = size_t{1} << (32 - NameLengthBits);
    struct Span {
        uint32_t Offset = 0;
        uint32_t Packed = 0;
        uint32_t Length() const { return Packed & ((uint32_t{1} << NameLengthBits) - 1); }
        uint32_t Arena() const { return Packed >> NameLengthBits; }
        static Span In(uint32_t arena, uint32_t offset, uint32_t length) {
            return {offset, length | arena << NameLengthBits};
        }
        Span MovedBy(const TableMap& map) const {
            const ArenaPlace& place = map.Arenas[Arena()];
            return In(place.Arena, Offset + place.Base, Length());
        }
    };
    struct FolderEntry {
        uint32_t Parent;
        Span Name;
    };
    // 56 bytes: the fixed fields packed after the eight-byte ones.
    struct Record {
        int64_t Size;
        TDateTime Modified, Accessed, Created;
        uint32_t Folder;
        uint32_t Domain;
        uint32_t Attributes;
        Span Tail;
        uint16_t Store;
        uint8_t Flags;
    };
    struct Pool {
        Pool() = default;
        Pool(const Pool& source);
        // The names. A table taken over keeps its own arena rather than being copied into
        // this one, so that the two never stand in memory twice; new names go to the last.
        std::vector<std::string> Arenas;
        std::vector<FolderEntry> Folders;
        std::deque<std::string> Domains;  // a deque: the index's keys view into it
        std::unordered_map<std::string_view, uint32_t> DomainIndex;
        // The folder Add() found last, so that a run of records in one folder shares it.
        uint32_t LastAddedFolder = NoFolder;
    };

    const Record& At(int index) const { return FRecords[static_cast<size_t>(index)]; }
    std::string_view Text(Span span) const {
        return {FPool->Arenas[span.Arena()].data() + span.Offset, span.Length()};
    }
    Span Keep(std::string_view text);
    Pool& Shared();

    std::shared_ptr<Pool> FPool;
    std::deque<Record> FRecords;
};
