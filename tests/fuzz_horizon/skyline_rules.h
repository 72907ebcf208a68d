#pragma once
// What the chart must make of every horizon profile that reads: a day of a
// northern and of a southern site drawn over it, in both projections, reads
// back as a chart whose skyline edge lies inside the sky (within the polar
// horizon's circle; within the cartesian frame, whose elevation scale
// reaches the skyline's highest point) and is never drawn across the
// cartesian diagram (no step of its edge spans half its width). Checked by
// the horizon fuzz target and, over its seed corpus, by a test.

#include <string>

#include "companion/horizon_profile.h"

namespace horizonfuzz {

// Empty when every rule holds, else the rule broken.
std::string checkSkylineDrawn(const companion::HorizonProfile& profile);

}  // namespace horizonfuzz
