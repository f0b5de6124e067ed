// The command line's options and subcommands, and their parsing, apart from running the
// commands: parsing never ends the process, so it can be exercised on its own.
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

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

    bool Json = false;
    bool Records = false;
    std::vector<std::string> AddDomains;
    std::vector<std::string> RemoveDomains;
    std::string ShowDomain;
    std::string ShowFile;
    // --stores: "default" (Flash Player's two), "all" (with every other program's), or
    // empty when not given (the setting decides).
    std::string StoreChoice;
    // What --stores asks for; nothing when the setting decides.
    std::optional<bool> IncludeOtherStores() const;

    // The subcommands; the one given on the command line tests true after Parse.
    CLI::App* Scan = nullptr;
    CLI::App* Clean = nullptr;
    CLI::App* List = nullptr;
    CLI::App* Add = nullptr;
    CLI::App* Remove = nullptr;
    CLI::App* Clear = nullptr;
    CLI::App* Auto = nullptr;
    CLI::App* Show = nullptr;
    CLI::App* Stores = nullptr;
    // With show: --file was given rather than a domain.
    bool ShowsOneFile() const { return FShowFile->count() > 0; }

private:
    CLI::App FApp;
    CLI::Option* FShowDomain = nullptr;
    CLI::Option* FShowFile = nullptr;
};
