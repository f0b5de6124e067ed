// What a path leads to: the entry itself, its kind, its identity, where its links lead.
#pragma once

#include <cstdint>
#include <string>

#include "platform/FileEntry.h"

namespace platform {

// What a file or folder is, whatever path leads to it: the device and inode on POSIX, the
// volume serial number and file index on Windows.
struct FileIdentity {
    uint64_t Volume = 0;
    uint64_t Index = 0;
    bool operator==(const FileIdentity&) const = default;
};
// The identity of what path names, links followed. False when nothing can be found there.
bool IdentityOf(const std::string& path, FileIdentity& identity);

// The path of what path names with every link on the way resolved, as the system finds
// it; empty when nothing can be found there.
std::string PhysicalPath(const std::string& path);

// True when a component of path below base, path's own last one included, is a symbolic
// link (on Windows any reparse point: junction, mounted folder). base itself may be one.
// A path not below base cannot be vouched for and counts as true; the check ends at the
// first component that does not exist.
bool LinkBelow(const std::string& base, const std::string& path);

// Looks up the entry at path itself; a link is reported as the link, never followed.
// False when nothing can be found there.
bool LookUpEntry(const std::string& path, FileEntry& entry);

// Kind of thing at a path, links not followed.
enum class PathKind { Missing, File, Folder, Other };
PathKind KindOfPath(const std::string& path);

}  // namespace platform
