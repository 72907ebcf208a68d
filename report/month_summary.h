#pragma once
// A month's numbers at a site, summed from its days (day_summary.h) as the
// reports give them, one report after another.
//
//   days          the days of the month some report covers (a day with at
//                 least one step of the report on it), but for a day the
//                 report reaches only at 0:00 with a lone step that ends the
//                 pair from the day before and spans none of its time
//                 (DaySummary::onlyMidnight: the day after a report of hours
//                 0 to 24). That day is not covered: it is not counted,
//                 opens no month and is never a day given again
//   missingDays   the month's other days: counted, never filled in
//   minutesUp     the sum of the covered days' minutesUp
//   directMinutes the sum of their directMinutes
//   plane         the sums of their sun on a plane (plane_sun.h), so that the
//                 month's access is that of its sums, not a mean of the days'
//
// A day is counted once: the same day of the same site covered again (by a
// second report, or on the other clock) is refused by `add`, which says so,
// since its hours would be counted twice; a day reached only at 0:00 beside
// a covered one of the same date is not refused, since it adds nothing. A
// day whose date is unknown (the heading's year or day shown as asterisks)
// cannot be put in a month.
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

enum class MonthDay { taken, repeated, undated, uncovered };

class MonthTally {
public:
    // Adds the day to its site's month: taken, or not taken because that day
    // of that site is counted already, or its date is unknown, or the report
    // reaches it only at 0:00 (not an error: it says nothing of the month).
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
