/*
 * Counts the cores the process may use and caps worker threads by them. Threads start through one
 * function that turns a system refusal or an allocation failure into a false return with a reason.
 * A test hook, kept under a mutex, can make every start refuse before the system is asked.
 */
#include "platform/ThreadStart.h"

#ifdef __linux__
#include <sched.h>
#endif
#ifdef _WIN32
#include <windows.h>
#endif

#include <algorithm>
#include <bit>
#include <mutex>
#include <new>
#include <system_error>

namespace platform {

unsigned UsableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    // A failed call or an empty mask falls through to the machine's own count.
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
#endif
#ifdef _WIN32
    // The mask covers the process's processor group (up to 64 cores).
    DWORD_PTR process = 0, system = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
        return static_cast<unsigned>(std::popcount(static_cast<unsigned long long>(process)));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

unsigned WorkerThreads(unsigned wanted) {
    // Example: wanted 0 on 24 usable cores gives min(24, 16) = 16; wanted 3 gives 3; a result of 0
    // becomes 1.
    return std::max(1u, std::min(wanted ? wanted : UsableCores(), MostWorkerThreads));
}

namespace {

std::mutex RefusalLock;
std::function<bool()> Refusal;

bool Refused() {
    std::lock_guard<std::mutex> lock(RefusalLock);
    // The hook runs while the lock is held, so it must not call SetThreadStartRefusal, which takes
    // the same non-recursive mutex.
    return Refusal && Refusal();
}

}  // namespace

bool StartThread(std::thread& thread, std::function<void()> work, std::string& reason) {
    try {
        if (Refused())
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                                    "thread creation refused");
        thread = std::thread(std::move(work));
        return true;
    } catch (const std::system_error& error) {
        reason = error.what();
    } catch (const std::bad_alloc&) {
        reason = "out of memory";
    }
    return false;
}

void SetThreadStartRefusal(std::function<bool()> refuse) {
    std::lock_guard<std::mutex> lock(RefusalLock);
    Refusal = std::move(refuse);
}

}  // namespace platform
