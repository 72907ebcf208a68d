#pragma once
// The arc sine worked out in 320-bit arithmetic (solar/wide_float.h): the
// precise recomputation behind the correctly rounded arc sine, for the few
// arguments whose rounding its fast path cannot decide.
//
// Given:
//   x        2^-26 <= |x| < 1
//   guess    an approximation of asin x within 2^-50 of itself (the fast
//            path's double-double)
// Returned:
//   asin x rounded to the nearest double
//
// Method: Newton's iteration on sin a = x, a <- a - (sin a - x) / cos a,
// with the wide sine and cosine (solar/precise_sine_cosine.h), until the
// step falls below 2^-300 of a. Each step squares the error and multiplies
// it by at most tan(a)/2 < 2^26 (|x| <= 1 - 2^-53), so from 2^-50 it falls
// below 2^-300 within six steps; the wide sine's own 2^-316, divided by
// cos a >= 2^-27, leaves the result within 2^-260 of itself, far inside the
// 2^-130 that decides every double's rounding.

namespace solar {

double preciseAsin(double x, double guessHi, double guessLo);

}  // namespace solar
