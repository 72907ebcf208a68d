#pragma once
// Where the sun goes behind the skyline or comes out from it, between two
// steps of a report.
//
// At each step the sun stands sunAboveSkyline = elevation - max(0, skyline)
// degrees above what hides it (companion/direct_sun.h), the skyline taken at
// the step's own bearing. Where the sun is in direct sun at one step and not
// at the next, it went behind (or set); the other way round, it came out (or
// rose). The crossing is put where that difference, taken as straight in
// time between the two steps, reaches 0, and the bearing at the same
// fraction of the way (the short way round), as for sunrise and sunset
// (horizon_crossing.h). Where the skyline is the same at both steps the
// fraction is worked as sunrise's is, from the zenith angles, so that a
// skyline of 0 gives sunrise and sunset to the last bit.
//
// The skyline between two steps is taken as straight too: a ridge's peak
// that the sun passes between two steps is seen only at the steps, so the
// times are as precise as the step bounds them (within one step, and closer
// the smoother the skyline).

#include <optional>

#include "report/horizon_crossing.h"

namespace report {

// `rising` of the result: the sun comes out (direct sun begins).
std::optional<HorizonCrossing> skylineCrossing(const SkyStep& before, double skylineBefore, const SkyStep& after,
                                               double skylineAfter);

}  // namespace report
