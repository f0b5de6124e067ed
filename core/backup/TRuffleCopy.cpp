#include "backup/TRuffleCopy.h"

#include <filesystem>
#include <map>
#include <memory>

#include "backup/TBackupStores.h"
#include "backup/TRuffleKey.h"
#include "platform/CookieFile.h"
#include "platform/PathLookup.h"
#include "platform/PathText.h"
#include "platform/StoreWriter.h"
#include "platform/TextConversion.h"
#include "store/FlashStores.h"
#include "store/TFDExtracter.h"

namespace {

constexpr char Sep = platform::PathSeparator;
// The largest save copied: that of a backup's entry.
constexpr size_t SaveSizeLimit = size_t{64} << 20;

// The components of path below root; none when it is not below it.
std::vector<std::string> ComponentsBelow(const std::string& path, const std::string& root) {
    std::vector<std::string> components;
    const size_t start = platform::StartBelow(path, root);
    if (start == std::string_view::npos) return components;
    std::string_view rest = std::string_view(path).substr(start);
    while (!rest.empty()) {
        const size_t cut = rest.find(Sep);
        components.emplace_back(rest.substr(0, cut));
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    return components;
}

// A folder the user named, as a full path in one spelling; empty when it has none.
std::string AbsoluteFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path absolute =
        fs::absolute(fs::path(std::u8string(folder.begin(), folder.end())), error);
    if (error) return {};
    const std::u8string text = absolute.u8string();
    return platform::CleanPath(std::string(text.begin(), text.end()));
}

// The folder a Ruffle folder is reached from: the user's folder that holds it, or, for one
// the user named elsewhere, the nearest folder above it that exists.
std::string BaseOf(const std::string& root) {
    std::string base = StoreBase(root);
    if (!base.empty()) return base;
    std::string above = root;
    while (true) {
        const std::string_view folder = platform::FolderPart(above);
        if (folder.empty() || folder.size() >= above.size()) return {};
        // The separator is left out, but for a root such as / or C:\ that is named with it.
        std::string next(folder);
        if (next.size() > 1 && next[next.size() - 2] != ':') next.pop_back();
        if (next == above) return {};
        above = next;
        if (platform::KindOfPath(above) == platform::PathKind::Folder) return above;
    }
}

// One save's way to one Ruffle folder.
struct TPlanned {
    size_t Folder = 0;
    std::vector<std::string> Names;  // below the Ruffle folder
    int64_t Modified = 0;            // the save's last write (ticks)
};

class TCopier {
public:
    explicit TCopier(const TRuffleCopyOptions& options) : FOptions(options) {}

    TRuffleCopyOutcome Run(const TFDList& list, const std::vector<TFlashStore>& stores,
                           const TDomainList& domains) {
        if (!FOptions.RuffleFolder.empty()) {
            const std::string folder = AbsoluteFolder(FOptions.RuffleFolder);
            if (folder.empty()) {
                FOutcome.Error = FOptions.RuffleFolder + ": not a folder's path";
                return std::move(FOutcome);
            }
            FOutcome.RuffleFolders.push_back(folder);
        } else {
            FOutcome.RuffleFolders = RuffleSaveFolders();
        }
        if (FOutcome.RuffleFolders.empty()) {
            FOutcome.Error = "no folder for Ruffle's saves on this system";
            return std::move(FOutcome);
        }
        for (const std::string& folder : FOutcome.RuffleFolders)
            FWriters.push_back(std::make_unique<platform::StoreWriter>(folder, BaseOf(folder)));
        for (size_t folder = 0; folder < FOutcome.RuffleFolders.size(); ++folder)
            for (const TFDInfo& record : list)
                if (!record.IsDirectory() && record.Store < stores.size() &&
                    TRuffleCopy::IsSource(stores[record.Store]) &&
                    domains.Contains(record.Domain) && platform::FoldCase(record.Kind()) == ".sol")
                    Plan(record, stores[record.Store], folder);
        if (!FOptions.DryRun) Write();
        return std::move(FOutcome);
    }

private:
    void Plan(const TFDInfo& record, const TFlashStore& store, size_t folder) {
        TRuffleCopyItem item;
        item.Source = record.FullPath;
        item.StoreName = store.Name;
        item.RuffleFolder = FOutcome.RuffleFolders[folder];
        TPlanned planned;
        planned.Folder = folder;
        platform::FileEntry entry;
        std::vector<std::string> key;
        if (!platform::LookUpEntry(record.FullPath, entry)) {
            Refuse(item, planned, "no longer there");
            return;
        }
        planned.Modified = entry.LastWriteTicks;
        item.Saved = TFDExtracter::FileTimeToDateTime(entry.LastWriteTicks);
        std::string why;
        if (!TRuffleKey::Map(ComponentsBelow(record.FullPath, store.Root), key, why)) {
            Refuse(item, planned, why);
            return;
        }
        item.Key = TRuffleKey::Text(key);
        planned.Names = key;
        planned.Names.back() += ".sol";
        item.Target = item.RuffleFolder;
        for (const std::string& name : planned.Names) item.Target += Sep + name;
        // Of two saves with one key, the newer goes (the first found when they are as old).
        const auto [winner, first] =
            FByTarget.emplace(std::make_pair(folder, item.Key), FOutcome.Items.size());
        if (!first) {
            TRuffleCopyItem& other = FOutcome.Items[winner->second];
            if (planned.Modified <= FPlanned[winner->second].Modified) {
                item.Action = TRuffleCopyAction::SkipOlder;
                item.Reason = other.Source;
                Add(std::move(item), std::move(planned));
                return;
            }
            item.Action = other.Action;
            item.Reason = other.Reason;
            item.ExistingSaved = other.ExistingSaved;
            other.Action = TRuffleCopyAction::SkipOlder;
            other.Reason = item.Source;
            winner->second = FOutcome.Items.size();
            Add(std::move(item), std::move(planned));
            return;
        }
        int64_t existing = 0;
        switch (FWriters[folder]->LookUp(planned.Names, existing, why)) {
            case platform::StoreEntryState::Missing:
                break;
            case platform::StoreEntryState::File:
                item.Action =
                    FOptions.Replace ? TRuffleCopyAction::Replace : TRuffleCopyAction::KeepExisting;
                item.ExistingSaved = TFDExtracter::FileTimeToDateTime(existing);
                break;
            case platform::StoreEntryState::Refused:
                item.Action = TRuffleCopyAction::Refused;
                item.Reason = why;
                break;
        }
        Add(std::move(item), std::move(planned));
    }

