#pragma once
// The quadrant rule of the azimuth: when the arc sine of the azimuth's sine
// names the wrong half of the sky, the azimuth is reflected into the other.

#include <cmath>

#include "solar/method_constants.h"

namespace solar {

// A quotient at least this large in magnitude exceeds every sine, and a
// sine of latitude times it can neither overflow nor lose a bit.
inline constexpr double kQuotientBeyondAnySine = 0x1p1000;

// Whether the azimuth is reflected: sin delta / sin phi > sin e, strictly,
// where sin e is the sine of the elevation as rounded. North of the equator
// this holds exactly when the sun stands in the northern half of the sky;
// south of it (where the quotient flips the test's sense) exactly when it
// stands in the southern half.
//
// On the equator itself (sin phi zero, of either sign) the quotient has no
// value; there the rule takes its limit from the north, sin delta > 0, so the
// equator shares the northern sites' reference direction. Where sin phi is so
// small that the quotient would overflow, its magnitude is beyond any sine
// and only the signs decide, as they would in the quotient; so no latitude
// makes a floating-point fault here.
//
// Both functions are defined here, inline: they run once per time step
// inside the solar routine, where a call costs more than the rule.
inline bool azimuthIsReflected(double sinDeclination, double sinLatitude, double sinElevation) {
    if (sinLatitude == 0.0) return sinDeclination > 0.0;
    if (std::fabs(sinDeclination) >= std::fabs(sinLatitude) * kQuotientBeyondAnySine) {
        return (sinDeclination > 0.0) == (sinLatitude > 0.0);
    }
    return sinDeclination / sinLatitude > sinElevation;
}

// A, the arc sine's azimuth in degrees within [-90, 90], reflected: a negative
// A first gains a full turn, then A becomes 180 - A.
inline double reflectedAzimuth(double azimuthDegrees) {
    double azimuth = azimuthDegrees;
    if (azimuth < 0.0) azimuth = azimuth + kDegreesPerTurn;
    return kHalfTurnDegrees - azimuth;
}

}  // namespace solar
