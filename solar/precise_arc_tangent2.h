#pragma once
// The two-argument arc tangent worked out in 320-bit arithmetic
// (solar/wide_float.h): the precise recomputation behind the correctly
// rounded atan2, for the few arguments whose rounding its fast path cannot
// decide.
//
// Given:
//   y, x     finite, not both zero
//   guess    an approximation of atan2(y, x) within 2^-50 of itself, or for a
//            quotient |y/x| below 2^-400 the rounded quotient (it may be 0)
// Returned:
//   atan2(y, x) rounded to the nearest double
//
// Method: with g the guess, tan(theta - g) = D exactly, where
//   D = (y cos g - x sin g) / (x cos g + y sin g)
// (the denominator is r cos(theta - g) > 0, r = |(x, y)|), so
// theta = g + atan D = g + D - D^3/3 + D^5/5 - ..., |D| <= 2^-50 |theta|.
// Three terms leave D^7/7 < 2^-350 |theta|. The numerator cancels to
// |D| r, so D is known to 2^-316 / |D| of itself, theta to 2^-310 of itself;
// the wide sine and cosine of g add 2^-316. Far inside the precision that
// decides the rounding of every double quotient met in practice (no pair of
// doubles is known to need 2^-200).

namespace solar {

double preciseAtan2(double y, double x, double guessHi, double guessLo);

}  // namespace solar
