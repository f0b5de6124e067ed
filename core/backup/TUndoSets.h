// The undo sets kept in the data folder ("undo/<when>/"): each the files one clean took, with
// a manifest in the backup's format, for 7 days. Listed newest first, removed when they are
// older than that, and all removed with the program's data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/DateTime.h"

// One undo set as the list shows it.
struct TUndoSetInfo {
    std::string Name;     // the set's folder name, its time of making in UTC ("20261217T215900Z")
    std::string Path;     // its folder
    int64_t Written = 0;  // when the clean made it (file-time ticks, UTC)
    int32_t Files = 0;    // the files the manifest lists
    int64_t Bytes = 0;    // their sizes together
    std::string Problem;  // the manifest cannot be read: why (Files and Bytes are then 0)

    // Until when it can be undone (file-time ticks, UTC).
    int64_t Expires() const;
};

class TUndoSets {
public:
    // How long a set is kept.
    static constexpr int KeepDays = 7;
    // The folder of the sets: the data folder + "undo".
    static std::string Folder();
    // Every set, newest first.
    static std::vector<TUndoSetInfo> List();
    // The set of that name (the newest when name is empty); false with why when there is none.
    static bool Find(const std::string& name, TUndoSetInfo& set, std::string& error);
    // Removes every set made KeepDays or more before now (file-time ticks), and seals those
    // that stay and are not sealed yet (TUndoSet::Seal); why a set could not be removed or
    // sealed goes to failures. How many went.
    static int RemoveExpired(int64_t now, std::vector<std::string>& failures);
    // Removes every set; false with why when something stays.
    static bool RemoveAll(std::string& reason);
    // The time a set's name gives (0 when it is not such a name).
    static int64_t TimeOfName(const std::string& name);
    // The name of a set made at ticks.
    static std::string NameOfTime(int64_t ticks);
    // File-time ticks (UTC) as a local date and time, by the clock's offset now.
    static TDateTime LocalTime(int64_t ticks);
};
