// Walks the folder trees of Flash Player stores into file and folder records (TStoreWalk
// with a record visitor on each thread), or, given how, deletes as it walks and records
// what stays (a deletion visitor on each thread).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settings/DateTime.h"
#include "store/TDeletionVisitor.h"
#include "store/TFDList.h"
#include "store/TFDListBuilder.h"
#include "store/TFlashStore.h"
#include "store/TSiteFold.h"

class TFDExtracter {
public:
    TFDExtracter() { TFDListBuilder::MakeSharing(Files, Folders); }

    TFDList Files;    // file records in the order the walk meets them
    TFDList Folders;  // folder records, each after everything beneath it
    int32_t FileCount = 0;
    // The folders whose contents could not all be read (no access, too many open files),
    // sorted: what they hold is missing from the records.
    std::vector<std::string> Unreadable;
    // How many threads walk the site folders of a store side by side: 0 for as many as
    // the process may use cores, at most platform::MostWorkerThreads. The records are the
    // same for any number.
    unsigned Threads = 0;
    // Counts the files as the walk meets them, for a progress display (none when null);
    // read from any thread while the walk runs.
    std::atomic<int32_t>* Found = nullptr;
    // Set from any thread while the walk runs (none when null), the walk reads no further
    // entry; Stopped then tells so, and the records are those of what it had met.
    const std::atomic<bool>* Stop = nullptr;
    bool Stopped = false;
    // Set before Scan, the walk keeps no records of what lies in site folders: each site's
    // records go to Fold as soon as the site is walked (on the thread that walked it) and
    // are dropped, and at the end the walk's own records and the sites go to it in walk
    // order (see TSiteFold). Files and Folders then hold only the walk's own records, from
    // empty lists; FileCount still counts every file.
    TSiteFold* Fold = nullptr;

    // Set before Scan, the walk deletes as it goes (TDeletionVisitor): every file of a
    // domain that Keeps does not hold is deleted as the walk meets it and gets no record;
    // every file that stays is recorded as in a plain walk, those whose deletion failed in
    // NotDeleted too. The walk reads the stores through folders the remover opens (no link,
    // no other file system on the way) and deletes in them; each folder below a root that
    // it empties is removed as the walk finishes it and gets no record. Roots stay, and so
    // does every folder that still holds something or could not be removed.
    using TDeleting = TDeletionVisitor::THow;
    std::unique_ptr<TDeleting> Deleting;
    std::vector<TFailure> NotDeleted;  // in path order
    // What the deletion took: the files, their bytes and the domains of those files; also
    // after a walk that ended with an error (Scan throwing), as far as it had come.
    int32_t DeletedFiles = 0;
    int64_t DeletedBytes = 0;
    std::set<std::string> DeletedDomains;

    // Walks the stores in their order, each with its own domain level, from an empty domain.
    // Every record carries the index of its store in stores.
    void Scan(const std::vector<TFlashStore>& stores);
    // Walks root1 then root2 (stores 0 and 1).
    void Scan(const std::string& root1, const std::string& root2, int level1, int level2);

    // File-time ticks (100 ns since 1601) to a day count, without a time-zone shift;
    // 0 (unknown) for a time that is no calendar date from year 1601 to 9999.
    static TDateTime FileTimeToDateTime(int64_t ticks);
};
