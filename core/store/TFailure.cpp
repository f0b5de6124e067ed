/*
 * Turns why something failed into English text for the command line: OfRemover sorts the store
 * remover's reason strings into the engine's own reasons, Why maps each reason back to a sentence,
 * and Text puts the path before it.
 */
#include "store/TFailure.h"

#include "platform/StoreRemover.h"

TFailure TFailure::OfRemover(std::string path, std::string reason) {
    const TFailureReason known = reason == platform::ReadOnlyReason    ? TFailureReason::ReadOnly
                                 : reason == platform::FolderReason    ? TFailureReason::Folder
                                 : reason == platform::UnreachedReason ? TFailureReason::Unreached
                                                                       : TFailureReason::System;
    // Only a System failure keeps the remover's text in Detail; the others get the same text back
    // from the constant in Why.
    if (known != TFailureReason::System) reason.clear();
    return {known, std::move(path), std::move(reason)};
}

std::string TFailure::Why() const {
    switch (Reason) {
        case TFailureReason::None:
            return {};
        case TFailureReason::System:
            return Detail;
        case TFailureReason::ReadOnly:
            return platform::ReadOnlyReason;
        case TFailureReason::Folder:
            return platform::FolderReason;
        case TFailureReason::Unreached:
            return platform::UnreachedReason;
        case TFailureReason::NoCookieFile:
            return "no cookie file of the domains in the stores scanned";
        case TFailureReason::NotAvailable:
            return "backup is not available in this build";
        case TFailureReason::NameNotCarried:
            return "a name a backup cannot carry";
        case TFailureReason::NotRegular:
            return "not a regular file, or too large";
        case TFailureReason::TooManyFiles:
            // Limit is shifted down to whole MiB, truncating: 3,145,728 bytes reads as 3 MiB,
            // 1,048,575 as 0.
            return "the files are more than one backup holds (" + std::to_string(Limit >> 20) +
                   " MiB, " + std::to_string(Count) + " files)";
        case TFailureReason::ArchiveTooLarge:
            return "the archive would be larger than a restore reads";
    }
    // Reached only for a value outside the named reasons, which then reads as its Detail.
    return Detail;
}

std::string TFailure::Text() const {
    return Path.empty() ? Why() : Path + ": " + Why();
}
