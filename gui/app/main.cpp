// The program lorvane: finds and removes Flash cookies, grouped by web domain.
//   lorvane      interactive, with the splash screen when the setting asks for it
//   lorvane a    the log-on clean: cleans without a window when the interval has passed
//   lorvane e    opens on the settings page after switching automatic cleaning
//   lorvane --help, lorvane --version   print and end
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
        std::fputs(answer.c_str(), stdout);
        return 0;
    }
    // Whether the splash screen shows, from the settings, before the application exists:
    // only then does the splash's browser need its setting made now.
    TOperations::OpenSettings();
    TWebEngineSetup::BeforeApplication(TOperations::DecideStart(arguments.List()).ShowSplash);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    TTranslations::Install();
    return TStartup(arguments.List()).Run();
}
