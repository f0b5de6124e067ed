// The system's texts stand inside our sentences without their own final full stop.
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/SystemErrorText.h"

TEST(SystemErrorTextTest, ASystemTextLosesItsLineBreaksAndFinalFullStop) {
    struct Case {
        const char* text;
        const char* part;
    } cases[] = {
        {"Sharing violation.\r\n", "Sharing violation"},
        {"Access is denied. \r\n", "Access is denied"},
        {"No such file or directory", "No such file or directory"},
        {"Wait...", "Wait..."},  // an ellipsis is no full stop
        {"U.S.", "U.S"},
        {".", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::InnerSentence(c.text), c.part) << c.text;
}

TEST(SystemErrorTextTest, TheSystemsOwnTextHasNoFinalFullStop) {
#ifdef _WIN32
    const unsigned long codes[] = {5, 32, 2};  // access denied, sharing violation, not found
#else
    const unsigned long codes[] = {EACCES, EBUSY, ENOENT};
#endif
    for (unsigned long code : codes) {
        const std::string text = platform::SystemErrorText(code);
        ASSERT_FALSE(text.empty()) << code;
        EXPECT_NE(text.back(), '.') << text;
        EXPECT_NE(text.back(), '\n') << text;
    }
}
