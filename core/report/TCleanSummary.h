// What a deletion took away and what it left, counted once for both front ends: the
// cookies and domains deleted, the space freed, the domains kept and the files that could
// not be deleted.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "settings/DateTime.h"
#include "store/TFDList.h"

class TCleanSummary {
public:
    // Counts what the list holds before anything of it is deleted.
    void Before(const TFDList& list);
    // Counts what it holds afterwards, with the files whose deletion failed.
    void After(const TFDList& list, int32_t notDeleted);
    // Instead of both, from what the deletion itself deleted (every deleter counts so, in
    // either form): the files deleted, their bytes and their domains, then what the list of
    // what stayed holds. A file someone else deleted first is none of them.
    void Walked(int32_t filesDeleted, int64_t bytesDeleted,
                const std::set<std::string>& domainsDeleted, const TFDList& left,
                int32_t notDeleted);

    int32_t CookiesDeleted = 0;  // file records that went
    int32_t DomainsDeleted = 0;  // domains none of whose files are left
    int64_t BytesFreed = 0;
    int32_t DomainsKept = 0;      // domains with files left (ignored or not deletable)
    int32_t FilesNotDeleted = 0;  // files whose deletion failed (ignored ones not counted)
    // Files the deletion kept in an undo set instead (BytesFreed leaves their bytes out: they
    // take room still), the set's name and until when (local time) it can be undone.
    int32_t FilesKeptForUndo = 0;
    int64_t BytesKeptForUndo = 0;
    std::string UndoSet;
    TDateTime UndoUntil = 0;
    // Records what the undo set holds, after Walked or After.
    void KeptForUndo(int32_t files, int64_t bytes, std::string set, TDateTime until);

    // Whether anything went.
    bool DeletedAny() const { return CookiesDeleted > 0; }
    // The summary in English, as the command line prints it: "Deleted 3 cookies of 2
    // domains (1.07 KB freed); 1 domain kept; 1 file could not be deleted.", and after an
    // undo set " They can be undone until 2026-12-24 21:59 (lorvane-cli undo)."
    std::string Text() const;

private:
    struct TTally {
        int32_t Files = 0;
        int32_t Domains = 0;
        int64_t Bytes = 0;
    };
    static TTally Count(const TFDList& list);
    TTally FBefore;
};
