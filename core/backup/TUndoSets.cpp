/*
 * Finds, describes, ages out and removes the undo sets kept under the data folder, each in a
 * subfolder named after the time its clean made it. List reads every set's manifest through
 * Describe; Find picks one from that list; RemoveExpired goes by the folder names alone and then
 * seals the sets that stay through TUndoSet::Seal. A name turns into a time through TimeOfName,
 * and that time is both the filter for what counts as a set and the age used for expiry.
 */
#include "backup/TUndoSets.h"

#include <algorithm>

#include "backup/TBackupManifest.h"
#include "backup/TUndoSet.h"
#include "platform/CookieFile.h"
#include "platform/DirectoryReader.h"
#include "platform/PathText.h"
#include "platform/UndoSetFolder.h"
#include "settings/DataFolder.h"

namespace {

// File-time ticks are 100 nanoseconds, so a day is 86,400 seconds at ten million ticks each.
constexpr int64_t TicksPerDay = int64_t{864000000000};
// A manifest is read up to this size.
constexpr size_t ManifestLimit = size_t{256} << 20;

// Written starts as the name's time and is replaced by the manifest's only when the manifest reads
// and parses; otherwise Problem says why, and Files and Bytes stay 0.
TUndoSetInfo Describe(const std::string& folder, const std::string& name) {
    TUndoSetInfo set;
    set.Name = name;
    set.Path = folder + platform::PathSeparator + name;
    set.Written = TUndoSets::TimeOfName(name);
    std::string bytes, reason;
    TBackupManifest manifest;
    const platform::CookieReadStatus status =
        platform::ReadCookieFile(set.Path + platform::PathSeparator + TBackupManifest::EntryName,
                                 bytes, reason, ManifestLimit);
    if (status != platform::CookieReadStatus::Ok) {
        set.Problem = status == platform::CookieReadStatus::Missing
                          ? "it has no manifest"
                          : "its manifest cannot be read" + (reason.empty() ? "" : ": " + reason);
    } else if (!TBackupManifest::FromJson(bytes, manifest, reason)) {
        set.Problem = reason;
    } else {
        set.Written = manifest.Written;
        set.Files = static_cast<int32_t>(manifest.Files.size());
        for (const TBackupFile& file : manifest.Files) set.Bytes += file.Size;
    }
    return set;
}

}  // namespace

// Always the making time plus KeepDays days, with no rounding to a day's start.
int64_t TUndoSetInfo::Expires() const {
    return Written + TUndoSets::KeepDays * TicksPerDay;
}

// The difference from now is turned into days and added to Now(); ticks exactly one day before now
// give Now() minus 1.0.
TDateTime TUndoSets::LocalTime(int64_t ticks) {
    return Now() + static_cast<double>(ticks - TBackupManifest::NowTicks()) /
                       static_cast<double>(TicksPerDay);
}

std::string TUndoSets::Folder() {
    return ProgramDataFolder() + platform::PathSeparator + "undo";
}

std::string TUndoSets::NameOfTime(int64_t ticks) {
    // "2026-12-17T21:59:00.0000000Z" to "20261217T215900Z".
    const std::string text = TBackupManifest::TimeText(ticks);
    std::string name;
    // The first 19 characters of the time text are the date and the time of day to the second;
    // dropping its two dashes and two colons leaves 15, and the added "Z" makes the 16-character
    // name that TimeOfName expects.
    for (size_t i = 0; i < 19; ++i)
        if (text[i] != '-' && text[i] != ':') name += text[i];
    return name + "Z";
}

