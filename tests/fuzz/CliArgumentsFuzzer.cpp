// The command line's arguments (the input split at NUL bytes): parsing never ends the
// process nor throws, and either names exactly one command or gives the exit status
// with its text.
#include <sstream>
#include <string>
#include <vector>

#include "CliArguments.h"
#include "CliExitStatus.h"
#include "tests/fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments{"lorvane-cli"};
    const std::string_view input = FuzzBytes(data, size);
    for (size_t start = 0; start <= input.size();) {
        const size_t end = std::min(input.find('\0', start), input.size());
        arguments.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    if (size == 0) arguments.pop_back();  // no argument at all
    std::vector<const char*> argv;
    for (const auto& argument : arguments) argv.push_back(argument.c_str());

    CliArguments parsed;
    std::ostringstream out, err;
    const auto status = parsed.Parse(static_cast<int>(argv.size()), argv.data(), out, err);
    if (status) {
        FuzzCheck(*status == ExitSuccess || *status == ExitUsage, "help, version or usage");
        if (*status == ExitSuccess)
            FuzzCheck(!out.str().empty() && err.str().empty(), "help and version on out");
        else
            FuzzCheck(!err.str().empty(), "a usage error is told on err");
        return 0;
    }
    const std::vector<const CliCommand*> commands = parsed.Given();
    FuzzCheck(commands.size() == 1, "exactly one command");
    FuzzCheck(!parsed.Options.Records || parsed.Options.Json, "--records only with --json");
    if (commands.size() == 1 &&
        (commands[0]->Path == "ignore add" || commands[0]->Path == "ignore remove"))
        FuzzCheck(!parsed.Options.Domains.empty(), "add and remove name a domain");
    return 0;
}
