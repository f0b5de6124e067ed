// The folder of one undo set: where a clean with undo keeps what it takes from the stores,
// each file below the name of its store and its path below the store's root, as a backup
// archive names it. The store remover hands each file it would delete to a mover of the set
// instead: on the same file system the file is renamed into the set from the folder the walk
// holds open (POSIX renameat, Windows MoveFileExW within a volume), which costs what a
// deletion costs and crosses no link; on another file system it is copied into the set,
// flushed and read back and compared, and only then deleted. A file that cannot be kept stays
// where it was, with why. A link or anything else that is not a regular file is not kept: it
// is deleted as before (it holds nothing of its own). The set's folders are private to the
// user (0700 on POSIX).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileEntry.h"

namespace platform {

// One file kept in a set.
struct KeptFile {
    size_t Store = 0;  // its store's index among the set's roots
    std::string Path;  // below the store's root, with '/' between components
    int64_t Size = 0;
    int64_t Modified = 0;  // file-time ticks, as the file had them in the store
    int64_t Accessed = 0;
    int64_t Created = 0;
};

// What a mover did with one entry.
enum class KeepOutcome {
    Kept,         // the file is in the set and gone from the store
    NotKeepable,  // not a regular file (a link, ...): the caller deletes it as before
    Failed,       // the file stays where it was (reason)
};

class UndoSetFolder {
public:
    // The set at path (created, with the folders above it, private to the user); files of
    // roots[i] go below storeNames[i]. Error() says why when it could not be made.
    UndoSetFolder(std::string path, std::vector<std::string> roots,
                  std::vector<std::string> storeNames);
    ~UndoSetFolder();
    UndoSetFolder(const UndoSetFolder&) = delete;
    UndoSetFolder& operator=(const UndoSetFolder&) = delete;

    // The set's folder exists and is open.
    bool IsOpen() const;
    const std::string& Error() const { return FError; }
    const std::string& Path() const { return FPath; }

    // One thread's way into the set: the set's folder it moved into last stays open, so
    // that the files of one store folder cost one rename each.
    class Mover {
    public:
        explicit Mover(UndoSetFolder& set);
        ~Mover();
        Mover(const Mover&) = delete;
        Mover& operator=(const Mover&) = delete;
        // Moves the entry name out of folderPath, whose folder is open as folder (POSIX: a
        // descriptor; -1 to reach the name by its path), into the set. listed: the entry as
        // a walk has just listed it (its size and times); null to look it up.
        KeepOutcome Keep(intptr_t folder, std::string_view folderPath, const std::string& name,
                         const FileEntry* listed, std::string& reason);

    private:
        struct State;
        // The set's folder for the store folder at folderPath, opened (made when missing)
        // into the state, or why not.
        void OpenMirror(std::string_view folderPath);
        UndoSetFolder& FSet;
        std::unique_ptr<State> FState;
        std::vector<KeptFile> FKept;
    };

    // Every file kept so far, in no particular order (once no mover is busy).
    std::vector<KeptFile> TakeKept();

    // A seam for tests: with on, every file takes the copy's road, as if the set lay on
    // another file system.
    static void CopyOnly(bool on);

    // Removes the folder at path with everything in it, never following a link; false
    // with why when something stays.
    static bool RemoveTree(const std::string& path, std::string& reason);
    // Removes one file of a set (never a link's target); a missing file counts as removed.
    static bool RemoveFile(const std::string& path, std::string& reason);
    // Writes the file at path from the pieces next gives (each appended to chunk, which it
    // empties first; false when there are no more), under a temporary name beside it,
    // flushed and renamed onto it; false with why, and nothing left behind, otherwise.
    static bool WriteInPieces(const std::string& path,
                              const std::function<bool(std::string& chunk)>& next,
                              std::string& reason);
    // Creates the folder at path and those above it that are missing, private to the user.
    static bool MakePrivateFolder(const std::string& path, std::string& reason);

private:
    struct State;
    std::string FPath;
    std::vector<std::string> FRoots;
    std::vector<std::string> FStoreNames;
    std::string FError;
    std::unique_ptr<State> FState;
    std::mutex FKeptLock;  // guards FKept while movers hand theirs in
    std::vector<KeptFile> FKept;
};

}  // namespace platform
