/*
 * Builds each name's caption on the worker thread, then stable-sorts an index array by caption
 * rather than moving the captions. Both vectors go to the receiver through the synchronizer:
 * captions stay in name order, and order holds indices into them.
 */
#include "pages/TThreadCaptionSorter.h"

#include <algorithm>
#include <numeric>

#include "pages/TDomainListModel.h"

std::unique_ptr<TThreadCaptionSorter> TThreadCaptionSorter::Create(std::vector<std::string> names,
                                                                   TSortedEvent onSorted,
                                                                   TSynchronizer synchronizer) {
    std::unique_ptr<TThreadCaptionSorter> sorter(new TThreadCaptionSorter());
    sorter->FNames = std::move(names);
    sorter->FOnSorted = std::move(onSorted);
    sorter->Start(std::move(synchronizer));
    return sorter;
}

void TThreadCaptionSorter::Execute() {
    std::vector<QString> captions;
    captions.reserve(FNames.size());
    for (const std::string& name : FNames) captions.push_back(TDomainListModel::CaptionOf(name));
    std::vector<size_t> order(captions.size());
    // order starts as 0, 1, 2, … so that after the sort order[k] is the index of the k-th caption;
    // if "a" sorts before "b", the captions b, a, b give 1, 0, 2.
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return TDomainListModel::CaptionLess(captions[a], captions[b]);
    });
    // The lambda captures the local vectors by reference, and an empty FOnSorted simply drops the
    // result.
    Synchronize([&] {
        if (FOnSorted) FOnSorted(captions, order);
    });
}
