#include "CliArguments.h"

#include "CliCommands.h"
#include "settings/SiteAddresses.h"

CliArguments::CliArguments()
    : FApp{"Finds and removes Flash cookies (Flash Player's Local Shared Objects).",
           "lorvane-cli"} {
    FApp.set_version_flag("--version", std::string(ProgramVersion));
    FApp.require_subcommand(1);
    FApp.footer(
        "Exit status: 0 success; 1 some files could not be deleted, or the scan failed; 2 usage "
        "error; 3 a data file (with show: a cookie file) could not be read or written; 4 show: "
        "a cookie file breaks its format; 5 show: a cookie file meets a limit of the reader; "
        "6 show: no cookie file of the domain in the stores scanned.");

    Scan = FApp.add_subcommand("scan", "Scan both Flash Player stores and list the domains found");
    Scan->add_flag("--json", Json, "Print one JSON object");
    Scan->add_flag("--records", Records, "With --json: add every record found");
    const auto addStores = [this](CLI::App* command) {
        command
            ->add_option("--stores", StoreChoice,
                         "default: Flash Player's stores; all: other Flash players' and "
                         "browsers' too (default: the setting)")
            ->check(CLI::IsMember({"default", "all"}));
    };
    addStores(Scan);

    Clean = FApp.add_subcommand(
        "clean", "Delete the cookies of every domain that is not ignored, then list what is left");
    Clean->add_flag("--json", Json, "Print one JSON object");
    addStores(Clean);

    auto* ignore =
        FApp.add_subcommand("ignore", "Show or edit the list of domains whose cookies are kept");
    ignore->require_subcommand(1);
    List = ignore->add_subcommand("list", "Print the ignored domains");
    Add = ignore->add_subcommand("add", "Add domains to the ignore list");
    Add->add_option("DOMAIN", AddDomains, "Domain names")->required();
    Remove = ignore->add_subcommand("remove", "Take domains off the ignore list");
    Remove->add_option("DOMAIN", RemoveDomains, "Domain names")->required();
    Clear = ignore->add_subcommand("clear", "Empty the ignore list (deletes its file)");

    Auto = FApp.add_subcommand("auto",
                               "Clean as at log-on: only when automatic cleaning is on and due");
    addStores(Auto);

    Stores = FApp.add_subcommand(
        "stores", "List every known Flash store: its root, whether it exists, its file count");

    Show = FApp.add_subcommand(
        "show", "Print what the Flash cookies of a domain (or one .sol file) hold; reads only");
    FShowDomain = Show->add_option("DOMAIN", ShowDomain, "Domain name, as the scan lists it");
    FShowFile = Show->add_option("--file", ShowFile, "One .sol file instead of a domain's");
    FShowFile->excludes(FShowDomain);
    Show->add_flag("--json", Json, "Print JSON");
    addStores(Show);
}

std::optional<bool> CliArguments::IncludeOtherStores() const {
    if (StoreChoice.empty()) return std::nullopt;
    return StoreChoice == "all";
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
        FApp.exit(e, out, err);
        return ExitUsage;
    }
    if (*Show && FShowDomain->count() + FShowFile->count() != 1) {
        err << "lorvane-cli: show takes a DOMAIN or --file PATH\n";
        return ExitUsage;
    }
    if (Records && !Json) {
        err << "lorvane-cli: --records goes with --json\n";
        return ExitUsage;
    }
    return std::nullopt;
}
