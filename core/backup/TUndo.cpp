/*
 * Puts the files of one undo set back into the stores they came from, each checked first against
 * the set's manifest. Run finds the set and reads its manifest; ReadRoots then maps store names to
 * roots this machine still knows. Plan picks an action for each file, and Write reads and checks
 * each copy again before a StoreWriter puts it back with its recorded times. Files put back leave
 * the set: the manifest is rewritten to list what is left, and the folder goes once all went back
 * and nothing unverified is in it. Without archive support Run only reports that undo is
 * unavailable.
 */
#include "backup/TUndo.h"

#ifdef LORVANE_NO_ARCHIVE

TUndoOutcome TUndo::Run(const std::string&, const TUndoOptions&) {
    TUndoOutcome outcome;
    outcome.Error = "undo is not available in this build";
    return outcome;
}

#else

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "backup/TBackupReader.h"
#include "backup/TBackupStores.h"
#include "backup/TSha256.h"
#include "backup/TUndoSet.h"
#include "platform/CookieFile.h"
#include "platform/DataFileError.h"
#include "platform/DataFiles.h"
#include "platform/DirectoryReader.h"
#include "platform/PathText.h"
#include "platform/StoreWriter.h"
#include "platform/UndoSetFolder.h"
#include "store/FlashStores.h"

namespace {

// The largest file read from the set, the manifest and stores file included: 256 << 20 =
// 268,435,456 bytes.
constexpr size_t FileLimit = size_t{256} << 20;

// Every file below folder, by its name below it with '/' between components; links and
// other file systems are not entered.
void ListFiles(platform::DirectoryReader& reader, const std::string& below,
               std::vector<std::string>& names) {
    // One level of recursion per folder. A reparse point is listed as a file rather than entered,
    // so a link never leads the walk out of the set or round in a loop.
    platform::FileEntry entry;
    while (reader.Next(entry)) {
        const std::string name = below.empty() ? entry.Name : below + "/" + entry.Name;
        if ((entry.Attributes & platform::AttrDirectory) &&
            !(entry.Attributes & platform::AttrReparsePoint)) {
            platform::DirectoryReader inner(reader, entry.Name);
            ListFiles(inner, name, names);
        } else {
            names.push_back(name);
        }
    }
}

class TUndoer {
public:
    explicit TUndoer(const TUndoOptions& options) : FOptions(options) {}

    TUndoOutcome Run(const std::string& name) {
        // On failure the outcome carries only what Find filled in, Set and Error.
        if (!TUndoSets::Find(name, FOutcome.Set, FOutcome.Error)) return std::move(FOutcome);
        const std::string& set = FOutcome.Set.Path;
        std::string reason, bytes;
        // Seal is tried only while Find reported no problem; its failure becomes the set's problem
        // and stops the undo just below.
        if (FOutcome.Set.Problem.empty() && !TUndoSet::Seal(set, reason))
            FOutcome.Set.Problem = reason;
        if (!FOutcome.Set.Problem.empty() ||
            platform::ReadCookieFile(In(TBackupManifest::EntryName), bytes, reason, FileLimit) !=
                platform::CookieReadStatus::Ok ||
            !TBackupManifest::FromJson(bytes, FManifest, reason)) {
            FOutcome.Error = "the undo set " + FOutcome.Set.Name + " is damaged (" +
                             (FOutcome.Set.Problem.empty() ? reason : FOutcome.Set.Problem) +
                             "): none of its files can be verified, none is put back";
            // An empty listed makes every file of the set, other than the bookkeeping entries,
            // count as unverified.
            ListUnverified({});
            return std::move(FOutcome);
        }
        ReadRoots();
        // ReadRoots must come first: Plan resolves each store through FRoots and FKnown, which it
        // fills.
        Plan();
        std::set<std::string> listed;
        for (const TBackupFile& file : FManifest.Files) listed.insert(file.EntryName());
        ListUnverified(listed);
        // A dry run leaves after planning, with each item's action known and nothing written or
        // removed.
        if (FOptions.DryRun) return std::move(FOutcome);
        Write();
        // What went back leaves the set; the set goes once nothing is left in it.
        bool whole = FOutcome.Unverified.empty();
        // Copied so the manifest's other fields stay and only its list of files shrinks. With
        // three files and one kept existing, rest lists that one file.
        TBackupManifest rest = FManifest;
        rest.Files.clear();
        for (const TUndoItem& item : FOutcome.Items)
            if (!item.Restored) {
                whole = false;
                rest.Files.push_back(item.File);
            }
        if (whole) {
            FOutcome.SetRemoved = platform::UndoSetFolder::RemoveTree(set, reason);
        } else if (rest.Files.size() != FManifest.Files.size()) {
            try {
                platform::ReplaceFileAtomically(In(TBackupManifest::EntryName), rest.ToJson());
            } catch (const TDataFileError&) {
                // The old manifest stays: the files put back are missing from the set, and
                // a later undo names them.
            }
        }
        return std::move(FOutcome);
    }

private:
    // A name in the set ('/' between components) as a path.
    std::string In(const std::string& name) const {
        // Each '/' becomes the platform separator: with '\' as separator, "a/b.sol" in set S gives
        // "S\a\b.sol".
        std::string path = FOutcome.Set.Path + platform::PathSeparator;
        for (char c : name) path += c == '/' ? platform::PathSeparator : c;
        return path;
    }

