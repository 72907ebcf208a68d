#pragma once
// A day's numbers, as the chart shows them and the table writes them: one
// plain record a calendar day of a report, made from the day the collector
// gathered (sky_days.h), and nothing computed again.
//
//   sunrise, sunset  the day's first sunrise and last sunset on the
//                    horizontal (horizon_crossing.h); absent where none was
//                    found that day. At a high latitude the sun may set after
//                    midnight and rise again the same day: the sunset is then
//                    before the sunrise. A sunrise before the day's first
//                    step (a report that begins with the sun up) is not
//                    found: the report does not span it.
//   noon             the day's step with the sun highest (the least zenith
//                    angle, the first of equal ones): a step of the report,
//                    not interpolated; below the horizon in a polar night
//   minutesUp        the minutes with the sun above the horizon that the
//                    day's steps span (sun_hours.h): the legend's "of 9 h 9 min"
//   onlyMidnight     the report reaches the day only at 0:00, a lone step
//                    ending the day before's last pair, and spans none of
//                    its time (onlyEndsTheDayBefore, sky_days.h): the day
//                    after a report of hours 0 to 24, which a month does not
//                    count as covered (month_summary.h)
//   sun              up: the chart's sun that stays up (sunStaysUp), a polar
//                    day; rises: a sunrise or a sunset that day; down: the
//                    sun below the horizon at every step from the day's first
//                    hour to its last and no crossing, a polar night;
//                    unknown: none of those, where the steps hold only part
//                    of the day with the sun on one side of the horizon
//                    throughout (10:00 to 14:00 in sun), or no step of the
//                    day could be placed
//
// With a horizon profile, direct sun (companion/direct_sun.h):
//
//   firstDirectSun   where direct sun begins, when it is the day's first
//                    direct-sun crossing (the sun comes out or rises into
//                    direct sun); absent when the first crossing is the sun
//                    going behind (direct sun from before the day's first
//                    step), or there is none
//   lastDirectSun    where direct sun ends, when it is the day's last such
//                    crossing; absent when the last one is the sun coming out
//   directMinutes    of minutesUp, those in direct sun: the legend's
//                    "direct sun 6 h 12 min"
//
// Without a profile direct sun is the sun above the horizon: the first and
// last direct sun are the sunrise and sunset, when they are the day's first
// and last crossings.
//
// With a plane (DayCollector::setPlane), the day's sun on it, as gathered
// (plane_sun.h): its minutes up and in front, in direct sun, and the sums
// of its geometric access.

#include <optional>
#include <string>

#include "companion/report_clock.h"
#include "report/horizon_crossing.h"
#include "report/plane_sun.h"
#include "report/sky_days.h"
#include "report/solar_report.h"

namespace report {

// Which site a report is of (site.h): its name, latitude and longitude as
// the heading writes them.
struct Site {
    std::string name;
    std::optional<Hundredths> latitude;
    std::optional<Hundredths> longitude;
    friend bool operator==(const Site&, const Site&) = default;
};

Site siteOf(const ReportHeading& heading);

enum class DaySun { up, down, rises, unknown };

struct DaySummary {
    Site site;
    std::optional<int> year;       // of the day itself, when the heading tells it
    std::optional<int> dayOfYear;  // 1 = 1 January
    companion::ReportClock clock = companion::ReportClock::winter;
    std::optional<HorizonCrossing> sunrise;
    std::optional<HorizonCrossing> sunset;
    std::optional<HighestStep> noon;
    double minutesUp = 0.0;
    bool onlyMidnight = false;
    DaySun sun = DaySun::unknown;
    std::optional<HorizonCrossing> firstDirectSun;
    std::optional<HorizonCrossing> lastDirectSun;
    double directMinutes = 0.0;
    PlaneDay plane;  // with a plane: the sun on it (plane_sun.h)
};

// The day's numbers; `site`, the report's (siteOf), is kept in the record.
DaySummary summarizeDay(const SkyDay& day, Site site = {});

// `part` of `whole` (0 to 1), absent where `whole` is 0: the share of the
// day's time up spent in direct sun.
std::optional<double> shareOf(double part, double whole);

}  // namespace report
