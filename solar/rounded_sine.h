#pragma once
// roundedSin: the sine, correctly rounded: the double nearest to the true
// sine of the argument, the same on every processor.
//
// Given:
//   x   radians, |x| < 2^31 (the checked wrappers' total-loss limit)
// Returned:
//   RN(sin x), the true sine of the double x rounded to the nearest double;
//   for |x| >= 2^31, an infinity or a NaN: a quiet NaN (no fault flag)
//
// Notes:
// 1. Correctly rounded at every argument below 2^31, the partial-loss band
//    2^27 to 2^31 included: there the argument is taken as the exact value
//    of its double, as everywhere, and its sine rounded. Its digits say
//    little of the angle the caller meant (one unit in the last place of x
//    is 2^-25 to 2^-21 radians there), which is why the checked wrapper
//    calls it a partial loss; the value itself is exact to the last bit.
// 2. |x| < 2^-26: RN(sin x) = x, since |x| - |sin x| < x^3/6 is below half
//    the spacing of the doubles under |x| (2^-54 |x|); zeros keep their sign.
// 3. Otherwise the fast path (solar/quarter_turn_reduction.h,
//    solar/sine_cosine_kernel.h) gives sin x as a double-double with a
//    bound of its error, in two stages: a quick one, within 2^-63.4 of the
//    result, and for the about one call in 2^9.5 whose rounding Ziv's test
//    (solar/ziv_rounding.h) cannot decide from it, a full one, within 2^-67
//    and 2^-76 for most arguments; when that cannot decide it either, about
//    once in 2^20 calls, the sine is worked out again in 320 bits
//    (solar/precise_sine_cosine.h).
// 4. No long double, no table of the C library: doubles in round-to-nearest,
//    exact sums and products by two-sum and the exact product
//    (solar/double_double.h), and integers. The result does not depend on
//    whether the compiler fuses products into sums: the exact operations
//    hold either way, and a fused multiply-add elsewhere only drops one of
//    the roundings the bounds count, so each bound still holds and the
//    rounding it decides is the same correct one. On x86-64 the function
//    is built twice, with Dekker's exact products and with the fused
//    multiply-add's, and each call runs the one the processor can
//    (solar/product_dispatch.h): the same bits, the second cheaper.
//
// Reference: Ziv, A., 1991, "Fast evaluation of elementary mathematical
// functions with correctly rounded last bit", ACM TOMS 17, 410-423; Dekker,
// T. J., 1971, Numerische Mathematik 18, 224-242 (double-double arithmetic).

#include "solar/double_double.h"

namespace solar {

double roundedSin(double x);

// The two builds roundedSin chooses between at each call
// (solar/product_dispatch.h), the same bits from either: the tests hold both
// to MPFR. The fused one runs only where processorFusesProducts().
double roundedSin(double x, SplitProducts);
double roundedSin(double x, FusedProducts);

}  // namespace solar
