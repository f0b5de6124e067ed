// The progress line of a long scan or clean on a terminal: on standard error, rewritten in
// place a few times a second once the work has taken longer than a second, and wiped when
// it ends. Nothing at all when standard error is not a terminal.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>

#include "jobs/TOperations.h"

class CliProgress {
public:
    // Shows progress on err while this object lives, when shown is true (a terminal).
    // after: how long the work runs before the line shows.
    CliProgress(std::ostream& err, bool shown,
                std::chrono::milliseconds after = std::chrono::seconds(1));
    // Stops the line and wipes it.
    ~CliProgress();
    CliProgress(const CliProgress&) = delete;
    CliProgress& operator=(const CliProgress&) = delete;

    // What the work counts into; given to the operation.
    const std::shared_ptr<TProgress>& Counts() const { return FCounts; }

    // The line for counts: "Scanning: 1,234 files found", then "Deleting: 1,000 of 1,234
    // files deleted".
    static std::string Line(const TProgress& counts);

private:
    void Show();

    std::ostream& FErr;
    std::shared_ptr<TProgress> FCounts = std::make_shared<TProgress>();
    std::mutex FLock;
    std::condition_variable FWake;
    bool FStop = false;
    size_t FShownWidth = 0;  // the width of the line on the terminal, to wipe it
    std::thread FTicker;
};
