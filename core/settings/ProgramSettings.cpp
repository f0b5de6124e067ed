/*
 * Holds the one process-wide settings record and moves it between memory and the settings file as
 * raw bytes. LoadSettings copies the file's bytes over the record, SaveSettings writes the whole
 * record back, and the default helpers copy fields from DefaultSettings. LoadSettings should run
 * before anything reads ProgramSettings.
 */
#include "settings/ProgramSettings.h"

#include <cstring>

#include "platform/DataFileError.h"
#include "platform/DataFiles.h"
#include "platform/PathLookup.h"
#include "platform/PathText.h"

TProgramSettings ProgramSettings{};

std::string SettingsFile() {
    return ProgramDataFolder() + platform::PathSeparator + "settings.lvn";
}

// Resets Reserved, both dates, the interval and automatic cleaning, then the switches;
// ReservedBytes1 keeps whatever it held.
void SetDefaultSettings() {
    const TProgramSettings& d = DefaultSettings;
    ProgramSettings.Reserved = d.Reserved;
    ProgramSettings.LastUpdateCheck = d.LastUpdateCheck;
    ProgramSettings.LastAutoClean = d.LastAutoClean;
    ProgramSettings.CleanFrequency = d.CleanFrequency;
    ProgramSettings.AutoCleanEnabled = d.AutoCleanEnabled;
    SetDefaultSwitchesButAutoClean();
}

void SetDefaultSwitchesButAutoClean() {
    const TProgramSettings& d = DefaultSettings;
    ProgramSettings.CheckForUpdates = d.CheckForUpdates;
    ProgramSettings.ShowSplashScreen = d.ShowSplashScreen;
    ProgramSettings.IncludeOtherStores = d.IncludeOtherStores;
    ProgramSettings.IncludeFlashCaches = d.IncludeFlashCaches;
    ProgramSettings.NotifyAfterAutoClean = d.NotifyAfterAutoClean;
    ProgramSettings.UndoOff = d.UndoOff;
}

// Compares automatic cleaning and six switches with the defaults; Reserved, the dates and
// CleanFrequency are not compared, so a changed interval alone still counts as default.
bool SettingsAreDefault() {
    const TProgramSettings& d = DefaultSettings;
    return ProgramSettings.AutoCleanEnabled == d.AutoCleanEnabled &&
           ProgramSettings.CheckForUpdates == d.CheckForUpdates &&
           ProgramSettings.ShowSplashScreen == d.ShowSplashScreen &&
           ProgramSettings.IncludeOtherStores == d.IncludeOtherStores &&
           ProgramSettings.IncludeFlashCaches == d.IncludeFlashCaches &&
           ProgramSettings.UndoOff == d.UndoOff &&
           ProgramSettings.NotifyAfterAutoClean == d.NotifyAfterAutoClean;
}

// For example, a 24-byte file replaces Reserved, ReservedBytes1 and the two dates, while
// CleanFrequency and the switches keep what the record held (all 0 on a first load).
void LoadSettings() {
    // Read through a link like any data file; missing or unreadable gives the defaults.
    std::string bytes, reason;
    if (platform::ReadWholeFile(SettingsFile(), bytes, reason, sizeof ProgramSettings) !=
        platform::ReadStatus::Ok) {
        SetDefaultSettings();
        return;
    }
    // A short file replaces only the leading bytes; bytes past the 32nd are not used.
    std::memcpy(&ProgramSettings, bytes.data(), std::min(bytes.size(), sizeof ProgramSettings));
}

void SaveSettings() {
    // Creates the data folder first so the file has a place to go, then replaces the file with the
    // record's 32 bytes exactly as they lie in memory.
    platform::ForceDirectories(ProgramDataFolder());
    platform::ReplaceFileAtomically(
        SettingsFile(),
        std::string_view(reinterpret_cast<const char*>(&ProgramSettings), sizeof ProgramSettings));
}

void DeleteSettingsFile() {
    const std::string file = SettingsFile();
    // Only a file is deleted; anything else of that name, such as a folder, is left in place.
    if (platform::KindOfPath(file) == platform::PathKind::File) {
        std::string reason;
        platform::DeleteDataFile(file, reason);  // a file that stays is left silently
    }
}
