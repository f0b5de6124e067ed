// What is done at each entry of a store walk (TStoreWalk): one visitor for each thread of
// the walk, made by the factory its caller gives, called only from that thread. The walk
// knows folders, sites, nested stores, the open folders and unreadable ones; the visitor
// knows what an entry becomes: a record (TRecordVisitor), or a deletion that keeps a record
// of what stays (TDeletionVisitor). Rows fold the records the walk of a site wrote
// (TSiteFold), so they need no visitor of their own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/DirectoryReader.h"
#include "platform/FileEntry.h"
#include "store/TFDList.h"

// Where the walk stands when it hands an entry over: the thread's lists (one table), the
// folder the entry is in and the domain of what lies there, and the store.
struct TStorePlace {
    TFDList& Files;
    TFDList& Folders;
    uint32_t Folder;  // in the table of Files
    uint32_t Domain;  // of the entry (a file) or of the folder's record (a folder)
    uint16_t Store;
    // The path of the folder the thread's table starts from, for a visitor that needs
    // whole paths; empty on the walk's own thread, whose table starts at the roots.
    const std::string& GraftPath;
};

class TStoreVisitor {
public:
    virtual ~TStoreVisitor() = default;

    // Whether the visitor needs whole paths (TStorePlace::GraftPath) on the site threads.
    virtual bool NeedsPaths() const { return false; }
    // The store root at root, opened for the walk.
    virtual std::unique_ptr<platform::DirectoryReader> OpenRoot(const std::string& root) {
        return std::make_unique<platform::DirectoryReader>(root);
    }
    // A file entry, just listed by folder, in place.Folder: true when it stays (and is
    // recorded), false when the visitor took it away.
    virtual bool VisitFile(const TStorePlace& place, const platform::FileEntry& entry,
                           const platform::DirectoryReader& folder) = 0;
    // A folder below a root whose walk is over and in which nothing stays, already let go
    // of: true when the visitor took it away (it then gets no record). parent is the open
    // folder holding it (place.Folder), null for a site walked on a thread of its own.
    virtual bool TakesFolder(const TStorePlace& place, const platform::FileEntry& self,
                             const platform::DirectoryReader* parent, uint32_t folder) {
        (void)place, (void)self, (void)parent, (void)folder;
        return false;
    }
    // The folder folder (in place's table) that stays, with its walked size; its record's
    // domain is place.Domain.
    virtual void VisitFolder(const TStorePlace& place, const platform::FileEntry& self,
                             uint32_t folder, int64_t size) = 0;
};
