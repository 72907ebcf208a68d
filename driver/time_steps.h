#pragma once
// The walk over the day: every hour from beginHour to endHour (local clock),
// and within each hour the minutes 0, s, 2s, ... below 60 for a step of s
// minutes. One SolarPosition call and one report row per step.

#include <cstdint>

#include "driver/site_parameters.h"
#include "textio/run_state.h"

namespace driver {

// Minute steps in one hour for a step of `intervalMinutes` (not 0): 60 for 1,
// 9 for 7, 2 for 30, 1 for 60 or more, 0 or less for a negative step. Formed
// in 64 bits, so a step near the 32-bit limit still gives its one row.
std::int64_t stepsPerHour(std::int32_t intervalMinutes);

// Writes the rows of every step. `site` holds the time zone and longitude
// already turned west positive. A step of 0 minutes with at least one hour to
// walk is an integer division by zero: the run ends with the run-time fault.
void writeTimeSteps(textio::RunState& run, SiteParameters& site);

// `value` truncated toward zero, for the heading's day and year. A value
// that does not fit 32 bits gives the most negative 32-bit integer, whose 11
// characters fill any heading field with asterisks.
std::int32_t wholeForHeading(double value);

}  // namespace driver
