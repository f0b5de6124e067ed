/*
 * Converts date-times counted in days since 1899-12-30, with the time of day as the fraction, to
 * and from calendar dates. DaysFromCivil and CivilFromDays map a year, month and day to and from
 * days since 1970; IncMonth and AppendIsoUtc shift by DaysFrom1899To1970 to use them.
 */
#include "settings/DateTime.h"

#include <cmath>
#include <cstdio>

#include "platform/LocalClock.h"

namespace {

constexpr int64_t DaysFrom1899To1970 = 25569;
// Years 1 to 9999, the range a date-time may take.
constexpr double MinDateTime = -693593.0;
constexpr double MaxDateTime = 2958466.0;

bool IsLeap(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned DaysInMonth(int64_t year, unsigned month) {
    static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

}  // namespace

int64_t DaysFromCivil(int64_t year, unsigned month, unsigned day) {
    // Counting years from March puts the leap day at the end of the year, so January and February
    // belong to the previous year.
    year -= month <= 2;
    // Floor division for negative years keeps yoe in 0..399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yoe = year - era * 400;
    // doy counts days from March 1: January 1 gives (153 * 10 + 2) / 5 = 306.
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t days, int64_t& year, unsigned& month, unsigned& day) {
    days += 719468;
    // The same floor division as DaysFromCivil puts negative day counts in the right era.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March, so 10 and 11 are January and February, whose year is one more
    // below.
    month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
    year = yoe + era * 400 + (month <= 2);
}

bool IncMonth(TDateTime value, TDateTime& result) {
    if (!std::isfinite(value) || value < MinDateTime || value >= MaxDateTime) return false;
    const double whole = std::floor(value);
    const double time = value - whole;
    int64_t year;
    unsigned month, day;
    CivilFromDays(static_cast<int64_t>(whole) - DaysFrom1899To1970, year, month, day);
    if (++month > 12) {
        month = 1;
        ++year;
    }
    // Clamped to the new month's length: January 31 becomes February 28, or 29 in a leap year.
    day = std::min(day, DaysInMonth(year, month));
    result = static_cast<double>(DaysFromCivil(year, month, day) + DaysFrom1899To1970) + time;
    return true;
}

bool AppendIsoUtc(std::string& out, TDateTime value) {
    if (!std::isfinite(value)) return false;
    // Whole milliseconds since 1970, rounded to the nearest.
    const double ms = std::round((value - DaysFrom1899To1970) * 86400000.0);
    // Past about 9e18 the cast to int64_t would overflow, so such values fail.
    if (std::fabs(ms) > 9.0e18) return false;
    const int64_t total = static_cast<int64_t>(ms);
    int64_t days = total / 86400000;
    int64_t rest = total % 86400000;
    // Division truncates toward zero, so a negative total leaves a negative remainder; borrowing a
    // day keeps rest in 0..86399999, so -1 ms gives day -1 at 23:59:59.999.
    if (rest < 0) {
        rest += 86400000;
        --days;
    }
    int64_t year;
    unsigned month, day;
    CivilFromDays(days, year, month, day);
    const unsigned hour = static_cast<unsigned>(rest / 3600000);
    const unsigned minute = static_cast<unsigned>(rest / 60000 % 60);
    const unsigned second = static_cast<unsigned>(rest / 1000 % 60);
    const unsigned milli = static_cast<unsigned>(rest % 1000);
    if (year < 0 || year > 9999) {
        // A sign or a fifth digit: rare enough for the general formatter.
        char text[64];
        const int length =
            std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02u:%02u:%02u.%03uZ",
                          static_cast<long long>(year), month, day, hour, minute, second, milli);
        out.append(text, static_cast<size_t>(length));
        return true;
    }
    // Digits written by hand: this runs for every time of a listing.
    char text[] = "0000-00-00T00:00:00.000Z";
    // Two digits of a number below 100 from position at.
    const auto put = [&text](size_t at, unsigned number) {
        text[at] = static_cast<char>('0' + number / 10);
        text[at + 1] = static_cast<char>('0' + number % 10);
    };
    put(0, static_cast<unsigned>(year) / 100);
    put(2, static_cast<unsigned>(year) % 100);
    put(5, month);
    put(8, day);
    put(11, hour);
    put(14, minute);
    put(17, second);
    // Milliseconds take three digits: the hundreds digit here, the last two through put.
    text[20] = static_cast<char>('0' + milli / 100);
    put(21, milli % 100);
    out.append(text, sizeof text - 1);
    return true;
}

std::string FormatIsoUtc(TDateTime value) {
    std::string text;
    AppendIsoUtc(text, value);
    return text;
}

TDateTime Now() {
    return platform::NowLocal();
}
