#include "report/TCleanSummary.h"

#include <vector>

#include "report/SizeText.h"
#include "store/TFDInfo.h"

namespace {

std::string Counted(int64_t count, const char* one, const char* many) {
    return InsertThousandsSeparators(std::to_string(count)) + ' ' + (count == 1 ? one : many);
}

}  // namespace

TCleanSummary::TTally TCleanSummary::Count(const TFDList& list) {
    TTally tally;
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

std::string TCleanSummary::Text() const {
    return "Deleted " + Counted(CookiesDeleted, "cookie", "cookies") + " of " +
           Counted(DomainsDeleted, "domain", "domains") + " (" +
           FormatSizeText(std::to_string(BytesFreed > 0 ? BytesFreed : 0)) + " freed); " +
           Counted(DomainsKept, "domain", "domains") + " kept; " +
           Counted(FilesNotDeleted, "file", "files") + " could not be deleted.";
}
