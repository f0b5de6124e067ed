// Why something of an operation failed or stayed, as a value that crosses from the engine to
// the front ends: the reason, with what it is about (a path, a limit, a count). The command
// line says it in English (Why, Text); the window in the user's language.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

enum class TFailureReason : uint8_t {
    None,             // nothing failed
    System,           // the system or a library refused; Detail is its own text
    ReadOnly,         // the file is read-only and so stays
    Folder,           // a folder where a file was expected
    Unreached,        // a link, another file system or no access on the way inside its store
    NoCookieFile,     // no cookie file of the domains in the stores scanned
    NotAvailable,     // this build has no backup
    NameNotCarried,   // a name a backup cannot carry
    NotRegular,       // not a regular file, or too large
    TooManyFiles,     // more than one backup holds: Limit bytes, Count files
    ArchiveTooLarge,  // the archive would be larger than a restore reads
};

// A path and why (the path empty when the failure is of no one file).
struct TFailure {
    TFailureReason Reason = TFailureReason::None;
    std::string Path;
    std::string Detail;  // System: the system's or the library's text
    uint64_t Limit = 0;
    uint64_t Count = 0;

    // A failure of a reason of the engine's own, about path.
    static TFailure Of(TFailureReason reason, std::string path = {}) {
        return {reason, std::move(path), {}};
    }
    // A failure of the system's, with its text.
    static TFailure System(std::string path, std::string detail) {
        return {TFailureReason::System, std::move(path), std::move(detail)};
    }
    // A file the store remover did not delete, with the reason it gave.
    static TFailure OfRemover(std::string path, std::string reason);

    explicit operator bool() const { return Reason != TFailureReason::None; }
    // Why, in English, without the path.
    std::string Why() const;
    // The path and why ("path: why"), or why alone when there is no path.
    std::string Text() const;
    bool operator==(const TFailure&) const = default;
};
