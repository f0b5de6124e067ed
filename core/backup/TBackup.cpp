/*
 * Builds a backup zip in memory and saves it over the target in one step. Write walks the scan's
 * records and keeps the files of the domains asked for. It reads each file with its times and
 * digest and records it in a manifest. The manifest goes in as the first entry, followed by the
 * files' bytes in the same order. Without the archive library, Write reports NotAvailable and
 * WriteOne returns a message, so nothing is written.
 */
#include "backup/TBackup.h"

#include <chrono>

#include "backup/TBackupStores.h"
#include "platform/CookieFile.h"
#include "platform/DataFileError.h"
#include "platform/DataFiles.h"
#include "platform/PathLookup.h"
#include "platform/PathText.h"
#include "platform/Utf8.h"
#include "settings/SiteAddresses.h"
#ifndef LORVANE_NO_ARCHIVE
#include "backup/TBackupReader.h"
#include "backup/TBackupWriter.h"
#include "backup/TSha256.h"
#endif

#ifdef LORVANE_NO_ARCHIVE

bool TBackup::Available() {
    return false;
}

TBackupOutcome TBackup::Write(const std::string&, const TFDList&, const std::vector<TFlashStore>&,
                              const TDomainList&) {
    TBackupOutcome outcome;
    outcome.Error.Reason = TFailureReason::NotAvailable;
    return outcome;
}

std::string TBackup::WriteOne(const std::string&, const std::string&, std::string_view) {
    return "backup is not available in this build";
}

#else

