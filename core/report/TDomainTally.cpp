/*
 * Builds per-domain items while a walk runs. Worker threads call FoldSite to group each site's
 * records into rows, queued per thread with the site's number and counts under that thread's lock.
 * The walk's thread then calls JoinSite for each site in walk order, and JoinRecords for records
 * outside sites, merging rows by RowKey into FItems in first-met order. Report empties the queues
 * and the lookup and hands the items to TDomainReport.
 */
#include "report/TDomainTally.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace {

int32_t FolderRecords(const TFDList& list, int from, int to) {
    int32_t count = 0;
    for (int i = from; i < to; ++i) count += list.IsDirectory(i) ? 1 : 0;
    return count;
}

}  // namespace

void TDomainTally::FoldSite(size_t site, size_t thread, const TFDList& files, int filesFrom,
                            const TFDList& folders, int foldersFrom) {
    // at() throws for a thread number beyond the fixed array.
    TThreadRows& rows = FThreads.at(thread);
    // The site's table holds only its own domains, so grouping it alone costs little.
    std::vector<TDomainItem> items =
        TDomainReport::Group(files, filesFrom, files.Count(), rows.Room);
    const std::lock_guard<std::mutex> lock(rows.Lock);
    // The site's file count includes its folder records; Folders adds those of both lists.
    rows.Sites.push_back({site, items.size(), files.Count() - filesFrom,
                          FolderRecords(files, filesFrom, files.Count()) +
                              FolderRecords(folders, foldersFrom, folders.Count())});
    for (TDomainItem& item : items) rows.Rows.push_back(std::move(item));
}

void TDomainTally::JoinRecords(const TFDList& files, int filesFrom, int filesTo,
                               const TFDList& folders, int foldersFrom, int foldersTo) {
    // Few records stand outside sites; each is joined as a row of its own, in its order.
    for (int i = filesFrom; i < filesTo; ++i) {
        if (files.IsDirectory(i)) continue;
        TDomainItem row;
        row.DomainName = files.DomainText(files.DomainId(i));
        const uint16_t store = files.Store(i);
        row.Add(1, files.Size(i), files.Created(i), files.Accessed(i), {&store, 1});
        Join(std::move(row));
    }
    FFiles += filesTo - filesFrom;
    FFolders +=
        FolderRecords(files, filesFrom, filesTo) + FolderRecords(folders, foldersFrom, foldersTo);
}

void TDomainTally::JoinSite(size_t site, size_t thread) {
    // Each thread folded its sites in walk order: the site is at the front of its thread's.
    TThreadRows& rows = FThreads.at(thread);
    std::unique_lock<std::mutex> lock(rows.Lock);
    // Each thread's sites must be joined in the order it folded them; a different number at the
    // front throws rather than joining the wrong rows.
    if (rows.Sites.empty() || rows.Sites.front().Number != site)
        throw std::logic_error("site " + std::to_string(site) + " was not folded");
    const TThreadRows::TSite folded = rows.Sites.front();
    rows.Sites.pop_front();
    // Sites have a row or two: taken out under the lock, joined without it.
    std::array<TDomainItem, 4> few;
    std::vector<TDomainItem> many;
    // Up to four rows go into the fixed array without allocating; more go into a vector reserved
    // once.
    if (folded.Rows > few.size()) many.reserve(folded.Rows);
    for (size_t i = 0; i < folded.Rows; ++i) {
        if (folded.Rows > few.size())
            many.push_back(std::move(rows.Rows.front()));
        else
            few[i] = std::move(rows.Rows.front());
        rows.Rows.pop_front();
    }
    // Join needs no thread lock, so releasing it here lets the folding thread queue its next site
    // meanwhile.
    lock.unlock();
    if (folded.Rows > few.size())
        for (TDomainItem& row : many) Join(std::move(row));
    else
        for (size_t i = 0; i < folded.Rows; ++i) Join(std::move(few[i]));
    FFiles += folded.Files;
    FFolders += folded.Folders;
}

void TDomainTally::Join(TDomainItem&& row) {
    std::string folded;
    const std::string_view key = TDomainReport::RowKey(row.DomainName, folded);
    if (const auto at = FItemOf.find(key); at != FItemOf.end()) {
        // A known key merges the row into the earlier item, which keeps its own spelling and puts
        // its stores first.
        FItems[at->second].Add(row);
        return;
    }
    // The key is copied only when a new item is made.
    FItemOf.emplace(std::string(key), static_cast<uint32_t>(FItems.size()));
    FItems.push_back(std::move(row));
}

TDomainReport TDomainTally::Report(std::vector<TFlashStore> stores) {
    FItemOf = {};
    for (TThreadRows& rows : FThreads) {
        const std::lock_guard<std::mutex> lock(rows.Lock);
        rows.Rows = {};
        rows.Sites = {};
        rows.Room = {};
    }
    return TDomainReport(std::move(FItems), std::move(stores));
}
