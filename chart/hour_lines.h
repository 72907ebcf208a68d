#pragma once
// The hour lines of a sun-path diagram: for each clock hour, a line joining
// the points of that hour on the chart's days, drawn where two or more days
// have a point on that hour (minute 0) above the horizon.
//
// Only days on the same clock are joined: 12 o'clock summer time is
// 11 o'clock winter time, so days of the two clocks get hour lines of their
// own.
//
// The days are joined in the order of the calendar, whatever the year,
// starting after the longest stretch of the year that has no day on the
// chart: the solstices and an equinox are joined December, March, June,
// one smooth line, in whatever order the reports were given. Days whose day
// of the year is unknown come last, in their order on the chart.

#include <string>
#include <vector>

#include "chart/sky_model.h"

namespace chart {

struct HourLine {
    companion::ReportClock clock = companion::ReportClock::winter;
    int hour = 0;                         // clock hour of the day, 0 to 23
    std::vector<SkyPoint> places;         // two or more, in calendar order
    std::vector<std::size_t> dayIndices;  // the day of each point
};

std::vector<HourLine> hourLines(const std::vector<SkyDay>& days);

// The chart's days in calendar order as above, as indices into `days`.
std::vector<std::size_t> calendarOrder(const std::vector<SkyDay>& days);

}  // namespace chart