    // The root each store of the set had, where it is still one of this machine's stores.
    void ReadRoots() {
        std::set<std::string> known;
        // Cache stores count too, both as known roots and among the named stores Plan falls back
        // on.
        std::vector<TFlashStore> stores = KnownStores();
        for (TFlashStore& store : FlashCacheStores()) stores.push_back(std::move(store));
        for (const TFlashStore& store : stores) known.insert(store.Root);
        FKnown = TBackupStores::Named(stores);
        std::string bytes, reason;
        if (platform::ReadCookieFile(In(TUndoSet::StoresEntryName), bytes, reason, FileLimit) !=
            platform::CookieReadStatus::Ok)
            return;
        // Parsed without exceptions: bad JSON yields a discarded value, which is not an array and
        // is ignored.
        const nlohmann::json roots = nlohmann::json::parse(bytes, nullptr, false);
        if (!roots.is_array()) return;
        for (const nlohmann::json& item : roots) {
            if (!item.is_object() || !item.contains("store") || !item.contains("root") ||
                !item["store"].is_string() || !item["root"].is_string())
                continue;
            const std::string root = item["root"].get<std::string>();
            // A root this machine does not know as a store's is no place to write to.
            if (known.count(root)) FRoots[item["store"].get<std::string>()] = root;
        }
    }

    // The file's copy in the set, read and checked against the manifest; why not in reason.
    bool ReadCopy(const TBackupFile& file, std::string& bytes, std::string& reason) {
        switch (platform::ReadCookieFile(In(file.EntryName()), bytes, reason, FileLimit)) {
            case platform::CookieReadStatus::Ok:
                break;
            case platform::CookieReadStatus::Missing:
                reason = "missing from the set";
                return false;
            default:
                reason = "cannot be read in the set" + (reason.empty() ? "" : ": " + reason);
                return false;
        }
        // The size is checked before the hash, which is the costlier test; file.Size is compared
        // as int64_t.
        if (static_cast<int64_t>(bytes.size()) != file.Size) {
            reason = "not the size the manifest says";
            return false;
        }
        if (TSha256::HexOf(bytes) != file.Sha256) {
            reason = "not the SHA-256 the manifest says";
            return false;
        }
        return true;
    }

    platform::StoreWriter& WriterFor(const std::string& root) {
        // One writer per root, made on first use and kept, so the LookUp in Plan and the Put in
        // Write go through the same one.
        std::unique_ptr<platform::StoreWriter>& writer = FWriters[root];
        if (!writer) writer = std::make_unique<platform::StoreWriter>(root, StoreBase(root));
        return *writer;
    }

