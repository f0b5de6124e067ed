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
#include "backup/TStoresLock.h"
#include "platform/CookieFile.h"
#include "platform/DataFileError.h"
#include "platform/DirectoryReader.h"
#include "platform/FileEntry.h"
#include "platform/PathText.h"
#include "platform/StoreWriter.h"
#include "platform/TextConversion.h"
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

// The path of place, or of its first count names below the root.
std::string Joined(const TPlace& place, size_t count = std::string::npos) {
    std::string path = place.Root;
    for (size_t i = 0; i < place.Names.size() && i < count; ++i)
        path += platform::PathSeparator + place.Names[i];
    return path;
}

// A path as the file system tells paths apart.
std::string Comparable(const std::string& path) {
    return platform::NamesIgnoreCase ? platform::FoldCase(path) : path;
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
        // While files are written, no clean or deletion runs.
        std::unique_ptr<TStoresLock> lock;
        try {
            lock = std::make_unique<TStoresLock>(TStoresLockUse::Writing);
        } catch (const TDataFileError& error) {
            Fail(error.Reason);
            return std::move(FOutcome);
        }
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
        std::vector<std::optional<TBackupStore> > stores;
        std::vector<std::vector<std::string> > components(FManifest.Files.size());
        // The random folders of each shared-object store that the backup names, in order.
        std::map<std::string, std::vector<std::string> > randomNamed;
        for (size_t i = 0; i < FManifest.Files.size(); ++i) {
            const TBackupFile& file = FManifest.Files[i];
            std::string why;
            TBackupReader::SplitName(file.EntryName(), components[i], why);
            stores.push_back(TBackupStores::Target(known, file.Store, file.Kind));
            if (stores.back() && stores.back()->Kind == TBackupStores::SharedObjects &&
                components[i].size() > 2) {
                std::vector<std::string>& named = randomNamed[stores.back()->Store.Root];
                if (std::find(named.begin(), named.end(), components[i][1]) == named.end())
                    named.push_back(components[i][1]);
            }
        }
        const std::map<std::string, std::map<std::string, std::string> > randomFolders =
            RandomFolders(randomNamed);
        for (size_t i = 0; i < FManifest.Files.size(); ++i) {
            const TBackupFile& file = FManifest.Files[i];
            TRestoreItem item{file, {}, TRestoreAction::Write, {}, false, {}};
            TPlace place;
            std::string why;
            const std::optional<TBackupStore>& store = stores[i];
            if (!store) {
                item.Action = TRestoreAction::Refused;
                item.Reason = "no store of its kind (" + file.Kind + ") on this system";
            } else {
                place.Root = store->Store.Root;
                place.Names.assign(components[i].begin() + 1, components[i].end());
                if (const auto found = randomFolders.find(place.Root);
                    found != randomFolders.end() && place.Names.size() > 1)
                    if (const auto to = found->second.find(place.Names.front());
                        to != found->second.end())
                        place.Names.front() = to->second;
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
        RefuseMeetings();
        for (const TRestoreItem& item : FOutcome.Items)
            if (item.Action == TRestoreAction::Refused)
                return Fail("\"" + item.File.EntryName() + "\" cannot be restored" +
                            (item.Target.empty() ? "" : " to " + item.Target) + ": " + item.Reason);
        return true;
    }

    // Flash Player keeps a folder of a random name in its shared-object store: the files
    // of the backup's first random folder go into the one this machine has (the first),
    // those of any other random folder into a folder of its own name, so that two of them
    // never meet in one. Unless the backup names the machine's own folder: then each goes
    // back where it came from. For each root, where each named folder goes.
    static std::map<std::string, std::map<std::string, std::string> > RandomFolders(
        const std::map<std::string, std::vector<std::string> >& named) {
        std::map<std::string, std::map<std::string, std::string> > folders;
        for (const auto& [root, names] : named) {
            const std::string local = RandomFolder(root);
            const bool own =
                local.empty() || std::find(names.begin(), names.end(), local) != names.end();
            for (const std::string& name : names)
                folders[root][name] = own || name != names.front() ? name : local;
        }
        return folders;
    }

    // Two files of the backup that go to one place (from two stores of one kind, when this
    // machine has only one of them), or one whose place is a folder on the way to another's
    // ("x/a" and "x/a/b.sol"), would meet while writing: one of them lost or the restore
    // stopped half-way. Both are refused before anything is written.
    void RefuseMeetings() {
        std::map<std::string, size_t> files, folders;  // a place: the first item there
        for (size_t i = 0; i < FOutcome.Items.size(); ++i) {
            if (FOutcome.Items[i].Target.empty()) continue;
            files.emplace(Comparable(FOutcome.Items[i].Target), i);
            for (size_t count = 1; count < FPlaces[i].Names.size(); ++count)
                folders.emplace(Comparable(Joined(FPlaces[i], count)), i);
        }
        auto refuse = [this](size_t index, size_t other, const char* why) {
            TRestoreItem& item = FOutcome.Items[index];
            if (item.Action == TRestoreAction::Refused) return;
            item.Action = TRestoreAction::Refused;
            item.Reason = why + FOutcome.Items[other].File.EntryName() + "\")";
        };
        for (size_t i = 0; i < FOutcome.Items.size(); ++i) {
            const TRestoreItem& item = FOutcome.Items[i];
            if (item.Target.empty()) continue;
            const std::string key = Comparable(item.Target);
            if (const size_t first = files.at(key); first != i) {
                refuse(i, first, "another file of the backup goes there too (\"");
                refuse(first, i, "another file of the backup goes there too (\"");
            }
            if (const auto below = folders.find(key); below != folders.end()) {
                refuse(i, below->second, "another file of the backup goes below it (\"");
                refuse(below->second, i, "a file of the backup goes where it needs a folder (\"");
            }
        }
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
                          item.File.Created, item.Action == TRestoreAction::Replace, why,
                          &item.Note)) {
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
