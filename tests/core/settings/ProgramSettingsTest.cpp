/*
 * Checks the settings record: where its file lives, how LoadSettings reads it and how SaveSettings
 * writes it back. The tests treat TProgramSettings as the file's 32 bytes taken as they stand. A
 * shorter file fills only what it holds and leaves the rest zero, a longer one gives its first 32
 * bytes, and a missing or unreadable one gives the defaults. The offsets the cases write are the
 * layout: 0 Reserved, 24 frequency, 25 automatic cleaning, 26 and 27 the update and splash
 * switches, 28 to 31 the further options.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/DataFileError.h"
#include "platform/PathText.h"
#include "settings/ProgramSettings.h"
#ifndef _WIN32
#include "tests/support/FileSizeLimit.h"
#endif
#include "tests/support/TestHome.h"

namespace {

// The record's sizeof bytes in memory order; comparing it with a 32-byte slice of a file needs the
// struct to be exactly 32 bytes.
std::string Record(const TProgramSettings& settings) {
    return std::string(reinterpret_cast<const char*>(&settings), sizeof settings);
}

class ProgramSettingsTest : public TestHome {};

}  // namespace

#ifdef _WIN32
TEST_F(ProgramSettingsTest, DataFolderIsBelowTheLocalApplicationData) {
    EXPECT_EQ(DataFolder, Home + "\\Local\\Quillory\\Lorvane");
    EXPECT_EQ(SettingsFile(), Home + "\\Local\\Quillory\\Lorvane\\settings.lvn");
}
#else
TEST_F(ProgramSettingsTest, DataFolderFollowsXdgDataHome) {
    EXPECT_EQ(DataFolder, Home + Native("/data/Quillory/Lorvane"));
    EXPECT_EQ(SettingsFile(), Home + Native("/data/Quillory/Lorvane/settings.lvn"));
    // A relative XDG_DATA_HOME is not used: the folder falls back to .local/share below the home,
    // the same as when the variable is unset.
    setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    EXPECT_EQ(ProgramDataFolder(), Home + Native("/.local/share/Quillory/Lorvane"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ProgramDataFolder(), Home + Native("/.local/share/Quillory/Lorvane"));
}
#endif

TEST_F(ProgramSettingsTest, MissingFileGivesDefaultsAndCreatesNothing) {
    LoadSettings();
    EXPECT_EQ(ProgramSettings.Reserved, 2);
    EXPECT_EQ(ProgramSettings.LastUpdateCheck, 0.0);
    EXPECT_EQ(ProgramSettings.LastAutoClean, 0.0);
    EXPECT_EQ(ProgramSettings.CleanFrequency, cfWeekly);
    EXPECT_EQ(ProgramSettings.AutoCleanEnabled, 0);
    EXPECT_EQ(ProgramSettings.CheckForUpdates, 1);
    EXPECT_EQ(ProgramSettings.ShowSplashScreen, 1);
    // Loading only reads: neither the file nor its folder is created when there is nothing to
    // load.
    EXPECT_FALSE(Exists(SettingsFile()));
    EXPECT_FALSE(Exists(DataFolder));
}

TEST_F(ProgramSettingsTest, RoundTripIsBitIdenticalWithReservedBytes) {
    std::string bytes(32, '\0');
    // Bytes i*7+3 give all 32 offsets different values, so any byte that saving moves, drops or
    // resets shows up.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    bytes[24] = 3;  // a frequency the program does not know: kept, never due
    WriteFile(SettingsFile(), bytes);
    LoadSettings();
    EXPECT_EQ(ProgramSettings.CleanFrequency, 3);
    SaveSettings();
    // Saving gives back every byte loaded, the unknown frequency and the reserved bytes included.
    EXPECT_EQ(ReadFile(SettingsFile()), bytes);
}

TEST_F(ProgramSettingsTest, ShortAndLongFiles) {
    // 26 bytes: frequency and automatic cleaning from the file, the rest zero.
    std::string shortFile(26, '\0');
    shortFile[0] = 2;
    shortFile[24] = cfMonthly;
    shortFile[25] = 1;
    WriteFile(SettingsFile(), shortFile);
    LoadSettings();
    EXPECT_EQ(ProgramSettings.CleanFrequency, cfMonthly);
    EXPECT_EQ(ProgramSettings.AutoCleanEnabled, 1);
    EXPECT_EQ(ProgramSettings.CheckForUpdates, 0);
    EXPECT_EQ(ProgramSettings.ShowSplashScreen, 0);

    // 40 bytes: the first 32 are used, and the next save writes 32.
    ProgramSettings = TProgramSettings{};
    std::string longFile(40, '\x01');
    WriteFile(SettingsFile(), longFile);
    LoadSettings();
    EXPECT_EQ(Record(ProgramSettings), longFile.substr(0, 32));
    SaveSettings();
    EXPECT_EQ(ReadFile(SettingsFile()).size(), 32u);
}

TEST_F(ProgramSettingsTest, UnreadableFileGivesDefaults) {
    // A folder at the file's path cannot be read as a file, so loading falls back to the defaults
    // instead of failing.
    MakeFolder(SettingsFile());  // a folder of that name is no settings file
    LoadSettings();
    EXPECT_EQ(ProgramSettings.Reserved, 2);
    EXPECT_EQ(ProgramSettings.CheckForUpdates, 1);
}

// Each case changes one switch from the default 0, 1, 1; the frequency and the last clean date are
// set away from their defaults and must not change the answer. A splash value of 2 is not default,
// so the switch is compared by value, not as any non-zero.
TEST_F(ProgramSettingsTest, SettingsAreDefaultLooksAtTheThreeSwitchesOnly) {
    struct Case {
        uint8_t autoClean, updates, splash;
        bool expected;
    } cases[] = {
        {0, 1, 1, true}, {1, 1, 1, false}, {0, 0, 1, false}, {0, 1, 0, false}, {0, 1, 2, false}};
    for (const Case& c : cases) {
        SetDefaultSettings();
        ProgramSettings.CleanFrequency = cfMonthly;
        ProgramSettings.LastAutoClean = 45000.25;
        ProgramSettings.AutoCleanEnabled = c.autoClean;
        ProgramSettings.CheckForUpdates = c.updates;
        ProgramSettings.ShowSplashScreen = c.splash;
        EXPECT_EQ(SettingsAreDefault(), c.expected)
            << int(c.autoClean) << int(c.updates) << int(c.splash);
    }
}

TEST_F(ProgramSettingsTest, TheDefaultsAreWrittenOnceAndEveryResetTakesThem) {
    // Filling every byte with 0x5a shows which fields SetDefaultSwitchesButAutoClean leaves alone:
    // AutoCleanEnabled and CleanFrequency keep the fill.
    std::memset(&ProgramSettings, 0x5a, sizeof ProgramSettings);
    SetDefaultSwitchesButAutoClean();
    EXPECT_EQ(ProgramSettings.AutoCleanEnabled, 0x5a);  // automatic cleaning stays as it was
    EXPECT_EQ(ProgramSettings.CleanFrequency, 0x5a);
    // With automatic cleaning put back, the switches alone make the settings default even though
    // the frequency is still 0x5a.
    ProgramSettings.AutoCleanEnabled = DefaultSettings.AutoCleanEnabled;
    EXPECT_TRUE(SettingsAreDefault());

    // SetDefaultSettings copies the defaults over every field except ReservedBytes1, which must
    // keep its 0x5a fill.
    SetDefaultSettings();
    TProgramSettings expected = DefaultSettings;
    std::memset(expected.ReservedBytes1, 0x5a, sizeof expected.ReservedBytes1);
    EXPECT_EQ(std::memcmp(&ProgramSettings, &expected, sizeof expected), 0);
}

// A write that fails half-way is forced with a file-size limit, which Windows lacks.
#ifndef _WIN32
TEST_F(ProgramSettingsTest, FailedSaveRaisesAndKeepsTheOldFile) {
    SetDefaultSettings();
    ProgramSettings.AutoCleanEnabled = 1;
    SaveSettings();
    const std::string before = ReadFile(SettingsFile());

    {
        // A 16-byte limit is less than the 32-byte record, so the save cannot finish; it must
        // throw TDataFileError and leave the file written before untouched.
        FileSizeLimit limit(16);
        ProgramSettings.AutoCleanEnabled = 0;
        EXPECT_THROW(SaveSettings(), TDataFileError);
    }

    EXPECT_EQ(ReadFile(SettingsFile()), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left behind
}
#endif

TEST_F(ProgramSettingsTest, SaveIntoAFolderThatCannotExistRaisesWithThePath) {
    // DataFolder's parent, ending in a separator; without that separator it is the path where a
    // plain file is written, so the data folder cannot be made below it.
    const std::string quillory(platform::FolderPart(DataFolder));  // with its separator
    WriteFile(quillory.substr(0, quillory.size() - 1), "a file where the folder should be");
    SetDefaultSettings();
    try {
        SaveSettings();
        FAIL() << "no error";
    } catch (const TDataFileError& error) {
        // The error names the settings file, not the file that blocks its folder, and gives a
        // reason.
        EXPECT_EQ(error.Path, SettingsFile());
        EXPECT_FALSE(error.Reason.empty());
    }
}

TEST_F(ProgramSettingsTest, TheDefaultFileIsAsItWasWithOtherStoresOff) {
    // With no file, the defaults have other stores off, and saving them writes the default 32
    // bytes.
    LoadSettings();
    EXPECT_EQ(ProgramSettings.IncludeOtherStores, 0);
    SaveSettings();
    // Reserved 2, both dates never, weekly, automatic cleaning off, update check and
    // splash screen on, and four zero bytes.
    std::string expected(32, '\0');
    expected[0] = 2;
    expected[24] = cfWeekly;
    expected[26] = 1;
    expected[27] = 1;
    EXPECT_EQ(ReadFile(SettingsFile()), expected);
}

// Other stores is byte 28, Flash Player's caches byte 29, the notice after a log-on clean
// byte 30, undo switched off byte 31 (any byte but 0; 0 keeps what a clean deletes).
TEST_F(ProgramSettingsTest, OtherStoresIsByte28AndTheOtherReservedBytesStay) {
    std::string bytes(32, '\0');
    bytes[0] = 2;
    bytes[26] = bytes[27] = 1;
    bytes[28] = 1;
    bytes[29] = 1;
    bytes[30] = 1;
    bytes[31] = 'y';
    WriteFile(SettingsFile(), bytes);
    LoadSettings();
    EXPECT_EQ(ProgramSettings.IncludeOtherStores, 1);
    EXPECT_EQ(ProgramSettings.IncludeFlashCaches, 1);
    EXPECT_EQ(ProgramSettings.NotifyAfterAutoClean, 1);
    // Clearing options one at a time: with the first two cleared, NotifyAfterAutoClean and the 'y'
    // at byte 31 still differ from the defaults.
    ProgramSettings.IncludeOtherStores = 0;
    ProgramSettings.IncludeFlashCaches = 0;
    EXPECT_FALSE(SettingsAreDefault());  // so the file that holds any is never deleted
    ProgramSettings.NotifyAfterAutoClean = 0;
    EXPECT_FALSE(SettingsAreDefault());  // undo is off
    // Saving keeps byte 31 as 'y' and writes 28 to 30 as zero.
    SaveSettings();
    bytes[28] = 0;
    bytes[29] = 0;
    bytes[30] = 0;
    EXPECT_EQ(ReadFile(SettingsFile()), bytes);
    ProgramSettings.IncludeOtherStores = 1;
    ProgramSettings.IncludeFlashCaches = 1;
    ProgramSettings.NotifyAfterAutoClean = 1;
    // SetDefaultSettings clears all four options, UndoOff included, so the record is default
    // again.
    SetDefaultSettings();  // all off again, and undo on
    EXPECT_EQ(ProgramSettings.IncludeOtherStores, 0);
    EXPECT_EQ(ProgramSettings.IncludeFlashCaches, 0);
    EXPECT_EQ(ProgramSettings.NotifyAfterAutoClean, 0);
    EXPECT_EQ(ProgramSettings.UndoOff, 0);
    EXPECT_TRUE(SettingsAreDefault());
}
