#pragma once
// A day's sun on a plane (companion/plane.h: --plane TILT,AZIMUTH): the
// time the sun is above the horizon and in front of the plane, the part of
// it in direct sun, and the plane's geometric solar access.
//
//   minutes        above the horizon and in front of the plane (incidence
//                  below 90 degrees, cos i > 0)
//   directMinutes  of those, in direct sun (above the skyline; without a
//                  horizon profile, the same as minutes)
//   access         the sum over the day's steps of cos i where the sun is in
//                  direct sun and in front of the plane, against the same sum
//                  where it is above the horizon and in front, skyline or
//                  not: 0 to 1, absent where the second sum is 0 (the sun
//                  never in front of the plane at a step above the horizon)
//
// The access is a geometric solar access: the share of the beam's geometry
// on the plane that the skyline leaves, the beam weighted by cos i as it
// falls on the plane, and nothing else. No atmosphere (no air mass, no
// clouds, no diffuse light from the sky), no reflection from the ground, no
// losses of the plane's surface at a glancing angle. Without a horizon
// profile it is 1 wherever it has a value.
//
// The minutes follow the day model's pairs of steps (sun_hours.h): between
// two steps the incidence is taken as straight in time (companion::frontSpan),
// and the time in front of the plane is that straight line's part below 90,
// taken within the pair's time above the horizon and in direct sun. So
// minutes never exceed the day's time up, nor directMinutes its direct sun.
// The access's sums are over the steps themselves, each step once, in the
// day it falls on.

#include <optional>

#include "companion/plane.h"
#include "report/horizon_crossing.h"
#include "report/sun_hours.h"

namespace report {

struct PlaneDay {
    double minutes = 0.0;        // clock minutes above the horizon and in front of the plane
    double directMinutes = 0.0;  // of those, in direct sun
    double openCosines = 0.0;    // sum of cos i at the steps above the horizon and in front
    double directCosines = 0.0;  // sum of cos i at the steps in direct sun and in front
};

// directCosines / openCosines, 0 to 1; absent where openCosines is 0.
std::optional<double> planeAccess(const PlaneDay& day);

// Adds `day` to `sum`: a month's sun on the plane is the sum of its days'.
void addPlaneDay(PlaneDay& sum, const PlaneDay& day);

// The parts of a pair of steps (`before` first, one clock) in front of the
// plane: within `sun.above`, and within `sun.direct`.
PairSun planePair(const PairSun& sun, const SkyStep& before, const SkyStep& after, const companion::Plane& plane);

// Adds one step's cos i to the day's sums, where the sun is in front.
void addPlaneStep(PlaneDay& day, const SkyStep& step, StepSun sun, const companion::Plane& plane);

}  // namespace report
