// One command of lorvane-cli as the table of commands holds it: its words, its help line,
// its options, a check of what the options allow together, and what runs it.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>

#include "CliOptions.h"

class CliCommands;

struct CliCommand {
    // The words that name it, such as "scan" or "ignore add"; each word before the last
    // names a command of its own (one with no Run) earlier in the table.
    std::string Path;
    std::string Description;
    // Adds the command's options and arguments, bound to the values they give.
    std::function<void(CLI::App& command, CliOptions& options)> Options;
    // A usage error that the options alone do not catch; empty when there is none.
    std::function<std::string(const CLI::App& command, const CliOptions& options)> Check;
    // Runs it and gives the exit status; empty for a command that only holds others.
    std::function<int(CliCommands& commands, const CliOptions& options)> Run;
};
