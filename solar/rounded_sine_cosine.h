#pragma once
// roundedSinCos: the sine and the cosine of one argument, each correctly
// rounded, from one reduction and one table step: what roundedSin and
// roundedCos give, bit for bit, at less than the cost of the two.
//
// Given:
//   x   radians, |x| < 2^31
// Returned:
//   sine = RN(sin x), cosine = RN(cos x); for |x| >= 2^31, an infinity or a
//   NaN, both quiet NaNs
//
// Notes: those of solar/rounded_sine.h and solar/rounded_cosine.h. Each of
// the two is decided on its own, and recomputed precisely on its own when
// its test fails.
//
// Reference: as for roundedSin.

#include "solar/double_double.h"

namespace solar {

struct RoundedSineCosine {
    double sine;
    double cosine;
};

RoundedSineCosine roundedSinCos(double x);

// The two builds roundedSinCos chooses between at each call
// (solar/product_dispatch.h), the same bits from either: the tests hold both
// to MPFR. The fused one runs only where processorFusesProducts().
RoundedSineCosine roundedSinCos(double x, SplitProducts);
RoundedSineCosine roundedSinCos(double x, FusedProducts);

}  // namespace solar
