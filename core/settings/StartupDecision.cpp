#include "settings/StartupDecision.h"

bool IsAutoCleanDue(const TProgramSettings& settings, TDateTime now) {
    const TDateTime last = settings.LastAutoClean;
    switch (settings.CleanFrequency) {
        case cfDaily:
            return now > last + 1.0;
        case cfWeekly:
            return now > last + 7.0;
        case cfMonthly: {
            TDateTime due;
            return IncMonth(last, due) && now > due;
        }
        default:
            return false;
    }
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
