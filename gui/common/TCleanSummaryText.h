// The window program's words for what a deletion took away and left: one text for the
// tooltip of the lines under the result and for the notice after a log-on clean, and the
// two short lines themselves.
#pragma once

#include <QString>

class TCleanSummary;

class TCleanSummaryText {
public:
    // undoUntil: the date and time (as the pages write them) until which what went can be
    // undone, said after the counts; empty to say nothing of it.
    static QString Of(const TCleanSummary& summary, const QString& undoUntil = QString());
    // The same in two short lines, for the side bar: the cookies deleted, then the files
    // that could not be deleted or else the space freed.
    static QString Lines(const TCleanSummary& summary);
};
