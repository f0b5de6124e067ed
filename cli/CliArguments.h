// The command line's options and subcommands, made from the table of commands, and their
// parsing, apart from running the commands: parsing never ends the process, so it can be
// exercised on its own.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CliCommand.h"
#include "CliOptions.h"

class CliArguments {
public:
    CliArguments();
    CliArguments(const CliArguments&) = delete;
    CliArguments& operator=(const CliArguments&) = delete;

    // Parses the arguments. Returns the exit status when no command is to run (help,
    // version, a usage error), after printing what goes with it to out and err; nothing
    // when a command is to run.
    std::optional<int> Parse(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err);

    // The values of the options given.
    CliOptions Options;
    // The commands with a Run given on the command line: after a Parse that returned
    // nothing, exactly one.
    std::vector<const CliCommand*> Given() const;

private:
    // The command words given that name no command ("bogus", "ignore bogus"), or empty when
    // every command word is known.
    std::string UnknownCommand(int argc, const char* const* argv) const;

    CLI::App FApp;
    // Each command of the table with its parser.
    std::vector<std::pair<const CliCommand*, CLI::App*>> FCommands;
};
