// The program lorvane: finds and removes Flash cookies, grouped by web domain.
//   lorvane      interactive, with the splash screen when the setting asks for it
//   lorvane a    the log-on clean: cleans without a window when the interval has passed
//   lorvane e    opens on the settings page after switching automatic cleaning
#include <QApplication>
#include <string>
#include <vector>

#include "app/TStartup.h"
#include "app/TWebEngineSetup.h"

int main(int argc, char** argv) {
    TWebEngineSetup::BeforeApplication();
    QApplication application(argc, argv);
    // What is left after Qt has taken its own options (such as -platform).
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    QApplication::setQuitOnLastWindowClosed(false);
    return TStartup(std::move(arguments)).Run();
}
