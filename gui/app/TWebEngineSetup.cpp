/*
 * Sets the application attribute and the environment variables that must exist before QApplication
 * is built.
 */
#include "app/TWebEngineSetup.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "jobs/TOperations.h"

void TWebEngineSetup::BeforeApplication(bool splashMayShow) {
    if (splashMayShow) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (TProgramStart::RunsAsAdministrator()) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // A Chromium flag set already chosen is left alone; only an unset one gets --disable-gpu.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" &&
        !qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
}
