#pragma once
// roundedCos: the cosine, correctly rounded: the double nearest to the true
// cosine of the argument, the same on every processor.
//
// Given:
//   x   radians, |x| < 2^31 (the checked wrappers' total-loss limit)
// Returned:
//   RN(cos x); for |x| >= 2^31, an infinity or a NaN: a quiet NaN (no fault
//   flag)
//
// Notes:
// 1. As for the sine (solar/rounded_sine.h, notes 1, 3 and 4): correctly
//    rounded on the exact value of every double below 2^31, by the same
//    reduction, kernel, rounding test and precise recomputation.
// 2. |x| < 2^-27: RN(cos x) = 1, since 1 - cos x < x^2/2 < 2^-55 is below
//    half the spacing of the doubles under 1 (2^-54).
//
// Reference: as for roundedSin.

#include "solar/double_double.h"

namespace solar {

double roundedCos(double x);

// The two builds roundedCos chooses between at each call
// (solar/product_dispatch.h), the same bits from either: the tests hold both
// to MPFR. The fused one runs only where processorFusesProducts().
double roundedCos(double x, SplitProducts);
double roundedCos(double x, FusedProducts);

}  // namespace solar
