// The splash screen with its browser module and without it (as on Windows, where there
// is no Qt WebEngine): the same picture, button and licence link either way; without the
// browser, or when its page cannot be reached, a link to the page in the place of the page.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/TSplashForm.h"
#include "app/TSplashPageLoader.h"
#include "common/TProductSite.h"
#include "tests/gui/GuiTestSupport.h"

namespace {

class SplashFormTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        qputenv(TProductSite::EnvironmentVariable, "http://127.0.0.1:9");
    }
    void TearDown() override {
        TSplashPageLoader::SetFolder(QStringLiteral(LORVANE_TEST_SPLASH_PAGE_FOLDER));
        GuiTest::TearDown();
    }
    static void ExpectTheSplashLayout(const TSplashForm& splash) {
        EXPECT_EQ(splash.size(), QSize(683, 466));
        EXPECT_EQ(splash.ImageButton1->geometry(), QRect(439, 92, 227, 42));
        EXPECT_EQ(splash.URLLabel1->URL(), "http://127.0.0.1:9/eula/");
        EXPECT_TRUE(splash.Label1->text().startsWith("Lorvane\nVersion "));
    }
};

TEST_F(SplashFormTest, WithoutTheBrowserModuleTheSplashLinksToItsPage) {
    QTemporaryDir empty;
    TSplashPageLoader::SetFolder(empty.path());
    TSplashForm splash;
    EXPECT_EQ(splash.WebBrowser1, nullptr);
    ASSERT_NE(splash.PageLink, nullptr);
    EXPECT_EQ(splash.PageLink->URL(), "http://127.0.0.1:9/splash/");
    EXPECT_FALSE(splash.PageLink->text().isEmpty());
    EXPECT_EQ(splash.PageLink->parentWidget(), &splash);
    EXPECT_TRUE(QRect(0, 214, 683, 252).contains(splash.PageLink->geometry()));
    ExpectTheSplashLayout(splash);
    TOpenRecorder opened;
    splash.PageLink->Click();
    EXPECT_EQ(opened.Opened, QStringList({"http://127.0.0.1:9/splash/"}));
}

TEST_F(SplashFormTest, TheBrowserModuleTakesThePlaceOfThePage) {
    if (!LORVANE_TEST_SPLASH_BROWSER) GTEST_SKIP() << "no Qt WebEngine in this build";
    TSplashForm splash;
    ASSERT_NE(splash.WebBrowser1, nullptr);
    EXPECT_EQ(splash.PageLink, nullptr);
    EXPECT_EQ(splash.WebBrowser1->Widget()->parentWidget(), &splash);
    EXPECT_EQ(splash.WebBrowser1->Widget()->geometry(), QRect(0, 214, 710, 258));
    ExpectTheSplashLayout(splash);
}

// A site that cannot be reached (a closed port) gives our own link, never the browser's
// error page.
TEST_F(SplashFormTest, AnUnreachableSiteGivesTheLinkInsteadOfTheBrowsersErrorPage) {
    if (!LORVANE_TEST_SPLASH_BROWSER) GTEST_SKIP() << "no Qt WebEngine in this build";
    TSplashForm splash;
    splash.show();
    ASSERT_NE(splash.WebBrowser1, nullptr);
    ProcessEventsUntil([&] { return splash.PageLink && splash.PageLink->isVisible(); });
    ASSERT_NE(splash.PageLink, nullptr);
    EXPECT_EQ(splash.PageLink->URL(), "http://127.0.0.1:9/splash/");
    EXPECT_FALSE(splash.WebBrowser1->Widget()->isVisible());
}

}  // namespace
