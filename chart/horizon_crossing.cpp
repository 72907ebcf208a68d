/*
 * Finds by linear interpolation where and when a path crosses the horizon between two steps, and
 * writes a minute of the day as clock text. horizonCrossing settles whether there is a crossing
 * and how far along the step it lies; crossingBetween turns that fraction into a bearing and a
 * minute.
 */
#include "chart/horizon_crossing.h"

#include <cmath>
#include <string>

#include "chart/sky_point.h"

namespace chart {
namespace {

constexpr double kFullTurn = 360.0;  // degrees
constexpr double kHalfTurn = 180.0;
constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
constexpr int kDecimalBase = 10;

// fmod keeps the sign, so -10 becomes 350. A tiny negative angle plus 360 can round to 360 itself,
// which the last test turns into 0.
double withinOneTurn(double degrees) {
    const double reduced = std::fmod(degrees, kFullTurn);
    const double turned = reduced < 0.0 ? reduced + kFullTurn : reduced;
    return turned >= kFullTurn ? 0.0 : turned;
}

}  // namespace

std::optional<HorizonCrossing> horizonCrossing(const SkyStep& before, const SkyStep& after) {
    const bool upBefore = aboveHorizon(before.zenith);
    const bool upAfter = aboveHorizon(after.zenith);
    if (upBefore == upAfter || before.zenith == after.zenith) return std::nullopt;
    // From 1 degree below the horizon to 3 above it: 1 / 4 = 0.25.
    const double fraction = (before.zenith - kHorizonZenith) / (before.zenith - after.zenith);
    return crossingBetween(before, after, fraction, upAfter);
}

HorizonCrossing crossingBetween(const SkyStep& before, const SkyStep& after, double fraction, bool rising) {
    // From 350 to 10 the difference is -340, corrected to +20, so half way is 360, returned as 0.
    double turn = after.bearing - before.bearing;  // the short way round
    if (turn > kHalfTurn) turn -= kFullTurn;
    if (turn < -kHalfTurn) turn += kFullTurn;
    return HorizonCrossing{rising, withinOneTurn(before.bearing + fraction * turn),
                           before.minuteOfDay + fraction * (after.minuteOfDay - before.minuteOfDay)};
}

std::string clockText(double minuteOfDay) {
    // Rounding comes before the remainder, so 1439.6 reads 0:00 and not 24:00.
    int minutes = static_cast<int>(std::lround(minuteOfDay)) % kMinutesPerDay;
    if (minutes < 0) minutes += kMinutesPerDay;
    const int minute = minutes % kMinutesPerHour;
    std::string text = std::to_string(minutes / kMinutesPerHour);
    text += ':';
    text += static_cast<char>('0' + minute / kDecimalBase);
    text += static_cast<char>('0' + minute % kDecimalBase);
    return text;
}

}  // namespace chart
