#pragma once
// roundedAsin: the arc sine, correctly rounded: the double nearest to the
// true arc sine of the argument, the same on every processor.
//
// Given:
//   x   -1 <= x <= 1
// Returned:
//   RN(asin x), radians, in [-pi/2, pi/2] rounded; beyond [-1, 1] or for a
//   NaN, a quiet NaN (no fault flag)
//
// Notes:
// 1. |x| < 2^-26: RN(asin x) = x, since asin x - x < x^3/6 (for x > 0) is
//    below half the spacing of the doubles above x (2^-53 x); zeros keep
//    their sign. |x| = 1: the double nearest pi/2, with x's sign.
// 2. Otherwise asin x = atan(x / sqrt(1 - x^2)), worked out as a
//    double-double: 1 - x^2 exactly to 2^-105 ((1 - |x|)(1 + |x|) from 1/2
//    up, where 1 - |x| is exact), its square root s by one correction of
//    the double square root (2^-104), and the ratio taken the way round
//    that keeps it in [0, 1]: atan(|x| / s), or pi/2 - atan(s / |x|) when
//    |x| > s. Then the arc tangent's kernel, which takes the ratio's two
//    terms as they are (solar/arc_tangent_kernel.h), with its bound, Ziv's test
//    (solar/ziv_rounding.h), and for the about one call in 2^20 that it
//    cannot decide, the precise recomputation (solar/precise_arc_sine.h).
// 3. With or without fused multiply-add, no long double: as the sine
//    (solar/rounded_sine.h, note 4). The square root is IEEE's, correctly rounded everywhere.
//
// Reference: Ziv, A., 1991, ACM TOMS 17, 410-423; Dekker, T. J., 1971,
// Numerische Mathematik 18, 224-242.

#include "solar/double_double.h"
#include "solar/ziv_rounding.h"

namespace solar {

double roundedAsin(double x);

// The two builds roundedAsin chooses between at each call
// (solar/product_dispatch.h), the same bits from either: the tests hold both
// to MPFR. The fused one runs only where processorFusesProducts().
double roundedAsin(double x, SplitProducts);
double roundedAsin(double x, FusedProducts);

// The fast path's double-double of asin x and its bound, for
// 2^-26 <= x < 1 (the tests hold the bound to a multi-precision value).
Approximation arcSineApproximation(double x);
// The same as each build forms it (where this processor has no fused
// multiply-add, the fused form's products are the C library's exact fma).
Approximation arcSineApproximation(double x, SplitProducts);
Approximation arcSineApproximation(double x, FusedProducts);

}  // namespace solar
