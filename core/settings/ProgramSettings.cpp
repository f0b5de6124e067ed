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

void SetDefaultSettings() {
    ProgramSettings.Reserved = 2;
    ProgramSettings.LastUpdateCheck = 0.0;
    ProgramSettings.LastAutoClean = 0.0;
    ProgramSettings.CleanFrequency = cfWeekly;
    ProgramSettings.AutoCleanEnabled = 0;
    ProgramSettings.CheckForUpdates = 1;
    ProgramSettings.ShowSplashScreen = 1;
    ProgramSettings.IncludeOtherStores = 0;
    ProgramSettings.IncludeFlashCaches = 0;
    ProgramSettings.NotifyAfterAutoClean = 0;
    ProgramSettings.UndoOff = 0;
}

bool SettingsAreDefault() {
    return ProgramSettings.AutoCleanEnabled == 0 && ProgramSettings.CheckForUpdates == 1 &&
           ProgramSettings.ShowSplashScreen == 1 && ProgramSettings.IncludeOtherStores == 0 &&
           ProgramSettings.IncludeFlashCaches == 0 && ProgramSettings.NotifyAfterAutoClean == 0 &&
           ProgramSettings.UndoOff == 0;
}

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
    platform::ForceDirectories(ProgramDataFolder());
    platform::ReplaceFileAtomically(
        SettingsFile(),
        std::string_view(reinterpret_cast<const char*>(&ProgramSettings), sizeof ProgramSettings));
}

void DeleteSettingsFile() {
    const std::string file = SettingsFile();
    if (platform::KindOfPath(file) == platform::PathKind::File) {
        std::string reason;
        platform::DeleteDataFile(file, reason);  // a file that stays is left silently
    }
}
