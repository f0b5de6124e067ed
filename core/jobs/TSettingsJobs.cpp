/*
 * Changes the shared ProgramSettings record and saves it after each change. Automatic cleaning
 * changes the log-on entry through a TSchedulerPlatform first, and touches the setting only when
 * that worked.
 */
#include "jobs/TSettingsJobs.h"

#include "settings/ProgramSettings.h"
#include "settings/StartupDecision.h"

namespace {

// Any exception from the scheduler counts as failure, so a throwing platform gives PrivilegeError
// instead of leaving the call.
bool ChangeLogonEntry(TSchedulerPlatform& scheduler, bool add) {
    try {
        return add ? scheduler.AddRunValue() : scheduler.RemoveRunValue();
    } catch (...) {
        return false;
    }
}

}  // namespace

void TSettingsJobs::SetCheckForUpdates(bool on) {
    // Switches are stored as the bytes 1 and 0. The readers test != 0, so any nonzero byte a file
    // holds counts as on.
    ProgramSettings.CheckForUpdates = on ? 1 : 0;
    SaveSettings();
}

void TSettingsJobs::SetShowSplashScreen(bool on) {
    ProgramSettings.ShowSplashScreen = on ? 1 : 0;
    SaveSettings();
}

void TSettingsJobs::SetIncludeOtherStores(bool on) {
    ProgramSettings.IncludeOtherStores = on ? 1 : 0;
    SaveSettings();
}

void TSettingsJobs::SetIncludeFlashCaches(bool on) {
    ProgramSettings.IncludeFlashCaches = on ? 1 : 0;
    SaveSettings();
}

void TSettingsJobs::SetNotifyAfterAutoClean(bool on) {
    ProgramSettings.NotifyAfterAutoClean = on ? 1 : 0;
    SaveSettings();
}

bool TSettingsJobs::NotifyAfterAutoCleanOn() {
    return ProgramSettings.NotifyAfterAutoClean != 0;
}

void TSettingsJobs::SetCleanFrequency(uint8_t frequency) {
    ProgramSettings.CleanFrequency = frequency;
    SaveSettings();
}

void TSettingsJobs::ResetSettingsButAutoClean() {
    SetDefaultSwitchesButAutoClean();
    SaveSettings();
}

void TSettingsJobs::ResetAllSettings(TSchedulerPlatform& scheduler, bool removeLogonEntry) {
    // The defaults are set in memory first, then the entry goes, then the file. A failed removal
    // is ignored, and the file is deleted all the same.
    SetDefaultSettings();
    if (removeLogonEntry) ChangeLogonEntry(scheduler, false);
    DeleteSettingsFile();
}

bool TSettingsJobs::TakeUpdateCheckTurn(TDateTime now) {
    if (!IsUpdateCheckDue(ProgramSettings, now)) return false;
    // The time is recorded and saved before true is returned. A save that throws therefore leaves
    // the caller without a check.
    ProgramSettings.LastUpdateCheck = now;
    SaveSettings();
    return true;
}

bool TSettingsJobs::OtherStoresOn() {
    return ProgramSettings.IncludeOtherStores != 0;
}

bool TSettingsJobs::FlashCachesOn() {
    return ProgramSettings.IncludeFlashCaches != 0;
}

TAutoCleanSwitch TSettingsJobs::SwitchAutoClean(TSchedulerPlatform& scheduler,
                                                bool deleteDefaultFile) {
    // Toggles the combined state, not the bare setting. With the setting on and the entry missing,
    // On is false, so the switch turns cleaning on and writes the entry again.
    return SetAutoClean(scheduler, !AutoCleanState(scheduler).On, deleteDefaultFile);
}

TAutoCleanState TSettingsJobs::AutoCleanState(const TSchedulerPlatform& scheduler) {
    const bool setting = ProgramSettings.AutoCleanEnabled != 0;
    // The entry is looked for only when the setting is on. An entry left with the setting off
    // gives neither On nor EntryMissing.
    const bool entry = setting && scheduler.RunValueExists();
    TAutoCleanState state{setting && entry, setting && !entry, ProgramSettings.CleanFrequency,
                          ProgramSettings.LastAutoClean, std::nullopt};
    TDateTime due;
    // Due stays nullopt unless AutoCleanDueAfter finds a due time for the frequency.
    if (AutoCleanDueAfter(ProgramSettings, due)) state.Due = due;
    return state;
}

TAutoCleanSwitch TSettingsJobs::SetAutoClean(TSchedulerPlatform& scheduler, bool turnOn,
                                             bool deleteDefaultFile) {
    // The entry changes first. On failure this returns before the setting is touched, so nothing
    // is saved.
    if (!ChangeLogonEntry(scheduler, turnOn)) return TAutoCleanSwitch::PrivilegeError;
    ProgramSettings.AutoCleanEnabled = turnOn ? 1 : 0;
    SaveSettings();
    // The file is deleted only when cleaning is turned off and every setting is at its default.
    if (!turnOn && deleteDefaultFile && SettingsAreDefault()) DeleteSettingsFile();
    return TAutoCleanSwitch::Switched;
}
