// The window program's words for what a deletion took away and left: one text for the
// line under the result and for the notice after a log-on clean.
#pragma once

#include <QString>

class TCleanSummary;

class TCleanSummaryText {
public:
    static QString Of(const TCleanSummary& summary);
};
