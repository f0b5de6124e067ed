// lorvane-cli: scan and clean the Flash Player stores and edit the ignore list from a
// terminal or a script, with the same data files as the window program.
#include <CLI/CLI.hpp>
#include <clocale>
#include <iostream>

#include "CliCommands.h"
#include "platform/DataFileError.h"
#include "settings/SiteAddresses.h"

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");

    CLI::App app{"Finds and removes Flash cookies (Flash Player's Local Shared Objects).",
                 "lorvane-cli"};
    app.set_version_flag("--version", std::string(ProgramVersion));
    app.require_subcommand(1);

    bool json = false, records = false;
    auto* scan =
        app.add_subcommand("scan", "Scan both Flash Player stores and list the domains found");
    scan->add_flag("--json", json, "Print one JSON object");
    scan->add_flag("--records", records, "With --json: add every record found");

    auto* clean = app.add_subcommand(
        "clean", "Delete the cookies of every domain that is not ignored, then list what is left");
    clean->add_flag("--json", json, "Print one JSON object");

    auto* ignore =
        app.add_subcommand("ignore", "Show or edit the list of domains whose cookies are kept");
    ignore->require_subcommand(1);
    std::vector<std::string> addDomains, removeDomains;
    auto* list = ignore->add_subcommand("list", "Print the ignored domains");
    auto* add = ignore->add_subcommand("add", "Add domains to the ignore list");
    add->add_option("DOMAIN", addDomains, "Domain names")->required();
    auto* remove = ignore->add_subcommand("remove", "Take domains off the ignore list");
    remove->add_option("DOMAIN", removeDomains, "Domain names")->required();
    auto* clear = ignore->add_subcommand("clear", "Empty the ignore list (deletes its file)");

    app.add_subcommand("auto", "Clean as at log-on: only when automatic cleaning is on and due");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return ExitUsage;
    }
    if (records && !json) {
        std::cerr << "lorvane-cli: --records goes with --json\n";
        return ExitUsage;
    }

    CliCommands commands(std::cout, std::cerr);
    try {
        if (*scan) return commands.Scan(json, records);
        if (*clean) return commands.Clean(json);
        if (*list) return commands.IgnoreList();
        if (*add) return commands.IgnoreAdd(addDomains);
        if (*remove) return commands.IgnoreRemove(removeDomains);
        if (*clear) return commands.IgnoreClear();
        return commands.Auto();
    } catch (const TDataFileError& error) {
        std::cerr << "lorvane-cli: " << error.Path << ": " << error.Reason << '\n';
        return ExitDataFile;
    } catch (const std::exception& error) {
        std::cerr << "lorvane-cli: " << error.what() << '\n';
        return ExitNotAllDeleted;
    }
}
