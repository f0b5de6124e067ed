// A background thread in two forms, each owned by the object that made it: the
// interactive form starts at once and hands its completion to the window thread; the
// automatic form is created suspended, resumed and waited for by its creator. Destroying
// the object waits for its thread; a hand-over to the window thread that has not run by
// then is dropped, so an owner that goes away never waits on itself. When the system
// starts no thread, the automatic form runs on its creator's thread instead and the
// interactive form hands StartFailed over to the window thread: nothing is half done.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

// Hands a function over to the window thread and returns at once; the window thread runs
// it later unless the receiver it was made for is gone.
using TSynchronizer = std::function<void(std::function<void()>)>;

class TThread {
public:
    virtual ~TThread();
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    // Starts a suspended thread (once); without a thread to be had, runs Execute on the
    // calling thread.
    void Resume();
    // Waits until Execute has returned.
    void WaitFor();

    // Waits until no thread of any TThread object runs Execute any more (for tests and
    // tools that must leave nothing running; the window thread must keep running the
    // calls handed over meanwhile, or use a thread of its own for the wait).
    static void WaitForRunningThreads();

protected:
    TThread();
    // Runs Execute on a new thread; Synchronize hands its calls over through synchronizer.
    void Start(TSynchronizer synchronizer);
    // Drops a pending hand-over and waits for the thread. Every derived class calls it
    // first in its destructor, while the object that Execute works on is still whole.
    void Finish();

    virtual void Execute() = 0;
    // The interactive form's answer to a thread that could not be started: runs on the window
    // thread instead of Execute, later, unless the owner drops the thread first, and delivers
    // the completion with reason as its error. By default it runs Execute there, with
    // Synchronize running its functions at once.
    virtual void StartFailed(const std::string& reason);
    // Runs fn on the window thread and waits until it has run there (at once, on this
    // thread, without a synchronizer). Returns without running fn when the owner drops
    // the thread meanwhile.
    void Synchronize(const std::function<void()>& fn);

private:
    struct THandOver;
    std::shared_ptr<THandOver> FHandOver;
    TSynchronizer FSynchronizer;
    std::thread FThread;
    bool FResumed = false;
};
