/*
 * Answers tiny, oversized and NaN arguments outright, then reduces the rest by quarter turns,
 * splits the remainder at a table step and rounds the cosine in stages. The 320-bit recomputation
 * runs only when those stages leave the rounding undecided.
 */
#include "solar/rounded_cosine.h"

#include <cmath>
#include <limits>

#include "solar/precise_sine_cosine.h"
#include "solar/product_dispatch.h"
#include "solar/quarter_turn_reduction.h"
#include "solar/sine_cosine_kernel.h"
#include "solar/ziv_rounding.h"

namespace solar {

namespace {

template <class Products>
[[gnu::always_inline]] inline double cosineWith(double x) {
    if constexpr (!kBinary64Arithmetic) return std::cos(x);  // solar/double_double.h
    const double magnitude = std::fabs(x);
    if (magnitude < kCosineIsOne) return 1.0;
    // Written as a negated less-than so that a NaN, which compares false, also stops here and does
    // not reach the reduction's conversion of k to an integer.
    if (!(magnitude < kLargestReducedArgument)) return std::numeric_limits<double>::quiet_NaN();
    const QuarterTurnReduction reduction = reduceQuarterTurns<Products>(x);
    const SineCosineSplit split = splitAtStep<Products>(reduction.r);
    double rounded = 0;
    if (cosineRoundedByStages<Products>(split, reduction.quadrant, reduction.err, rounded)) return rounded;
    return preciseCos(x);
}

}  // namespace

double roundedCos(double x, SplitProducts) { return cosineWith<SplitProducts>(x); }

SOLAR_FUSED_PRODUCTS_TARGET double roundedCos(double x, FusedProducts) { return cosineWith<FusedProducts>(x); }

double roundedCos(double x) {
    return processorFusesProducts() ? roundedCos(x, FusedProducts{}) : roundedCos(x, SplitProducts{});
}

}  // namespace solar
