/*
 * Limits a day's sun to the time it is in front of a plane. Minutes come from pairs of steps, by
 * cutting the pair's sun spans to the front span; the cosine sums come from single steps, and
 * their ratio is the access.
 */
#include "report/plane_sun.h"

#include <algorithm>

namespace report {
namespace {

SunSpan overlap(const SunSpan& span, const companion::PlaneSpan& front) {
    const double from = std::max(span.from, front.from);
    const double to = std::min(span.to, front.to);
    // Spans that do not meet give one of zero length: 300 to 400 against 350 to 500 leaves 350 to
    // 400, against 450 to 500 nothing.
    return to > from ? SunSpan{from, to} : SunSpan{span.from, span.from};
}

companion::PlaneStep planeStep(const SkyStep& step, const companion::Plane& plane) {
    return {step.minuteOfDay, companion::incidenceDegrees(companion::cosIncidence(plane, step.zenith, step.bearing))};
}

}  // namespace

std::optional<double> planeAccess(const PlaneDay& day) {
    // Written as a negation so that a NaN sum gives no value either.
    if (!(day.openCosines > 0.0)) return std::nullopt;
    return std::min(day.directCosines / day.openCosines, 1.0);
}

void addPlaneDay(PlaneDay& sum, const PlaneDay& day) {
    sum.minutes += day.minutes;
    sum.directMinutes += day.directMinutes;
    sum.openCosines += day.openCosines;
    sum.directCosines += day.directCosines;
}

PairSun planePair(const PairSun& sun, const SkyStep& before, const SkyStep& after, const companion::Plane& plane) {
    const companion::PlaneSpan front = companion::frontSpan(planeStep(before, plane), planeStep(after, plane));
    return {overlap(sun.above, front), overlap(sun.direct, front)};
}

void addPlaneStep(PlaneDay& day, const SkyStep& step, StepSun sun, const companion::Plane& plane) {
    const double cosine = companion::cosIncidence(plane, step.zenith, step.bearing);
    // Behind the plane the cosine is negative and would take away from the sums.
    if (!companion::inFront(companion::incidenceDegrees(cosine))) return;
    if (sun.above) day.openCosines += cosine;
    if (sun.direct) day.directCosines += cosine;
}

}  // namespace report
