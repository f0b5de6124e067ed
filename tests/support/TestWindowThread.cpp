/*
 * Queues functions from any thread and runs them on the thread calling RunUntil.
 */
#include "tests/support/TestWindowThread.h"

TSynchronizer TestWindowThread::Synchronizer() {
    return [this](std::function<void()> fn) {
        std::lock_guard<std::mutex> lock(FLock);
        FQueue.push_back(std::move(fn));
        FChanged.notify_all();
    };
}

void TestWindowThread::RunUntil(const std::function<bool()>& done) {
    std::unique_lock<std::mutex> lock(FLock);
    while (!done()) {
        FChanged.wait(lock, [&] { return !FQueue.empty(); });
        std::function<void()> fn = std::move(FQueue.front());
        FQueue.pop_front();
        // The lock is released while fn runs, so fn can queue more without deadlocking.
        lock.unlock();
        fn();
        lock.lock();
    }
}
