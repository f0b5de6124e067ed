// Backing up the cookies of chosen domains into one zip file: every file of those domains
// that a scan found, in every store scanned (the settings store's "#domain" folders
// included), under "<store's archive name>/<path below the store's root>" with its times,
// after the manifest. The archive is made whole in memory and then saved over the file
// atomically, so a failed backup leaves no half-written archive.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backup/TBackupManifest.h"
#include "ignore/TDomainList.h"
#include "store/TFDList.h"
#include "store/TFailure.h"
#include "store/TFlashStore.h"

// What a backup did.
struct TBackupOutcome {
    std::vector<TBackupFile> Files;    // what the archive holds (none when Error is set)
    std::vector<TFailure> Skipped;     // files of the domains left out, with why
    TFailure Error;                    // set when nothing was written
    std::vector<std::string> Missing;  // domains asked for without a cookie file scanned
};

class TBackup {
public:
    // Whether this build can write and read backups (it has the archive library).
    static bool Available();

    // Writes the files of list (a scan of stores) whose domain domains holds into a zip at
    // zipPath. No file of the domains is an error, and so is a file that does not fit the
    // limits a restore keeps; a file that cannot be read is left out and named.
    static TBackupOutcome Write(const std::string& zipPath, const TFDList& list,
                                const std::vector<TFlashStore>& stores, const TDomainList& domains);
    // Keeps one file's bytes in a zip at zipPath under name, the time now its times (for a
    // file about to be changed). Empty, or why nothing was written.
    static std::string WriteOne(const std::string& zipPath, const std::string& name,
                                std::string_view bytes);
};
