#pragma once
// The two places where the solar computation holds a sine to the range a
// sine can have, because rounding can carry a computed one past it.

#include <cmath>

namespace solar {

// The largest magnitude a sine can have.
inline constexpr double kSineLimit = 1.0;

// The argument of the elevation's arc sine, limited to [-1, 1]. With the sun
// within about 1e-8 radians of the zenith or the nadir, rounding can carry
// (cos phi cos h) cos delta + sin phi sin delta just past 1 in magnitude,
// where the arc sine has no value; the limit puts the sun at the zenith or
// the nadir instead. A NaN is passed on.
//
// This and azimuthSine are defined here, inline, because they run once per
// time step inside the solar routine, where a call costs more than the test.
inline double limitedElevationSine(double sine) {
    if (sine > kSineLimit) return kSineLimit;
    if (sine < -kSineLimit) return -kSineLimit;
    return sine;
}

// The sine of the azimuth, q = (sin h cos delta) / cos e, rounded to a 32-bit
// real. A quotient of magnitude 1 or more becomes +1 or -1 with its sign; a
// quotient just below 1 may still round to exactly 1 (1 - 2e-8 does). When
// cos e is zero (the sun exactly at the zenith or the nadir, where the
// azimuth has no meaning) q is 0.
inline float azimuthSine(double sinHourTimesCosDeclination, double cosElevation) {
    if (cosElevation == 0.0) return 0.0f;
    const double quotient = sinHourTimesCosDeclination / cosElevation;
    // The limit comes first, so only a quotient below 1 in magnitude is
    // narrowed to 32 bits.
    if (std::fabs(quotient) >= kSineLimit) return static_cast<float>(std::copysign(kSineLimit, quotient));
    return static_cast<float>(quotient);
}

}  // namespace solar
