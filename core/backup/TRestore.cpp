#include "backup/TRestore.h"

#ifdef LORVANE_NO_ARCHIVE

TRestoreOutcome TRestore::Run(const std::string&, const TRestoreOptions&) {
    TRestoreOutcome outcome;
    outcome.Error = "restore is not available in this build";
    return outcome;
}

#else

#include <algorithm>
#include <map>
#include <memory>

#include "backup/TBackupReader.h"
#include "backup/TBackupStores.h"
#include "backup/TSha256.h"
#include "platform/CookieFile.h"
#include "platform/DirectoryReader.h"
#include "platform/FileEntry.h"
#include "platform/PathText.h"
#include "platform/StoreWriter.h"
#include "store/FlashStores.h"

namespace {

// Where one file goes.
struct TPlace {
    std::string Root;
    std::vector<std::string> Names;  // below the root
};

// The first sub-folder of Flash Player's shared-object store (its random name), links
// left out; empty when there is none.
std::string RandomFolder(const std::string& root) {
    if (!StoreRootUsable(root)) return {};
    const std::vector<std::string> names = SubFolders(root);
    return names.empty() ? std::string() : names.front();
}

std::string Joined(const TPlace& place) {
    std::string path = place.Root;
    for (const std::string& name : place.Names) path += platform::PathSeparator + name;
    return path;
}

class TRestorer {
public:
    TRestorer(const TRestoreOptions& options) : FOptions(options) {}

    TRestoreOutcome Run(const std::string& zipPath) {
        std::string reason;
        if (platform::ReadCookieFile(zipPath, FArchive, reason, TBackupLimits().ArchiveSize) !=
            platform::CookieReadStatus::Ok) {
            FOutcome.Error =
                zipPath + ": " +
                (reason.empty() ? std::string("missing, a link or too large") : reason);
            return std::move(FOutcome);
        }
        if (!Check() || !Plan() || FOptions.DryRun) return std::move(FOutcome);
        Write();
        return std::move(FOutcome);
    }

private:
    // Reads the manifest, the archive's first entry.
    bool ReadManifest(TBackupReader& reader) {
        TBackupEntry entry;
        if (!reader.Next(entry))
            return Fail(reader.Error().empty() ? "the archive is empty" : reader.Error());
        if (entry.Name != TBackupManifest::EntryName)
            return Fail("not a Lorvane backup: its first entry is not " +
                        std::string(TBackupManifest::EntryName));
        std::string error;
        if (!TBackupManifest::FromJson(entry.Bytes, FManifest, error)) return Fail(error);
        for (size_t i = 0; i < FManifest.Files.size(); ++i)
            FIndex[FManifest.Files[i].EntryName()] = i;
        return true;
    }

    // The index of entry's file in the manifest when its bytes are those the manifest
    // describes; a fault otherwise.
    bool Match(const TBackupEntry& entry, size_t& index) {
        const auto found = FIndex.find(entry.Name);
        if (found == FIndex.end())
            return Fail("\"" + entry.Name + "\": an entry the manifest does not list");
        index = found->second;
        const TBackupFile& file = FManifest.Files[index];
        if (static_cast<int64_t>(entry.Bytes.size()) != file.Size)
            return Fail("\"" + entry.Name + "\": not the size the manifest says");
        if (TSha256::HexOf(entry.Bytes) != file.Sha256)
            return Fail("\"" + entry.Name + "\": not the SHA-256 the manifest says");
        return true;
    }

    // The whole archive read and checked, nothing written.
    bool Check() {
        TBackupReader reader(FArchive);
        if (!ReadManifest(reader)) return false;
        FOutcome.ProgramVersion = FManifest.ProgramVersion;
        FOutcome.Written = FManifest.Written;
        std::vector<bool> seen(FManifest.Files.size());
        TBackupEntry entry;
        while (reader.Next(entry)) {
            size_t index;
            if (!Match(entry, index)) return false;
            seen[index] = true;
        }
        if (!reader.Error().empty()) return Fail(reader.Error());
        for (size_t i = 0; i < seen.size(); ++i)
            if (!seen[i])
                return Fail("\"" + FManifest.Files[i].EntryName() +
                            "\": listed in the manifest, missing from the archive");
        return true;
    }

