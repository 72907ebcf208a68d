/*
 * Sums days into months, site by site. `add` turns away days without a date or cover, finds or
 * appends the site and its month, and adds the day's numbers only if its bit in the month's mask
 * is still clear. `months` sorts a copy of the records and works out the missing days there, so
 * calling it between adds leaves the tally unchanged.
 */
#include "report/month_summary.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "report/calendar.h"

namespace report {
namespace {

constexpr std::array<int, 12> kDaysOfMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kFebruary = 2;

// The Gregorian rule, for years before 0 too (the calendar is proleptic).
bool leapYear(int year) {
    const auto divides = [year](int by) { return year % by == 0; };
    // 1900 divides by 100 but not by 400, so it has 365 days; 2000 divides by both and has 366.
    return divides(4) && (!divides(100) || divides(400));
}

}  // namespace

int daysInMonth(int year, int month) {
    // `month` must be 1 to 12, since it indexes the table unchecked.
    const int days = kDaysOfMonth[static_cast<std::size_t>(month - 1)];
    return month == kFebruary && leapYear(year) ? days + 1 : days;
}

MonthDay MonthTally::add(const DaySummary& day) {
    if (!day.year || !day.dayOfYear) return MonthDay::undated;
    if (day.onlyMidnight) return MonthDay::uncovered;
    const CalendarDay date = calendarDay(*day.year, *day.dayOfYear, 0);
    auto site = std::find(sites_.begin(), sites_.end(), day.site);
    // Sites are only appended, so an index held by a month stays right as the list grows.
    if (site == sites_.end()) site = sites_.insert(sites_.end(), day.site);
    const auto siteIndex = static_cast<std::size_t>(site - sites_.begin());
    auto month = std::find_if(months_.begin(), months_.end(), [&](const Month& m) {
        return m.site == siteIndex && m.summary.year == date.year && m.summary.month == date.month;
    });
    if (month == months_.end()) {
        Month added;
        added.site = siteIndex;
        added.summary.site = day.site;
        added.summary.year = date.year;
        added.summary.month = date.month;
        month = months_.insert(months_.end(), added);
    }
    // Day 1 is bit 0 and day 31 is bit 30, so 32 bits hold any month.
    const std::uint32_t bit = std::uint32_t{1} << (date.day - 1);
    if ((month->covered & bit) != 0) return MonthDay::repeated;
    month->covered |= bit;
    ++month->summary.days;
    month->summary.minutesUp += day.minutesUp;
    month->summary.directMinutes += day.directMinutes;
    addPlaneDay(month->summary.plane, day.plane);
    return MonthDay::taken;
}

std::vector<MonthSummary> MonthTally::months() const {
    std::vector<Month> ordered = months_;
    std::sort(ordered.begin(), ordered.end(), [](const Month& a, const Month& b) {
        return std::tie(a.site, a.summary.year, a.summary.month) < std::tie(b.site, b.summary.year, b.summary.month);
    });
    std::vector<MonthSummary> summaries;
    summaries.reserve(ordered.size());
    for (const Month& month : ordered) {
        MonthSummary summary = month.summary;
        summary.missingDays = daysInMonth(summary.year, summary.month) - summary.days;
        summaries.push_back(std::move(summary));
    }
    return summaries;
}

}  // namespace report
