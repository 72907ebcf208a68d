#pragma once
// The hour lines of a year diagram (--paths, path_days.h): each clock
// hour's figure-of-eight over the year, the analemma, through that hour's
// point of every day the reports give, drawn or not.
//
// As hour_lines.h does, the days are taken in calendar order from after the
// longest stretch of the year with no day given, and only days on the same
// clock are joined. Unlike a chart of a few days, many days are given, and
// an hour is up on some of them only (6 o'clock at 40 degrees north is
// dark in winter): the line breaks at each day of its clock that has no
// point on that hour, so it never cuts across the months the hour is dark.
// Each unbroken run of two or more points is a line; the first run of each
// hour carries its label. A run through every day of its clock round the
// whole year (the last day given and the first at most kClosingDays apart)
// is closed, back to its first point: the figure-of-eight has no gap.

#include <vector>

#include "chart/hour_lines.h"
#include "chart/sky_model.h"

namespace chart {

inline constexpr int kClosingDays = 2;  // from the year's last day given round to its first

std::vector<HourLine> analemmaLines(const std::vector<SkyDay>& days);

}  // namespace chart