    void Refuse(TRuffleCopyItem& item, TPlanned& planned, std::string why) {
        item.Action = TRuffleCopyAction::Refused;
        item.Reason = std::move(why);
        Add(std::move(item), std::move(planned));
    }

    void Add(TRuffleCopyItem&& item, TPlanned&& planned) {
        FOutcome.Items.push_back(std::move(item));
        FPlanned.push_back(std::move(planned));
    }

    // Every save that is to go, read with its times and written; a source that cannot be
    // read is refused, a write that fails stops the copy.
    void Write() {
        for (size_t i = 0; i < FOutcome.Items.size(); ++i) {
            TRuffleCopyItem& item = FOutcome.Items[i];
            if (item.Action != TRuffleCopyAction::Copy && item.Action != TRuffleCopyAction::Replace)
                continue;
            const TPlanned& planned = FPlanned[i];
            platform::FileEntry entry;
            std::string bytes, why;
            // A save that came there since the plan (another save whose key the file system
            // takes for the same, letters of another case on Windows) is kept as any other.
            int64_t existing = 0;
            if (item.Action == TRuffleCopyAction::Copy &&
                FWriters[planned.Folder]->LookUp(planned.Names, existing, why) ==
                    platform::StoreEntryState::File) {
                item.Action = TRuffleCopyAction::KeepExisting;
                item.ExistingSaved = TFDExtracter::FileTimeToDateTime(existing);
                continue;
            }
            // The times are taken before the read, which may move the access time.
            if (!platform::LookUpEntry(item.Source, entry) ||
                platform::ReadCookieFile(item.Source, bytes, why, SaveSizeLimit) !=
                    platform::CookieReadStatus::Ok) {
                item.Action = TRuffleCopyAction::Refused;
                item.Reason = "could not be read" + (why.empty() ? std::string() : ": " + why);
                continue;
            }
            if (!FWriters[planned.Folder]->Put(planned.Names, bytes, entry.LastWriteTicks,
                                               entry.LastAccessTicks, entry.CreationTicks,
                                               item.Action == TRuffleCopyAction::Replace, why)) {
                FOutcome.Error = item.Target + ": " + why;
                return;
            }
            item.Copied = true;
        }
    }

    TRuffleCopyOptions FOptions;
    TRuffleCopyOutcome FOutcome;
    std::vector<TPlanned> FPlanned;                                // beside FOutcome.Items
    std::vector<std::unique_ptr<platform::StoreWriter>> FWriters;  // one for each folder
    std::map<std::pair<size_t, std::string>, size_t> FByTarget;    // the item that goes there
};

}  // namespace

bool TRuffleCopy::IsSource(const TFlashStore& store) {
    return store.Domain.empty() && TBackupStores::KindOf(store) == TBackupStores::SharedObjects;
}

TRuffleCopyOutcome TRuffleCopy::Run(const TFDList& list, const std::vector<TFlashStore>& stores,
                                    const TDomainList& domains, const TRuffleCopyOptions& options) {
    return TCopier(options).Run(list, stores, domains);
}
