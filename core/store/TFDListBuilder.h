// What the store walk builds its record lists with, kept off the list's own face. Two
// lists made by MakeSharing share one folder table, arena and domain texts, for the files
// and the folders of one walk: only one thread may use them, and Append between them
// moves records only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "store/TFDList.h"

class TFDListBuilder {
public:
    using Fields = TFDList::Fields;
    using TableMap = TFDList::TableMap;
    static constexpr uint32_t NoFolder = TFDList::NoFolder;
    // A folder of a taken-over table that TakeTable is to map to a folder given.
    static constexpr uint32_t Unmapped = TFDList::Unmapped;

    static void MakeSharing(TFDList& first, TFDList& second) {
        TFDList::MakeSharing(first, second);
    }
    static bool SharesTable(const TFDList& list, const TFDList& other) {
        return list.SharesTableWith(other);
    }
    // Empties two lists sharing one table, and the table, keeping the room its names,
    // folders and domain index took for what is added next.
    static void ClearSharing(TFDList& first, TFDList& second) {
        TFDList::ClearSharing(first, second);
    }
    // An empty list sharing source's table.
    static TFDList SharingWith(const TFDList& source) { return TFDList::SharingWith(source); }
    // Moves the first count records of source, which shares list's table, to list's end.
    static void TakeFront(TFDList& list, TFDList& source, int count) {
        list.TakeFront(source, count);
    }
    // A folder of list's table: name below parent (NoFolder: name is a whole path).
    static uint32_t AddFolder(TFDList& list, uint32_t parent, std::string_view name) {
        return list.AddFolder(parent, name);
    }
    static uint32_t AddDomain(TFDList& list, std::string_view domain) {
        return list.AddDomain(domain);
    }
    static void AddRecord(TFDList& list, uint32_t folder, std::string_view tail, uint32_t domain,
                          const Fields& fields) {
        list.AddRecord(folder, tail, domain, fields);
    }
    // The record of a folder of the table, its name kept once.
    static void AddFolderRecord(TFDList& list, uint32_t folder, uint32_t domain,
                                const Fields& fields) {
        list.AddFolderRecord(folder, domain, fields);
    }
    // Takes over the names (their arenas whole), folders and domains of part's table into
    // list's and gives back part's room for them; folders holds, by part's folder index, the
    // folders of list's table some of part's stand for (Unmapped for the others, which are copied).
    static TableMap TakeTable(TFDList& list, TFDList& part, std::vector<uint32_t> folders) {
        return list.TakeTable(part, std::move(folders), true);
    }
    // Makes room in list's table for folders folders in all, so that tables taken over one
    // after another do not make it grow step by step.
    static void ReserveFolders(TFDList& list, size_t folders) { list.ReserveFolders(folders); }
    static size_t TableFolders(const TFDList& list) { return list.TableFolders(); }
    // Moves the first count records of part, whose table TakeTable took, to the end of
    // files (a file's record) or of folders (a folder's), which share one table.
    static void MoveFront(TFDList& files, TFDList& part, int count, const TableMap& map,
                          TFDList& folders) {
        files.MoveFront(part, count, map, &folders);
    }
};
