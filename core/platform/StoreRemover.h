// Deletes files and removes folders inside a fixed set of root folders, and nowhere else.
// Every path is resolved from its root's home (the user's home, on Windows the
// application-data folder, unless the root is given another), one component at a time, without
// following a link anywhere below the home and without passing into another file system mounted
// below a root (StorePathChain). A path outside the roots, with an empty, "." or ".." component, is
// refused, and so is a root below a link. Consecutive paths in the same folder reuse the folders
// already opened, so a deletion in walk order opens each folder once.
//
// A walk that deletes as it goes starts at a folder opened here (OpenFolder): reached the same
// way, and each folder below it opened by DirectoryReader relative to the one above, never
// through a link nor onto another file system. It deletes the entries it lists, and removes
// the folders it emptied, in the folders it holds open, without resolving a path again (on
// Windows by their paths, as above).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/DirectoryReader.h"
#include "platform/FileEntry.h"
#include "platform/UndoSetFolder.h"

namespace platform {

// The reasons the remover itself gives for a file it does not delete.
inline constexpr const char* ReadOnlyReason = "read-only";
inline constexpr const char* FolderReason = "a folder";
inline constexpr const char* UnreachedReason =
    "not reached inside its store (a link, another file system or no access on the way)";

class StoreRemover {
public:
    // Every root reached from the home (the application-data folder on Windows).
    explicit StoreRemover(std::vector<std::string> roots);
    // Root i reached from homes[i].
    StoreRemover(std::vector<std::string> roots, std::vector<std::string> homes);
    ~StoreRemover();
    StoreRemover(const StoreRemover&) = delete;
    StoreRemover& operator=(const StoreRemover&) = delete;

    // Deletes one file (or the link itself). Refused for a read-only entry, a folder and
    // a mount point. True when the entry was deleted or was already gone (with or without
    // its folder): someone else deleted it first, and it is not left behind.
    bool DeleteFile(const std::string& path);
    // The same, with why not in reason when the file stays (the system's text, or
    // "read-only", "a folder", "not reached inside its store").
    bool DeleteFile(const std::string& path, std::string& reason);
    // The same for a file a walk has just listed, judged by the attributes of that listing
    // (DirectoryReader's FileEntry) rather than by a look-up of its own: a read-only entry,
    // a folder and a mount point stay, with the same reasons. The path is resolved as
    // above; on POSIX only the entry's own unlink follows.
    bool DeleteListed(const std::string& path, uint32_t attributes, std::string& reason);
    // Whether the entry of the last DeleteFile or DeleteListed was already gone (someone
    // else deleted it first): true was returned, but nothing was deleted here.
    bool LastWasGone() const { return FLastGone; }
    // Removes one empty folder; a link or a mount point is not one. True when it was
    // removed or was already gone.
    bool RemoveDirectory(const std::string& path);

    // Opens the folder at path (a root or a folder below one), reached as above, for a walk
    // that deletes as it goes. Null when it is not reached (outside the roots, below a link,
    // gone, no access).
    std::unique_ptr<DirectoryReader> OpenFolder(const std::string& path);
    // DeleteListed for entry, just listed by folder, at folderPath. With folder opened by
    // OpenFolder (or below such a folder), the entry goes from that very folder; otherwise
    // its path is resolved as above.
    bool DeleteListed(const DirectoryReader& folder, const std::string& folderPath,
                      const FileEntry& entry, std::string& reason);
    // RemoveDirectory for the sub-folder name of parent, at parentPath, in the same way.
    bool RemoveDirectory(const DirectoryReader& parent, const std::string& parentPath,
                         const std::string& name);

    // From now on a file this remover deletes is kept in set instead (see UndoSetFolder):
    // moved there, or, when that fails, left where it is with why; a link or anything else
    // that is not a regular file is still deleted. Null deletes again.
    void KeepIn(UndoSetFolder* set);

private:
    struct State;
    std::unique_ptr<State> FState;
    bool FLastGone = false;
};

}  // namespace platform
