#pragma once
// The sine and cosine worked out in 320-bit arithmetic (solar/wide_float.h):
// the precise recomputation behind the correctly rounded sine and cosine,
// for the few arguments whose rounding their fast path cannot decide, and
// the wide sine and cosine that the precise arc sine and arc tangent use.
//
// Given:
//   x       radians, |x| < 2^31 (a double), or angle (a WideFloat, |angle| < 4)
// Returned:
//   preciseSin, preciseCos   sin x, cos x rounded to the nearest double
//   wideSineCosine           sin and cos of angle, WideFloats
//
// Method: x = k pi/2 + r with k the nearest integer to x 2/pi (in doubles,
// as the fast path takes it) and r = x - k pi/2 in wide arithmetic, pi/2 to
// 320 bits (solar/math_tables.h); then the Taylor series of sin r and cos r
// (|r| <= pi/4 + 2^-21) until a term falls below 2^-330 of the sum.
//
// Error: k pi/2 is within 2^-318 k + 2^-319 k of its true value (the
// product's truncation and pi/2's), so r within 2^-286; since |r| >= 2^-61
// for every double x below 2^31, r is known to 2^-225 of itself. The
// series adds about 2^-316 of its own. The result is therefore within about
// 2^-224 of the true value as a fraction of it; no double argument of these
// functions is known to need more than 2^-130 to decide its rounding (the
// published exhaustive searches of their hardest cases), so the rounding
// of the wide value is the correct one.

#include "solar/wide_float.h"

namespace solar {

struct WideSineCosine {
    WideFloat sine;
    WideFloat cosine;
};

WideSineCosine wideSineCosine(const WideFloat& angle);
double preciseSin(double x);
double preciseCos(double x);

}  // namespace solar
