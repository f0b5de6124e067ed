// The commands of lorvane-cli, one entry each: a new command is one entry here and its
// function in CliCommands.
#pragma once

#include <vector>

#include "CliCommand.h"

// Every command, in the order --help lists them.
const std::vector<CliCommand>& CliCommandTable();
