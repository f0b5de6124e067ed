// The settings record, its one instance and its 32-byte file "settings.lvn".
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "settings/DataFolder.h"
#include "settings/DateTime.h"

enum TCleanFrequency : uint8_t { cfDaily = 0, cfWeekly = 1, cfMonthly = 2 };

#pragma pack(push, 1)
// Byte for byte the settings file (little-endian).
struct TProgramSettings {
    int32_t Reserved;
    uint8_t ReservedBytes1[4];
    TDateTime LastUpdateCheck;
    TDateTime LastAutoClean;
    uint8_t CleanFrequency;    // a TCleanFrequency, any byte value kept as read
    uint8_t AutoCleanEnabled;  // Booleans: 0 off, anything else on
    uint8_t CheckForUpdates;
    uint8_t ShowSplashScreen;
    // The first of the four reserved bytes: 0, as every file without it holds, keeps the
    // two Flash Player stores alone; an older program carries it through unread.
    uint8_t IncludeOtherStores;
    // The second: 0 (every file without it) leaves Flash Player's caches alone; on, they
    // are shown as one row and cleaned with the cookies.
    uint8_t IncludeFlashCaches;
    // The third: 0 (every file without it) says nothing after a log-on clean; on, a
    // desktop notification says what a log-on clean that deleted something took away.
    uint8_t NotifyAfterAutoClean;
    // The fourth: 0 (every file without it) keeps what a clean deletes for 7 days, so that
    // it can be undone; on, a clean deletes for good.
    uint8_t UndoOff;
};
#pragma pack(pop)

static_assert(sizeof(TProgramSettings) == 32);
static_assert(offsetof(TProgramSettings, Reserved) == 0);
static_assert(offsetof(TProgramSettings, LastUpdateCheck) == 8);
static_assert(offsetof(TProgramSettings, LastAutoClean) == 16);
static_assert(offsetof(TProgramSettings, CleanFrequency) == 24);
static_assert(offsetof(TProgramSettings, AutoCleanEnabled) == 25);
static_assert(offsetof(TProgramSettings, CheckForUpdates) == 26);
static_assert(offsetof(TProgramSettings, ShowSplashScreen) == 27);
static_assert(offsetof(TProgramSettings, IncludeOtherStores) == 28);
static_assert(offsetof(TProgramSettings, IncludeFlashCaches) == 29);
static_assert(offsetof(TProgramSettings, NotifyAfterAutoClean) == 30);
static_assert(offsetof(TProgramSettings, UndoOff) == 31);
static_assert(sizeof(double) == 8 && std::numeric_limits<double>::is_iec559);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the settings record is stored as it stands in memory: little-endian only"
#endif

// The process's settings; all zero bytes until LoadSettings runs.
extern TProgramSettings ProgramSettings;

// ProgramDataFolder + "settings.lvn".
std::string SettingsFile();

// The record a new installation starts with (the reserved bytes zero): the one place of
// the defaults.
inline constexpr TProgramSettings DefaultSettings{.Reserved = 2,
                                                  .ReservedBytes1 = {},
                                                  .LastUpdateCheck = 0.0,
                                                  .LastAutoClean = 0.0,
                                                  .CleanFrequency = cfWeekly,
                                                  .AutoCleanEnabled = 0,
                                                  .CheckForUpdates = 1,
                                                  .ShowSplashScreen = 1,
                                                  .IncludeOtherStores = 0,
                                                  .IncludeFlashCaches = 0,
                                                  .NotifyAfterAutoClean = 0,
                                                  .UndoOff = 0};

// The defaults into every field but the reserved bytes; IncludeOtherStores goes off.
void SetDefaultSettings();
// The switches the Settings page shows back at their defaults: all but automatic cleaning
// and its interval, the dates and the reserved bytes.
void SetDefaultSwitchesButAutoClean();
// The four switches at their defaults (dates, interval and reserved bytes not looked at).
bool SettingsAreDefault();
// Fills ProgramSettings from the file, or with the defaults when it is missing or
// cannot be opened.
void LoadSettings();
// Writes the whole record; throws TDataFileError with the system's reason.
void SaveSettings();
// Deletes the settings file when there is one; a file that cannot be deleted stays silently.
void DeleteSettingsFile();
