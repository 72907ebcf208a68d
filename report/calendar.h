#pragma once
// The calendar day of a report's time step, in the Gregorian calendar.
//
// A report names one day (its heading's day of the year and year), but its
// hours are not reduced to a day: hour 25 is 1 o'clock the next day, hour -1
// is 23 o'clock the day before. So a step at clock hour h lies floor(h / 24)
// days after the heading's day, at hour h - 24 floor(h / 24) of its own day.
// A day of the year past the year's end (day 367 of 1996) or before its
// start (day 0) is counted on into the next or back into the last year, as
// the solar computation counts it.
//
//   1996, day 172, hour 12  ->  1996-06-20 (day 172), hour 12
//   1996, day 366, hour 24  ->  1997-01-01 (day 1), hour 0
//   1997, day 1, hour -1    ->  1996-12-31 (day 366), hour 23

#include <optional>
#include <string>

namespace report {

inline constexpr int kHoursPerDay = 24;

struct CalendarDay {
    int year = 0;
    int dayOfYear = 0;  // 1 = 1 January
    int month = 0;      // 1 to 12
    int day = 0;        // of the month, from 1
};

// How many whole days after the heading's day the clock hour `hour` falls
// (negative before it), and the hour of that day, 0 to 23.
int daysLater(int hour);
int hourOfDay(int hour);

// The day `later` days after day `dayOfYear` of `year`.
CalendarDay calendarDay(int year, int dayOfYear, int later);

// "1996-06-20"; empty for a year outside 0 to 9999, which the four digits of
// an ISO 8601 date cannot hold.
std::string isoDate(const CalendarDay& day);

// "20 June 1996".
std::string longDate(const CalendarDay& day);

}  // namespace report
