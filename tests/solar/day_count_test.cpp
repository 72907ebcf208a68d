// The day count: days since 0 h Greenwich time on 2 January 1980, with every
// fourth year from 1980 a leap year. Expected values worked out by counting
// days by hand (and, for the years beyond the 32-bit leap count, in exact
// integer arithmetic); all are exact in binary, so the tolerance is zero.

#include "solar/day_count.h"

#include <gtest/gtest.h>

namespace {

// Tests of the day count in two halves. The first table keeps the clock and zone at zero, so that
// only the year and day rules show; the second fixes the date at day 172 of 1996 and varies the
// clock, the zone and the summer hour. The expected days include the Greenwich time as a fraction
// of a day.
struct AtMidnight {
    double year;
    double dayOfYear;
    double days;
    const char* why;
};

// With n = year - 1980, the rows follow 365 n + n / 4 truncated + day - 1, less one more day for a
// leap year or any year before 1980. For 1976 that is -1460 - 1 + 0 - 1 = -1462, with the extra
// day taken only once.
const AtMidnight kMidnightCases[] = {
    {1980, 1, -1, "the day before the epoch"},
    {1980, 2, 0, "the epoch itself: 1980 is a leap year, the first test applies"},
    {1981, 1, 365, "1980 had 366 days, one of them before the epoch"},
    {1984, 1, 1460, "a leap year after 1980: its own leap day is still ahead"},
    {1984, 60, 1519, "29 February 1984"},
    {1985, 1, 1826, "the year after a leap year counts it"},
    {1979, 1, -366, "a year before 1980 and not a leap year: the second test applies"},
    {1976, 1, -1462, "a leap year before 1980: only the first test applies, not both"},
    {1975, 1, -1827, "truncation toward zero: -5 / 4 gives -1, not -2"},
    {1900, 1, -29221, "1900 counts as a leap year"},
    {2100, 1, 43829, "2100 counts as a leap year"},
    {1990.5, 1, 3834.5, "a fractional year is neither leap nor whole"},
    {1979.5, 1, -183.5, "a fraction before 1980: the leap count truncates to zero"},
    {1995, 366, 5843, "day 366 of a common year is day 1 of the next"},
    {1996, 1, 5843, "... which is this"},
    {1996, 366, 6208, "31 December of a leap year"},
    {1997, 1, 6209, "the day after it"},
    {1980 + 0x1p33, 1, 3137473609727.0, "leap count 2^31 does not fit 32 bits; kept as its value"},
    {1980 - 0x1p33 - 1, 1, -3137473610094.0, "leap count -2^31, the last that fits"},
    {1980 - 0x1p33 - 5, 1, -3137473611555.0, "leap count -2^31 - 1, beyond 32 bits"},
};

TEST(DayCount, CountsDaysFromTheEpochAtMidnightGreenwich) {
    for (const AtMidnight& c : kMidnightCases) {
        const solar::DayCount count = solar::dayCount(c.year, c.dayOfYear, 0, 0, 0, 0, 0);
        EXPECT_EQ(count.days, c.days) << c.year << " day " << c.dayOfYear << ": " << c.why;
        // The year difference keeps its fraction: 1990.5 must give 10.5.
        EXPECT_EQ(count.yearsSince1980, c.year - 1980) << c.why;
        EXPECT_EQ(count.greenwichHours, 0.0) << c.why;
    }
}

struct WithClock {
    double hour, minute, second, hoursToGreenwich, summerTimeHours;
    double greenwichHours;  // expected, tolerance below
    double days;            // expected for 1996 day 172
    double tolerance;
    const char* why;
};

// In the first row 12 + 30 / 60 + 36 / 3600 is 12.51, and adding 5 and taking off 1 gives 16.51.
// Midnight of day 172 is 5840 + 4 + 171 - 1 = 6014.
const WithClock kClockCases[] = {
    {12, 30, 36, 5, 1, 16.51, 6014.0 + 16.51 / 24, 1e-9,
     "seconds and minutes fold into hours; zone added, summer hour taken off"},
    {48, 0, 0, 0, 0, 48, 6016, 0, "the clock is not reduced to one day: two days later"},
    {0, 0, 0, -2, 0, -2, 6014.0 - 2.0 / 24, 1e-12,
     "east of Greenwich the Greenwich time is earlier, here the day before"},
    {0, -90, 0, 0, 0, -1.5, 6014.0 - 1.5 / 24, 1e-12, "negative clock parts are taken as given"},
};

TEST(DayCount, AddsTheGreenwichTimeOfDay) {
    for (const WithClock& c : kClockCases) {
        const solar::DayCount count =
            solar::dayCount(1996, 172, c.hour, c.minute, c.second, c.hoursToGreenwich, c.summerTimeHours);
        EXPECT_NEAR(count.greenwichHours, c.greenwichHours, 1e-12) << c.why;
        // A tolerance of 0 demands equality; the 48-hour row can meet it because 48 / 24 is a
        // whole number.
        EXPECT_NEAR(count.days, c.days, c.tolerance) << c.why;
    }
}

}  // namespace
