// The walk of Flash Player stores: folders, site folders (walked side by side on the
// threads of a TSiteWalkPool), the other stores and data folder nested in a store (neither
// entered nor recorded), a window of open folders, unreadable folders, the count of files
// met and a stop request, read between entries. What happens at each entry is the business
// of a visitor (TStoreVisitor), one for each thread, made by the factory the caller gives;
// the walk decides each entry's web domain from its position in the tree and keeps the
// folder table the records are written against. Nothing is recursive: the folders from a
// root down to the current one stand on an explicit stack, so a deep store costs memory,
// not the thread's stack.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "store/TFDList.h"
#include "store/TFlashStore.h"
#include "store/TSiteFold.h"
#include "store/TStoreVisitor.h"

class TStoreWalk {
public:
    // Makes the visitor of thread number thread (0 for the caller's).
    using TVisitorFactory = std::function<std::unique_ptr<TStoreVisitor>(size_t thread)>;

    // A walk on threads threads in all (at least one), the visitors made by factory. With
    // fold, each site's records go to it once walked (see TSiteFold), also on one thread.
    TStoreWalk(unsigned threads, const TVisitorFactory& factory, TSiteFold* fold = nullptr);
    ~TStoreWalk();
    TStoreWalk(const TStoreWalk&) = delete;
    TStoreWalk& operator=(const TStoreWalk&) = delete;

    // Counts the files as the walk meets them, for a progress display (none when null);
    // read from any thread while the walk runs.
    std::atomic<int32_t>* Found = nullptr;
    // Set from any thread, the walk reads no further entry: each folder ends where it
    // stands, recorded as far as it was read.
    const std::atomic<bool>* Stop = nullptr;

    // Walks the stores in their order, each with its own domain level, into files and
    // folders (one table); every record carries the index of its store in stores. The
    // paths of folders not read to their end join unreadable, sorted. Returns the number
    // of files that went to the fold.
    int32_t Walk(const std::vector<TFlashStore>& stores, TFDList& files, TFDList& folders,
                 std::vector<std::string>& unreadable);
    // Whether a stop request ended the walk early.
    bool Stopped() const;
    // The visitor of each thread (0 for the caller's), also after a walk that failed.
    size_t Threads() const { return FVisitors.size(); }
    TStoreVisitor& Visitor(size_t thread) const { return *FVisitors[thread]; }

    // The path of folder in files' table, beneath graftPath.
    static std::string FolderPath(const TFDList& files, uint32_t folder,
                                  const std::string& graftPath);

private:
    struct TThreadRoom;
    std::vector<std::unique_ptr<TStoreVisitor>> FVisitors;
    TSiteFold* FFold;
    std::unique_ptr<TThreadRoom[]> FRooms;
    std::atomic<bool> FStopped{false};
};
