/*
 * Gets both results from one reduction and one split, which the two rounding tests share. Either
 * can fall back to its precise recomputation without disturbing the other's value.
 */
#include "solar/rounded_sine_cosine.h"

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
[[gnu::always_inline]] inline RoundedSineCosine sineAndCosineWith(double x) {
    if constexpr (!kBinary64Arithmetic) return {std::sin(x), std::cos(x)};  // solar/double_double.h
    const double magnitude = std::fabs(x);
    // The smaller of the two thresholds governs: from 2^-27 to 2^-26 the sine is still x, but the
    // cosine is not yet settled, so both take the full path.
    if (magnitude < kCosineIsOne) return {x, 1.0};  // below 2^-27 the sine is x too
    if (!(magnitude < kLargestReducedArgument)) {
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    }
    // For x = -2, k is -1 and r about -0.4292; k & 3 gives quadrant 3, where the sine is -cos r,
    // about -0.9093, and the cosine sin r, about -0.4161.
    const QuarterTurnReduction reduction = reduceQuarterTurns<Products>(x);
    const SineCosineSplit split = splitAtStep<Products>(reduction.r);
    RoundedSineCosine result{};
    // On true the rounded value is already in result.sine; on false the field is overwritten.
    if (!sineRoundedByStages<Products>(split, reduction.quadrant, reduction.err, result.sine)) {
        result.sine = preciseSin(x);
    }
    if (!cosineRoundedByStages<Products>(split, reduction.quadrant, reduction.err, result.cosine)) {
        result.cosine = preciseCos(x);
    }
    return result;
}

}  // namespace

RoundedSineCosine roundedSinCos(double x, SplitProducts) { return sineAndCosineWith<SplitProducts>(x); }

SOLAR_FUSED_PRODUCTS_TARGET RoundedSineCosine roundedSinCos(double x, FusedProducts) {
    return sineAndCosineWith<FusedProducts>(x);
}

RoundedSineCosine roundedSinCos(double x) {
    return processorFusesProducts() ? roundedSinCos(x, FusedProducts{}) : roundedSinCos(x, SplitProducts{});
}

}  // namespace solar
