// One undo set being made by a clean: its folder, made before the first file goes, into
// which the store remover moves what it takes (platform::UndoSetFolder); then, after the
// deletion, the manifest written in the backup's format ("lorvane-backup.json") with a
// second file naming the root of each store ("lorvane-undo-stores.json"), so that undo puts
// every file back where it was. The files' SHA-256 are taken later, when the set is sealed:
// at the next start of either program or before an undo, whichever comes first, so that the
// clean itself reads no file and costs what a deletion costs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backup/TUndoSets.h"
#include "platform/UndoSetFolder.h"
#include "store/TFlashStore.h"

class TUndoSet {
public:
    // The name of the file beside the manifest that names the stores' roots.
    static constexpr const char* StoresEntryName = "lorvane-undo-stores.json";
    // The mark of a set whose manifest does not have its digests yet.
    static constexpr const char* UnsealedEntryName = "lorvane-undo-unsealed";
    // Whether this build keeps undo sets (it needs the backup's SHA-256).
    static bool Available();

    // A new set for a clean of stores, made now in TUndoSets::Folder(); its folder is made at
    // once (Folder().IsOpen(), else Folder().Error() says why).
    explicit TUndoSet(std::vector<TFlashStore> stores);
    ~TUndoSet();
    TUndoSet(const TUndoSet&) = delete;
    TUndoSet& operator=(const TUndoSet&) = delete;

    platform::UndoSetFolder& Folder() { return *FFolder; }

    // After the deletion: the manifest written for what the set holds. A set that holds
    // nothing is removed again. Problem says why when the manifest could not be written (the
    // files stay in the set).
    TUndoSetInfo Finish();
    // Takes the digest of every file of the set at path and writes them into its manifest,
    // when the set is not sealed yet; false with why when its manifest cannot be read or
    // written.
    static bool Seal(const std::string& path, std::string& problem);

private:
    std::vector<TFlashStore> FStores;
    std::vector<std::string> FNames;  // each store's name in the set
    std::vector<std::string> FKinds;
    TUndoSetInfo FInfo;
    std::unique_ptr<platform::UndoSetFolder> FFolder;
};
