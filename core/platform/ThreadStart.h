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

// The most threads a walk of the stores or a deletion uses. Measured on a 15-core machine
// (bench/run, tmpfs, 110,001 files): the clean, and its system calls alone, still gain from
// every core up to 15 (the scan's up to about 8); past the cores a process may use, more
// threads only take turns. Records are kept per thread up to this many.
constexpr unsigned MostWorkerThreads = 16;

// The cores this process may run on (its affinity mask): fewer than the machine's when it
// is bound to some (taskset, start /affinity, a container's share); at least one.
unsigned UsableCores();

// How many threads a walk or a deletion uses when wanted is asked: wanted, or with 0 as
// many as the process may use cores; never more than MostWorkerThreads, never fewer than
// one.
unsigned WorkerThreads(unsigned wanted);

// For tests: while refuse is set, every start asks it first and takes true as the
// system's refusal. Empty: the system alone decides.
void SetThreadStartRefusal(std::function<bool()> refuse);

}  // namespace platform
