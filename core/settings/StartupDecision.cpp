/*
 * Turns the arguments, the settings and the time into what a start does: no argument gives the
 * window with its splash and update check, "a" a windowless clean only when due, "e" the settings
 * page as an elevated start.
 */
#include "settings/StartupDecision.h"

// Example: LastAutoClean 45000.5 with cfWeekly gives due 45007.5; a frequency byte other than 0, 1
// or 2 gives false, so no clean is ever due.
bool AutoCleanDueAfter(const TProgramSettings& settings, TDateTime& due) {
    const TDateTime last = settings.LastAutoClean;
    switch (settings.CleanFrequency) {
        case cfDaily:
            due = last + 1.0;
            return true;
        case cfWeekly:
            due = last + 7.0;
            return true;
        case cfMonthly:
            return IncMonth(last, due);
        default:
            return false;
    }
}

bool IsAutoCleanDue(const TProgramSettings& settings, TDateTime now) {
    TDateTime due;
    return AutoCleanDueAfter(settings, due) && now > due;
}

bool IsUpdateCheckDue(const TProgramSettings& settings, TDateTime now) {
    return settings.CheckForUpdates != 0 && now > settings.LastUpdateCheck + 7.0;
}

TStartupDecision DecideStartup(const std::vector<std::string>& arguments,
                               const TProgramSettings& settings, TDateTime now) {
    TStartupDecision decision;
    const std::string first = arguments.empty() ? std::string() : arguments.front();
    decision.ShowSplash = arguments.empty() && settings.ShowSplashScreen != 0;
    decision.UpdateCheckAllowed = arguments.empty();
    // Any other first argument keeps the defaults: the window, but no splash and no update check.
    if (!arguments.empty() && first == "a") {
        decision.IsAutoCleanDue = settings.AutoCleanEnabled != 0 && IsAutoCleanDue(settings, now);
        decision.Mode =
            decision.IsAutoCleanDue ? TStartMode::AutomaticClean : TStartMode::SilentExit;
    } else if (!arguments.empty() && first == "e") {
        decision.FirstPage = TFirstPage::Settings;
        decision.ElevatedStart = true;
    }
    return decision;
}
