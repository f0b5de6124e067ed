/*
 * Reads a Flash cookie file, applies edits in memory through TSolEditor, and writes only after
 * reading the file again unchanged and keeping a backup. Each refusal returns a result holding its
 * reason and detail, and writes no file. The pointer overload turns a JSON Pointer into a path of
 * indices and records the value found, then hands one edit to the list overload.
 */
#include "jobs/TSolFileEditor.h"

#include <chrono>

#include "backup/TBackup.h"
#include "content/TSolReader.h"
#include "platform/DataFileError.h"
#include "platform/DataFiles.h"
#include "platform/PathText.h"
#include "settings/DataFolder.h"
#include "settings/DateTime.h"

namespace {

// The name of a file at path, after its last separator.
std::string FileNameOf(const std::string& path) {
    // Where the separator is '/', only '/' cuts. Elsewhere both '\' and '/' do, so "C:\a/b.sol"
    // gives "b.sol".
    const size_t cut = path.find_last_of(platform::PathSeparator == '/' ? "/" : "\\/");
    // A path with no separator is its own name.
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// The time now in UTC as a part of a file name: 2011-06-01T12-00-00.000Z.
std::string NowStamp() {
    using namespace std::chrono;
    const double milliseconds = static_cast<double>(
        duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count());
    // Milliseconds divided by 86400000 give days since the Unix epoch; the added constant shifts
    // that count to the day count FormatIsoUtc takes.
    std::string stamp = FormatIsoUtc(milliseconds / 86400000.0 + 25569.0);
    // Colons become dashes because the stamp is part of a file name, so 12:00:00 becomes 12-00-00.
    for (char& c : stamp)
        if (c == ':') c = '-';
    return stamp;
}

TSolEditResult Refused(TSolEditRefusal refusal, std::string detail) {
    TSolEditResult result;
    result.Refusal = refusal;
    result.Detail = std::move(detail);
    return result;
}

}  // namespace

std::string TSolFileEditor::BackupFolder() {
    return ProgramDataFolder() + platform::PathSeparator + "save-backups";
}

TSolEditResult TSolFileEditor::Edit(const std::string& path, const std::vector<TSolEdit>& edits,
                                    bool dryRun) {
    std::string bytes;
    // The raw bytes are kept twice over: Apply edits them, and the second read is compared against
    // them.
    const TSolFile file = TSolReader::ReadFile(path, &bytes);
    std::string detail;
    if (const TSolEditRefusal refusal = TSolEditor::CheckReadInFull(file, detail);
        refusal != TSolEditRefusal::None)
        return Refused(refusal, detail);
    TSolEditResult result = TSolEditor::Apply(bytes, edits);
    // A refusal, no change or a dry run clears the new bytes and returns before any backup or
    // write. Changed == 0 therefore never makes a backup.
    if (result.Refusal != TSolEditRefusal::None || result.Changed == 0 || dryRun) {
        result.Bytes.clear();
        return result;
    }
    // The file must still be the one changed.
    std::string now;
    // Any difference from the first read refuses with Changed, so edits are never laid over
    // someone else's write.
    if (TSolReader::ReadFile(path, &now).Status == TSolStatus::Unreadable || now != bytes)
        return Refused(TSolEditRefusal::Changed, {});
    // A build without the archive library keeps the original as a plain copy.
    const std::string folder = BackupFolder();
    // Example name: "x.sol.2011-06-01T12-00-00.000Z.zip", or the same without ".zip" when no
    // archive can be made.
    const std::string backup = folder + platform::PathSeparator + FileNameOf(path) + "." +
                               NowStamp() + (TBackup::Available() ? ".zip" : "");
    // The folder is made before either kind of backup is written.
    if (!platform::ForceDirectories(folder))
        return Refused(TSolEditRefusal::BackupFailed, folder + ": the folder cannot be made");
    if (TBackup::Available()) {
        if (const std::string error = TBackup::WriteOne(backup, FileNameOf(path), bytes);
            !error.empty())
            return Refused(TSolEditRefusal::BackupFailed, error);
    } else {
        try {
            platform::ReplaceFileAtomically(backup, bytes);
        } catch (const TDataFileError& error) {
            return Refused(TSolEditRefusal::BackupFailed, error.Path + ": " + error.Reason);
        }
    }
    try {
        // The file is replaced only after its backup was written. A failure here returns the bare
        // reason, without the path.
        platform::ReplaceFileAtomically(path, result.Bytes);
    } catch (const TDataFileError& error) {
        return Refused(TSolEditRefusal::WriteFailed, error.Reason);
    }
    // Backup is set only on this path, after a successful write.
    result.Backup = backup;
    return result;
}

TSolEditResult TSolFileEditor::Edit(const std::string& path, std::string_view pointer,
                                    const std::string& value, bool dryRun) {
    // Only the parse is needed here. The list overload reads the bytes itself.
    const TSolFile file = TSolReader::ReadFile(path);
    TSolEdit edit;
    edit.Value = value;
    std::string detail;
    TSolEditRefusal refusal = TSolEditor::CheckReadInFull(file, detail);
    if (refusal == TSolEditRefusal::None)
        refusal = TSolEditor::Find(file, pointer, edit.Where, detail);
    if (refusal != TSolEditRefusal::None) {
        TSolEditResult result = Refused(refusal, detail);
        result.Pointer = std::string(pointer);
        return result;
    }
    // The value shown is the one changed: a file changed since is refused.
    const TSolValue* shown = nullptr;
    const std::vector<TSolValue>* level = &file.Values;
    // Each index chooses a child one level deeper, so shown ends at the value the pointer names.
    for (const size_t index : edit.Where) {
        shown = &(*level)[index];
        level = &shown->Children;
    }
    edit.Was = shown->Value;
    // The list overload reads the file again, and the edit found here is applied to that second
    // read.
    return Edit(path, std::vector<TSolEdit>{edit}, dryRun);
}
