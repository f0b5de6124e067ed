#include <gtest/gtest.h>

#include "platform/LogonEntry.h"
#include "tests/support/TestHome.h"

namespace {
class LogonEntryTest : public TestHome {};
}  // namespace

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
