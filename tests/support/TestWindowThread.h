// Stands in for the window thread: functions are handed to it through Synchronizer(), which
// returns at once as the window's does; the test's own thread runs them in RunUntil.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "jobs/TThread.h"

class TestWindowThread {
public:
    TSynchronizer Synchronizer();
    // Runs handed-over functions on the calling thread until done() holds after one of them.
    void RunUntil(const std::function<bool()>& done);

private:
    std::mutex FLock;
    std::condition_variable FChanged;
    std::deque<std::function<void()>> FQueue;
};
