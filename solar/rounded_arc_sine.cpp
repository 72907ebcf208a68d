#include "solar/rounded_arc_sine.h"

#include <cmath>
#include <limits>

#include "solar/arc_tangent_kernel.h"
#include "solar/math_tables.h"
#include "solar/precise_arc_sine.h"
#include "solar/product_dispatch.h"
#include "solar/ziv_rounding.h"

namespace solar {
namespace {

// Below this magnitude the rounded arc sine is x (note 1).
constexpr double kArcSineIsItsArgument = 0x1p-26;
// From here up 1 - x^2 is taken as (1 - x)(1 + x), 1 - x exact.
constexpr double kFactoredFrom = 0.5;

// 1 - x^2 for 0 < x < 1 as a double-double.
template <class Products>
[[gnu::always_inline]] inline DoubleDouble oneLessSquare(double x) {
    if (x >= kFactoredFrom) {
        const double below = 1.0 - x;
        const DoubleDouble above = twoSum(1.0, x);
        const DoubleDouble product = Products::twoProduct(below, above.hi);
        return fastTwoSum(product.hi, product.lo + below * above.lo);
    }
    const DoubleDouble square = Products::twoProduct(x, x);
    const DoubleDouble difference = fastTwoSum(1.0, -square.hi);
    return fastTwoSum(difference.hi, difference.lo - square.lo);
}

// The square root s of w = 1 - x^2 by one correction of the double square
// root, (w - root^2) / (2 root) to 2^-51 of itself, below 2^-53 root: the
// correction divides by nothing that waits on the square root, 1/root being
// taken as root (1/w.hi) (to 2^-51). Then atan of the ratio the right way
// round, its double value (to 2^-50) from the same reciprocals.
template <class Products>
[[gnu::always_inline]] inline Approximation approximationWith(double x) {
    const DoubleDouble w = oneLessSquare<Products>(x);
    const double reciprocalW = 1.0 / w.hi;
    const double reciprocalX = 1.0 / x;
    const double root = std::sqrt(w.hi);
    const double reciprocalRoot = root * reciprocalW;
    const DoubleDouble back = Products::twoProduct(root, root);
    const double correction = ((((w.hi - back.hi) - back.lo) + w.lo) * 0.5) * reciprocalRoot;
    const DoubleDouble s = fastTwoSum(root, correction);
    if (x <= s.hi) return arcTangentOfRatio<Products>({x, 0.0}, s, x * reciprocalRoot, {0.0, 0.0}, 1.0);
    return arcTangentOfRatio<Products>(s, {x, 0.0}, s.hi * reciprocalX, math_tables::kQuarterTurn, -1.0);
}

template <class Products>
[[gnu::always_inline]] inline double arcSineWith(double x) {
    if constexpr (!kBinary64Arithmetic) return std::asin(x);  // solar/double_double.h
    const double magnitude = std::fabs(x);
    if (magnitude < kArcSineIsItsArgument) return x;
    if (!(magnitude <= 1.0)) return std::numeric_limits<double>::quiet_NaN();
    const double sign = std::signbit(x) ? -1.0 : 1.0;
    if (magnitude == 1.0) return sign * math_tables::kQuarterTurn.hi;
    const Approximation a = approximationWith<Products>(magnitude);
    double rounded = 0;
    if (decidesRounding(a, rounded)) return sign * rounded;
    return sign * preciseAsin(magnitude, a.hi, a.lo);
}

}  // namespace

Approximation arcSineApproximation(double x) { return approximationWith<NativeProducts>(x); }
Approximation arcSineApproximation(double x, SplitProducts) { return approximationWith<SplitProducts>(x); }
Approximation arcSineApproximation(double x, FusedProducts) { return approximationWith<FusedProducts>(x); }

double roundedAsin(double x, SplitProducts) { return arcSineWith<SplitProducts>(x); }

SOLAR_FUSED_PRODUCTS_TARGET double roundedAsin(double x, FusedProducts) { return arcSineWith<FusedProducts>(x); }

double roundedAsin(double x) {
    return processorFusesProducts() ? roundedAsin(x, FusedProducts{}) : roundedAsin(x, SplitProducts{});
}

}  // namespace solar
