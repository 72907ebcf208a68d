// The calendar day of a time step: whole days after the heading's day from
// the hour, and the Gregorian date of that day. Every expected date is
// counted by hand from the month lengths.

#include <gtest/gtest.h>

#include "report/calendar.h"

namespace {

// One row of the table: a heading's year and day, the days to move on, and the date and day of the
// year that must come out.
struct DayCase {
    int year;
    // Counted from 1 for 1 January, but not limited to the year: 0 and 400 are among the inputs
    // and must roll into the neighbouring year.
    int dayOfYear;
    int later;
    // Empty where the year needs more than four digits, so that no date can be written.
    const char* iso;
    int expectedDayOfYear;
    const char* why;
};

TEST(Calendar, DaysOfTheYearBecomeGregorianDates) {
    const DayCase cases[] = {
        {1996, 172, 0, "1996-06-20", 172, "the sample farm: 31 + 29 + 31 + 30 + 31 = 152 days before June"},
        {1996, 172, 1, "1996-06-21", 173, "the next day"},
        {1996, 366, 1, "1997-01-01", 1, "past the last day of a leap year"},
        {1997, 1, -1, "1996-12-31", 366, "before the first day: back into the leap year"},
        {1996, 0, 0, "1995-12-31", 365, "day 0 is the last day of the year before"},
        {1996, 400, 0, "1997-02-03", 34, "a day past the year counts on: 400 - 366 = 34"},
        {1900, 60, 0, "1900-03-01", 60, "1900 is no Gregorian leap year"},
        {2000, 60, 0, "2000-02-29", 60, "2000 is"},
        {1, 1, 0, "0001-01-01", 1, "the first year of four digits"},
        {9999, 365, 0, "9999-12-31", 365, "the last day ISO 8601's four digits hold"},
        {9999, 365, 1, "", 1, "year 10000: no ISO 8601 date"},
    };
    for (const DayCase& c : cases) {
        // Day and offset add up before the year is settled: 1996 day 366 plus 1 is 367, and 367 -
        // 366 = 1, the first day of 1997.
        const report::CalendarDay day = report::calendarDay(c.year, c.dayOfYear, c.later);
        EXPECT_EQ(report::isoDate(day), c.iso) << c.why;
        EXPECT_EQ(day.dayOfYear, c.expectedDayOfYear) << c.why;
    }
    // 1996 is a leap year with 335 days before December, and 356 - 335 = 21.
    EXPECT_EQ(report::longDate(report::calendarDay(1996, 356, 0)), "21 December 1996");
}

// Hours before midnight of the heading's day must round down, not toward zero: hour -1 is hour 23
// of the day before, where plain integer division would give day 0 and hour -1.
TEST(Calendar, AnHourFallsOnItsOwnDay) {
    const struct {
        int hour;
        int later;
        int hourOfDay;
    } cases[] = {{0, 0, 0},   {23, 0, 23},  {24, 1, 0},   {25, 1, 1},
                 {47, 1, 23}, {-1, -1, 23}, {-24, -1, 0}, {-25, -2, 23}};
    // In each row the hour equals 24 * later + hourOfDay with hourOfDay within 0 to 23; for -25
    // that is 24 * -2 + 23.
    for (const auto& c : cases) {
        EXPECT_EQ(report::daysLater(c.hour), c.later) << c.hour;
        EXPECT_EQ(report::hourOfDay(c.hour), c.hourOfDay) << c.hour;
    }
}

}  // namespace
