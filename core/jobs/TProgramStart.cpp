/*
 * Static entry points for a program's start, each handing on to a platform call or to the settings
 * code. Open loads the settings before DecideStart reads them, and the console calls stand apart
 * from both.
 */
#include "jobs/TProgramStart.h"

#include "ignore/IgnoreList.h"
#include "platform/LocalClock.h"
#include "platform/ProgramProcess.h"
#include "platform/TextConversion.h"
#include "settings/ProgramSettings.h"

void TProgramStart::Open() {
    OpenSettings();
    // Runs after the settings load and leaves the list empty; a caller that needs its entries
    // reads them later.
    ResetIgnoreList();
}

void TProgramStart::OpenSettings() {
    LoadSettings();
}

TStartupDecision TProgramStart::DecideStart(const std::vector<std::string>& arguments) {
    // Reads the shared ProgramSettings record, so Open or OpenSettings must have loaded it first.
    // The clock is read here, and DecideStartup gets the time as an argument.
    return DecideStartup(arguments, ProgramSettings, platform::NowLocal());
}

std::vector<std::string> TProgramStart::StartCommandLine(int argc, char** argv) {
    // The console is switched before the arguments are turned into UTF-8 strings.
    platform::UseUtf8Console();
    return platform::ProgramArguments(argc, argv);
}

void TProgramStart::UseStartingConsole() {
    platform::UseParentConsole();
}

bool TProgramStart::RunsAsAdministrator() {
    return platform::RunningAsRoot();
}

TVersionAnswer TProgramStart::EvaluateUpdateAnswer(std::string_view body,
                                                   const std::string& currentVersion) {
    return EvaluateVersionAnswer(body, currentVersion);
}

bool TProgramStart::ErrorOutputIsTerminal() {
    return platform::ErrorOutputIsTerminal();
}
