// A background thread in two forms, each owned by the object that made it: the
// interactive form starts at once and hands its completion to the window thread; the
// automatic form is created suspended, resumed and waited for by its creator. Destroying
// the object waits for its thread; a hand-over to the window thread that has not run by
// then is dropped, so an owner that goes away never waits on itself. When the system
// starts no thread, the automatic form runs on its creator's thread instead and the
// interactive form hands StartFailed over to the window thread: nothing is half done.
#pragma once

#include <atomic>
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
    // Finishes the thread when it is destroyed: asks Execute to stop (Stopping), drops a
    // pending hand-over and waits for the thread. Every class derived from TThread declares
    // one as its last member:
    //     TFinisher FFinisher{this};
    // Members are destroyed in the reverse of their order, after the destructor's body and
    // before the base class's destructor, so the finisher goes first: Execute has returned
    // before any member it works on is destroyed, and before the object stops being of its
    // derived class (from the base class's destructor on, a virtual call reaches TThread's
    // own). A class derived from such a class declares its own as well; finishing twice
    // waits only once.
    class TFinisher {
    public:
        explicit TFinisher(TThread* thread) : FThread(thread) {}
        ~TFinisher() { FThread->Finish(); }
        TFinisher(const TFinisher&) = delete;
        TFinisher& operator=(const TFinisher&) = delete;

    private:
        TThread* FThread;
    };

    // Runs Execute on a new thread; Synchronize hands its calls over through synchronizer.
    void Start(TSynchronizer synchronizer);
    // True once the owner lets the thread go: Execute ends its work early where it can.
    bool Stopping() const { return FStopping; }
    // Called on the owner's thread as it lets the thread go, before it waits for Execute:
    // a class whose work reads a stop request of its own sets it here.
    virtual void OwnerLetsGo() {}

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
    void Finish();

    struct THandOver;
    std::shared_ptr<THandOver> FHandOver;
    TSynchronizer FSynchronizer;
    std::thread FThread;
    bool FResumed = false;
    std::atomic<bool> FStopping{false};
};
