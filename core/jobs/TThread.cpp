#include "jobs/TThread.h"

#include <condition_variable>
#include <mutex>

#include "platform/ThreadStart.h"

// Shared by the thread object and the calls it has handed over, which may run on the
// window thread after the object is gone.
struct TThread::THandOver {
    std::mutex Lock;
    std::condition_variable Changed;
    bool Dropped = false;
    bool Ran = false;
};

namespace {

std::mutex RunningLock;
std::condition_variable RunningChanged;
int Running = 0;

void Ended() {
    std::lock_guard<std::mutex> guard(RunningLock);
    --Running;
    RunningChanged.notify_all();
}

}  // namespace

TThread::TThread() : FHandOver(std::make_shared<THandOver>()) {}

TThread::~TThread() {
    // Only a thread that was never started, or that a derived class's finisher finished,
    // is left here; this is the last guard for a class without one.
    Finish();
}

void TThread::Resume() {
    if (FResumed) return;
    FResumed = true;
    {
        std::lock_guard<std::mutex> guard(RunningLock);
        ++Running;
    }
    std::string reason;
    if (platform::StartThread(
            FThread,
            [this] {
                Execute();
                Ended();
            },
            reason))
        return;
    if (!FSynchronizer) {
        // The automatic form's creator waits for it anyway.
        Execute();
        Ended();
        return;
    }
    Ended();
    std::shared_ptr<THandOver> state = FHandOver;
    FSynchronizer([this, state, reason] {
        {
            std::lock_guard<std::mutex> guard(state->Lock);
            if (state->Dropped) return;
        }
        // The owner drops the thread only on the window thread, so not while this runs.
        StartFailed(reason);
    });
}

void TThread::StartFailed(const std::string&) {
    // The work is done here, on the window thread, each hand-over run at once.
    FSynchronizer = nullptr;
    Execute();
}

void TThread::WaitForRunningThreads() {
    std::unique_lock<std::mutex> lock(RunningLock);
    RunningChanged.wait(lock, [] { return Running == 0; });
}

void TThread::WaitFor() {
    if (FThread.joinable()) FThread.join();
}

void TThread::Start(TSynchronizer synchronizer) {
    FSynchronizer = std::move(synchronizer);
    Resume();
}

void TThread::Finish() {
    FStopping = true;
    OwnerLetsGo();
    {
        std::lock_guard<std::mutex> guard(FHandOver->Lock);
        FHandOver->Dropped = true;
    }
    FHandOver->Changed.notify_all();
    WaitFor();
}

void TThread::Synchronize(const std::function<void()>& fn) {
    if (!FSynchronizer) {
        fn();
        return;
    }
    std::shared_ptr<THandOver> state = FHandOver;
    {
        // Taking the lock here and on the window thread orders everything this thread
        // wrote before the hand-over before what fn reads there.
        std::lock_guard<std::mutex> guard(state->Lock);
        if (state->Dropped) return;
        state->Ran = false;
    }
    const std::function<void()>* call = &fn;
    FSynchronizer([state, call] {
        {
            std::lock_guard<std::mutex> guard(state->Lock);
            // Dropped: the waiting thread has gone on and call points nowhere.
            if (state->Dropped) return;
        }
        // The owner drops the thread only on the window thread, so not while fn runs.
        (*call)();
        {
            std::lock_guard<std::mutex> guard(state->Lock);
            state->Ran = true;
        }
        state->Changed.notify_all();
    });
    std::unique_lock<std::mutex> lock(state->Lock);
    state->Changed.wait(lock, [&] { return state->Ran || state->Dropped; });
}
