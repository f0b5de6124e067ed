// Restoring a backup archive, which is treated as hostile. The whole archive is read and
// checked first (its manifest, every entry's name, kind, size and SHA-256, the limits of
// TBackupReader), and where each file goes is looked up; only an archive with no fault
// gets a second pass that writes, holding the stores' lock alone (TStoresLock). Files go
// back below the root of the store of the same kind on this machine (created when missing;
// into Flash Player's existing random folder when there is one) through
// platform::StoreWriter, never outside it; two files that would meet in one place refuse
// the archive; an existing file is replaced only when asked, and one newer than the
// backup's only when asked for that too.
#pragma once

#include <string>
#include <vector>

#include "backup/TBackupManifest.h"

// What happens, or happened, to one file of the backup.
enum class TRestoreAction {
    Write,         // nothing is there: written
    Replace,       // an older (or as old) file is there and is replaced
    KeepExisting,  // a file is there and replacing was not asked for
    KeepNewer,     // a newer file is there and replacing newer files was not asked for
    Refused,       // the place cannot take it (Reason)
};

struct TRestoreItem {
    TBackupFile File;
    std::string Target;  // where it goes on this machine
    TRestoreAction Action = TRestoreAction::Write;
    std::string Reason;     // for Refused
    bool Restored = false;  // written (in a run that is not a dry run)
    std::string Note;       // restored, but not quite as the backup has it (its times)
};

struct TRestoreOptions {
    bool DryRun = false;          // check and plan only; nothing is written
    bool Overwrite = false;       // an existing file as old as the backup's or older is replaced
    bool OverwriteNewer = false;  // with Overwrite: a newer existing file is replaced too
};

struct TRestoreOutcome {
    std::string ProgramVersion;       // of the program that wrote the backup
    int64_t Written = 0;              // when the backup was written (file-time ticks)
    std::vector<TRestoreItem> Items;  // every file of the manifest, in its order
    // The archive was refused or the restore stopped: why. Items tell what was restored
    // before (none when the archive itself was refused).
    std::string Error;
};

class TRestore {
public:
    static TRestoreOutcome Run(const std::string& zipPath, const TRestoreOptions& options);
};
