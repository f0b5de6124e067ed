// Writes files below one store root, and nowhere else: the restore of a backup, whose
// archive is treated as hostile, and the copy of saves to Ruffle. The root is reached from the
// user's folder it lies in one component at a time without following a link (created when it is
// missing); below it each folder is opened relative to the one above, never through a link and
// never onto another file system. A file is written under a temporary name beside its place and
// renamed onto it, so a failed write never leaves a half-written file; nothing but regular files
// and folders is ever created. What a run as root makes in another user's folder (sudo keeping
// HOME) goes to the owner of the folder it is made in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What is at a place below the root.
enum class StoreEntryState {
    Missing,  // nothing yet (folders on the way may be missing too)
    File,     // a regular file
    Refused,  // something that is not replaced or not reached (reason says which)
};

// The note of a file whose times the file system could not hold.
inline constexpr const char* TimesNotHeld =
    "its times lie outside what this file system holds; it keeps the nearest it can";

class StoreWriter {
public:
    // root reached from base (the user's folder it lies in, see StoreBase).
    StoreWriter(std::string root, std::string base);
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Whether a name can stand as one component of a path on this system (length, the
    // characters the system does not allow in names, ".", ".."); why not in reason.
    static bool NameAllowed(const std::string& name, std::string& reason);

    // What is at the place names (components below the root) give; creates nothing. For a
    // file, its last write time in file-time ticks.
    StoreEntryState LookUp(const std::vector<std::string>& names, int64_t& lastWriteTicks,
                           std::string& reason);

    // Writes bytes to the place names give below the root, with its times (file-time ticks;
    // the creation time where the system lets it be set, Windows, and is not 0): the root and the
    // folders on the way are created when missing, a temporary file is written, flushed and renamed
    // onto the place. An existing regular file is replaced only with replace; anything else there
    // is never replaced. False, with why and nothing left behind, when it is not written.
    // A file written whose times the file system could not hold as they are (it keeps the
    // nearest it can) is said in note, when given.
    bool Put(const std::vector<std::string>& names, std::string_view bytes, int64_t lastWriteTicks,
             int64_t lastAccessTicks, int64_t creationTicks, bool replace, std::string& reason,
             std::string* note = nullptr);

    // Where tests step into a write: TemporaryWritten runs once a file's temporary is
    // written and before it is put in its place; NoRenameNoReplace makes the writer act as
    // on a file system that cannot rename without replacing (POSIX).
    struct TestSeams {
        std::function<void()> TemporaryWritten;
        bool NoRenameNoReplace = false;
    };
    static TestSeams& Seams();

private:
    struct State;
    std::unique_ptr<State> FState;
};

}  // namespace platform
