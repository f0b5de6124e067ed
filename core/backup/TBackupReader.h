// Reads the entries of a backup archive (a zip, through libarchive) held in memory, and
// treats it as hostile: each entry's name must be a plain relative path (no absolute path,
// no drive letter, no backslash, no empty, "." or ".." component), only regular files are
// given (a link, a device, a FIFO or any other special entry stops the reading; folder entries
// are passed over), no name comes twice, every entry's bytes must be exactly as many as it
// says, and limits on the number of entries, the size of one file, the total size and the
// ratio of unpacked to packed bytes refuse a zip bomb before it fills the memory.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The limits of one archive.
struct TBackupLimits {
    uint64_t ArchiveSize = uint64_t{256} << 20;  // the archive file itself
    uint64_t EntryCount = 100000;
    uint64_t FileSize = uint64_t{64} << 20;       // one entry unpacked
    uint64_t TotalSize = uint64_t{1} << 30;       // every entry unpacked
    uint64_t Ratio = 100;                         // unpacked bytes per packed byte, overall...
    uint64_t RatioAllowance = uint64_t{1} << 20;  // ...beyond this many bytes
};

// One regular file of the archive.
struct TBackupEntry {
    std::string Name;                     // as the archive spells it (UTF-8)
    std::vector<std::string> Components;  // Name split at '/'
    std::string Bytes;
};

class TBackupReader {
public:
    // Reads the archive in bytes, which must outlive the reader.
    explicit TBackupReader(std::string_view bytes, TBackupLimits limits = {});
    ~TBackupReader();
    TBackupReader(const TBackupReader&) = delete;
    TBackupReader& operator=(const TBackupReader&) = delete;

    // The next regular file; false at the end of the archive or at the first fault, which
    // Error() then names (empty at a clean end).
    bool Next(TBackupEntry& entry);
    const std::string& Error() const { return FError; }

    // Splits an entry name into its components; false with why when it is not a plain
    // relative path.
    static bool SplitName(const std::string& name, std::vector<std::string>& components,
                          std::string& why);

private:
    bool Fail(std::string why);

    struct State;
    std::unique_ptr<State> FState;
    TBackupLimits FLimits;
    uint64_t FPacked = 0;
    uint64_t FEntries = 0;
    uint64_t FTotal = 0;
    std::set<std::string> FSeen;
    std::set<std::string> FSpecial;  // entries the zip marks as FIFOs or other special files
    std::string FError;
    bool FDone = false;
};
