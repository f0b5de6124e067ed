// GoogleTest with a QApplication, headless, ready for the embedded browser.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/TSplashPageLoader.h"
#include "app/TWebEngineSetup.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A test that forgets to set its own server never reaches the network: a closed port.
    if (!qEnvironmentVariableIsSet("LORVANE_PRODUCT_WEB_SITE"))
        qputenv("LORVANE_PRODUCT_WEB_SITE", "http://127.0.0.1:9");
    TWebEngineSetup::BeforeApplication();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TSplashPageLoader::SetFolder(QStringLiteral(LORVANE_TEST_SPLASH_PAGE_FOLDER));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
