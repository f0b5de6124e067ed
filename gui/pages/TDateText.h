// Date texts of the domain lists in the user's locale.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include "settings/DateTime.h"

class TDateText {
public:
    // The calendar date and time of day that a day count since 1899-12-30 stands for,
    // taken as they are (no time-zone shift). False when the value is no usable date.
    static bool Split(TDateTime value, QDate& date, QTime& time);
    // The date alone, in the user's short date format.
    static QString ShortDate(TDateTime value);
    // The short date, a blank and the time in the user's long time format; the time is
    // left out when it is exactly midnight.
    static QString DateAndTime(TDateTime value);
};
