// Walks a folder tree of a Flash Player store into file and folder records, deciding
// each entry's web domain from its position in the tree.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settings/DateTime.h"
#include "store/TFDList.h"
#include "store/TFDListBuilder.h"
#include "store/TFlashStore.h"
#include "store/TSiteFold.h"

namespace platform {
class UndoSetFolder;
}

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
    // the machine has cores, at most MaxThreads. The records are the same for any number.
    unsigned Threads = 0;
    static constexpr unsigned MaxThreads = 4;
    // Counts the files as the walk meets them, for a progress display (none when null);
    // read from any thread while the walk runs.
    std::atomic<int32_t>* Found = nullptr;
    // Set before Scan, the walk keeps no records of what lies in site folders: each site's
    // records go to Fold as soon as the site is walked (on the thread that walked it) and
    // are dropped, and at the end the walk's own records and the sites go to it in walk
    // order (see TSiteFold). Files and Folders then hold only the walk's own records, from
    // empty lists; FileCount still counts every file.
    TSiteFold* Fold = nullptr;

    // Set before Scan, the walk deletes as it goes, through a remover confined to the
    // stores (one for each thread): every file of a domain that Keeps does not hold is
    // deleted as the walk meets it, judged by the attributes of that same look-up (a
    // read-only file stays), and gets no record. Every file that stays is recorded as in a
    // plain walk; those whose deletion failed are in NotDeleted too. The walk reads the
    // stores through folders the remover opens (no link, no other file system on the way)
    // and deletes in them; each folder below a root that it empties is removed as the walk
    // finishes it and gets no record. Roots stay, and so does every folder that still
    // holds something or could not be removed (not empty, a mount point, no access).
    struct TDeleting {
        std::function<bool(const std::string& domain)> Keeps;  // called from every thread
        std::vector<std::string> Roots;  // the remover's roots, each reached from its home
        std::vector<std::string> Homes;
        // Counts the files deleted as the walk goes, for a progress display (none when null).
        std::atomic<int32_t>* Deleted = nullptr;
        // Where the deleted files are kept for undo (StoreRemover::KeepIn); none when null.
        platform::UndoSetFolder* Keep = nullptr;
    };
    std::unique_ptr<TDeleting> Deleting;
    struct TNotDeleted {
        std::string Path;
        std::string Reason;  // as the system, or the remover, gives it
    };
    std::vector<TNotDeleted> NotDeleted;  // in path order
    // What the deletion took: the files, their bytes and the domains of those files.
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
