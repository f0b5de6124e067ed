// What a start of the program does, from its arguments, the settings and the time.
#pragma once

#include <string>
#include <vector>

#include "settings/DateTime.h"
#include "settings/ProgramSettings.h"

enum class TStartMode {
    Interactive,     // the main window and its message loop
    AutomaticClean,  // clean without a window, then end
    SilentExit,      // build nothing visible, clean nothing, end
};

enum class TFirstPage { CookieCleaner, Settings };

struct TStartupDecision {
    bool ShowSplash = false;
    TStartMode Mode = TStartMode::Interactive;
    TFirstPage FirstPage = TFirstPage::CookieCleaner;
    bool IsAutoCleanDue = false;
    // The weekly update check may run at the window's first show (a start with no argument).
    bool UpdateCheckAllowed = false;
    // The start with "e": the settings page switches automatic cleaning.
    bool ElevatedStart = false;
};

// True when the interval of settings.CleanFrequency has passed since LastAutoClean:
// strictly later than one day, seven days or one calendar month after it.
bool IsAutoCleanDue(const TProgramSettings& settings, TDateTime now);
// The time after which the automatic clean is due (LastAutoClean and the interval of
// CleanFrequency); false when the frequency is not one of the three or the date cannot be
// moved on.
bool AutoCleanDueAfter(const TProgramSettings& settings, TDateTime& due);

// True when the weekly update check is on and more than seven days have passed since
// LastUpdateCheck.
bool IsUpdateCheckDue(const TProgramSettings& settings, TDateTime now);

// arguments are the command-line arguments after the program's name.
TStartupDecision DecideStartup(const std::vector<std::string>& arguments,
                               const TProgramSettings& settings, TDateTime now);
