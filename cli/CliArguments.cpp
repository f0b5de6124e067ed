/*
 * Builds the lorvane-cli parser tree from the table of commands and parses the arguments without
 * ending the process. The constructor adds one CLI11 subcommand per table entry, under the parser
 * of its leading words, and keeps each command with its parser in FCommands. Parse turns help,
 * version and parse errors into an exit status, then runs the Check of each command that was
 * parsed. Given then picks the deepest command named that has a Run, and UnknownCommand turns a
 * parse error into "unknown command" when the words name nothing.
 */
#include "CliArguments.h"

#include <map>

#include "CliCommandTable.h"
#include "CliExitStatus.h"
#include "settings/SiteAddresses.h"

CliArguments::CliArguments()
    : FApp{"Finds and removes Flash cookies (Flash Player's Local Shared Objects).",
           "lorvane-cli"} {
    FApp.set_version_flag("--version", std::string(ProgramVersion));
    FApp.require_subcommand(1);
    FApp.footer(
        "Exit status: 0 success; 1 some files could not be deleted; 2 usage error; 3 a data "
        "file (with show: a cookie file) could not be read or written; 4 show: a cookie file "
        "breaks its format; 5 show: a cookie file meets a limit of the reader; 6 show, backup: "
        "no cookie file of the domain in the stores scanned; 7 the scan failed, or an "
        "unexpected error; 8 backup, restore: the archive could not be written, was refused "
        "or the restore stopped; undo: files of the set could not be verified or put back.");

    // Each command hangs below the command its words before the last name.
    std::map<std::string, CLI::App*> parsers{{"", &FApp}};
    // Each entry's parent must come earlier in the table, or parsers.at throws std::out_of_range.
    // For "ignore add", rfind finds the space at 6, so the parent key is "ignore" and the
    // subcommand is named "add".
    for (const CliCommand& command : CliCommandTable()) {
        const size_t space = command.Path.rfind(' ');
        CLI::App* parent =
            parsers.at(space == std::string::npos ? "" : command.Path.substr(0, space));
        CLI::App* parser = parent->add_subcommand(
            space == std::string::npos ? command.Path : command.Path.substr(space + 1),
            command.Description);
        if (command.Options) command.Options(*parser, Options);
        // A command without a Run only groups others, so one of its children must be named.
        // "schedule" has a Run, so a bare "schedule" is allowed.
        if (!command.Run) parser->require_subcommand(1);
        parsers[command.Path] = parser;
        FCommands.emplace_back(&command, parser);
    }
}

std::vector<const CliCommand*> CliArguments::Given() const {
    std::vector<const CliCommand*> given;
    for (const auto& [command, parser] : FCommands)
        // The deepest command named: "schedule on" rather than "schedule".
        if (command->Run && parser->parsed() && parser->get_subcommands().empty())
            given.push_back(command);
    return given;
}

std::string CliArguments::UnknownCommand(int argc, const char* const* argv) const {
    // The words before the first option: "ignore", "add" in "ignore add --x y".
    std::string path;
    // "bogus" returns "bogus", since the empty path holds every command. "ignore bogus" steps into
    // "ignore", then returns "ignore bogus". "show example.com" returns empty at the holdsOthers
    // test, because "show" holds no others.
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // Once an option (or an empty word) appears, the words before it were all known, so
        // CLI11's own message is the one shown.
        if (word.empty() || word.front() == '-') return std::string();
        const std::string longer = path.empty() ? word : path + ' ' + word;
        bool known = false, holdsOthers = false;
        for (const auto& [command, parser] : FCommands) {
            known = known || command->Path == longer;
            holdsOthers = holdsOthers || command->Path.rfind(longer + ' ', 0) == 0;
        }
        if (!known) {
            // A word after a command that holds no others is its argument.
            bool pathHoldsOthers = path.empty();
            for (const auto& [command, parser] : FCommands)
                pathHoldsOthers = pathHoldsOthers || command->Path.rfind(path + ' ', 0) == 0;
            return pathHoldsOthers ? longer : std::string();
        }
        if (!holdsOthers) return std::string();
        path = longer;
    }
    return std::string();
}

std::optional<int> CliArguments::Parse(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err) {
    try {
        FApp.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return FApp.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return FApp.exit(e, out, err);
    } catch (const CLI::CallForVersion& e) {
        return FApp.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        // Any other parse error is reported here. It becomes "unknown command: …" only when the
        // command words name nothing.
        const std::string unknown = UnknownCommand(argc, argv);
        err << "lorvane-cli: " << (unknown.empty() ? e.what() : "unknown command: " + unknown)
            << "\nRun with --help for more information.\n";
        return ExitUsage;
    }
    // Checks run only for parsed commands, in table order. The first non-empty message gives
    // ExitUsage.
    for (const auto& [command, parser] : FCommands) {
        if (!command->Check || !parser->parsed()) continue;
        if (const std::string error = command->Check(*parser, Options); !error.empty()) {
            err << "lorvane-cli: " << error << '\n';
            return ExitUsage;
        }
    }
    return std::nullopt;
}
