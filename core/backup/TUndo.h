// Undoing a clean: the files of one undo set put back where they were, each through the
// restore's confined writer (platform::StoreWriter) below its store's root, with its times.
// A file is put back only when its bytes are those the manifest says (size and SHA-256); a
// file that has come back meanwhile (the game saved again) is kept unless replacing is asked
// for. What went back leaves the set; the set is removed once everything in it is back. A set
// whose manifest or files are damaged gives back what it can verify and names the rest.
#pragma once

#include <string>
#include <vector>

#include "backup/TBackupManifest.h"
#include "backup/TUndoSets.h"

enum class TUndoAction {
    Write,         // nothing is there: put back
    Replace,       // a file is there and replacing was asked for
    KeepExisting,  // a file is there (Existing says since when) and stays
    Damaged,       // the set's copy is missing or not what the manifest says (Reason)
    Refused,       // the place cannot take it (Reason)
};

struct TUndoItem {
    TBackupFile File;
    std::string Target;  // where it goes
    TUndoAction Action = TUndoAction::Write;
    std::string Reason;
    int64_t Existing = 0;   // for KeepExisting and Replace: the last write of the file there
    bool Restored = false;  // put back (in a run that is not a dry run)
};

struct TUndoOptions {
    bool DryRun = false;     // plan only; nothing is written or removed
    bool Overwrite = false;  // a file that has come back meanwhile is replaced
};

struct TUndoOutcome {
    TUndoSetInfo Set;
    std::vector<TUndoItem> Items;  // every file of the manifest, in its order
    // Files in the set that the manifest does not vouch for (a damaged manifest: all of
    // them), by their names in the set; never put back.
    std::vector<std::string> Unverified;
    bool SetRemoved = false;  // everything was back and the set is gone
    std::string Error;        // no set, or the manifest cannot be read
};

class TUndo {
public:
    // Undoes the set of that name, the newest when name is empty.
    static TUndoOutcome Run(const std::string& name, const TUndoOptions& options);
};
