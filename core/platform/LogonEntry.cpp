/*
 * Picks what the log-on entry runs for a command-line program: the window program with "a" when
 * that file exists in the command line's folder, else the command line itself with "auto".
 */
#include "platform/LogonEntry.h"

#include "platform/PathLookup.h"
#include "platform/PathText.h"

namespace platform {

LogonEntry LogonEntry::ForCommandLine(const std::string& commandLine) {
#ifdef _WIN32
    constexpr const char* WindowProgram = "lorvane.exe";
#else
    constexpr const char* WindowProgram = "lorvane";
#endif
    const std::string window = std::string(FolderPart(commandLine)) + WindowProgram;
    if (!commandLine.empty() && KindOfPath(window) == PathKind::File)
        return LogonEntry(window, "a");
    return LogonEntry(commandLine, "auto");
}

}  // namespace platform
