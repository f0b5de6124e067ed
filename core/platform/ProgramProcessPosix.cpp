// The running program on POSIX.
#include <unistd.h>

#include "platform/ProgramProcess.h"

namespace platform {

bool RunningAsRoot() {
    // Compares the effective user id, so a setuid-root program counts as root too.
    return geteuid() == 0;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    // Returns argv's bytes unconverted, argv[0] first.
    return std::vector<std::string>(argv, argv + argc);
}

void UseUtf8Console() {}

void UseParentConsole() {}

bool ErrorOutputIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

}  // namespace platform
