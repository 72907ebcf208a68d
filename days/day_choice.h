#pragma once
// Which days of the data file's year get a report: by default every one
// (365 or 366, by the Gregorian calendar: 1900 and 2100 have 365), narrowed
// by the options, which combine:
//
//   --first DAY, --last DAY   only the days of the year from DAY to DAY
//   --day-of-month D          of those, only day D of each month (a month
//                             shorter than D has none)
//   --every N                 of those, the first and every Nth after it
//
//   1996, --first 10 --last 20 --every 5        10, 15, 20
//   1996, --day-of-month 31                     31, 91, 152, ... (7 days)
//   1996, --day-of-month 21 --every 3           21, 112, 203, 295

#include <optional>
#include <string>
#include <vector>

namespace days {

inline constexpr int kFirstCalendarYear = 1;
inline constexpr int kLastCalendarYear = 9999;
inline constexpr int kMostDaysInMonth = 31;
inline constexpr int kMostDaysInYear = 366;

struct DayChoice {
    std::optional<int> first;       // day of the year, 1 to 366
    std::optional<int> last;        // day of the year, 1 to 366
    std::optional<int> dayOfMonth;  // 1 to 31
    int every = 1;                  // from 1
};

struct ChosenDays {
    std::vector<int> days;  // days of the year, rising
    std::string failure;    // why the choice cannot be made for that year; empty when it can
};

// 365 or 366.
int daysInYear(int year);

// The days chosen of `year` (kFirstCalendarYear to kLastCalendarYear). A
// --first or --last past the year's end, or a --first after the --last, is a
// failure; a choice that leaves no day is one too.
ChosenDays chosenDays(const DayChoice& choice, int year);

}  // namespace days
