// Copying the saves of chosen domains to Ruffle desktop, so that its games play on from
// them. The sources are the stores with Flash Player's shared-object layout (Flash Player's
// own, the browsers' Pepper Flash, Wine's, the Flatpak projector's), never the settings
// store, the caches or Ruffle's own store; each save goes to "<Ruffle's folder>/<key>.sol"
// (TRuffleKey) byte for byte with its times, through the restore's confined writer
// (platform::StoreWriter). The sources stay. An existing Ruffle save is replaced only when
// asked; of two saves with one key the newer is copied and the other named as skipped.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ignore/TDomainList.h"
#include "settings/DateTime.h"
#include "store/TFDList.h"
#include "store/TFlashStore.h"

// What happens, or happened, to one save in one Ruffle folder.
enum class TRuffleCopyAction {
    Copy,          // nothing is there: copied
    Replace,       // a Ruffle save is there and is replaced (asked for)
    KeepExisting,  // a Ruffle save is there and replacing was not asked for
    SkipOlder,     // another save with the same key is newer (Reason names it) and is copied
    Refused,       // Ruffle has no key for it, or its place cannot take it (Reason)
};

struct TRuffleCopyItem {
    std::string Source;        // the save's path
    std::string StoreName;     // the store it was found in ("Flash Player", "Chrome", ...)
    std::string RuffleFolder;  // the Ruffle folder it goes to
    std::string Key;           // Ruffle's key; empty when it has none
    std::string Target;        // the file in the Ruffle folder; empty when it has no key
    TRuffleCopyAction Action = TRuffleCopyAction::Copy;
    std::string Reason;           // Refused: why; SkipOlder: the newer save's path
    TDateTime Saved = 0;          // the save's last write (UTC)
    TDateTime ExistingSaved = 0;  // KeepExisting, Replace: the Ruffle save's last write
    bool Copied = false;          // written (in a run that is not a dry run)
};

struct TRuffleCopyOptions {
    bool DryRun = false;   // plan only: nothing is written
    bool Replace = false;  // an existing Ruffle save is replaced
    // Another Ruffle folder (Ruffle's --save-directory, its "SharedObjects"); empty: the
    // folders RuffleSaveFolders gives.
    std::string RuffleFolder;
};

struct TRuffleCopyOutcome {
    std::vector<std::string> RuffleFolders;  // where the saves go
    std::vector<TRuffleCopyItem> Items;      // every save of the domains, for each folder
    // The copy stopped: why. Items tell what was copied before.
    std::string Error;
    // The scan for the saves failed: why; nothing was copied.
    std::string ScanError;
};

class TRuffleCopy {
public:
    // Copies the saves of list (a scan of stores) whose domain domains holds.
    static TRuffleCopyOutcome Run(const TFDList& list, const std::vector<TFlashStore>& stores,
                                  const TDomainList& domains, const TRuffleCopyOptions& options);
    // Whether a store holds saves in Flash Player's shared-object layout.
    static bool IsSource(const TFlashStore& store);
};
