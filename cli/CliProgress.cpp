/*
 * Shows the counts of a running scan or clean on one line of err: a ticker thread waits out the
 * delay, then redraws the line every 250 ms while holding the lock. The destructor sets the stop
 * flag, wakes the thread, joins it, and only then blanks the widest line drawn.
 */
#include "CliProgress.h"

#include <algorithm>
#include <string>
#include <system_error>

#include "report/SizeText.h"

CliProgress::CliProgress(std::ostream& err, bool shown, std::chrono::milliseconds after)
    : FErr(err) {
    if (!shown) return;
    try {
        FTicker = std::thread([this, after] {
            std::unique_lock<std::mutex> lock(FLock);
            // With the predicate, this returns true only when stopped, so a task that ends within
            // the delay never draws a line.
            if (FWake.wait_for(lock, after, [this] { return FStop; })) return;
            for (;;) {
                Show();
                if (FWake.wait_for(lock, std::chrono::milliseconds(250), [this] { return FStop; }))
                    return;
            }
        });
    } catch (const std::system_error&) {
        // No thread to spare: the work runs without a progress line.
    }
}

CliProgress::~CliProgress() {
    if (!FTicker.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(FLock);
        FStop = true;
    }
    FWake.notify_all();
    FTicker.join();
    if (FShownWidth > 0) FErr << '\r' << std::string(FShownWidth, ' ') << '\r' << std::flush;
}

std::string CliProgress::Line(const TProgress& counts) {
    const int32_t deleted = counts.Deleted.load(std::memory_order_relaxed);
    const std::string foundText = InsertThousandsSeparators(std::to_string(counts.FoundSoFar()));
    if (deleted == 0) return "Scanning: " + foundText + " files found";
    return "Deleting: " + InsertThousandsSeparators(std::to_string(deleted)) + " of " + foundText +
           " files deleted";
}

void CliProgress::Show() {
    const std::string line = Line(*FCounts);
    // Shorter than before: the rest of the old line is blanked.
    const std::string padding(FShownWidth > line.size() ? FShownWidth - line.size() : 0, ' ');
    FErr << '\r' << line << padding << std::flush;
    FShownWidth = std::max(FShownWidth, line.size());
}
