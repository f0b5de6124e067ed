// Starting threads, in one place so that a refusal of the system (a process or thread
// limit reached) is an answer the caller handles, never an abort, and so that tests can
// make the system refuse.
#pragma once

#include <functional>
#include <string>
#include <thread>

namespace platform {

// Starts work on a new thread, given in thread. False, with the system's reason, when no
// thread could be started; work has then not run and thread is left as it was.
bool StartThread(std::thread& thread, std::function<void()> work, std::string& reason);

// How many threads a pool of at most most threads uses when wanted is asked: wanted, or
// with 0 as many as the process may use cores; never more than most, never fewer than one.
unsigned WorkerThreads(unsigned wanted, unsigned most);

// For tests: while refuse is set, every start asks it first and takes true as the
// system's refusal. Empty: the system alone decides.
void SetThreadStartRefusal(std::function<bool()> refuse);

}  // namespace platform
