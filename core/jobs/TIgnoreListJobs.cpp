/*
 * Each job is a direct call into the ignore list's free functions; the class keeps no state of its
 * own.
 */
#include "jobs/TIgnoreListJobs.h"

#include "ignore/IgnoreList.h"
#include "platform/PathLookup.h"

void TIgnoreListJobs::OpenIgnoreList() {
    LoadIgnoreListFile();
}

std::vector<std::string> TIgnoreListJobs::IgnoreDomains(const std::vector<std::string>& domains) {
    return AddIgnoredDomains(domains);
}

std::vector<std::string> TIgnoreListJobs::UnignoreDomains(const std::vector<std::string>& domains) {
    return RemoveIgnoredDomains(domains);
}

bool TIgnoreListJobs::ClearIgnoredDomains(std::string& reason) {
    // The global qualifier picks the free function rather than this member of the same name, which
    // would otherwise call itself.
    return ::ClearIgnoredDomains(reason);
}

std::vector<std::string> TIgnoreListJobs::IgnoredDomains() {
    return IgnoredDomainNames();
}

bool TIgnoreListJobs::IsIgnored(const std::string& domain) {
    return IsDomainIgnored(domain);
}

std::string TIgnoreListJobs::IgnoreListPath() {
    return IgnoreListFile();
}

bool TIgnoreListJobs::IgnoreListExists() {
    // Anything at the path, whether a file or not, counts as existing; only a missing path gives
    // false.
    return platform::KindOfPath(IgnoreListFile()) != platform::PathKind::Missing;
}

TDomainList TIgnoreListJobs::IgnoreSnapshot() {
    // A copy of the list taken once under its lock, so many Contains calls on it need no lock and
    // all see one state.
    TDomainList snapshot;
    snapshot.Assign(IgnoredDomainNames());
    return snapshot;
}
