#include "CliInterrupt.h"

#include <atomic>
#include <csignal>

namespace {

// The stop request the handler sets: a lock-free atomic, which a handler may touch.
std::atomic<std::atomic<bool>*> StopRequest{nullptr};
static_assert(std::atomic<std::atomic<bool>*>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int) {
    CliInterrupt::Interrupt();
    // The next one ends the program.
    std::signal(SIGINT, SIG_DFL);
}

}  // namespace

CliInterrupt::CliInterrupt(const std::shared_ptr<TProgress>& progress) : FProgress(progress) {
    StopRequest.store(&FProgress->Stop);
    std::signal(SIGINT, OnInterrupt);
}

CliInterrupt::~CliInterrupt() {
    std::signal(SIGINT, SIG_DFL);
    StopRequest.store(nullptr);
}

void CliInterrupt::Interrupt() {
    if (std::atomic<bool>* stop = StopRequest.load()) stop->store(true);
}
