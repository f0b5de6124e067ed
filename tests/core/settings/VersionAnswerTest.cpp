/*
 * Checks EvaluateVersionAnswer against a current version of "2.0". NewVersion is the text after
 * the answer's last comma, or the whole answer if there is none. UpdateAvailable is set when that
 * text differs exactly from the current version. ForceClose is set when the current version
 * appears nowhere in the answer, so an empty answer or an error page both force a close.
 */
#include <gtest/gtest.h>

#include "settings/VersionAnswer.h"

TEST(VersionAnswer, Table) {
    struct Case {
        const char* answer;
        bool update;
        const char* newVersion;
        bool forceClose;
    } cases[] = {
        {"2.0", false, "2.0", false},
        {"1.5,2.0", false, "2.0", false},
        {"2.0,2.1", true, "2.1", false},
        {"2.1", true, "2.1", true},
        {"2.0\r\n", true, "2.0\r\n", false},  // taken as received: the line break counts
        {"12.0", true, "12.0", false},        // contains 2.0
        {"2.0,", true, "", false},
        {"", true, "", true},
        {"1.0,2.0,2.5", true, "2.5", false},
        {"<html>Proxy error, try later</html>", true, " try later</html>", true},
    };
    for (const Case& c : cases) {
        const TVersionAnswer result = EvaluateVersionAnswer(c.answer, "2.0");
        EXPECT_EQ(result.UpdateAvailable, c.update) << c.answer;
        EXPECT_EQ(result.NewVersion, c.newVersion) << c.answer;
        EXPECT_EQ(result.ForceClose, c.forceClose) << c.answer;
    }
    // Letter case: different for the update, contained for the forced close.
    const TVersionAnswer beta = EvaluateVersionAnswer("2.0B", "2.0b");
    EXPECT_TRUE(beta.UpdateAvailable);
    EXPECT_FALSE(beta.ForceClose);
}