    void Plan() {
        for (const TBackupFile& file : FManifest.Files) {
            TUndoItem item{file, {}, TUndoAction::Write, {}, 0, false};
            std::vector<std::string> components;
            std::string why, bytes;
            std::string root;
            // A root recorded in the set wins over one found by the store's kind.
            if (const auto found = FRoots.find(file.Store); found != FRoots.end()) {
                root = found->second;
            } else if (const std::optional<TBackupStore> store =
                           TBackupStores::Target(FKnown, file.Store, file.Kind)) {
                root = store->Store.Root;
            }
            // The checks run in order: a bad entry name is Refused before any read, and a copy
            // that fails its checks is Damaged even when no store of its kind exists.
            if (!TBackupReader::SplitName(file.EntryName(), components, why)) {
                item.Action = TUndoAction::Refused;
                item.Reason = why;
            } else if (!ReadCopy(file, bytes, why)) {
                item.Action = TUndoAction::Damaged;
                item.Reason = why;
            } else if (root.empty()) {
                item.Action = TUndoAction::Refused;
                item.Reason = "no store of its kind (" + file.Kind + ") on this system";
            } else {
                // The first component is dropped; the remaining ones are the path below root that
                // the writer works with.
                components.erase(components.begin());
                item.Target = root;
                for (const std::string& component : components)
                    item.Target += platform::PathSeparator + component;
                switch (WriterFor(root).LookUp(components, item.Existing, why)) {
                    case platform::StoreEntryState::Missing:
                        break;
                    case platform::StoreEntryState::File:
                        item.Action =
                            FOptions.Overwrite ? TUndoAction::Replace : TUndoAction::KeepExisting;
                        break;
                    case platform::StoreEntryState::Refused:
                        item.Action = TUndoAction::Refused;
                        item.Reason = why;
                        break;
                }
            }
            // Pushed for every item, refused ones too, so FPlaces[i] always belongs to Items[i].
            FPlaces.push_back({root, std::move(components)});
            FOutcome.Items.push_back(std::move(item));
        }
    }

    // Every file of the set is read and checked again right before it goes back.
    void Write() {
        for (size_t i = 0; i < FOutcome.Items.size(); ++i) {
            TUndoItem& item = FOutcome.Items[i];
            if (item.Action != TUndoAction::Write && item.Action != TUndoAction::Replace) continue;
            std::string bytes, why;
            // The copy is checked again here because the set may have changed since Plan read it.
            if (!ReadCopy(item.File, bytes, why)) {
                item.Action = TUndoAction::Damaged;
                item.Reason = why;
                continue;
            }
            const TPlace& place = FPlaces[i];
            if (!WriterFor(place.Root)
                     .Put(place.Names, bytes, item.File.Modified, item.File.Accessed,
                          item.File.Created, item.Action == TUndoAction::Replace, why)) {
                // A failed Put refuses only this item and the loop goes on; the item stays in the
                // rewritten manifest.
                item.Action = TUndoAction::Refused;
                item.Reason = why;
                continue;
            }
            item.Restored = true;
            // A failure to remove the copy is not reported. The item still counts as restored and
            // leaves the manifest, so a later undo lists the leftover file as unverified.
            platform::UndoSetFolder::RemoveFile(In(item.File.EntryName()), why);
        }
    }

    // The files in the set that listed does not hold (the manifest and the stores file
    // left out).
    void ListUnverified(const std::set<std::string>& listed) {
        std::vector<std::string> names;
        platform::DirectoryReader top(FOutcome.Set.Path);
        ListFiles(top, {}, names);
        for (const std::string& name : names)
            if (name != TBackupManifest::EntryName && name != TUndoSet::StoresEntryName &&
                name != TUndoSet::UnsealedEntryName && !listed.count(name))
                FOutcome.Unverified.push_back(name);
    }

    struct TPlace {
        std::string Root;
        std::vector<std::string> Names;
    };
    TUndoOptions FOptions;
    TUndoOutcome FOutcome;
    TBackupManifest FManifest;
    // The named stores of this machine, used to find a target by kind when the set recorded no
    // root.
    std::vector<TBackupStore> FKnown;
    // Store name to root, taken from the set's stores file and kept only for roots this machine
    // knows.
    std::map<std::string, std::string> FRoots;
    std::vector<TPlace> FPlaces;
    std::map<std::string, std::unique_ptr<platform::StoreWriter> > FWriters;
};

}  // namespace

// A new TUndoer for each call, so no state is carried from one undo to the next.
TUndoOutcome TUndo::Run(const std::string& name, const TUndoOptions& options) {
    return TUndoer(options).Run(name);
}

#endif
