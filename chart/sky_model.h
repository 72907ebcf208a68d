#pragma once
// The day model the chart draws: the reports' days, steps, crossings and
// hours, as report/sky_days.h gathers them for the chart and the table
// alike, under the names the chart's code uses. The chart adds its bound.

#include <cstddef>

#include "report/horizon_crossing.h"
#include "report/sky_days.h"
#include "report/sky_point.h"

namespace chart {

// So that reports of any length are drawn in bounded memory, a chart holds
// at most this many days; the program refuses more.
inline constexpr std::size_t kMostDays = 31;

using report::aboveHorizon;
using report::clockText;
using report::DayCollector;
using report::dayName;
using report::HorizonCrossing;
using report::kHorizonZenith;
using report::minutesOfSun;
using report::PathPoint;
using report::SkyDay;
using report::SkyPoint;
using report::SkyStep;
using report::StepCounts;
using report::sunStaysDown;
using report::sunStaysUp;
using report::sunStaysUpAllItsHours;

}  // namespace chart
