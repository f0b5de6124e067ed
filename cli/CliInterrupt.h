// Ctrl-C during a long scan or clean: while an object of this class lives, SIGINT asks the
// task counting into its progress to stop where it stands (it then says what it did), and
// a second SIGINT ends the program as usual.
#pragma once

#include <memory>

#include "jobs/TOperations.h"

class CliInterrupt {
public:
    explicit CliInterrupt(const std::shared_ptr<TProgress>& progress);
    ~CliInterrupt();
    CliInterrupt(const CliInterrupt&) = delete;
    CliInterrupt& operator=(const CliInterrupt&) = delete;

    // What the handler does, for a test: asks the progress's task to stop.
    static void Interrupt();

private:
    std::shared_ptr<TProgress> FProgress;  // kept alive while the handler may reach it
};
