// Sorts the captions of a long domain list on a thread of its own, as the user's locale
// compares texts: for a hundred thousand rows that takes longer than the window thread
// may go without serving its events. Owned by its creator; releasing it waits for the
// thread, and an order not yet handed over is dropped.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jobs/TThread.h"

class TThreadCaptionSorter : public TThread {
public:
    // The captions of the names (in the names' order) and the names' indices in caption
    // order, equal captions keeping their order; the receiver may move them away.
    using TSortedEvent =
        std::function<void(std::vector<QString>& captions, std::vector<size_t>& order)>;

    // Running; onSorted is delivered through synchronizer.
    static std::unique_ptr<TThreadCaptionSorter> Create(std::vector<std::string> names,
                                                        TSortedEvent onSorted,
                                                        TSynchronizer synchronizer);

protected:
    void Execute() override;

private:
    TThreadCaptionSorter() = default;

    std::vector<std::string> FNames;
    TSortedEvent FOnSorted;
    // Last: finishes the thread before any member above is destroyed.
    TFinisher FFinisher{this};
};
