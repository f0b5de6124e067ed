// The program's data files (settings, ignore list, log-on entry): read whole, replaced
// atomically, deleted, and the folders they are saved in made.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Creates a folder with every missing folder above it; true when it exists afterwards.
bool ForceDirectories(const std::string& path);

// Data files (settings, ignore list) are read up to this size; a larger one is hostile or
// broken, and is a read failure rather than a reason to fill the memory.
inline constexpr size_t DataFileSizeLimit = size_t{4} << 20;
// Outcome of reading a whole data file.
enum class ReadStatus { Ok, Missing, Failed };
// Reads a file, at most limit bytes from its start; on Failed, reason holds the
// system's error text or why a link is not followed. A link is followed only when it
// belongs to the user running and sits in a folder of that user (or of root) that no one
// else can write to; otherwise the read fails (on Windows, where making a file link takes
// a privilege, a link is followed). A dangling link is a missing file. Only a
// regular file of at most DataFileSizeLimit bytes is read: anything else (a folder, a
// FIFO, a device) is a failure, and opening it never waits.
ReadStatus ReadWholeFile(const std::string& path, std::string& bytes, std::string& reason,
                         size_t limit = SIZE_MAX);

// Replaces the file at path with bytes atomically: a temporary file named by
// SaveTemporaryName is written beside it, flushed and renamed over the old one; it is
// removed again when the save fails, and no other file is ever removed. When path is a
// link (followed only as ReadWholeFile follows it), the file it finally names is replaced
// (a dangling link's target is created) and the link stays; the folder of that file must
// belong to the user running. The new file keeps the old one's owner, group and
// permissions as far as the system lets the user give them; a file that did not exist is
// made with the user's umask; root gives what it makes in a folder of another user to that
// user. On Windows ReplaceFileW keeps the old file's security and attributes, and a new
// file takes its folder's inherited permissions. Anything there that is not a regular file
// (a FIFO, a device, a folder) is refused and stays. Throws TDataFileError.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// Deletes one data file (not a store entry). False with the system's reason on failure;
// a missing file is a failure.
bool DeleteDataFile(const std::string& path, std::string& reason);

// What tells one state of a data file from the next without reading it: the file's
// identity (device and inode; volume and file index on Windows), its size, its change
// time and its write time. A file replaced (ReplaceFileAtomically), written or deleted gets another
// stamp.
struct DataFileStamp {
    bool Exists = false;  // false also when the file could not be looked up
    uint64_t Device = 0;
    uint64_t File = 0;
    uint64_t Size = 0;
    // In the system's units: nanoseconds on POSIX, 100-ns ticks on Windows.
    int64_t ChangeTime = 0;
    int64_t WriteTime = 0;
    bool operator==(const DataFileStamp&) const = default;
};
// The stamp of the file at path (a link followed), in one look-up.
DataFileStamp StampOfDataFile(const std::string& path);

}  // namespace platform
