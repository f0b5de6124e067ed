#include "jobs/TThread.h"

#include <condition_variable>
#include <mutex>

namespace {

std::mutex RunningLock;
std::condition_variable RunningChanged;
int RunningSelfFreeing = 0;

}  // namespace

TThread::~TThread() {
    if (FThread.joinable()) FThread.join();
}

void TThread::Resume() {
    if (!FThread.joinable()) FThread = std::thread([this] { Execute(); });
}

void TThread::WaitFor() {
    if (FThread.joinable()) FThread.join();
}

void TThread::StartSelfFreeing(TSynchronizer synchronizer) {
    FFreeOnTerminate = true;
    FSynchronizer = std::move(synchronizer);
    {
        std::lock_guard<std::mutex> guard(RunningLock);
        ++RunningSelfFreeing;
    }
    std::thread([this] {
        Execute();
        delete this;
        std::lock_guard<std::mutex> guard(RunningLock);
        --RunningSelfFreeing;
        RunningChanged.notify_all();
    }).detach();
}

void TThread::Synchronize(const std::function<void()>& fn) {
    if (FSynchronizer)
        FSynchronizer(fn);
    else
        fn();
}

void TThread::WaitForSelfFreeingThreads() {
    std::unique_lock<std::mutex> lock(RunningLock);
    RunningChanged.wait(lock, [] { return RunningSelfFreeing == 0; });
}
