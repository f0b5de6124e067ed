// The window-program tests run headless, with a QApplication on the offscreen platform and
// the English plural forms the program loads for English ("1 file", "2 files").
#include <gtest/gtest.h>

#include <QApplication>
#include <QTranslator>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTranslator english;
    if (!english.load(QStringLiteral("lorvane_en"), QStringLiteral(LORVANE_TEST_QM_FOLDER))) {
        std::fprintf(stderr, "lorvane_en.qm not found in %s\n", LORVANE_TEST_QM_FOLDER);
        return 1;
    }
    QCoreApplication::installTranslator(&english);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
