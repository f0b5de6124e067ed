// The running program itself: its arguments, its console and its rights.
#pragma once

#include <string>
#include <vector>

namespace platform {

// The program's arguments, its own name first: on Windows read as UTF-16 from the command
// line and given in UTF-8 (argv holds them in the ANSI code page, where other characters
// are lost); argv's own bytes elsewhere.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Lets a console show the program's UTF-8 output as written (a Windows console takes its
// own code page), which is restored when the program ends; nothing to do elsewhere, and for
// output into a file or a pipe.
void UseUtf8Console();
// A program without a console of its own (the Windows window program, of the GUI
// subsystem) writes its standard output and error to the console of the program that
// started it, when that has one and they go nowhere else; nothing to do elsewhere.
void UseParentConsole();
// True when standard error goes to a terminal (a console), not to a file or a pipe.
bool ErrorOutputIsTerminal();

// True when the process runs with the rights of the system's administrator account (root).
bool RunningAsRoot();

}  // namespace platform
