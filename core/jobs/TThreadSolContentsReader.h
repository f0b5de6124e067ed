// Reads the contents of one domain's Flash cookies in the background for the window
// program: a fresh scan finds the domain's .sol files, which are handed over at once, then
// the files are read and handed over in runs, so that a domain with thousands of files
// shows its list at once and fills it while the window stays responsive. Owned by its
// creator; releasing it stops the reading after the file at hand and waits for the thread.
// The values held for one domain are bounded: a file whose values would take the whole
// past DomainMemoryLimit is handed over without them, as not read, with the reason.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/TSolFile.h"
#include "content/TSolLocation.h"
#include "content/TSolReader.h"
#include "jobs/TThread.h"

// The domain's files in scan order, or the scan's error (then no files).
using TSolFilesFoundEvent =
    std::function<void(const std::vector<TSolLocation>& files, const std::string& scanError)>;
// The next files read, in the order of the list, the first of them at index first; the
// receiver may move them away.
using TSolFilesReadEvent = std::function<void(size_t first, std::vector<TSolFile>& files)>;

class TThreadSolContentsReader : public TThread {
public:
    // Files read are handed over in runs of this many at most.
    static constexpr size_t RunLength = 32;
    // The memory the values of one domain's files may take together, as the reader counts it.
    static constexpr size_t DomainMemoryLimit = TSolReader::MemoryLimit;

    // Running; both events are delivered through synchronizer, OnFilesRead not before
    // OnFilesFound. includeOtherStores: the domain's files in the other programs' stores too.
    static std::unique_ptr<TThreadSolContentsReader> Create(
        std::string domain, TSolFilesFoundEvent onFilesFound, TSolFilesReadEvent onFilesRead,
        TSynchronizer synchronizer, bool includeOtherStores = false,
        size_t domainMemoryLimit = DomainMemoryLimit);

    // True once every file has been handed over (or the scan failed).
    bool Done() const { return FDone; }

protected:
    void Execute() override;
    void StartFailed(const std::string& reason) override;

private:
    TThreadSolContentsReader() = default;

    std::string FDomain;
    bool FIncludeOtherStores = false;
    size_t FDomainMemoryLimit = DomainMemoryLimit;
    TSolFilesFoundEvent FOnFilesFound;
    TSolFilesReadEvent FOnFilesRead;
    std::atomic<bool> FDone{false};
    // Last: finishes the thread before any member above is destroyed.
    TFinisher FFinisher{this};
};
