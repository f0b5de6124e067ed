// Folds a walk's records into one row per domain as the walk goes, for a scan whose caller
// wants only the rows, so that its memory grows with the domains rather than the files.
// Each site folder's records become the site's rows on the thread that walked it (grouped
// as TDomainReport groups a list); at the end the rows and the walk's own records are
// joined in walk order, by the same rules, into the items TDomainReport makes of the whole
// list: the same items in the same order, the same spelling of each, the same stores.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ThreadStart.h"
#include "report/TDomainItem.h"
#include "report/TDomainReport.h"
#include "store/TFDExtracter.h"
#include "store/TFlashStore.h"
#include "store/TSiteFold.h"

class TDomainTally : public TSiteFold {
public:
    // A site's records grouped into its rows, kept by the thread's number until joined.
    void FoldSite(size_t site, size_t thread, const TFDList& files, int filesFrom,
                  const TFDList& folders, int foldersFrom) override;
    // The walk's own file records, each joined in its order; its folders counted.
    void JoinRecords(const TFDList& files, int filesFrom, int filesTo, const TFDList& folders,
                     int foldersFrom, int foldersTo) override;
    // A site's rows joined, in their order.
    void JoinSite(size_t site, size_t thread) override;

    // The items joined, each asked now whether it is ignored, with the stores the walk was
    // given: what TDomainReport(list, stores) gives for the list the walk would have kept.
    // Leaves the tally without items.
    TDomainReport Report(std::vector<TFlashStore> stores);
    // The file and folder records folded, once joined.
    int32_t FileCount() const { return FFiles; }
    int32_t FolderCount() const { return FFolders; }

private:
    // What one thread of the walk folded, in the order it walked its sites.
    struct TThreadRows {
        std::deque<TDomainItem> Rows;
        // Each site's number, its rows among Rows, and its file and folder records.
        struct TSite {
            size_t Number = 0;
            size_t Rows = 0;
            int32_t Files = 0;
            int32_t Folders = 0;
        };
        std::deque<TSite> Sites;
        // Guards Rows and Sites: the thread folds its next site while the walk's thread
        // joins an earlier one.
        std::mutex Lock;
        TDomainReport::TGroupRoom Room;  // for grouping its next site
    };
    // Joins a row of later records: a new item, or more of an item met before.
    void Join(TDomainItem&& row);

    std::array<TThreadRows, platform::MostWorkerThreads> FThreads;
    std::vector<TDomainItem> FItems;  // in the order of first occurrence
    // Looked up by a view of the key, so that a row of a domain met before costs no copy.
    struct TKeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, uint32_t, TKeyHash, std::equal_to<>>
        FItemOf;  // by TDomainReport::RowKey
    int32_t FFiles = 0;
    int32_t FFolders = 0;
};
