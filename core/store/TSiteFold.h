// What a walk that keeps no records hands them to instead. Each site folder's records go
// to FoldSite as soon as the site is walked, on the thread that walked it, and are dropped
// afterwards; the records the walk writes outside sites (the store roots, the folders
// above the sites, files beside them) stay with the walk. On the walk's own thread,
// everything is handed over once more in walk order: the walk's own records between one
// site and the next (JoinRecords), then each site (JoinSite), as the walk goes (a site once
// it and every site before it are folded, while other threads still fold later sites) and
// the rest at its end. Taken in that order, the pieces are the list a walk that keeps its
// records would have built.
#pragma once

#include <cstddef>

#include "store/TFDList.h"

class TSiteFold {
public:
    virtual ~TSiteFold() = default;

    // The records of site number site (numbered in walk order from 0), walked on the walk's
    // thread number thread (0 for the walk's own, below the walk's largest thread count):
    // files from filesFrom on and folders from foldersFrom on, one table. Calls for one
    // thread come one after another, those for different threads at the same time.
    virtual void FoldSite(size_t site, size_t thread, const TFDList& files, int filesFrom,
                          const TFDList& folders, int foldersFrom) = 0;
    // The walk's own records files[filesFrom..filesTo) and folders[foldersFrom..foldersTo)
    // that stand before the next site (or at the end) in walk order.
    virtual void JoinRecords(const TFDList& files, int filesFrom, int filesTo,
                             const TFDList& folders, int foldersFrom, int foldersTo) = 0;
    // Site number site, folded before on thread number thread, next in walk order; may come
    // while that thread folds a later site.
    virtual void JoinSite(size_t site, size_t thread) = 0;
};
