// The threads that walk a store's site folders side by side while the walk itself goes on
// above them, and the join of what they found into the walk's lists.
//
// How sites are joined in order: every thread, the walk's own among them, walks each site
// it takes into one list of its own (its part), one site after another, and notes where
// the site's records start and end there; no thread waits for another's order while the
// stores are walked. A thread takes sites from the front of one queue, so the sites in
// each part stand in the order the walk met them. Only at the end, in Join, are the parts
// joined: for each site in walk order, first the records the walk wrote itself before it
// met the site, then the site's records taken from the front of its part. So the lists
// come out record for record as one thread would have built them, whatever thread walked
// which site, and each part is given back block by block as it is read. The walk waits
// for a folder's sites (Wait) only for their sizes, which its own record adds up.
//
// Given a fold (TSiteFold), the pool keeps no site's records: each site is folded by the
// thread that walked it as soon as it is walked, and its part emptied for the next one;
// the fold is handed the walk's own records and the sites in walk order instead, on the
// walk's thread: as the walk goes, each site once it and every site before it are walked
// (so that no thread's folded rows pile up until the end), and the rest in Join.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/DirectoryReader.h"
#include "store/TFDList.h"
#include "store/TSiteFold.h"

class TSiteWalkPool {
public:
    // One site folder as the walk hands it over.
    struct TSite {
        // The site folder open, or else the open folder that lists it (Self.Name), from
        // which the thread that walks the site opens it: the walk's own thread then only
        // lists the sites, and the reader stays open until the site is waited for.
        std::unique_ptr<platform::DirectoryReader> Reader;
        const platform::DirectoryReader* Parent = nullptr;
        platform::FileEntry Self;
        std::string Domain;  // of everything in it; empty for the names of its files
        uint16_t Store = 0;
        const std::vector<std::string>* LeftOut = nullptr;  // of its store, below its root
        bool OnWay = false;  // a folder left out lies beneath it, at paths below Below
        std::string Below;
        uint32_t Graft = 0;  // the folder holding it in the walk's own table
        int FilesAt = 0;     // how many records the walk had written when it met the site
        int FoldersAt = 0;
        std::string GraftPath;  // the path of Graft, for a walk that needs whole paths
    };
    // Walks site into files and folders (one table) beneath their folder graft, noting the
    // paths of folders not read to their end in unreadable, on the pool's thread number
    // thread (0 for the caller's); returns the site's size.
    using TWalkSite =
        std::function<int64_t(TSite& site, uint32_t graft, TFDList& files, TFDList& folders,
                              std::vector<std::string>& unreadable, size_t thread)>;

    // threads in all, the caller's among them (fewer when the system starts no more); with
    // fold, the sites' records go to it rather than being kept, joined as the walk goes with
    // the walk's own records in files and folders (one table, read on the walk's thread).
    TSiteWalkPool(unsigned threads, TWalkSite walk, TSiteFold* fold = nullptr,
                  const TFDList* files = nullptr, const TFDList* folders = nullptr);
    ~TSiteWalkPool();
    TSiteWalkPool(const TSiteWalkPool&) = delete;
    TSiteWalkPool& operator=(const TSiteWalkPool&) = delete;

    // Queues a site and returns its number; walks one itself rather than let too many
    // wait open.
    size_t Submit(TSite site);
    // The size of site id once walked, walking waiting sites meanwhile; passes on its error.
    int64_t Wait(size_t id);
    // Once every site was waited for: files and folders (one table, the walk's own records)
    // become the whole walk's records in walk order, and the paths of the sites' folders
    // not read to their end join unreadable.
    // With a fold, files and folders stay the walk's own records: they and the sites go to
    // the fold in walk order.
    void Join(TFDList& files, TFDList& folders, std::vector<std::string>& unreadable);
    // Whether the sites' records go to a fold rather than being kept.
    bool Folds() const { return FFold != nullptr; }
    // The file records of the sites that went to the fold, once joined.
    int32_t FoldedFiles() const { return FFoldedFiles; }

private:
    struct TPart {
        TFDList Files;
        TFDList Folders;
        // The folders of its sites not read to their end: the site's number and the path.
        std::vector<std::pair<size_t, std::string>> Unreadable;
    };
    // What the walk of one site left, kept small: a store may hold a million sites.
    struct TWalked {
        uint32_t Graft = 0;  // as the site's
        int FilesAt = 0;
        int FoldersAt = 0;
        uint32_t PartGraft = 0;  // the stand-in for Graft in its part's table
        int Files = 0;           // its records in its part
        int Folders = 0;
        int64_t Total = 0;
        std::exception_ptr Error;
        uint16_t Part = 0;
        // Set last by the thread that walked it; what it wrote before is then seen.
        std::atomic<bool> Done = false;
    };
    struct TWaiting {
        size_t Id = 0;
        TWalked* Walked = nullptr;
        TSite Site;
    };

    void Run(TWaiting& waiting, size_t part);
    void Work(size_t part);
    bool TakeNext(TWaiting& next);        // FMutex held; false when none waits
    void Flush();                         // queues the sites the walk handed over
    std::unique_lock<std::mutex> Lock();  // FMutex, tried for a while before sleeping on it

    // The paths of the sites' folders not read to their end, whole, into unreadable.
    void JoinUnreadable(const TFDList& files, std::vector<std::string>& unreadable);
    // Hands the walk's own records and the folded sites to the fold in walk order, from the
    // first not yet joined: those up to the first site not walked yet (or failed), or with
    // all, every one and then the records after the last.
    void JoinFolded(const TFDList& files, const TFDList& folders, bool all);

    TWalkSite FWalk;
    TSiteFold* FFold = nullptr;
    const TFDList* FFiles = nullptr;  // the walk's own records, for a fold as the walk goes
    const TFDList* FFolders = nullptr;
    int32_t FFoldedFiles = 0;
    size_t FJoined = 0;  // the sites joined to the fold so far, and the walk's own records
    int FFilesJoined = 0;
    int FFoldersJoined = 0;
    std::vector<TPart> FParts;   // by thread: the caller's first
    std::deque<TWalked> FSites;  // by number; grown by the caller
    // The sites waiting, from FFirst on: a ring of fixed slots, so that handing a site over
    // takes and frees no memory while the lock is held.
    std::vector<TWaiting> FBatch;  // handed over by the walk, not yet queued
    size_t FWaitingMost = 0;       // how many sites may wait at most
    std::vector<TWaiting> FWaiting;
    size_t FFirst = 0;
    size_t FQueued = 0;  // how many wait
    // FQueued and FStop as a thread looking for work sees them without the lock.
    std::atomic<size_t> FQueuedSeen = 0;
    std::atomic<bool> FStopSeen = false;
    int FAsleep = 0;  // threads sleeping on FWake
    std::mutex FMutex;
    std::condition_variable FWake;
    std::condition_variable FDone;
    bool FStop = false;
    std::atomic<bool> FCallerWaits = false;  // set under FMutex while Wait sleeps
    std::vector<std::thread> FWorkers;
};
