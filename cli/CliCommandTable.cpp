/*
 * Holds the table that every lorvane-cli command is built from. Each entry has its words, its help
 * line, a function that adds CLI11 options bound into the one shared CliOptions, an optional check
 * of option combinations, and a Run that calls the matching CliCommands method. The helpers in the
 * anonymous namespace add options shared by several commands. A group entry ("ignore", "schedule")
 * comes before its children, so that CliArguments can hang each child under its parent.
 */
#include "CliCommandTable.h"

#include "CliCommands.h"

namespace {

// The help text is passed in because it differs by command: "Print one JSON object" for scan and
// clean, "Print JSON" for show.
void AddJson(CLI::App& command, CliOptions& options, const std::string& description) {
    command.add_flag("--json", options.Json, description);
}

// Binds only the flag. The Run lambdas pass options.KeepForUndo(), not NoUndo itself, so the
// setting is weighed in CliOptions.
void AddNoUndo(CLI::App& command, CliOptions& options) {
    command.add_flag("--no-undo", options.NoUndo,
                     "Delete for good this once: keep nothing for undo (default: the setting)");
}

// Any value other than "default" or "all" fails the parse, which Parse reports as a usage error.
// When the option is absent, StoreChoice keeps its initial value, and Run reads it through
// IncludeOtherStores().
void AddStores(CLI::App& command, CliOptions& options) {
    command
        .add_option("--stores", options.StoreChoice,
                    "default: Flash Player's stores; all: other Flash players' and "
                    "browsers' too (default: the setting)")
        ->check(CLI::IsMember({"default", "all"}));
}

}  // namespace

