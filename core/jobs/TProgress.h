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
};
