// The start of a run of either program: the program's state read once (the settings, and
// for the window the ignore list it edits), what this start does, and the console.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/StartupDecision.h"
#include "settings/VersionAnswer.h"

class TProgramStart {
public:
    // The start of a run of the window program: the settings file read into the record (a
    // file that cannot be used gives the defaults) and the ignore list empty until
    // OpenIgnoreList reads it.
    static void Open();
    // Only the settings file, for a command that needs nothing else.
    static void OpenSettings();

    // What this start of the window program does, from its arguments (after the program's
    // name), the settings read by Open and the time now.
    static TStartupDecision DecideStart(const std::vector<std::string>& arguments);
    // The command line's start: the console set to show UTF-8, and the program's arguments
    // (its own name first) in UTF-8.
    static std::vector<std::string> StartCommandLine(int argc, char** argv);
    // The window program's output to the console of the program that started it (Windows,
    // where the window program has none of its own); nothing to do elsewhere.
    static void UseStartingConsole();
    // Whether the program runs with the system administrator's rights (root on Linux).
    static bool RunsAsAdministrator();
    // Whether standard error is a terminal, where a progress line may be shown.
    static bool ErrorOutputIsTerminal();
    // The product site's answer to the version query, held against the running version.
    static TVersionAnswer EvaluateUpdateAnswer(std::string_view body,
                                               const std::string& currentVersion);
};
