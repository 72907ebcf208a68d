/*
 * Reads a plane from its text and works out how the sun stands to it. Each half of the text is
 * checked against its own range, the tilt first, so only one failure is reported at a time. Angles
 * pass between the functions in degrees and become radians only for the trigonometry. The front
 * span works on incidences its caller has already computed, and nothing is kept between calls.
 */
#include "companion/plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "companion/horizon_fields.h"

namespace companion {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr char kSeparator = ',';

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// One of the two numbers: its value, or why it is none ("the tilt is not a number").
struct Figure {
    double value = 0.0;
    std::string failure;
};

Figure figureOf(std::string_view text, std::string_view what, double least, double most, std::string_view range) {
    const DecimalReading reading = readDecimal(trimmed(text));
    if (reading.outcome != DecimalReading::Outcome::number) {
        return {0.0, "the " + std::string(what) + " is not a number"};
    }
    // Negating the whole test refuses a NaN too, since its comparisons are false; both limits
    // themselves are accepted.
    if (!(reading.value >= least && reading.value <= most)) {
        return {0.0, "the " + std::string(what) + " is not within " + std::string(range)};
    }
    return {reading.value == 0.0 ? 0.0 : reading.value, {}};  // "-0" is 0
}

}  // namespace

PlaneReading readPlane(std::string_view text) {
    const std::size_t comma = text.find(kSeparator);
    // Exactly one comma may stand in the text, so a decimal comma is refused here: "30,5,180" has
    // two.
    if (comma == std::string_view::npos || text.find(kSeparator, comma + 1) != std::string_view::npos) {
        return {std::nullopt, "two numbers apart by one comma, the tilt and the azimuth in degrees"};
    }
    const Figure tilt = figureOf(text.substr(0, comma), "tilt", kLeastTilt, kMostTilt,
                                 "0 to 180 degrees (from the horizontal: 0 faces the sky, 90 is upright)");
    if (!tilt.failure.empty()) return {std::nullopt, tilt.failure};
    const Figure azimuth =
        figureOf(text.substr(comma + 1), "azimuth", kLeastAzimuth, kMostAzimuth,
                 "0 to 360 degrees (the way the plane faces, from true north, clockwise: 90 east, 180 south)");
    if (!azimuth.failure.empty()) return {std::nullopt, azimuth.failure};
    return {Plane{tilt.value, azimuth.value}, {}};
}

SkyVector planeNormal(const Plane& plane) {
    const double tilt = plane.tilt * kRadiansPerDegree;
    const double azimuth = plane.azimuth * kRadiansPerDegree;
    return {std::sin(tilt) * std::sin(azimuth), std::sin(tilt) * std::cos(azimuth), std::cos(tilt)};
}

double cosIncidence(const Plane& plane, double zenith, double bearing) {
    const double tilt = plane.tilt * kRadiansPerDegree;
    const double z = zenith * kRadiansPerDegree;
    // The difference needs no wrapping into a range, as the cosine repeats every 360 degrees:
    // bearing 350 against azimuth 10 gives 340, whose cosine is that of 20.
    const double apart = (bearing - plane.azimuth) * kRadiansPerDegree;
    return std::cos(z) * std::cos(tilt) + std::sin(z) * std::sin(tilt) * std::cos(apart);
}

double incidenceDegrees(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)) / kRadiansPerDegree; }

PlaneSpan frontSpan(const PlaneStep& before, const PlaneStep& after) {
    const PlaneSpan none{before.minuteOfDay, before.minuteOfDay};
    // Equal times stop here as well, so the pair that goes on always has a positive length.
    if (!(after.minuteOfDay > before.minuteOfDay)) return none;
    const bool frontBefore = inFront(before.incidence);
    const bool frontAfter = inFront(after.incidence);
    if (frontBefore && frontAfter) return {before.minuteOfDay, after.minuteOfDay};
    if (!frontBefore && !frontAfter) return none;
    // One is in front and one is not, so the two differ and the fraction lies within 0 to 1.
    const double fraction = (before.incidence - kEdgeOn) / (before.incidence - after.incidence);
    // With incidence 100 at minute 600 and 80 at minute 610, the fraction is 10 / 20 = 0.5, the
    // edge is minute 605 and the span is 605 to 610. A step at exactly 90 counts as not in front,
    // and the edge then falls on that step.
    const double edge = before.minuteOfDay + fraction * (after.minuteOfDay - before.minuteOfDay);
    // Rounding could carry the edge just past a step, so it is held between the two.
    const double at = std::clamp(edge, before.minuteOfDay, after.minuteOfDay);
    return frontBefore ? PlaneSpan{before.minuteOfDay, at} : PlaneSpan{at, after.minuteOfDay};
}

}  // namespace companion
