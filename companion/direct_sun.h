#pragma once
// Direct sun: the sun above the horizontal and above the skyline at its
// bearing, so that it shines on the site unhidden.
//
//   direct sun  <=>  zenith < 90  and  elevation > skyline(bearing),  elevation = 90 - zenith
//
// The skyline is never below the horizontal (horizon_profile.h), so with a
// skyline of 0 degrees direct sun is exactly the sun above the horizon. A
// sun standing exactly on the skyline is not in direct sun: it is half hidden.

namespace companion {

inline constexpr double kZenithOfHorizontal = 90.0;  // degrees

// `zenith` and `skyline` (the skyline's elevation at the sun's bearing) in degrees.
constexpr bool inDirectSun(double zenith, double skyline) {
    return zenith < kZenithOfHorizontal && kZenithOfHorizontal - zenith > skyline;
}

// How far the sun stands above what hides it, in degrees: elevation less the
// higher of the horizontal and the skyline. It changes sign where the sun goes
// behind the skyline or comes out, and where it sets or rises in the open.
constexpr double sunAboveSkyline(double zenith, double skyline) {
    return (kZenithOfHorizontal - zenith) - (skyline > 0.0 ? skyline : 0.0);
}

}  // namespace companion
