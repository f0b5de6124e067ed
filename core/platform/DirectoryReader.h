// Enumerates the entries of one folder, "." and ".." left out, in the order the file
// system returns them. Each entry is looked up once, links not followed. A folder where
// another file system is mounted (or, on POSIX, one on another device than its parent)
// is reported with AttrReparsePoint, as Windows reports a mounted folder: like a link,
// it is one entry and never entered.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/FileEntry.h"

namespace platform {

class StoreRemover;

class DirectoryReader {
public:
    // Opens the folder at path.
    explicit DirectoryReader(const std::string& path);
    // Opens the sub-folder name of an open reader's folder; a link there is never followed.
    // Below a folder the store remover opened (StoreRemover::OpenFolder), neither a link
    // anywhere on the way nor another file system is passed through either.
    DirectoryReader(const DirectoryReader& parent, const std::string& name);
    ~DirectoryReader();
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    bool IsOpen() const;
    // The folder could not be read to its end: it could not be opened for another reason
    // than its no longer being a folder (no access, too many open files), a read failed,
    // or it could not be taken up again after Suspend.
    bool Failed() const;
    // The next entry; false at the end (or when the folder is not open).
    bool Next(FileEntry& entry);

    // Lets go of what an open folder holds (its descriptor, its buffered entries) while a
    // walk is busy below it, so that a deep walk holds only a few folders at a time.
    void Suspend();
    // Takes a suspended folder up again through child, its sub-folder opened by the
    // constructor above and still open, and goes on after the last entry returned. False,
    // and no further entries, when it cannot be reached again as the same folder.
    bool Resume(const DirectoryReader& child);

private:
    friend class StoreRemover;
    // The store remover's confined form (POSIX): takes the open folder handle as its own.
    struct Adopted {};
    DirectoryReader(std::intptr_t handle, Adopted);
    // Opened by the store remover, or below such a folder.
    bool IsConfined() const;
    // The open folder's handle, for the store remover (POSIX); -1 when not open.
    int Handle() const;

    struct State;
    std::unique_ptr<State> FState;
};

}  // namespace platform
