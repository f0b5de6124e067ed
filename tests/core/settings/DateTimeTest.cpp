/*
 * Checks date conversion: file times in 100 ns ticks since 1601 turned into day-count date values
 * with no local time-zone shift, IncMonth's month steps, and the ISO 8601 UTC text of FormatIsoUtc
 * and AppendIsoUtc at rounding, calendar and range limits. A date value counts whole days from
 * 1899-12-30, with the fraction as the time of day: 0.0 is 1899-12-30 and 25569.0 is 1970-01-01.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>

#include "settings/DateTime.h"
#include "store/TFDExtracter.h"
#include "tests/support/CivilDate.h"

TEST(DateTime, FileTicksConvertWithoutTimeZoneShift) {
    // 2011-06-01 12:00:00 UTC, as 100 ns ticks since 1601.
    const int64_t ticks = (1306929600LL + 11644473600LL) * 10000000LL;
    // Day 40695 is 2011-06-01, and noon adds the .5.
    EXPECT_DOUBLE_EQ(TFDExtracter::FileTimeToDateTime(ticks), 40695.5);
    EXPECT_EQ(FormatIsoUtc(40695.5), "2011-06-01T12:00:00.000Z");
    // 1234567 ticks are 123.4567 ms, shown as .123.
    EXPECT_EQ(FormatIsoUtc(TFDExtracter::FileTimeToDateTime(ticks + 1234567)),
              "2011-06-01T12:00:00.123Z");
    // Tick zero is 1601-01-01, 109205 days before the zero of the date values.
    EXPECT_DOUBLE_EQ(TFDExtracter::FileTimeToDateTime(0), -109205.0);
}

// Each case moves one month forward and keeps the time of day; January 31 lands on February 28, or
// on February 29 in a leap year, and 0.0 (1899-12-30) lands on 1900-01-30.
TEST(DateTime, IncMonthKeepsTimeAndClampsToMonthEnd) {
    struct Case {
        TDateTime from, to;
    } cases[] = {
        {Date(2023, 1, 31, 10), Date(2023, 2, 28, 10)},
        {Date(2024, 1, 31, 10), Date(2024, 2, 29, 10)},
        {Date(2023, 4, 30, 6), Date(2023, 5, 30, 6)},
        {Date(2023, 12, 15, 23.5), Date(2024, 1, 15, 23.5)},
        {0.0, Date(1900, 1, 30)},
    };
    for (const Case& c : cases) {
        TDateTime result;
        ASSERT_TRUE(IncMonth(c.from, result));
        EXPECT_NEAR(result, c.to, 1e-9) << FormatIsoUtc(c.from);
    }
    TDateTime result;
    // IncMonth returns false for NaN and for values outside the range it accepts, here 1e300 and
    // -1e9 days, which is narrower than the range FormatIsoUtc still prints.
    EXPECT_FALSE(IncMonth(std::numeric_limits<double>::quiet_NaN(), result));
    EXPECT_FALSE(IncMonth(1e300, result));
    EXPECT_FALSE(IncMonth(-1e9, result));
}

TEST(DateTime, IsoTextCoversEveryRange) {
    EXPECT_EQ(FormatIsoUtc(25569.0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(FormatIsoUtc(-1.0), "1899-12-29T00:00:00.000Z");
    // A value that names no date gives empty text.
    EXPECT_EQ(FormatIsoUtc(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(FormatIsoUtc(1e300), "");
}

TEST(DateTime, IsoTextAtDayMillisecondAndYearBoundaries) {
    constexpr double Ms = 1.0 / 86400000.0;  // a millisecond as a part of a day
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Fractions are built from Ms so that 0.4 ms rounds down and 0.6 ms up even across a day, a
    // year or year 10000. Years print with at least four characters, a minus sign counting toward
    // them. 1e11 days are 8.64e18 ms, within a signed 64-bit count; 1.1e11 days (9.5e18 ms) are
    // not, so they give no text.
    struct Case {
        TDateTime value;
        const char* text;
    } cases[] = {
        {0.0, "1899-12-30T00:00:00.000Z"},
        {-1.0, "1899-12-29T00:00:00.000Z"},
        {-0.25, "1899-12-29T18:00:00.000Z"},
        {25569.0, "1970-01-01T00:00:00.000Z"},
        // Milliseconds round to the nearest, across the day before.
        {25569.0 + 0.4 * Ms, "1970-01-01T00:00:00.000Z"},
        {25569.0 + 0.6 * Ms, "1970-01-01T00:00:00.001Z"},
        {25569.0 - 0.4 * Ms, "1970-01-01T00:00:00.000Z"},
        {25569.0 - 0.6 * Ms, "1969-12-31T23:59:59.999Z"},
        {25569.0 + 1234.6 * Ms, "1970-01-01T00:00:01.235Z"},
        // Every field its own digits.
        {45351.0 + 47655678.0 * Ms, "2024-02-29T13:14:15.678Z"},
        // Leap days, and none in 1900.
        {36585.5, "2000-02-29T12:00:00.000Z"},
        {-109512.0, "1600-02-29T00:00:00.000Z"},
        {60.0, "1900-02-28T00:00:00.000Z"},
        {61.0, "1900-03-01T00:00:00.000Z"},
        // The last millisecond of a year, and one that rounds into the next year.
        {45291.0 + 86399999.4 * Ms, "2023-12-31T23:59:59.999Z"},
        {45291.0 + 86399999.6 * Ms, "2024-01-01T00:00:00.000Z"},
        {2958465.0 + 86399999.0 * Ms, "9999-12-31T23:59:59.999Z"},
        {2958465.0 + 86399999.7 * Ms, "10000-01-01T00:00:00.000Z"},
        {2958466.5, "10000-01-01T12:00:00.000Z"},
        // Years below 1000, year 0 (a leap year) and before it.
        {-328717.5, "0999-12-30T12:00:00.000Z"},
        {-693593.0, "0001-01-01T00:00:00.000Z"},
        {-693900.0, "0000-02-29T00:00:00.000Z"},
        {-693959.0, "0000-01-01T00:00:00.000Z"},
        {-693959.0 - 0.4 * Ms, "0000-01-01T00:00:00.000Z"},
        {-693959.0 - 0.6 * Ms, "-001-12-31T23:59:59.999Z"},
        {-693960.0, "-001-12-31T00:00:00.000Z"},
        // Far years, as long as the millisecond count fits.
        {1e8, "275690-09-11T00:00:00.000Z"},
        {-1e8, "-271891-04-18T00:00:00.000Z"},
        {1e11, "273792600-09-11T00:00:00.000Z"},
        {-1e11, "-273788801-04-19T00:00:00.000Z"},
        {1.1e11, ""},
        {-1.1e11, ""},
        {1e300, ""},
        {-1e300, ""},
        {nan, ""},
        {inf, ""},
        {-inf, ""},
    };
    // Each value also goes through AppendIsoUtc, which must return true only when it writes text
    // and otherwise leave the prefix as it was.
    for (const Case& c : cases) {
        EXPECT_EQ(FormatIsoUtc(c.value), c.text) << std::setprecision(17) << c.value;
        std::string appended = "at ";
        EXPECT_EQ(AppendIsoUtc(appended, c.value), *c.text != '\0');
        EXPECT_EQ(appended, std::string("at ") + c.text);
    }
}
