// The values the command line's options and arguments give, whichever command takes them.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CliOptions {
    bool Json = false;
    bool Records = false;
    // The domains of ignore add and remove.
    std::vector<std::string> Domains;
    // show: the domain, or the one file of --file.
    std::string Domain;
    std::string File;
    bool ShowsOneFile = false;  // --file was given rather than a domain
    // --stores: "default" (Flash Player's two), "all" (with every other program's), or
    // empty when not given (the setting decides).
    std::string StoreChoice;
    // backup: the zip to write; restore: the zip to read, and what it may replace.
    std::string Archive;
    bool DryRun = false;
    bool Overwrite = false;
    bool OverwriteNewer = false;
    // copy-to-ruffle: replace Ruffle's saves; another folder of Ruffle's saves.
    bool Replace = false;
    std::string RuffleFolder;
    // schedule on: "daily", "weekly", "monthly", or empty (the interval set stays).
    std::string Frequency;
    // edit: the value's JSON Pointer and its new value (the file in File).
    std::string Pointer;
    std::string Value;
    // clean, auto: --no-undo, what goes is deleted for good this once.
    bool NoUndo = false;
    // undo: the set (empty for the newest), and --list.
    std::string UndoSet;
    bool ListSets = false;

    // Whether what a clean deletes is kept for undo; nothing when the setting decides.
    std::optional<bool> KeepForUndo() const {
        if (NoUndo) return false;
        return std::nullopt;
    }

    // What --stores asks for; nothing when the setting decides.
    std::optional<bool> IncludeOtherStores() const {
        if (StoreChoice.empty()) return std::nullopt;
        return StoreChoice == "all";
    }
};
