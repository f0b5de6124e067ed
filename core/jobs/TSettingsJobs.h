// The settings the user changes and automatic cleaning switched on and off, each saved at
// once: the Settings page's and the command line's schedule commands.
#pragma once

#include <cstdint>
#include <optional>

#include "jobs/TSchedulerPlatform.h"
#include "settings/DateTime.h"

// What the switch of automatic cleaning did.
enum class TAutoCleanSwitch {
    Switched,        // the log-on entry and the setting changed together (and were saved)
    PrivilegeError,  // the log-on entry could not be changed; nothing changed
};

// Automatic cleaning as it stands.
struct TAutoCleanState {
    // The setting is on and the log-on entry is there: the next log-on cleans when due.
    bool On = false;
    // The setting is on but the log-on entry is gone (removed, or the program uninstalled
    // and installed again): nothing will run until it is set again.
    bool EntryMissing = false;
    uint8_t Frequency = 0;         // a TCleanFrequency, or another byte as the file holds it
    TDateTime LastClean = 0;       // local time; 0 for never
    std::optional<TDateTime> Due;  // after this the next log-on cleans; none for a frequency
                                   // that is not one of the three
};

class TSettingsJobs {
public:
    // The settings the Settings page changes, each saved at once (TDataFileError when the
    // save fails; the record keeps the new value).
    static void SetCheckForUpdates(bool on);
    static void SetShowSplashScreen(bool on);
    static void SetIncludeOtherStores(bool on);
    static void SetIncludeFlashCaches(bool on);
    // "Tell me after an automatic clean": a log-on clean that deleted something says so.
    static void SetNotifyAfterAutoClean(bool on);
    static bool NotifyAfterAutoCleanOn();
    static void SetCleanFrequency(uint8_t frequency);
    // Back to the defaults, all but automatic cleaning, which the caller switches off
    // afterwards as the user's click would (saved).
    static void ResetSettingsButAutoClean();
    // Every setting back to its default and the settings file deleted; with
    // removeLogonEntry, the log-on entry removed too (its result not used).
    static void ResetAllSettings(TSchedulerPlatform& scheduler, bool removeLogonEntry);
    // The weekly update check at the window's first show: true when it is due at now, its
    // time then recorded and saved first (TDataFileError, with no check, when the save
    // fails).
    static bool TakeUpdateCheckTurn(TDateTime now);

    // The setting "Include other Flash players and browsers": the other programs' stores
    // are scanned and cleaned along with Flash Player's two.
    static bool OtherStoresOn();
    // The setting "Include Flash Player's caches": its asset cache and private data are
    // one more row, cleaned with the cookies.
    static bool FlashCachesOn();

    // Turns automatic cleaning over, following its state (the setting and the log-on entry
    // together, AutoCleanState; not a box on a page):
    // the log-on entry is added or removed and the setting saved with it. Turning it off
    // with deleteDefaultFile deletes the settings file when every setting is back at its
    // default. Throws TDataFileError when the entry changed but the setting could not be
    // saved.
    static TAutoCleanSwitch SwitchAutoClean(TSchedulerPlatform& scheduler, bool deleteDefaultFile);
    // The same to a given state: on writes the log-on entry again even when it was on.
    static TAutoCleanSwitch SetAutoClean(TSchedulerPlatform& scheduler, bool on,
                                         bool deleteDefaultFile);
    // Automatic cleaning as the settings and the log-on entry hold it, with when it is next
    // due.
    static TAutoCleanState AutoCleanState(const TSchedulerPlatform& scheduler);
};
