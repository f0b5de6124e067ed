// The small JSON file at the head of a backup archive: which program wrote it and when,
// and for every file the store it came from, its domain, its path below the store's root,
// its size, its times and its SHA-256. A restore believes nothing of the archive that the
// manifest does not say and the bytes do not confirm.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One file of a backup.
struct TBackupFile {
    std::string Store;  // the store's name in the archive: its first path component
    std::string Kind;   // the kind of store: TBackupStores::SharedObjects, Settings, Ruffle
    std::string Domain;
    std::string Path;  // below the store's root, with '/' between components
    int64_t Size = 0;
    int64_t Modified = 0;  // file-time ticks (100 ns since 1601-01-01 UTC)
    int64_t Accessed = 0;
    int64_t Created = 0;
    std::string Sha256;  // 64 lower-case hexadecimal digits

    // The entry's name in the archive: Store + "/" + Path.
    std::string EntryName() const { return Store + "/" + Path; }
};

class TBackupManifest {
public:
    // The manifest's own name in the archive, its first entry.
    static constexpr const char* EntryName = "lorvane-backup.json";
    // The form this program writes and reads.
    static constexpr int CurrentFormat = 1;

    int Format = CurrentFormat;
    std::string ProgramVersion;
    int64_t Written = 0;  // when the backup was made, file-time ticks
    std::vector<TBackupFile> Files;

    // The manifest as JSON text.
    std::string ToJson() const;
    // The same text in parts, for a manifest written as its files are taken (Files then
    // stays empty): the head, each file (first: the first of them), then the tail with the
    // other fields.
    static void AppendHead(std::string& out);
    static void AppendFile(std::string& out, const TBackupFile& file, bool first);
    void AppendTail(std::string& out, bool anyFiles) const;
    // Reads a manifest; false with why in error when text is not one this program wrote in
    // a form it knows (every field present and of its type, sizes not negative, digests
    // of 64 hexadecimal digits, no entry name twice).
    static bool FromJson(std::string_view text, TBackupManifest& manifest, std::string& error);

    // File-time ticks as ISO 8601 UTC with seven decimals ("2024-05-01T12:00:00.0000000Z"),
    // and back (false when text is not of that form).
    static std::string TimeText(int64_t ticks);
    // The time now in file-time ticks.
    static int64_t NowTicks();
    static bool ParseTime(const std::string& text, int64_t& ticks);
};
