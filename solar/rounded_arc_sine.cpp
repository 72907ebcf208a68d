#include "solar/rounded_arc_sine.h"

#include <cmath>
#include <limits>

#include "solar/arc_tangent_kernel.h"
#include "solar/double_double.h"
#include "solar/math_tables.h"
#include "solar/precise_arc_sine.h"
#include "solar/ziv_rounding.h"

namespace solar {
namespace {

// Below this magnitude the rounded arc sine is x (note 1).
constexpr double kArcSineIsItsArgument = 0x1p-26;
// From here up 1 - x^2 is taken as (1 - x)(1 + x), 1 - x exact.
constexpr double kFactoredFrom = 0.5;

// 1 - x^2 for 0 < x < 1 as a double-double.
DoubleDouble oneLessSquare(double x) {
    if (x >= kFactoredFrom) {
        const double below = 1.0 - x;
        const DoubleDouble above = twoSum(1.0, x);
        const DoubleDouble product = twoProduct(below, above.hi);
        return fastTwoSum(product.hi, product.lo + below * above.lo);
    }
    const DoubleDouble square = twoProduct(x, x);
    const DoubleDouble difference = fastTwoSum(1.0, -square.hi);
    return fastTwoSum(difference.hi, difference.lo - square.lo);
}

DoubleDouble squareRoot(DoubleDouble w) {
    const double root = std::sqrt(w.hi);
    const DoubleDouble back = twoProduct(root, root);
    return fastTwoSum(root, (((w.hi - back.hi) - back.lo) + w.lo) / (2.0 * root));
}

}  // namespace

Approximation arcSineApproximation(double x) {
    const DoubleDouble root = squareRoot(oneLessSquare(x));
    if (x <= root.hi) return arcTangentOfRatio({x, 0.0}, root, {0.0, 0.0}, 1.0);
    return arcTangentOfRatio(root, {x, 0.0}, math_tables::kQuarterTurn, -1.0);
}

double roundedAsin(double x) {
    const double magnitude = std::fabs(x);
    if (magnitude < kArcSineIsItsArgument) return x;
    if (!(magnitude <= 1.0)) return std::numeric_limits<double>::quiet_NaN();
    const double sign = std::signbit(x) ? -1.0 : 1.0;
    if (magnitude == 1.0) return sign * math_tables::kQuarterTurn.hi;
    const Approximation a = arcSineApproximation(magnitude);
    double rounded = 0;
    if (decidesRounding(a, rounded)) return sign * rounded;
    return sign * preciseAsin(magnitude, a.hi, a.lo);
}

}  // namespace solar
