#include "report/sun_hours.h"

#include <algorithm>

namespace report {
namespace {

// The part of the pair with the state on: all of it, none of it, or up to
// (or from) the crossing, which lies within the pair. A report edited by
// hand may step back in time (hour 12, then 11): such a pair spans no time.
SunSpan spanOf(const SkyStep& before, bool atBefore, const SkyStep& after, bool atAfter,
               const std::optional<HorizonCrossing>& crossing) {
    if (after.minuteOfDay <= before.minuteOfDay) return {before.minuteOfDay, before.minuteOfDay};
    if (atBefore == atAfter || !crossing) {
        return atBefore && atAfter ? SunSpan{before.minuteOfDay, after.minuteOfDay}
                                   : SunSpan{before.minuteOfDay, before.minuteOfDay};
    }
    const double at = std::clamp(crossing->minuteOfDay, before.minuteOfDay, after.minuteOfDay);
    return atBefore ? SunSpan{before.minuteOfDay, at} : SunSpan{at, after.minuteOfDay};
}

}  // namespace

PairSun pairSun(const SkyStep& before, StepSun atBefore, const SkyStep& after, StepSun atAfter,
                const std::optional<HorizonCrossing>& sunrise, const std::optional<HorizonCrossing>& change) {
    const SunSpan above = spanOf(before, atBefore.above, after, atAfter.above, sunrise);
    const SunSpan direct = spanOf(before, atBefore.direct, after, atAfter.direct, change);
    return {above, {std::max(above.from, direct.from), std::min(above.to, direct.to)}};
}

}  // namespace report
