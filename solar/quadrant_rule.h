#pragma once
// The quadrant rule of the azimuth: when the arc sine of the azimuth's sine
// names the wrong half of the sky, the azimuth is reflected into the other.

namespace solar {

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
bool azimuthIsReflected(double sinDeclination, double sinLatitude, double sinElevation);

// A, the arc sine's azimuth in degrees within [-90, 90], reflected: a negative
// A first gains a full turn, then A becomes 180 - A.
double reflectedAzimuth(double azimuthDegrees);

}  // namespace solar
