// What the product web site's version answer means for the running version.
#pragma once

#include <string>
#include <string_view>

struct TVersionAnswer {
    bool UpdateAvailable = false;  // the newest listed version differs from the running one
    std::string NewVersion;        // the text after the last comma, or the whole answer
    bool ForceClose = false;       // the answer does not list the running version at all
};

// body: the answer's bytes in the locale's character set, used as received (no trimming).
TVersionAnswer EvaluateVersionAnswer(std::string_view body, const std::string& currentVersion);
