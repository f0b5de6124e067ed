// How far a scan or a deletion has come: counted by its threads as they work, read by
// whoever shows it (from any thread).
#pragma once

#include <atomic>
#include <cstdint>

struct TProgress {
    std::atomic<int32_t> Found{0};    // files the walk has met so far
    std::atomic<int32_t> Deleted{0};  // files deleted so far
};
