// The ignore list as the user edits and reads it (fci.lvn): the front ends call these and
// never reach the list's lock.
#pragma once

#include <string>
#include <vector>

#include "ignore/TDomainList.h"

class TIgnoreListJobs {
public:
    // Reads fci.lvn into the process's list (a missing file leaves the list as it is).
    // Throws TDataFileError when the file exists but cannot be read: the list stays as it
    // was and no change saves over the file until it is read again.
    static void OpenIgnoreList();
    // The ignore-list edits (see ignore/IgnoreList.h). Adding returns the domains that were
    // not on the list yet, removing those that were not on it.
    static std::vector<std::string> IgnoreDomains(const std::vector<std::string>& domains);
    static std::vector<std::string> UnignoreDomains(const std::vector<std::string>& domains);
    static bool ClearIgnoredDomains(std::string& reason);
    // The list as it stands, in list order, and whether it holds domain (letter case not
    // significant).
    static std::vector<std::string> IgnoredDomains();
    static bool IsIgnored(const std::string& domain);
    // Where the list is kept (fci.lvn in the data folder), and whether anything is there.
    static std::string IgnoreListPath();
    static bool IgnoreListExists();
    // The list as it stands, read once, for marking many rows.
    static TDomainList IgnoreSnapshot();
};
