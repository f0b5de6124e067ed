/*
 * Checks DecideStartup and IsAutoCleanDue against tables of cases, each built from a settings
 * record whose only varied fields are the splash flag, the auto-clean flag, the clean frequency
 * and the last clean time. The first test feeds command-line arguments at one fixed time and
 * compares every field of the decision. The second checks only whether a clean is due, probing
 * each interval's boundary.
 */
#include <gtest/gtest.h>

#include "settings/StartupDecision.h"
#include "tests/support/CivilDate.h"

namespace {

// Reserved and CheckForUpdates hold the same values in every case, so the decision can differ only
// through the four parameters.
TProgramSettings Settings(bool splash, bool autoClean, uint8_t frequency, TDateTime last) {
    TProgramSettings s{};
    s.Reserved = 2;
    s.ShowSplashScreen = splash;
    s.AutoCleanEnabled = autoClean;
    s.CleanFrequency = frequency;
    s.LastAutoClean = last;
    s.CheckForUpdates = 1;
    return s;
}

}  // namespace

// With no arguments, the splash follows the setting and the update check is allowed. Any argument
// turns both off, and only the first one counts. An exact "a" gives AutomaticClean when cleaning
// is enabled and due, and SilentExit otherwise. An exact "e" opens Settings. "A", "-a", "a " and
// "" fall back to Interactive.
TEST(StartupDecision, DecisionTable) {
    const TDateTime now = Date(2026, 12, 15, 9);
    const TDateTime longAgo = Date(2026, 1, 1);
    // This is one day before now, inside the weekly interval every row uses, so it is not yet due;
    // longAgo is.
    const TDateTime recent = Date(2026, 12, 14, 9);
    struct Case {
        std::vector<std::string> args;
        bool splash, autoClean;
        TDateTime last;
        bool expectSplash;
        TStartMode mode;
        TFirstPage page;
        bool updateCheck;
    } cases[] = {
        {{}, true, true, longAgo, true, TStartMode::Interactive, TFirstPage::CookieCleaner, true},
        {{},
         false,
         false,
         longAgo,
         false,
         TStartMode::Interactive,
         TFirstPage::CookieCleaner,
         true},
        {{"a"},
         true,
         false,
         longAgo,
         false,
         TStartMode::SilentExit,
         TFirstPage::CookieCleaner,
         false},
        {{"a"},
         true,
         true,
         recent,
         false,
         TStartMode::SilentExit,
         TFirstPage::CookieCleaner,
         false},
        {{"a"},
         true,
         true,
         longAgo,
         false,
         TStartMode::AutomaticClean,
         TFirstPage::CookieCleaner,
         false},
        {{"a", "x"},
         true,
         true,
         longAgo,
         false,
         TStartMode::AutomaticClean,
         TFirstPage::CookieCleaner,
         false},
        {{"x", "a"},
         true,
         true,
         longAgo,
         false,
         TStartMode::Interactive,
         TFirstPage::CookieCleaner,
         false},
        {{"e"}, true, true, longAgo, false, TStartMode::Interactive, TFirstPage::Settings, false},
        {{"A"},
         true,
         true,
         longAgo,
         false,
         TStartMode::Interactive,
         TFirstPage::CookieCleaner,
         false},
        {{"-a"},
         true,
         true,
         longAgo,
         false,
         TStartMode::Interactive,
         TFirstPage::CookieCleaner,
         false},
        {{"a "},
         true,
         true,
         longAgo,
         false,
         TStartMode::Interactive,
         TFirstPage::CookieCleaner,
         false},
        {{""},
         true,
         true,
         longAgo,
         false,
         TStartMode::Interactive,
         TFirstPage::CookieCleaner,
         false},
    };
    for (const Case& c : cases) {
        const TStartupDecision d =
            DecideStartup(c.args, Settings(c.splash, c.autoClean, cfWeekly, c.last), now);
        const std::string label = c.args.empty() ? "(none)" : "'" + c.args.front() + "'";
        EXPECT_EQ(d.ShowSplash, c.expectSplash) << label;
        EXPECT_EQ(d.Mode, c.mode) << label;
        EXPECT_EQ(d.FirstPage, c.page) << label;
        EXPECT_EQ(d.UpdateCheckAllowed, c.updateCheck) << label;
        // The due flag must hold exactly when the mode is AutomaticClean, so a clean that is due
        // by date still reads false without the "a" argument.
        EXPECT_EQ(d.IsAutoCleanDue, c.mode == TStartMode::AutomaticClean) << label;
    }
    // Any non-zero byte switches the splash screen on.
    TProgramSettings s = Settings(true, false, cfWeekly, 0);
    s.ShowSplashScreen = 2;
    EXPECT_TRUE(DecideStartup({}, s, now).ShowSplash);
}

// A clean is due only once now lies strictly past last plus the interval. TDateTime counts days,
// so 1.0 is a day and 1.0 / 86400000.0 * 2 is two milliseconds.
TEST(StartupDecision, DueRulesAreStrictlyAfterTheInterval) {
    const TDateTime last = Date(2026, 3, 10, 8);
    // A month lands on the same day of the next month, clamped to that month's last day. 31
    // January 2023 falls due after 28 February, and in 2024 after 29 February.
    struct Case {
        uint8_t frequency;
        TDateTime last, now;
        bool due;
    } cases[] = {
        {cfDaily, last, last + 1.0, false},
        {cfDaily, last, last + 1.0 + 1.0 / 86400000.0 * 2, true},
        {cfWeekly, last, last + 7.0, false},
        {cfWeekly, last, last + 6.9, false},
        {cfWeekly, last, last + 7.01, true},
        {cfMonthly, Date(2023, 1, 31, 10), Date(2023, 2, 28, 10), false},
        {cfMonthly, Date(2023, 1, 31, 10), Date(2023, 2, 28, 10.001), true},
        {cfMonthly, Date(2024, 1, 31, 10), Date(2024, 2, 28, 23), false},
        {cfMonthly, Date(2024, 1, 31, 10), Date(2024, 2, 29, 10.001), true},
        {cfMonthly, Date(2023, 4, 30, 10), Date(2023, 5, 30, 10), false},
        {cfMonthly, Date(2023, 4, 30, 10), Date(2023, 5, 30, 10.001), true},
        {cfDaily, 0.0, 1.5, true},  // never cleaned: due at once
        {cfMonthly, 0.0, Date(2026, 1, 1), true},
        {cfWeekly, Date(2030, 1, 1), Date(2030, 1, 5),
         false},  // clock set back: wait for the future time
        {cfWeekly, Date(2030, 1, 1), Date(2030, 1, 8, 1), true},
        {3, 0.0, Date(2026, 1, 1), false},  // unknown frequency: never due
        {255, 0.0, Date(2026, 1, 1), false},
        {cfMonthly, 1e300, Date(2026, 1, 1), false},  // unusable date from a damaged file
    };
    for (const Case& c : cases) {
        // With splash off and auto-clean on, only the frequency and the two times decide.
        TProgramSettings s = Settings(false, true, c.frequency, c.last);
        EXPECT_EQ(IsAutoCleanDue(s, c.now), c.due)
            << "frequency " << int(c.frequency) << " last " << c.last << " now " << c.now;
    }
}
