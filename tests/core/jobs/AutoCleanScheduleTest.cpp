// Automatic cleaning switched to a given state, as the command line's schedule does: the
// log-on entry and the setting change together (or neither), the next due time follows
// the interval, and the log-on clean cleans only once that time has passed.
#include <gtest/gtest.h>

#include <optional>

#include "jobs/TOperations.h"
#include "platform/LogonEntry.h"
#include "settings/ProgramSettings.h"
#include "tests/support/TestHome.h"

namespace {

// A log-on entry that is only counted, and can refuse.
class CountingScheduler : public TSchedulerPlatform {
public:
    bool Refuse = false;
    int Added = 0;
    int Removed = 0;
    bool Present = false;
    bool AddRunValue() override { return !Refuse && ++Added > 0 && (Present = true); }
    bool RemoveRunValue() override { return !Refuse && ++Removed > 0 && !(Present = false); }
    bool RunValueExists() const override { return Present; }
};

class AutoCleanScheduleTest : public TestHome {};

}  // namespace

TEST_F(AutoCleanScheduleTest, OnWeeklyCleansOnlyAfterAWeek) {
    WriteFile(SharedRoot + "/x1/old.example/a.sol", "1");
    TProgramStart::Open();
    CountingScheduler scheduler;
    ASSERT_EQ(TSettingsJobs::SetAutoClean(scheduler, true, false), TAutoCleanSwitch::Switched);
    ASSERT_EQ(TSettingsJobs::SetAutoClean(scheduler, true, false), TAutoCleanSwitch::Switched);
    EXPECT_EQ(scheduler.Added, 2);            // on again writes the entry again
    ProgramSettings.LastAutoClean = 45000.5;  // saved with the interval
    TSettingsJobs::SetCleanFrequency(cfWeekly);

    // What was saved is what the next run reads.
    TProgramStart::OpenSettings();
    const TAutoCleanState state = TSettingsJobs::AutoCleanState(scheduler);
    EXPECT_TRUE(state.On);
    EXPECT_EQ(state.Frequency, cfWeekly);
    ASSERT_TRUE(state.Due);
    EXPECT_EQ(*state.Due, 45007.5);

    TCleanOutcome outcome;
    EXPECT_FALSE(TOperations::LogonClean(45007.0, outcome));
    EXPECT_TRUE(Exists(SharedRoot + "/x1/old.example/a.sol"));
    ASSERT_TRUE(TOperations::LogonClean(45008.0, outcome));
    EXPECT_FALSE(Exists(SharedRoot + "/x1/old.example/a.sol"));
    EXPECT_EQ(ProgramSettings.LastAutoClean, 45008.0);

    ASSERT_EQ(TSettingsJobs::SetAutoClean(scheduler, false, false), TAutoCleanSwitch::Switched);
    EXPECT_EQ(scheduler.Removed, 1);
    EXPECT_FALSE(TSettingsJobs::AutoCleanState(scheduler).On);
    EXPECT_FALSE(TOperations::LogonClean(46000.0, outcome));
}

TEST_F(AutoCleanScheduleTest, ARefusedEntryChangesNothing) {
    TProgramStart::Open();
    CountingScheduler scheduler;
    scheduler.Refuse = true;
    EXPECT_EQ(TSettingsJobs::SetAutoClean(scheduler, true, false),
              TAutoCleanSwitch::PrivilegeError);
    EXPECT_FALSE(TSettingsJobs::AutoCleanState(scheduler).On);
    EXPECT_FALSE(Exists(DataFolder + "/settings.lvn"));
}

TEST_F(AutoCleanScheduleTest, TheNextDueTimeFollowsTheInterval) {
    struct Case {
        uint8_t frequency;
        TDateTime last;
        std::optional<TDateTime> due;
    } cases[] = {
        {cfDaily, 45000.25, 45001.25},
        {cfWeekly, 45000.25, 45007.25},
        {cfMonthly, 45322.25, 45351.25},  // 2024-01-31 06:00 -> 2024-02-29 06:00
        {7, 45000.25, std::nullopt},      // a byte that is no interval: never due
    };
    TProgramStart::Open();
    const CountingScheduler scheduler;
    for (const Case& c : cases) {
        ProgramSettings.CleanFrequency = c.frequency;
        ProgramSettings.LastAutoClean = c.last;
        EXPECT_EQ(TSettingsJobs::AutoCleanState(scheduler).Due, c.due) << int(c.frequency);
    }
}

// The command line's log-on entry starts the window program when it is installed beside
// it, else the command line itself with "auto".
TEST_F(AutoCleanScheduleTest, TheCommandLinesEntryStartsTheWindowProgramBesideIt) {
#ifdef _WIN32
    const std::string suffix = ".exe";
#else
    const std::string suffix;
#endif
    const std::string cli = Native(Home + "/bin/lorvane-cli" + suffix);
    const std::string window = Native(Home + "/bin/lorvane" + suffix);
    WriteFile("bin/lorvane-cli" + suffix, "");
    EXPECT_NE(platform::LogonEntry::ForCommandLine(cli).Contents().find(cli + "\" auto"),
              std::string::npos);
    WriteFile("bin/lorvane" + suffix, "");
    EXPECT_NE(platform::LogonEntry::ForCommandLine(cli).Contents().find(window + "\" a"),
              std::string::npos);
    MakeFolder("elsewhere/lorvane" + suffix);  // a folder of that name is no program
    const std::string other = Native(Home + "/elsewhere/lorvane-cli" + suffix);
    EXPECT_NE(platform::LogonEntry::ForCommandLine(other).Contents().find(other + "\" auto"),
              std::string::npos);
}

TEST_F(AutoCleanScheduleTest, TheLogonEntryIsTheTruthOfOn) {
    TProgramStart::Open();
    CountingScheduler scheduler;
    ASSERT_EQ(TSettingsJobs::SetAutoClean(scheduler, true, false), TAutoCleanSwitch::Switched);
    EXPECT_TRUE(TSettingsJobs::AutoCleanState(scheduler).On);
    EXPECT_FALSE(TSettingsJobs::AutoCleanState(scheduler).EntryMissing);
    // The entry removed behind the program's back (or by an uninstall): off, and said.
    scheduler.Present = false;
    EXPECT_FALSE(TSettingsJobs::AutoCleanState(scheduler).On);
    EXPECT_TRUE(TSettingsJobs::AutoCleanState(scheduler).EntryMissing);
    // Switching it over, as a click on the box does, sets the entry again.
    ASSERT_EQ(TSettingsJobs::SwitchAutoClean(scheduler, false), TAutoCleanSwitch::Switched);
    EXPECT_EQ(scheduler.Added, 2);
    EXPECT_TRUE(TSettingsJobs::AutoCleanState(scheduler).On);
    // An entry with the setting off cleans nothing: off, nothing missing.
    ProgramSettings.AutoCleanEnabled = 0;
    EXPECT_FALSE(TSettingsJobs::AutoCleanState(scheduler).On);
    EXPECT_FALSE(TSettingsJobs::AutoCleanState(scheduler).EntryMissing);
}
