/*
 * Checks calendar arithmetic, formatting and the two parsers at their edges. Arithmetic that would
 * leave the supported range stops at its first or last moment, a constructor given an impossible
 * date logs an error and yields the minimum, and a parser given bad text returns an empty result.
 */
#include "engine/core/DateTime.h"

#include "tests/engine/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTime, FollowsTheCalendar) {
    // Ticks are tenths of a microsecond counted from the start of year 1.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // Weekdays run from 1 for Monday to 7 for Sunday.
    EXPECT_EQ(DateTime(2026, 3, 9).Weekday(), 1);
    EXPECT_EQ(DateTime(2026, 3, 15, 23, 59, 59).Weekday(), 7);
    // A day the target month lacks becomes its last day, so 31 January leads to 29 February.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1).ToString(), "2024-02-29 08:00:00");
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(76).ToString("yyyy/MM/dd"), "2100/02/28");
    EXPECT_EQ(DateTime(2026, 1, 15).AddMonths(-1).ToString("yyyyMMdd"), "20251215");
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(-0.25).ToString("M/d H:mm:ss.fff"), "12/31 23:59:59.750");

    const TimeSpan back = DateTime(2026, 1, 1) - DateTime(2026, 1, 3, 4, 5, 6);
    // A negative span carries its sign in every part.
    EXPECT_EQ(std::tuple(back.Days(), back.Hours(), back.Minutes(), back.Seconds()), std::tuple(-2, -4, -5, -6));
}

TEST(DateTime, StopsAtItsEndsAndRefusesDaysThatDoNotExist) {
    EXPECT_EQ(DateTime().AddDays(-1).ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(1e300).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(2026, 1, 1).AddYears(INT32_MAX), DateTime::MaxValue());
    // The span is over 60 billion seconds, so the count stops at the largest `int32_t`.
    EXPECT_EQ((DateTime(2026, 1, 1) - DateTime()).WholeSeconds(), INT32_MAX);

    const LogCapture log;
    EXPECT_EQ(DateTime(2026, 2, 29), DateTime::MinValue());
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(DateTime, ParsesExactly) {
    EXPECT_EQ(DateTime::ParseExact("2026-03-01 09:05:07"), DateTime(2026, 3, 1, 9, 5, 7));
    EXPECT_EQ(DateTime::ParseExact("02/03/2026", "dd/MM/yyyy"), DateTime(2026, 3, 2));
    EXPECT_EQ(DateTime::ParseExact("20260302", "yyyyMMdd"), DateTime(2026, 3, 2));
    for (const char* text :
         {"", "2026-03-01", "2026-3-01 09:05:07", "2026-03-01 09:05:07 ", "2026-02-29 00:00:00", "2026-13-01 00:00:00",
          "2026-03-01 24:00:00", "0000-01-01 00:00:00", "2026.03.01 09:05:07"}) {
        EXPECT_FALSE(DateTime::ParseExact(text)) << text;
    }
}

TEST(DateTime, RoundTripKeepsDigitsAndKind) {
    for (const char* text : {"0001-01-01T00:00:00", "2026-03-01T09:30:10Z", "2026-03-01T09:30:00.025-03:30",
                             "9999-12-31T23:59:59.9999999Z"}) {
        // The offset passed here matches the text ending in `-03:30`; the texts with `Z` or no
        // suffix must come back without it.
        EXPECT_EQ(DateTime::ParseRoundTrip(text).value().ToRoundTrip(TimeSpan::FromHours(-3.5)), text);
    }
    // The clock time stays as written and is not shifted by the offset.
    EXPECT_EQ(DateTime::ParseRoundTrip("2026-03-01T09:30:00+09:00"), DateTime(2026, 3, 1, 9, 30));
    for (const char* text : {"2026", "2026-03-01T09:30:00.", "2026-03-01T09:30:00+9", "2026-03-01T09:30:00Zx"}) {
        EXPECT_FALSE(DateTime::ParseRoundTrip(text)) << text;
    }
}

}  // namespace
