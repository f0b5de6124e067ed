// The window program's words for what a deletion took away and left: one text for the
// line under the result and for the notice after a log-on clean.
#pragma once

#include <QString>

class TCleanSummary;

class TCleanSummaryText {
public:
    // undoUntil: the date and time (as the pages write them) until which what went can be
    // undone, said after the counts; empty to say nothing of it.
    static QString Of(const TCleanSummary& summary, const QString& undoUntil = QString());
};
