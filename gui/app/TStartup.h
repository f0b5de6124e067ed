// The start of the program: from the first argument and the settings it chooses the
// splash screen, an automatic clean without a window, a silent end or an interactive
// run with the main window. Needs a QApplication.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jobs/TSchedulerPlatform.h"

class TForm1;
class TSplashForm;

class TStartup {
public:
    // arguments: the command-line arguments after the program's name.
    explicit TStartup(std::vector<std::string> arguments,
                      std::shared_ptr<TSchedulerPlatform> platform = nullptr);

    // Runs the start to its end; returns the exit status: 0, or 3 when the automatic
    // clean could not start (its reason is written to standard error; nothing is
    // cleaned then).
    int Run();

    // Called once each window exists (for the tests and the screenshot program).
    std::function<void(TSplashForm&)> OnSplashCreated;
    std::function<void(TForm1&)> OnMainWindowCreated;

    static constexpr int ExitDataFileError = 3;
    // When this environment variable is set, an interactive start closes the splash screen
    // and the main window as soon as each has been shown, says so on standard output, and
    // ends with status 0: how `tools/run --quit-when-shown` and the test command see that
    // the window program starts.
    static constexpr const char* QuitWhenShownVariable = "LORVANE_QUIT_WHEN_SHOWN";

private:
    std::vector<std::string> FArguments;
    std::shared_ptr<TSchedulerPlatform> FPlatform;
};
