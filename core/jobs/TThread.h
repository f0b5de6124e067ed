// A background thread in two forms: one that starts at once and frees itself when done,
// and one that is created suspended, resumed and waited for by its creator.
#pragma once

#include <functional>
#include <thread>

// Runs a function on the window thread and returns when it has run there.
using TSynchronizer = std::function<void(const std::function<void()>&)>;

class TThread {
public:
    virtual ~TThread();
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    // Starts a suspended thread.
    void Resume();
    // Waits until Execute has returned (suspended form only).
    void WaitFor();

    // Waits until every self-freeing thread has ended and freed itself.
    static void WaitForSelfFreeingThreads();

protected:
    TThread() = default;
    // Runs Execute on a new thread that frees this object when it ends.
    void StartSelfFreeing(TSynchronizer synchronizer);

    virtual void Execute() = 0;
    // Runs fn on the window thread and waits for it (self-freeing form only).
    void Synchronize(const std::function<void()>& fn);

private:
    std::thread FThread;
    bool FFreeOnTerminate = false;
    TSynchronizer FSynchronizer;
};
