#pragma once
// The time a pair of successive steps has the sun above the horizon and in
// direct sun, and how it is shared between the calendar days it spans.
//
// Between two successive steps the sun is taken as moving straight in time,
// as for its crossings (horizon_crossing.h, skyline_crossing.h): a pair with
// the sun up at both steps is up all through; one with a sunrise between
// them is up from the crossing on, one with a sunset until it. Direct sun is
// found the same way from the direct-sun crossing, and only within the time
// above the horizon, so that a day's direct sun never exceeds its time above
// the horizon. (Its height above the skyline is never more than its height
// above the horizontal, so it lies within it anyway; taking the overlap keeps
// the rounding of two fractions from saying otherwise.)
//
// A pair from the last step of one calendar day to the first of the next
// (23:45 -> 0:00 of the next day) is split at the midnight instant: the part
// before 0:00 counts in the first day, the rest in the second, the crossing
// between them where it falls in time, as straight as above. The tick of that
// crossing belongs to the day whose clock shows it to the minute
// (sky_days.h), so a sunset at 23:59.7 is ticked at 0:00 of the new day
// while the sun's minutes before it count in the old one.
//
// Time that no pair of steps spans counts in no day: before a day's first
// step and after its last where no step of the day before or after pairs
// with it, and across a row whose place or time is unknown. So a day's hours
// are those its steps span, but for the one pair that closes a turn of the
// clock where the sun stays up (sky_days.h).

#include <algorithm>
#include <optional>

#include "report/horizon_crossing.h"

namespace report {

// A stretch of time in clock minutes; empty when `to` is not after `from`.
struct SunSpan {
    double from = 0.0;
    double to = 0.0;
};

struct PairSun {
    SunSpan above;   // the sun above the horizon
    SunSpan direct;  // in direct sun: within `above`
};

// The sun's state at one step of a pair.
struct StepSun {
    bool above = false;   // above the horizon
    bool direct = false;  // in direct sun (without a horizon profile: above the horizon)
};

// The pair from `before` to `after` (both on one clock, `before` first).
// `sunrise` is the horizon crossing between them and `change` the direct-sun
// one, each found where that state differs between the two steps.
PairSun pairSun(const SkyStep& before, StepSun atBefore, const SkyStep& after, StepSun atAfter,
                const std::optional<HorizonCrossing>& sunrise, const std::optional<HorizonCrossing>& change);

// The minutes of `span` from `from` to `to`. Inline: a chart of a month of
// minutes takes it some quarter of a million times.
inline double minutesWithin(const SunSpan& span, double from, double to) {
    const double start = std::max(span.from, from);
    const double end = std::min(span.to, to);
    return end > start ? end - start : 0.0;
}

}  // namespace report
