#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "settings/DateTime.h"
#include "store/TFDExtracter.h"
#include "tests/support/CivilDate.h"

TEST(DateTime, FileTicksConvertWithoutTimeZoneShift) {
    // 2011-06-01 12:00:00 UTC, as 100 ns ticks since 1601.
    const int64_t ticks = (1306929600LL + 11644473600LL) * 10000000LL;
    EXPECT_DOUBLE_EQ(TFDExtracter::FileTimeToDateTime(ticks), 40695.5);
    EXPECT_EQ(FormatIsoUtc(40695.5), "2011-06-01T12:00:00.000Z");
    EXPECT_EQ(FormatIsoUtc(TFDExtracter::FileTimeToDateTime(ticks + 1234567)),
              "2011-06-01T12:00:00.123Z");
    EXPECT_DOUBLE_EQ(TFDExtracter::FileTimeToDateTime(0), -109205.0);
}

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
    EXPECT_FALSE(IncMonth(std::numeric_limits<double>::quiet_NaN(), result));
    EXPECT_FALSE(IncMonth(1e300, result));
    EXPECT_FALSE(IncMonth(-1e9, result));
}

TEST(DateTime, IsoTextCoversEveryRange) {
    EXPECT_EQ(FormatIsoUtc(25569.0), "1970-01-01T00:00:00.000Z");
    EXPECT_EQ(FormatIsoUtc(-1.0), "1899-12-29T00:00:00.000Z");
    EXPECT_EQ(FormatIsoUtc(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(FormatIsoUtc(1e300), "");
}
