#include "platform/ThreadStart.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <mutex>
#include <new>
#include <system_error>

namespace platform {

namespace {

// The cores this process may run on: fewer than the machine's when it is bound to some
// (taskset, a container's share), where more threads than those only take turns.
unsigned UsableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    return std::thread::hardware_concurrency();
}

}  // namespace

unsigned WorkerThreads(unsigned wanted, unsigned most) {
    const unsigned cores = std::max(1u, UsableCores());
    return std::max(1u, std::min(wanted ? wanted : cores, most));
}

namespace {

std::mutex RefusalLock;
std::function<bool()> Refusal;

bool Refused() {
    std::lock_guard<std::mutex> lock(RefusalLock);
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
