// One undo set being made by a clean: its folder, made before the first file goes, into
// which the store remover moves what it takes (platform::UndoSetFolder); then, after the
// deletion, every file read back and its SHA-256 taken, and the manifest written in the
// backup's format ("lorvane-backup.json") with a second file naming the root of each store
// ("lorvane-undo-stores.json"), so that undo puts every file back where it was.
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

private:
    std::vector<TFlashStore> FStores;
    std::vector<std::string> FNames;  // each store's name in the set
    std::vector<std::string> FKinds;
    TUndoSetInfo FInfo;
    std::unique_ptr<platform::UndoSetFolder> FFolder;
};