namespace {

// The path below root with '/' between its components; empty when path is not below root.
std::string PathBelow(const std::string& path, const std::string& root) {
    // StartBelow gives the offset where the part below root begins, or npos when path is not below
    // it; the platform separators of that part become '/' as zip entry names use.
    const size_t start = platform::StartBelow(path, root);
    if (start == std::string_view::npos) return {};
    std::string below = path.substr(start);
    for (char& c : below)
        if (c == platform::PathSeparator) c = '/';
    return below;
}

// A name counts as UTF-8 only if DecodeUtf8 consumes all of it; a zero length marks an invalid
// sequence.
bool IsUtf8(const std::string& text) {
    char32_t code;
    for (size_t i = 0; i < text.size();) {
        const size_t length = platform::DecodeUtf8(text, i, code);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace

bool TBackup::Available() {
    return true;
}

TBackupOutcome TBackup::Write(const std::string& zipPath, const TFDList& list,
                              const std::vector<TFlashStore>& stores, const TDomainList& domains) {
    TBackupOutcome outcome;
    // named is indexed like stores, by a record's Store, and gives each store's archive name and
    // kind.
    const std::vector<TBackupStore> named = TBackupStores::Named(stores);
    const TBackupLimits limits;
    TBackupManifest manifest;
    manifest.ProgramVersion = std::string(ProgramVersion);
    manifest.Written = TBackupManifest::NowTicks();
    std::vector<std::string> contents;
    uint64_t total = 0;
    // Which of the domains asked for have a cookie file in the stores scanned.
    std::vector<bool> met(static_cast<size_t>(domains.Count()), false);
    // Folders, records whose store index lies past the named stores and records of stores with a
    // non-empty Domain are passed over, and so are domains that domains does not hold.
    for (const TFDInfo& record : list) {
        if (record.IsDirectory() || record.Store >= named.size() ||
            !stores[record.Store].Domain.empty())
            continue;
        const int wanted = domains.IndexOf(record.Domain);
        if (wanted < 0) continue;
        met[static_cast<size_t>(wanted)] = true;
        const TBackupStore& store = named[record.Store];
        TBackupFile file;
        file.Store = store.ArchiveName;
        file.Kind = store.Kind;
        file.Domain = record.Domain;
        file.Path = PathBelow(record.FullPath, store.Store.Root);
        std::string why;
        std::vector<std::string> components;
        // A path not below its root, an entry name that is not UTF-8, or a name SplitName would
        // refuse on restore makes the file skipped, so every entry written can be read back.
        if (file.Path.empty() || !IsUtf8(file.EntryName()) ||
            !TBackupReader::SplitName(file.EntryName(), components, why)) {
            outcome.Skipped.push_back(
                TFailure::Of(TFailureReason::NameNotCarried, record.FullPath));
            continue;
        }
        std::string bytes;
        platform::FileEntry entry;
        // The times are taken before the read, which may move the access time.
        if (!platform::LookUpEntry(record.FullPath, entry) ||
            platform::ReadCookieFile(record.FullPath, bytes, why, limits.FileSize) !=
                platform::CookieReadStatus::Ok) {
            // A read failure with a system message is reported with it; without one, the file is
            // reported as not regular.
            outcome.Skipped.push_back(
                why.empty() ? TFailure::Of(TFailureReason::NotRegular, record.FullPath)
                            : TFailure::System(record.FullPath, why));
            continue;
        }
        // The size is added before the limits are checked, so the file that crosses TotalSize
        // stops the whole backup. The count keeps a place for the manifest: with EntryCount 10, a
        // ninth file passes (8 + 2 is not above 10) and a tenth fails.
        total += bytes.size();
        if (total > limits.TotalSize || manifest.Files.size() + 2 > limits.EntryCount) {
            outcome.Error = {
                TFailureReason::TooManyFiles, {}, {}, limits.TotalSize, limits.EntryCount};
            return outcome;
        }
        file.Size = static_cast<int64_t>(bytes.size());
        file.Modified = entry.LastWriteTicks;
        file.Accessed = entry.LastAccessTicks;
        file.Created = entry.CreationTicks;
        file.Sha256 = TSha256::HexOf(bytes);
        manifest.Files.push_back(std::move(file));
        contents.push_back(std::move(bytes));
    }
    // Domains never matched are reported even when the backup succeeds.
    for (size_t i = 0; i < met.size(); ++i)
        if (!met[i]) outcome.Missing.push_back(domains[static_cast<int>(i)]);
    // Having nothing to write is an error, not an empty archive.
    if (manifest.Files.empty()) {
        outcome.Error.Reason = TFailureReason::NoCookieFile;
        return outcome;
    }
    TBackupWriter writer;
    // The manifest takes the backup time as its modified and accessed times; contents[i] holds the
    // bytes of manifest.Files[i].
    writer.Add(TBackupManifest::EntryName, manifest.ToJson(), manifest.Written, manifest.Written);
    for (size_t i = 0; i < manifest.Files.size(); ++i) {
        const TBackupFile& file = manifest.Files[i];
        writer.Add(file.EntryName(), contents[i], file.Modified, file.Accessed);
    }
    if (!writer.Finish()) {
        outcome.Error = TFailure::System({}, writer.Error());
        return outcome;
    }
    // The archive's own size can be checked only once it is complete.
    if (writer.Bytes().size() > limits.ArchiveSize) {
        outcome.Error.Reason = TFailureReason::ArchiveTooLarge;
        return outcome;
    }
    // A failed save comes back in Error with its path and reason.
    try {
        platform::ReplaceFileAtomically(zipPath, writer.Bytes());
    } catch (const TDataFileError& error) {
        outcome.Error = TFailure::System(error.Path, error.Reason);
        return outcome;
    }
    // Files is filled only here, so it stays empty whenever Error is set.
    outcome.Files = std::move(manifest.Files);
    return outcome;
}

// On success WriteOne returns an empty string. If Add or Finish fails, it returns the writer's
// message; if the save fails, it returns the path and reason.
std::string TBackup::WriteOne(const std::string& zipPath, const std::string& name,
                              std::string_view bytes) {
    TBackupWriter writer;
    const int64_t now = TBackupManifest::NowTicks();
    if (!writer.Add(name, bytes, now, now) || !writer.Finish()) return writer.Error();
    try {
        platform::ReplaceFileAtomically(zipPath, writer.Bytes());
    } catch (const TDataFileError& error) {
        return error.Path + ": " + error.Reason;
    }
    return {};
}

#endif
