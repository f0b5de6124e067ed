// lorvane-cli: scan and clean the Flash Player stores, show what cookies hold and edit the
// ignore list from a terminal or a script, with the same data files as the window program.
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "CliArguments.h"
#include "CliCommands.h"
#include "CliExitStatus.h"
#include "jobs/TOperations.h"
#include "platform/DataFileError.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    // In UTF-8 on every system (on Windows from the UTF-16 command line).
    const std::vector<std::string> words = TProgramStart::StartCommandLine(argc, argv);
    std::vector<const char*> pointers;
    for (const std::string& word : words) pointers.push_back(word.c_str());
    pointers.push_back(nullptr);

    CliArguments arguments;
    if (const auto status =
            arguments.Parse(static_cast<int>(words.size()), pointers.data(), std::cout, std::cerr))
        return *status;

    // The program's state, read once for the command: the settings (the ignore list is read
    // by the commands that show or keep it, right before they do).
    TProgramStart::OpenSettings();
    CliCommands commands(std::cout, std::cerr);
    // What a clean kept for undo goes after a week, at the next start of either program;
    // the sets that stay are sealed (their digests taken).
    std::vector<std::string> failures;
    TOperations::RemoveExpiredUndoSets(failures);
    for (const std::string& failure : failures)
        std::cerr << "lorvane-cli: undo sets: " << failure << '\n';
    try {
        return arguments.Given().front()->Run(commands, arguments.Options);
    } catch (const TDataFileError& error) {
        std::cerr << "lorvane-cli: " << error.Path << ": " << error.Reason << '\n';
        return ExitDataFile;
    } catch (const std::exception& error) {
        std::cerr << "lorvane-cli: " << error.what() << '\n';
        return ExitFailed;
    }
}
