#include "backup/TUndoSet.h"

#include <algorithm>

#include "backup/TBackupManifest.h"
#include "backup/TBackupStores.h"
#include "platform/DirectoryReader.h"
#include "platform/PathText.h"
#include "settings/SiteAddresses.h"

#ifndef LORVANE_NO_ARCHIVE
#include <nlohmann/json.hpp>

#include "backup/TSha256.h"
#include "platform/CookieFile.h"
#include "platform/DataFileError.h"
#include "platform/DataFiles.h"
#endif

namespace {

// A kept file is read back up to this size for its digest; a larger one stays in the set
// unlisted, and undo names it.
constexpr size_t KeptFileLimit = size_t{256} << 20;

// The domain of a file at path (below its store's root, '/' between components): its site
// folder's name at the store's domain level, every "#" removed, ASCII letters lower-cased.
std::string DomainOf(const TFlashStore& store, const std::string& path) {
    if (!store.Domain.empty()) return store.Domain;
    size_t from = 0;
    for (int level = 0; level < store.DomainLevel; ++level) {
        from = path.find('/', from);
        if (from == std::string::npos) return {};
        ++from;
    }
    const size_t to = path.find('/', from);
    if (to == std::string::npos) return {};  // a file beside the site folders
    std::string domain;
    for (char c : path.substr(from, to - from))
        if (c != '#') domain += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    return domain;
}

bool Exists(const std::string& path) {
    return platform::DirectoryReader(path).IsOpen();
}

}  // namespace

bool TUndoSet::Available() {
#ifdef LORVANE_NO_ARCHIVE
    return false;
#else
    return true;
#endif
}

TUndoSet::TUndoSet(std::vector<TFlashStore> stores) : FStores(std::move(stores)) {
    std::vector<std::string> roots;
    for (TBackupStore& named : TBackupStores::Named(FStores)) {
        roots.push_back(named.Store.Root);
        FNames.push_back(std::move(named.ArchiveName));
        FKinds.push_back(std::move(named.Kind));
    }
    FInfo.Written = TBackupManifest::NowTicks();
    const std::string folder = TUndoSets::Folder();
    FInfo.Name = TUndoSets::NameOfTime(FInfo.Written);
    const std::string base = FInfo.Name;
    for (int number = 2; Exists(folder + platform::PathSeparator + FInfo.Name); ++number)
        FInfo.Name = base + "-" + std::to_string(number);
    FInfo.Path = folder + platform::PathSeparator + FInfo.Name;
    FFolder = std::make_unique<platform::UndoSetFolder>(FInfo.Path, std::move(roots), FNames);
}

TUndoSet::~TUndoSet() = default;

TUndoSetInfo TUndoSet::Finish() {
    std::vector<platform::KeptFile> kept = FFolder->TakeKept();
    TUndoSetInfo info = FInfo;
    if (kept.empty()) {
        std::string reason;
        platform::UndoSetFolder::RemoveTree(info.Path, reason);
        return info;
    }
#ifdef LORVANE_NO_ARCHIVE
    info.Problem = "undo is not available in this build";
#else
    // In the order of the set's paths; each file read back for its digest and written into
    // the manifest as it goes, so that the manifest is never held whole.
    std::sort(kept.begin(), kept.end(),
              [](const platform::KeptFile& a, const platform::KeptFile& b) {
                  return a.Store != b.Store ? a.Store < b.Store : a.Path < b.Path;
              });
    TBackupManifest manifest;
    manifest.Written = info.Written;
    manifest.ProgramVersion = std::string(ProgramVersion);
    size_t next = 0;
    bool head = true, any = false, tail = false;
    std::string inSet, bytes, reason;
    const auto pieces = [&](std::string& chunk) {
        if (tail) return false;
        if (head) TBackupManifest::AppendHead(chunk), head = false;
        // About a megabyte at a time.
        for (; next < kept.size() && chunk.size() < (size_t{1} << 20); ++next) {
            platform::KeptFile& file = kept[next];
            inSet =
                info.Path + platform::PathSeparator + FNames[file.Store] + platform::PathSeparator;
            for (char c : file.Path) inSet += c == '/' ? platform::PathSeparator : c;
            if (platform::ReadCookieFile(inSet, bytes, reason, KeptFileLimit) !=
                platform::CookieReadStatus::Ok)
                continue;  // left unlisted: undo names it
            TBackupManifest::AppendFile(
                chunk,
                {FNames[file.Store], FKinds[file.Store], DomainOf(FStores[file.Store], file.Path),
                 std::move(file.Path), static_cast<int64_t>(bytes.size()), file.Modified,
                 file.Accessed, file.Created, TSha256::HexOf(bytes)},
                !any);
            any = true;
            ++info.Files;
            info.Bytes += static_cast<int64_t>(bytes.size());
        }
        if (next == kept.size()) manifest.AppendTail(chunk, any), tail = true;
        return true;
    };
    nlohmann::json stores = nlohmann::json::array();
    for (size_t i = 0; i < FStores.size(); ++i)
        stores.push_back({{"store", FNames[i]}, {"kind", FKinds[i]}, {"root", FStores[i].Root}});
    try {
        platform::ReplaceFileAtomically(
            info.Path + platform::PathSeparator + StoresEntryName,
            stores.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        if (!platform::UndoSetFolder::WriteInPieces(
                info.Path + platform::PathSeparator + TBackupManifest::EntryName, pieces, reason))
            info.Problem = "the manifest could not be written: " + reason;
    } catch (const TDataFileError& error) {
        info.Problem = "the stores of the set could not be written: " + error.Reason;
    }
#endif
    return info;
}
