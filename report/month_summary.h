#pragma once
// A month's numbers at a site, summed from its days (day_summary.h) as the
// reports give them, one report after another.
//
//   days          the days of the month some report covers (a day with at
//                 least one step of the report on it)
//   missingDays   the month's other days: counted, never filled in
//   minutesUp     the sum of the covered days' minutesUp
//   directMinutes the sum of their directMinutes
//   plane         the sums of their sun on a plane (plane_sun.h), so that the
//                 month's access is that of its sums, not a mean of the days'
//
// A day is counted once: the same day of the same site given again (by a
// second report, or on the other clock) is refused by `add`, which says so,
// since its hours would be counted twice. A day whose date is unknown (the
// heading's year or day shown as asterisks) cannot be put in a month.
//
// The months are kept in a small record each (a bit a day of the month
// covered), so the memory grows with the months and sites reported, never
// with the reports.

#include <cstdint>
#include <vector>

#include "report/day_summary.h"

namespace report {

struct MonthSummary {
    Site site;
    int year = 0;
    int month = 0;  // 1 to 12
    int days = 0;
    int missingDays = 0;
    double minutesUp = 0.0;
    double directMinutes = 0.0;
    PlaneDay plane;
};

enum class MonthDay { taken, repeated, undated };

class MonthTally {
public:
    // Adds the day to its site's month: taken, or not taken because that day
    // of that site is counted already, or its date is unknown.
    MonthDay add(const DaySummary& day);

    // Every month a day was added to: the sites in the order they came
    // first, each site's months in calendar order.
    std::vector<MonthSummary> months() const;

private:
    struct Month {
        std::size_t site = 0;  // in sites_
        MonthSummary summary;
        std::uint32_t covered = 0;  // bit d - 1 for day d of the month
    };
    std::vector<Site> sites_;
    std::vector<Month> months_;
};

// The days of `month` (1 to 12) of `year`, Gregorian.
int daysInMonth(int year, int month);

}  // namespace report