const std::vector<CliCommand>& CliCommandTable() {
    // This is a function-local static, so it is built once on the first call. CliArguments keeps
    // pointers to its entries, and they stay valid for the whole run.
    static const std::vector<CliCommand> table{
        {"scan", "Scan both Flash Player stores and list the domains found",
         [](CLI::App& command, CliOptions& options) {
             AddJson(command, options, "Print one JSON object");
             command.add_flag("--records", options.Records, "With --json: add every record found");
             AddStores(command, options);
         },
         [](const CLI::App&, const CliOptions& options) {
             // CLI11 flags alone do not reject --records without --json, so the check does. Parse
             // prints the message and returns ExitUsage.
             return options.Records && !options.Json ? "--records goes with --json" : std::string();
         },
         [](CliCommands& commands, const CliOptions& options) {
             return commands.Scan(options.Json, options.Records, options.IncludeOtherStores());
         }},
        {"clean", "Delete the cookies of every domain that is not ignored, then list what is left",
         [](CLI::App& command, CliOptions& options) {
             AddJson(command, options, "Print one JSON object");
             AddStores(command, options);
             AddNoUndo(command, options);
         },
         nullptr,
         [](CliCommands& commands, const CliOptions& options) {
             return commands.Clean(options.Json, options.IncludeOtherStores(),
                                   options.KeepForUndo());
         }},
        {"ignore", "Show or edit the list of domains whose cookies are kept", nullptr, nullptr,
         nullptr},
        {"ignore list", "Print the ignored domains", nullptr, nullptr,
         [](CliCommands& commands, const CliOptions&) { return commands.IgnoreList(); }},
        {"ignore add", "Add domains to the ignore list",
         [](CLI::App& command, CliOptions& options) {
             // The option is required, so at least one DOMAIN must be given. Every further
             // positional word is appended to options.Domains.
             command.add_option("DOMAIN", options.Domains, "Domain names")->required();
         },
         nullptr,
         [](CliCommands& commands, const CliOptions& options) {
             return commands.IgnoreAdd(options.Domains);
         }},
        {"ignore remove", "Take domains off the ignore list",
         [](CLI::App& command, CliOptions& options) {
             command.add_option("DOMAIN", options.Domains, "Domain names")->required();
         },
         nullptr,
         [](CliCommands& commands, const CliOptions& options) {
             return commands.IgnoreRemove(options.Domains);
         }},
        {"ignore clear", "Empty the ignore list (deletes its file)", nullptr, nullptr,
         [](CliCommands& commands, const CliOptions&) { return commands.IgnoreClear(); }},
        {"auto", "Clean as at log-on: only when automatic cleaning is on and due",
         [](CLI::App& command, CliOptions& options) {
             AddStores(command, options);
             AddNoUndo(command, options);
         },
         nullptr,
         [](CliCommands& commands, const CliOptions& options) {
             return commands.Auto(options.IncludeOtherStores(), options.KeepForUndo());
         }},
        {"schedule", "Show automatic cleaning (on or off, interval, next clean), or switch it",
         nullptr, nullptr,
         [](CliCommands& commands, const CliOptions&) { return commands.Schedule(); }},
        {"schedule on",
         "Clean at log-on when the interval has passed (the log-on entry and the setting)",
         [](CLI::App& command, CliOptions& options) {
             // FREQUENCY is not required. When it is omitted, options.Frequency keeps the value
             // CliOptions starts with, and that value is passed to ScheduleOn. A given value must
             // be one of the three words.
             command
                 .add_option("FREQUENCY", options.Frequency,
                             "daily, weekly or monthly (default: the interval set)")
                 ->check(CLI::IsMember({"daily", "weekly", "monthly"}));
         },
         nullptr,
         [](CliCommands& commands, const CliOptions& options) {
             return commands.ScheduleOn(options.Frequency);
         }},
        {"schedule off", "No clean at log-on: the log-on entry removed, the setting off", nullptr,
         nullptr, [](CliCommands& commands, const CliOptions&) { return commands.ScheduleOff(); }},
        {"stores", "List every known Flash store: its root, whether it exists, its file count",
         nullptr, nullptr,
         [](CliCommands& commands, const CliOptions&) { return commands.Stores(); }},
        {"show", "Print what the Flash cookies of a domain (or one .sol file) hold; reads only",
         [](CLI::App& command, CliOptions& options) {
             CLI::Option* domain =
                 command.add_option("DOMAIN", options.Domain, "Domain name, as the scan lists it");
             // excludes(domain) makes giving both DOMAIN and --file a parse error. The each
             // callback sets ShowsOneFile only when --file appears, so Run can choose ShowFile
             // without testing File for emptiness.
             command.add_option("--file", options.File, "One .sol file instead of a domain's")
                 ->excludes(domain)
                 ->each([&options](const std::string&) { options.ShowsOneFile = true; });
             AddJson(command, options, "Print JSON");
             AddStores(command, options);
         },
         [](const CLI::App& command, const CliOptions&) {
             // The counts must sum to exactly 1. "show" alone sums to 0 and gets this message.
             // Both together never reach here, because excludes already failed the parse.
             return command.count("DOMAIN") + command.count("--file") != 1
                        ? "show takes a DOMAIN or --file PATH"
                        : std::string();
         },
         [](CliCommands& commands, const CliOptions& options) {
             return options.ShowsOneFile ? commands.ShowFile(options.File, options.Json)
                                         : commands.ShowDomain(options.Domain, options.Json,
                                                               options.IncludeOtherStores());
         }},
        {"backup", "Write the Flash cookies of domains into one zip file (a copy to restore)",
         [](CLI::App& command, CliOptions& options) {
             command.add_option("DOMAIN", options.Domains, "Domain names")->required();
             command.add_option("--to", options.Archive, "The zip file to write")->required();
             AddStores(command, options);
         },
         nullptr,
         [](CliCommands& commands, const CliOptions& options) {
             return commands.BackUp(options.Domains, options.Archive, options.IncludeOtherStores());
         }},
        {"restore", "Put the cookies of a backup zip back into the stores; checks it whole first",
         [](CLI::App& command, CliOptions& options) {
             // FILE shares options.Archive with backup's --to. Only one command is parsed per run,
             // so the two never meet.
             command.add_option("FILE", options.Archive, "The backup zip")->required();
             command.add_flag("--dry-run", options.DryRun,
                              "Check the archive and show where each file would go; write nothing");
             command.add_flag("--overwrite", options.Overwrite,
                              "Replace existing files that are not newer than the backup's");
             command.add_flag("--overwrite-newer", options.OverwriteNewer,
                              "Replace existing files even when newer than the backup's");
         },
         nullptr,
         [](CliCommands& commands, const CliOptions& options) {
             TRestoreOptions restore;
             restore.DryRun = options.DryRun;
             // --overwrite-newer implies --overwrite. Giving only --overwrite-newer sets both
             // Overwrite and OverwriteNewer to true.
             restore.Overwrite = options.Overwrite || options.OverwriteNewer;
             restore.OverwriteNewer = options.OverwriteNewer;
             return commands.Restore(options.Archive, restore);
         }},
        {"edit", "Change one value of a .sol file (a save); the original is kept in a zip",
         [](CLI::App& command, CliOptions& options) {
             // The three positionals are all required and are taken in order: FILE, then POINTER,
             // then VALUE.
             command.add_option("FILE", options.File, "The .sol file")->required();
             command
                 .add_option("POINTER", options.Pointer,
                             "The value's JSON Pointer over show --json's names: /player/level")
                 ->required();
             command
                 .add_option("VALUE", options.Value,
                             "Its new value, as the type it has (a date in ISO 8601 UTC)")
                 ->required();
             command.add_flag("--dry-run", options.DryRun,
                              "Check the change and show it; write nothing");
         },
         nullptr,
         [](CliCommands& commands, const CliOptions& options) {
             return commands.Edit(options.File, options.Pointer, options.Value, options.DryRun);
         }},
        {"copy-to-ruffle",
         "Copy the saves of domains to where Ruffle desktop finds them (the sources stay)",
         [](CLI::App& command, CliOptions& options) {
             command.add_option("DOMAIN", options.Domains, "Domain names")->required();
             AddStores(command, options);
             command.add_flag("--dry-run", options.DryRun,
                              "Show where each save would go; write nothing");
             command.add_flag("--replace", options.Replace, "Replace saves Ruffle already has");
             // The option is optional. When it is omitted, RuffleFolder passes through as
             // CliOptions holds it.
             command.add_option("--ruffle-folder", options.RuffleFolder,
                                "Ruffle's save folder (SharedObjects in the save directory "
                                "given to Ruffle) instead of the ones found");
         },
         nullptr,
         [](CliCommands& commands, const CliOptions& options) {
             TRuffleCopyOptions copy;
             copy.DryRun = options.DryRun;
             copy.Replace = options.Replace;
             copy.RuffleFolder = options.RuffleFolder;
             return commands.CopyToRuffle(options.Domains, copy, options.IncludeOtherStores());
         }},
        {"undo", "Put back what a clean deleted: the newest undo set, or SET (kept 7 days)",
         [](CLI::App& command, CliOptions& options) {
             command.add_option("SET", options.UndoSet, "The undo set, as --list names it");
             command.add_flag("--list", options.ListSets,
                              "List the undo sets: when, how many files, how large, until when");
             command.add_flag("--dry-run", options.DryRun,
                              "Check the set and show where each file would go; write nothing");
             command.add_flag("--overwrite", options.Overwrite,
                              "Replace a file that has come back since the clean");
         },
         [](const CLI::App& command, const CliOptions& options) {
             // --list is exclusive: any SET, --dry-run or --overwrite alongside it is a usage
             // error. "undo --list" alone passes; "undo --list --overwrite" does not.
             return options.ListSets &&
                            (command.count("SET") || options.DryRun || options.Overwrite)
                        ? "--list takes no SET, --dry-run or --overwrite"
                        : std::string();
         },
         [](CliCommands& commands, const CliOptions& options) {
             // Listing returns before any TUndoOptions is built. Without SET, UndoSet goes to Undo
             // as CliOptions left it.
             if (options.ListSets) return commands.UndoList();
             TUndoOptions undo;
             undo.DryRun = options.DryRun;
             undo.Overwrite = options.Overwrite;
             return commands.Undo(options.UndoSet, undo);
         }},
    };
    return table;
}
