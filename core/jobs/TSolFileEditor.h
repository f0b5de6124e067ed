// Changes values of one Flash cookie on disk, never leaving a broken save: the file is read
// (a regular file only, never through a link), changed in memory and checked by TSolEditor,
// and only then is the original kept in a zip in the program's data folder ("save-backups";
// a plain copy in a build without backup) and the file replaced atomically (a temporary file
// renamed over it, its owner and permissions kept). A refusal writes nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/TSolEditor.h"

class TSolFileEditor {
public:
    // The folder the originals of changed files are kept in.
    static std::string BackupFolder();
    // Makes edits to the file at path; with dryRun, checks them and writes nothing.
    static TSolEditResult Edit(const std::string& path, const std::vector<TSolEdit>& edits,
                               bool dryRun);
    // Sets the value a JSON Pointer names to value (as the type it has).
    static TSolEditResult Edit(const std::string& path, std::string_view pointer,
                               const std::string& value, bool dryRun);
};
