// Date texts of the domain lists in the user's locale.
#pragma once

#include <QDate>
#include <QFont>
#include <QLocale>
#include <QString>
#include <QTime>

#include "settings/DateTime.h"

class TDateText {
public:
    // The calendar date and time of day that a day count since 1899-12-30 stands for,
    // taken as they are (no time-zone shift). False when the value is no usable date.
    // The domain lists' font and the width of their Date column, which the texts fit.
    static QFont ListFont();
    static constexpr int DateColumnWidth = 70;
    // The lists' width and their Domain column's: with the vertical scroll bar that a long
    // list shows, the Date column keeps only what the list has left of its 70 pixels.
    static constexpr int ListWidth = 209;
    static constexpr int DomainColumnWidth = 130;
    // The width of the Date column that is seen when the list shows its vertical scroll
    // bar, in the style of the application.
    static int VisibleDateColumnWidth();

    static bool Split(TDateTime value, QDate& date, QTime& time);
    // The date alone, in the short date format of the lists' Date column for the user's
    // locale (or the given one): see ColumnDateFormat.
    static QString ShortDate(TDateTime value);
    static QString ShortDate(TDateTime value, const QLocale& locale);
    // The short date, a blank and the time in the user's long time format; the time is
    // left out when it is exactly midnight.
    static QString DateAndTime(TDateTime value);

    // The locale's short date format when the text of every date fits room pixels in
    // font; else the first of the locale's shorter forms (two-digit year, then a numeric
    // month) that fits, or the shortest of them.
    static QString FittingDateFormat(const QLocale& locale, const QFont& font, int room);
    // FittingDateFormat for the Date column of the domain lists (its font and the width
    // its text gets beside the vertical scroll bar).
    static QString ColumnDateFormat(const QLocale& locale);
};