    platform::StoreWriter& WriterFor(const std::string& root) {
        std::unique_ptr<platform::StoreWriter>& writer = FWriters[root];
        if (!writer) writer = std::make_unique<platform::StoreWriter>(root, StoreBase(root));
        return *writer;
    }

    // Where every file goes and what happens there; false when one cannot go anywhere.
    bool Plan() {
        const std::vector<TBackupStore> known = TBackupStores::Named(KnownStores());
        std::map<std::string, std::string> randomFolders;
        for (const TBackupFile& file : FManifest.Files) {
            TRestoreItem item{file, {}, TRestoreAction::Write, {}, false};
            TPlace place;
            std::string why;
            std::vector<std::string> components;
            TBackupReader::SplitName(file.EntryName(), components, why);
            const std::optional<TBackupStore> store =
                TBackupStores::Target(known, file.Store, file.Kind);
            if (!store) {
                item.Action = TRestoreAction::Refused;
                item.Reason = "no store of its kind (" + file.Kind + ") on this system";
            } else {
                place.Root = store->Store.Root;
                place.Names.assign(components.begin() + 1, components.end());
                // Flash Player keeps one folder of a random name in its shared-object
                // store: the files go into the one it has.
                if (store->Kind == TBackupStores::SharedObjects && place.Names.size() > 1) {
                    auto found = randomFolders.find(place.Root);
                    if (found == randomFolders.end())
                        found = randomFolders.emplace(place.Root, RandomFolder(place.Root)).first;
                    if (!found->second.empty()) place.Names.front() = found->second;
                }
                item.Target = Joined(place);
                int64_t existing = 0;
                switch (WriterFor(place.Root).LookUp(place.Names, existing, why)) {
                    case platform::StoreEntryState::Missing:
                        break;
                    case platform::StoreEntryState::File:
                        item.Action = !FOptions.Overwrite ? TRestoreAction::KeepExisting
                                      : existing > file.Modified && !FOptions.OverwriteNewer
                                          ? TRestoreAction::KeepNewer
                                          : TRestoreAction::Replace;
                        break;
                    case platform::StoreEntryState::Refused:
                        item.Action = TRestoreAction::Refused;
                        item.Reason = why;
                        break;
                }
            }
            FPlaces.push_back(std::move(place));
            FOutcome.Items.push_back(std::move(item));
        }
        for (const TRestoreItem& item : FOutcome.Items)
            if (item.Action == TRestoreAction::Refused)
                return Fail("\"" + item.File.EntryName() + "\" cannot be restored" +
                            (item.Target.empty() ? "" : " to " + item.Target) + ": " + item.Reason);
        return true;
    }

    // The second pass: every file that is to be written, each checked again.
    void Write() {
        TBackupReader reader(FArchive);
        if (!ReadManifest(reader)) return;
        TBackupEntry entry;
        while (reader.Next(entry)) {
            size_t index;
            if (!Match(entry, index)) return;
            TRestoreItem& item = FOutcome.Items[index];
            if (item.Action != TRestoreAction::Write && item.Action != TRestoreAction::Replace)
                continue;
            const TPlace& place = FPlaces[index];
            std::string why;
            if (!WriterFor(place.Root)
                     .Put(place.Names, entry.Bytes, item.File.Modified, item.File.Accessed,
                          item.File.Created, item.Action == TRestoreAction::Replace, why)) {
                Fail(item.Target + ": " + why);
                return;
            }
            item.Restored = true;
        }
        if (!reader.Error().empty()) Fail(reader.Error());
    }

    bool Fail(std::string why) {
        if (FOutcome.Error.empty()) FOutcome.Error = std::move(why);
        return false;
    }

    TRestoreOptions FOptions;
    std::string FArchive;
    TBackupManifest FManifest;
    std::map<std::string, size_t> FIndex;
    std::vector<TPlace> FPlaces;
    std::map<std::string, std::unique_ptr<platform::StoreWriter> > FWriters;
    TRestoreOutcome FOutcome;
};

}  // namespace

TRestoreOutcome TRestore::Run(const std::string& zipPath, const TRestoreOptions& options) {
    return TRestorer(options).Run(zipPath);
}

#endif
