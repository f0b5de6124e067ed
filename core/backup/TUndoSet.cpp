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

bool TUndoSet::Seal(const std::string& path, std::string& problem) {
#ifdef LORVANE_NO_ARCHIVE
    problem = "undo is not available in this build";
    return false;
#else
    const std::string mark = path + platform::PathSeparator + UnsealedEntryName;
    std::string bytes, reason;
    if (platform::ReadCookieFile(mark, bytes, reason, 1) == platform::CookieReadStatus::Missing)
        return true;  // sealed already
    const std::string manifestPath = path + platform::PathSeparator + TBackupManifest::EntryName;
    TBackupManifest manifest;
    if (platform::ReadCookieFile(manifestPath, bytes, reason, size_t{1} << 30) !=
            platform::CookieReadStatus::Ok ||
        !TBackupManifest::FromJson(bytes, manifest, reason)) {
        problem = "its manifest cannot be read" + (reason.empty() ? "" : ": " + reason);
        return false;
    }
    bytes = {};
    // Each file read back for its digest; one that is missing or not of its size keeps no
    // digest of its own (64 zeros), and undo names it.
    std::string inSet;
    for (TBackupFile& file : manifest.Files) {
        inSet = path + platform::PathSeparator;
        for (char c : file.EntryName()) inSet += c == '/' ? platform::PathSeparator : c;
        if (platform::ReadCookieFile(inSet, bytes, reason, KeptFileLimit) ==
                platform::CookieReadStatus::Ok &&
            static_cast<int64_t>(bytes.size()) == file.Size)
            file.Sha256 = TSha256::HexOf(bytes);
    }
    size_t next = 0;
    bool tail = false;
    const auto pieces = [&](std::string& chunk) {
        if (tail) return false;
        if (next == 0) TBackupManifest::AppendHead(chunk);
        for (; next < manifest.Files.size() && chunk.size() < (size_t{1} << 20); ++next)
            TBackupManifest::AppendFile(chunk, manifest.Files[next], next == 0);
        if (next == manifest.Files.size()) manifest.AppendTail(chunk, next > 0), tail = true;
        return true;
    };
    if (!platform::UndoSetFolder::WriteInPieces(manifestPath, pieces, reason) ||
        !platform::UndoSetFolder::RemoveFile(mark, reason)) {
        problem = "its manifest could not be sealed: " + reason;
        return false;
    }
    return true;
#endif
}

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
    // In the order of the set's paths, written into the manifest as it goes, so that the
    // manifest is never held whole. No file is read here: the digests are taken when the
    // set is sealed (Seal), so that keeping costs what deleting costs.
    std::sort(kept.begin(), kept.end(),
              [](const platform::KeptFile& a, const platform::KeptFile& b) {
                  return a.Store != b.Store ? a.Store < b.Store : a.Path < b.Path;
              });
    TBackupManifest manifest;
    manifest.Written = info.Written;
    manifest.ProgramVersion = std::string(ProgramVersion);
    size_t next = 0;
    bool head = true, tail = false;
    std::string reason;
    const std::string unsealed(64, '0');
    const auto pieces = [&](std::string& chunk) {
        if (tail) return false;
        if (head) TBackupManifest::AppendHead(chunk), head = false;
        // About a megabyte at a time.
        for (; next < kept.size() && chunk.size() < (size_t{1} << 20); ++next) {
            platform::KeptFile& file = kept[next];
            TBackupManifest::AppendFile(
                chunk,
                {FNames[file.Store], FKinds[file.Store], DomainOf(FStores[file.Store], file.Path),
                 std::move(file.Path), file.Size, file.Modified, file.Accessed, file.Created,
                 unsealed},
                next == 0);
            ++info.Files;
            info.Bytes += file.Size;
        }
        if (next == kept.size()) manifest.AppendTail(chunk, !kept.empty()), tail = true;
        return true;
    };
    nlohmann::json stores = nlohmann::json::array();
    for (size_t i = 0; i < FStores.size(); ++i)
        stores.push_back({{"store", FNames[i]}, {"kind", FKinds[i]}, {"root", FStores[i].Root}});
    try {
        platform::ReplaceFileAtomically(
            info.Path + platform::PathSeparator + StoresEntryName,
            stores.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
        // The mark first: a manifest without its digests is never taken for a sealed one.
        platform::ReplaceFileAtomically(info.Path + platform::PathSeparator + UnsealedEntryName,
                                        "");
        if (!platform::UndoSetFolder::WriteInPieces(
                info.Path + platform::PathSeparator + TBackupManifest::EntryName, pieces, reason))
            info.Problem = "the manifest could not be written: " + reason;
    } catch (const TDataFileError& error) {
        info.Problem = "the stores of the set could not be written: " + error.Reason;
    }
#endif
    return info;
}
