/*
 * Runs a TStoreWalk over the given stores to fill Files and Folders and, when Deleting is set,
 * collects what each thread's deletion visitor removed or failed to remove. Scan first puts both
 * lists on one shared table, then walks, and gathers the deletion results whether the walk returns
 * or throws.
 */
#include "store/TFDExtracter.h"

#include <algorithm>

#include "platform/FileEntry.h"
#include "platform/ThreadStart.h"
#include "store/TFDListBuilder.h"
#include "store/TRecordVisitor.h"
#include "store/TStoreWalk.h"

namespace {

// What the deletion visitors of every thread took and could not take, into extracter.
void GatherDeletion(const TStoreWalk& walk, TFDExtracter& extracter) {
    // Totals are reset rather than added to, so they describe only the latest walk.
    extracter.NotDeleted.clear();
    extracter.DeletedFiles = 0;
    extracter.DeletedBytes = 0;
    extracter.DeletedDomains.clear();
    for (size_t i = 0; i < walk.Threads(); ++i) {
        // Only called when Deleting is set, and then the factory gave every thread a
        // TDeletionVisitor.
        auto& deletion = static_cast<TDeletionVisitor&>(walk.Visitor(i));
        for (TFailure& failure : deletion.NotDeleted)
            extracter.NotDeleted.push_back(std::move(failure));
        deletion.NotDeleted.clear();
        extracter.DeletedFiles += deletion.DeletedFiles;
        extracter.DeletedBytes = AddSizes(extracter.DeletedBytes, deletion.DeletedBytes);
        extracter.DeletedDomains.merge(deletion.DeletedDomains);
    }
    // Threads meet files in no fixed order, so sorting by path gives the same NotDeleted for any
    // thread count.
    std::sort(extracter.NotDeleted.begin(), extracter.NotDeleted.end(),
              [](const TFailure& a, const TFailure& b) { return a.Path < b.Path; });
}

}  // namespace

TDateTime TFDExtracter::FileTimeToDateTime(int64_t ticks) {
    // 1601-01-01 is tick 0; 10000-01-01 is 3,067,671 days later.
    constexpr int64_t End = 3067671LL * platform::TicksPerDay;
    if (ticks < 0 || ticks >= End) return 0;
    return static_cast<TDateTime>(static_cast<long double>(ticks) / platform::TicksPerDay -
                                  static_cast<long double>(platform::DaysFrom1601ToDateZero));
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
    // With Fold, the lists and their table start empty, so Files and Folders end holding only the
    // walk's own records.
    if (Fold) TFDListBuilder::ClearSharing(Files, Folders);
    const int before = Files.Count();
    Unreadable.clear();
    Stopped = false;
    // The lambda captures the raw pointer, so Deleting must stay set and unchanged until the walk
    // ends.
    const TDeleting* deleting = Deleting.get();
    TStoreWalk walk(
        platform::WorkerThreads(Threads),
        [deleting](size_t) -> std::unique_ptr<TStoreVisitor> {
            if (deleting) return std::make_unique<TDeletionVisitor>(*deleting);
            return std::make_unique<TRecordVisitor>();
        },
        Fold);
    walk.Found = Found;
    walk.Stop = Stop;
    int32_t folded = 0;
    try {
        folded = walk.Walk(stores, Files, Folders, Unreadable);
    } catch (...) {
        // What went before the error is told all the same.
        if (deleting) GatherDeletion(walk, *this);
        throw;
    }
    if (deleting) GatherDeletion(walk, *this);
    Stopped = walk.Stopped();
    // Counts the records this scan added plus the files handed to Fold: 10 records before, 25
    // after and 100 folded give 115.
    FileCount = Files.Count() - before + folded;
}

void TFDExtracter::Scan(const std::string& root1, const std::string& root2, int level1,
                        int level2) {
    Scan({{root1, level1}, {root2, level2}});
}
