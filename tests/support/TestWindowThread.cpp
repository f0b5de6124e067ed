#include "tests/support/TestWindowThread.h"

TSynchronizer TestWindowThread::Synchronizer() {
    return [this](const std::function<void()>& fn) {
        Task task{&fn};
        std::unique_lock<std::mutex> lock(FLock);
        FQueue.push_back(&task);
        FChanged.notify_all();
        FChanged.wait(lock, [&] { return task.Finished; });
    };
}

void TestWindowThread::RunUntil(const std::function<bool()>& done) {
    std::unique_lock<std::mutex> lock(FLock);
    while (!done()) {
        FChanged.wait(lock, [&] { return !FQueue.empty(); });
        Task* task = FQueue.front();
        FQueue.pop_front();
        lock.unlock();
        (*task->Fn)();
        lock.lock();
        task->Finished = true;
        FChanged.notify_all();
    }
}
