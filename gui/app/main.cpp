// The program lorvane: finds and removes Flash cookies, grouped by web domain.
//   lorvane      interactive, with the splash screen when the setting asks for it
//   lorvane a    the log-on clean: cleans without a window when the interval has passed
//   lorvane e    opens on the settings page after switching automatic cleaning
//   lorvane --help (-h), lorvane --version   print and end (on Windows into the console
//                                            it was started from)
//   LORVANE_QUIT_WHEN_SHOWN=1 lorvane   ends once its window has been shown (TStartup)
#include <QApplication>
#include <cstdio>

#include "app/TProgramArguments.h"
#include "app/TStartup.h"
#include "app/TTranslations.h"
#include "app/TWebEngineSetup.h"
#include "jobs/TOperations.h"

int main(int argc, char** argv) {
    // Before QApplication takes its own options (such as -reverse) out of argv.
    const TProgramArguments arguments(argc, argv);
    // "--help" and "--version" answer without a window (and without a display).
    if (const std::string answer = arguments.ImmediateAnswer(); !answer.empty()) {
        TProgramStart::UseStartingConsole();
        std::fputs(answer.c_str(), stdout);
        std::fflush(stdout);
        return 0;
    }
    // The program's state, read once: the settings, and the ignore list empty until the
    // ignore list page loads it. Whether the splash screen shows comes from the settings
    // before the application exists: only then does the splash's browser need its setting
    // made now.
    TProgramStart::Open();
    const TStartupDecision decision = TProgramStart::DecideStart(arguments.List());
#ifndef Q_OS_WIN
    // A start that shows no window (the log-on clean, or its silent end) needs no display:
    // without one it runs on Qt's offscreen platform instead of failing to start.
    if (decision.Mode != TStartMode::Interactive && !decision.ShowSplash &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    TWebEngineSetup::BeforeApplication(decision.ShowSplash);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TTranslations::Install();
    return TStartup(arguments.List()).Run();
}
