/*
 * Computes the sine through one template, instantiated for split and for fused exact products; the
 * untagged entry point picks the instantiation by processor at each call.
 */
#include "solar/rounded_sine.h"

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
[[gnu::always_inline]] inline double sineWith(double x) {
    if constexpr (!kBinary64Arithmetic) return std::sin(x);  // solar/double_double.h
    const double magnitude = std::fabs(x);
    if (magnitude < kSineIsItsArgument) return x;
    if (!(magnitude < kLargestReducedArgument)) return std::numeric_limits<double>::quiet_NaN();
    // For x = 3, k is 2 and r = 3 - pi, about -0.1416; quadrant 2 makes the sine -sin r, about
    // 0.1411.
    const QuarterTurnReduction reduction = reduceQuarterTurns<Products>(x);
    const SineCosineSplit split = splitAtStep<Products>(reduction.r);
    double rounded = 0;
    if (sineRoundedByStages<Products>(split, reduction.quadrant, reduction.err, rounded)) return rounded;
    return preciseSin(x);
}

}  // namespace

double roundedSin(double x, SplitProducts) { return sineWith<SplitProducts>(x); }

// The attribute sits here because the always-inline template is expanded into this body and takes
// on its instruction set.
SOLAR_FUSED_PRODUCTS_TARGET double roundedSin(double x, FusedProducts) { return sineWith<FusedProducts>(x); }

double roundedSin(double x) {
    return processorFusesProducts() ? roundedSin(x, FusedProducts{}) : roundedSin(x, SplitProducts{});
}

}  // namespace solar
