// The window program's words for what a deletion took away and left: one text for the
// tooltip of the lines under the result and for the notice after a log-on clean, and the
// two short lines themselves.
#pragma once

#include <QString>

class TCleanSummary;

class TCleanSummaryText {
public:
    static QString Of(const TCleanSummary& summary);
    // The same in two short lines, for the side bar: the cookies deleted, then the files
    // that could not be deleted or else the space freed.
    static QString Lines(const TCleanSummary& summary);
};