int64_t TUndoSets::TimeOfName(const std::string& name) {
    // The time, and a number after a '-' for a second set of the same second.
    if (name.size() < 16 || name[8] != 'T' || name[15] != 'Z') return 0;
    // A longer name must be a dash and at least one digit, as the constructor of TUndoSet adds
    // "-2", "-3" and so on for a second set made in the same second.
    if (name.size() > 16) {
        if (name[16] != '-' || name.size() == 17) return 0;
        for (size_t i = 17; i < name.size(); ++i)
            if (name[i] < '0' || name[i] > '9') return 0;
    }
    const std::string text = name.substr(0, 4) + "-" + name.substr(4, 2) + "-" + name.substr(6, 2) +
                             "T" + name.substr(9, 2) + ":" + name.substr(11, 2) + ":" +
                             name.substr(13, 2) + ".0000000Z";
    int64_t ticks = 0;
    // Every character but the 'T' at index 8 and the 'Z' at index 15 must be a digit; ParseTime
    // then refuses impossible dates such as a thirteenth month, which also give 0.
    for (size_t i = 0; i < 16; ++i)
        if (i != 8 && i != 15 && (name[i] < '0' || name[i] > '9')) return 0;
    return TBackupManifest::ParseTime(text, ticks) ? ticks : 0;
}

std::vector<TUndoSetInfo> TUndoSets::List() {
    std::vector<TUndoSetInfo> sets;
    const std::string folder = Folder();
    platform::DirectoryReader reader(folder);
    platform::FileEntry entry;
    while (reader.Next(entry)) {
        // Plain files, reparse points and folders whose names give no time are not sets and are
        // passed over.
        if (!(entry.Attributes & platform::AttrDirectory) ||
            (entry.Attributes & platform::AttrReparsePoint) || TimeOfName(entry.Name) == 0)
            continue;
        sets.push_back(Describe(folder, entry.Name));
    }
    // Newest first by the manifest's time, or by the name's time when the manifest cannot be read;
    // on equal times the greater name comes first, so "X-2" precedes "X".
    std::sort(sets.begin(), sets.end(), [](const TUndoSetInfo& a, const TUndoSetInfo& b) {
        return a.Written != b.Written ? a.Written > b.Written : a.Name > b.Name;
    });
    return sets;
}

bool TUndoSets::Find(const std::string& name, TUndoSetInfo& set, std::string& error) {
    const std::vector<TUndoSetInfo> sets = List();
    // An empty name means the newest set, the first of List's order.
    if (name.empty()) {
        if (sets.empty()) {
            error = "there is nothing to undo: no clean has kept what it deleted";
            return false;
        }
        set = sets.front();
        return true;
    }
    for (const TUndoSetInfo& candidate : sets)
        if (candidate.Name == name) {
            set = candidate;
            return true;
        }
    error = "there is no undo set \"" + name + "\" (lorvane-cli undo --list lists them)";
    return false;
}

int TUndoSets::RemoveExpired(int64_t now, std::vector<std::string>& failures) {
    // By the names alone: one listing of the folder, no manifest read, at every start.
    int removed = 0;
    const std::string folder = Folder();
    std::vector<std::string> expired, young;
    {
        // The reader lives in its own block, so the listing is closed before any set is removed or
        // sealed.
        platform::DirectoryReader reader(folder);
        platform::FileEntry entry;
        while (reader.Next(entry)) {
            const int64_t made = TimeOfName(entry.Name);
            if (made == 0 || !(entry.Attributes & platform::AttrDirectory) ||
                (entry.Attributes & platform::AttrReparsePoint))
                continue;
            // A set exactly KeepDays old counts as expired; a name whose time lies after now gives
            // a negative age and stays.
            if (now - made >= KeepDays * TicksPerDay)
                expired.push_back(entry.Name);
            else
                young.push_back(entry.Name);
        }
    }
    for (const std::string& name : expired) {
        std::string reason;
        if (platform::UndoSetFolder::RemoveTree(folder + platform::PathSeparator + name, reason))
            ++removed;
        else
            failures.push_back(reason);
    }
    for (const std::string& name : young) {
        std::string problem;
        if (!TUndoSet::Seal(folder + platform::PathSeparator + name, problem))
            failures.push_back(name + ": " + problem);
    }
    return removed;
}

bool TUndoSets::RemoveAll(std::string& reason) {
    return platform::UndoSetFolder::RemoveTree(Folder(), reason);
}
