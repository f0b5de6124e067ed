// Dates and times as day counts since 1899-12-30 (the fraction is the time of day).
#pragma once

#include <cstdint>
#include <string>

using TDateTime = double;

// The local date and time now, to the millisecond.
TDateTime Now();

// The day count of a calendar date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day);
// The calendar date of a day count since 1970-01-01.
void CivilFromDays(int64_t days, int64_t& year, unsigned& month, unsigned& day);

// Moves a date-time one calendar month on: same day of the month (lowered to the
// month's last day), same time of day. False when the value is not a usable date.
bool IncMonth(TDateTime value, TDateTime& result);

// A UTC day count as ISO 8601 with milliseconds and "Z", e.g. 2011-06-01T12:00:00.000Z.
// Empty when the value is not finite or lies beyond the range of a 64-bit millisecond count.
std::string FormatIsoUtc(TDateTime value);
// The same text appended to out; false, and nothing appended, when there is none.
bool AppendIsoUtc(std::string& out, TDateTime value);
