#include <gtest/gtest.h>

#include "platform/LogonEntry.h"
#include "tests/support/TestHome.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

class LogonEntryTest : public TestHome {};

#ifdef _WIN32
const std::wstring RunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The text of the value LorvaneSheduler of the Run key below HKEY_CURRENT_USER\parent
// (the user's own Run key for an empty parent).
std::wstring RunValue(const std::string& parent) {
    const std::wstring key =
        parent.empty() ? RunKey : std::wstring(parent.begin(), parent.end()) + L"\\" + RunKey;
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"LorvaneSheduler", RRF_RT_REG_SZ, nullptr,
                     data, &size) != ERROR_SUCCESS)
        return L"(none)";
    return data;
}
#endif

}  // namespace

#ifdef _WIN32
// The Run value below the test's own key (TestHome), never the user's Run key.
TEST_F(LogonEntryTest, AddWritesTheRunValueAndRemoveDeletesIt) {
    platform::LogonEntry entry("C:\\Program Files\\L\u00f6rvane\\lorvane.exe");
    EXPECT_EQ(platform::LogonEntry::Location(),
              "HKEY_CURRENT_USER\\" + RunKeyParent +
                  "\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\LorvaneSheduler");
    const std::wstring users = RunValue("");
    EXPECT_FALSE(entry.Exists());
    EXPECT_TRUE(entry.Remove());  // nothing to remove is no failure
    ASSERT_TRUE(entry.Add());
    EXPECT_TRUE(entry.Exists());
    EXPECT_EQ(RunValue(RunKeyParent), L"\"C:\\Program Files\\L\u00f6rvane\\lorvane.exe\" a");
    EXPECT_EQ(RunValue(""), users);  // the user's own Run key is never touched
    EXPECT_TRUE(entry.Remove());
    EXPECT_FALSE(entry.Exists());
    EXPECT_FALSE(platform::LogonEntry("").Add());
    EXPECT_FALSE(platform::LogonEntry::OwnExecutablePath().empty());
}
#else
TEST_F(LogonEntryTest, AddWritesAnAutostartFileAndRemoveDeletesIt) {
    platform::LogonEntry entry("/opt/lorvane/bin/lorvane");
    EXPECT_EQ(platform::LogonEntry::Location(), Home + "/config/autostart/LorvaneSheduler.desktop");
    EXPECT_FALSE(entry.Exists());
    EXPECT_TRUE(entry.Remove());  // nothing to remove is no failure
    ASSERT_TRUE(entry.Add());
    EXPECT_TRUE(entry.Exists());
    const std::string text = ReadFile(platform::LogonEntry::Location());
    EXPECT_NE(text.find("[Desktop Entry]\nType=Application\n"), std::string::npos);
    EXPECT_NE(text.find("\nExec=\"/opt/lorvane/bin/lorvane\" a\n"), std::string::npos);
    EXPECT_TRUE(entry.Remove());
    EXPECT_FALSE(entry.Exists());

    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(platform::LogonEntry::Location(),
              Home + "/.config/autostart/LorvaneSheduler.desktop");
}

TEST_F(LogonEntryTest, ExecutablePathIsQuotedByTheDesktopEntryRules) {
    struct Case {
        const char* path;
        const char* exec;
    } cases[] = {
        {"/usr/bin/lorvane", "Exec=\"/usr/bin/lorvane\" a"},
        {"/home/a b/lorvane", "Exec=\"/home/a b/lorvane\" a"},
        {"/x/$HOME/`id`/\"q\"", "Exec=\"/x/\\\\$HOME/\\\\`id\\\\`/\\\\\"q\\\\\"\" a"},
        {"/x/back\\slash", "Exec=\"/x/back\\\\\\\\slash\" a"},
        {"/x/100%/l", "Exec=\"/x/100%%/l\" a"},
    };
    for (const Case& c : cases) {
        const std::string text = platform::LogonEntry(c.path).Contents();
        EXPECT_NE(text.find(std::string("\n") + c.exec + "\n"), std::string::npos) << text;
    }
}

TEST_F(LogonEntryTest, AFolderThatCannotBeMadeIsAFailure) {
    WriteFile("config", "a file where the folder should be");
    platform::LogonEntry entry("/usr/bin/lorvane");
    EXPECT_FALSE(entry.Add());
    EXPECT_FALSE(entry.Exists());
    EXPECT_FALSE(platform::LogonEntry("").Add());
    EXPECT_FALSE(platform::LogonEntry::OwnExecutablePath().empty());
}
#endif

// The elevated copy is taken only where it runs as the same user: an administrator's
// filtered token on Vista and later. A standard user's copy would run as another account.
TEST(LogonEntryElevation, OnlyAFilteredAdministratorTokenTakesTheElevatedCopy) {
    using Token = platform::LogonEntry::Token;
    const struct {
        bool VistaOrLater;
        Token Kind;
        bool Elevation;
    } cases[] = {
        {true, Token::FilteredAdministrator, true},
        {true, Token::Standard, false},
        {true, Token::Elevated, false},
        {false, Token::FilteredAdministrator, false},
        {false, Token::Standard, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::LogonEntry::ElevationNeededFor(c.VistaOrLater, c.Kind), c.Elevation)
            << c.VistaOrLater << " " << static_cast<int>(c.Kind);
}
