// How far a scan or a deletion has come: counted by its threads as they work, read by
// whoever shows it (from any thread); and the request to stop it, which whoever shows it
// may set from any thread (a signal handler among them) and the task reads between files.
#pragma once

#include <atomic>
#include <cstdint>

struct TProgress {
    std::atomic<int32_t> Found{0};    // files the walk has met so far
    std::atomic<int32_t> Deleted{0};  // files deleted so far
    std::atomic<bool> Stop{false};    // set to stop the task where it stands

    // The files met so far as a display should give them: never fewer than those deleted
    // (a deleting walk adds what it meets to Found a batch at a time, but each deletion at
    // once).
    int32_t FoundSoFar() const {
        const int32_t found = Found.load(std::memory_order_relaxed);
        const int32_t deleted = Deleted.load(std::memory_order_relaxed);
        return found > deleted ? found : deleted;
    }
};
