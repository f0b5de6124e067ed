// The program's arguments as it received them. QApplication takes its own options
// (-style, -reverse, -platform ...) out of argv when it is constructed, yet
// "lorvane -reverse" is a start with an argument (no splash screen, no update check),
// so the arguments are copied before the application exists.
#pragma once

#include <string>
#include <vector>

class TProgramArguments {
public:
    TProgramArguments(int argc, const char* const* argv);

    // The arguments after the program's name.
    const std::vector<std::string>& List() const { return FList; }
    // The text "--help" (or "-h") or "--version" asks for, when it is the only argument: printed
    // on standard output, and the program ends; empty for every other start.
    std::string ImmediateAnswer() const;

private:
    std::vector<std::string> FList;
};
