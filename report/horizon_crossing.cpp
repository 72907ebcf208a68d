/*
 * Finds where the straight line between two steps meets the horizon, and turns clock minutes into
 * the text shown for them.
 */
#include "report/horizon_crossing.h"

#include <cmath>
#include <string>

#include "companion/bearings.h"
#include "report/sky_point.h"

namespace report {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
constexpr int kDecimalBase = 10;

}  // namespace

std::optional<HorizonCrossing> horizonCrossing(const SkyStep& before, const SkyStep& after) {
    const bool upBefore = aboveHorizon(before.zenith);
    const bool upAfter = aboveHorizon(after.zenith);
    // Without a change of side there is no crossing; the second test keeps the division below from
    // a zero divisor.
    if (upBefore == upAfter || before.zenith == after.zenith) return std::nullopt;
    // From zenith 91 to 88 this is 1/3, so steps at minutes 330 and 345 cross at 335.
    const double fraction = (before.zenith - kHorizonZenith) / (before.zenith - after.zenith);
    return crossingBetween(before, after, fraction, upAfter);
}

HorizonCrossing crossingBetween(const SkyStep& before, const SkyStep& after, double fraction, bool rising) {
    const double turn = companion::shortTurn(before.bearing, after.bearing);
    return HorizonCrossing{rising, companion::withinOneTurn(before.bearing + fraction * turn),
                           before.minuteOfDay + fraction * (after.minuteOfDay - before.minuteOfDay)};
}

int shownMinute(double minuteOfDay) {
    // Rounding comes before the reduction, so 1439.6 gives 1440 and then 0. The remainder keeps
    // its sign: -1 becomes 1439 below.
    int minutes = static_cast<int>(std::lround(minuteOfDay)) % kMinutesPerDay;
    if (minutes < 0) minutes += kMinutesPerDay;
    return minutes;
}

std::string clockText(double minuteOfDay) {
    const int minutes = shownMinute(minuteOfDay);
    const int minute = minutes % kMinutesPerHour;
    std::string text = std::to_string(minutes / kMinutesPerHour);
    text += ':';
    text += static_cast<char>('0' + minute / kDecimalBase);
    text += static_cast<char>('0' + minute % kDecimalBase);
    return text;
}

}  // namespace report
