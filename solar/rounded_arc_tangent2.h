#pragma once
// roundedAtan2: the two-argument arc tangent, correctly rounded: the double
// nearest to the true angle of the point (x, y), the same on every
// processor.
//
// Given:
//   y, x   any doubles
// Returned:
//   RN(atan2(y, x)), radians, in [-pi, pi] rounded, with the C library's
//   conventions for zeros and infinities: atan2(+-0, +0) = +-0,
//   atan2(+-0, -0) = +-pi, atan2(y, +-0) = +-pi/2, atan2(+-inf, +inf) =
//   +-pi/4, and so on; a NaN gives a NaN.
//
// Notes:
// 1. The angle of |y| and |x| is taken from atan(n/d) in [0, pi/4], n and d
//    the smaller and the larger of |y| and |x|, as q + s atan(n/d) with
//    (q, s) = (0, +1), (pi, -1), (pi/2, -1) or (pi/2, +1) by the octant;
//    y's sign is put on last. n/d is a double-double quotient, after n and d
//    are scaled by 2^-600 or 2^600 (exactly) when d lies beyond 2^512 or
//    below 2^-512, so that no product in it overflows or underflows.
// 2. A quotient below 2^-400: next to pi or pi/2 it moves the angle by less
//    than 2^-400, so the rounding of q decides; alone (x > 0) it is left to
//    the precise recomputation, which works in a wide exponent range
//    (subnormal results included).
// 3. Otherwise the arc tangent's kernel (solar/arc_tangent_kernel.h) and
//    Ziv's test (solar/ziv_rounding.h); the about one call in 2^20 it cannot
//    decide is worked out again in 320 bits (solar/precise_arc_tangent2.h).
// 4. With or without fused multiply-add, no long double: as the sine
//    (solar/rounded_sine.h, note 4).
//
// Reference: Ziv, A., 1991, ACM TOMS 17, 410-423; Dekker, T. J., 1971,
// Numerische Mathematik 18, 224-242.

#include "solar/double_double.h"

namespace solar {

double roundedAtan2(double y, double x);

// The two builds roundedAtan2 chooses between at each call
// (solar/product_dispatch.h), the same bits from either: the tests hold both
// to MPFR. The fused one runs only where processorFusesProducts().
double roundedAtan2(double y, double x, SplitProducts);
double roundedAtan2(double y, double x, FusedProducts);

}  // namespace solar
