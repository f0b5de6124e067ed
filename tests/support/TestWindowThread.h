// Stands in for the window thread: worker threads hand it functions through Synchronizer()
// and wait; the test's own thread runs them in RunUntil.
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
    struct Task {
        const std::function<void()>* Fn;
        bool Finished = false;
    };
    std::mutex FLock;
    std::condition_variable FChanged;
    std::deque<Task*> FQueue;
};
