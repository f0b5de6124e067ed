/*
 * Counts what a deletion removed, for its summary sentence. Before and After each tally the list's
 * file records, bytes and distinct domains and take the differences, or Walked takes the deleter's
 * own counts and compares its deleted domains with those still holding files. KeptForUndo then
 * takes the undo set's bytes off the space freed, and Text renders it all as one English sentence.
 */
#include "report/TCleanSummary.h"

#include <cstdio>
#include <vector>

#include "report/SizeText.h"
#include "store/TFDInfo.h"

namespace {

std::string Counted(int64_t count, const char* one, const char* many) {
    // Only exactly one takes the singular, so zero reads "0 cookies".
    return InsertThousandsSeparators(std::to_string(count)) + ' ' + (count == 1 ? one : many);
}

}  // namespace

TCleanSummary::TTally TCleanSummary::Count(const TFDList& list) {
    TTally tally;
    // One flag per domain id, so a domain counts once however many files it has; an id outside the
    // table is not counted.
    std::vector<uint8_t> seen(list.DomainCount(), 0);
    for (int i = 0; i < list.Count(); ++i) {
        if (list.IsDirectory(i)) continue;
        ++tally.Files;
        tally.Bytes = AddSizes(tally.Bytes, list.Size(i));
        const uint32_t domain = list.DomainId(i);
        if (domain < seen.size() && !seen[domain]) {
            seen[domain] = 1;
            ++tally.Domains;
        }
    }
    return tally;
}

void TCleanSummary::Before(const TFDList& list) {
    FBefore = Count(list);
}

void TCleanSummary::After(const TFDList& list, int32_t notDeleted) {
    const TTally after = Count(list);
    // After assumes Before counted the same list; a domain that lost some but not all of its files
    // counts as kept, not deleted.
    CookiesDeleted = FBefore.Files - after.Files;
    DomainsDeleted = FBefore.Domains - after.Domains;
    BytesFreed = FBefore.Bytes - after.Bytes;
    DomainsKept = after.Domains;
    FilesNotDeleted = notDeleted;
}

void TCleanSummary::Walked(int32_t filesDeleted, int64_t bytesDeleted,
                           const std::set<std::string>& domainsDeleted, const TFDList& left,
                           int32_t notDeleted) {
    std::set<std::string> leftDomains;
    for (int i = 0; i < left.Count(); ++i)
        if (!left.IsDirectory(i)) leftDomains.insert(left.DomainText(left.DomainId(i)));
    CookiesDeleted = filesDeleted;
    BytesFreed = bytesDeleted;
    DomainsKept = static_cast<int32_t>(leftDomains.size());
    DomainsDeleted = 0;
    for (const std::string& domain : domainsDeleted)
        if (!leftDomains.count(domain)) ++DomainsDeleted;
    FilesNotDeleted = notDeleted;
}

void TCleanSummary::KeptForUndo(int32_t files, int64_t bytes, std::string set, TDateTime until) {
    FilesKeptForUndo = files;
    BytesKeptForUndo = bytes;
    UndoSet = std::move(set);
    UndoUntil = until;
    // Clamped, so bytes kept for undo never make the space freed negative.
    BytesFreed = BytesFreed > bytes ? BytesFreed - bytes : 0;
}

std::string TCleanSummary::Text() const {
    std::string undo;
    if (!UndoSet.empty()) {
        // The local date and time to the minute: days since 1899-12-30.
        const int64_t minutes = static_cast<int64_t>(UndoUntil * 1440.0 + 0.5);
        int64_t year;
        unsigned month, day;
        // Subtracting 25569 turns days since 1899-12-30 into the days since 1970 that
        // CivilFromDays takes; the leftover minutes of the day give hour and minute.
        CivilFromDays(minutes / 1440 - 25569, year, month, day);
        char text[64];
        std::snprintf(text, sizeof text, " They can be undone until %04lld-%02u-%02u %02d:%02d",
                      static_cast<long long>(year), month, day,
                      static_cast<int>(minutes % 1440 / 60), static_cast<int>(minutes % 60));
        undo = std::string(text) + " (lorvane-cli undo).";
    }
    // A negative BytesFreed is shown as zero.
    return "Deleted " + Counted(CookiesDeleted, "cookie", "cookies") + " of " +
           Counted(DomainsDeleted, "domain", "domains") + " (" +
           FormatSizeText(std::to_string(BytesFreed > 0 ? BytesFreed : 0)) + " freed); " +
           Counted(DomainsKept, "domain", "domains") + " kept; " +
           Counted(FilesNotDeleted, "file", "files") + " could not be deleted." + undo;
}
