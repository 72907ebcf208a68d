#include "solar/rounded_arc_tangent2.h"

#include <cmath>

#include "solar/arc_tangent_kernel.h"
#include "solar/math_tables.h"
#include "solar/precise_arc_tangent2.h"
#include "solar/product_dispatch.h"
#include "solar/ziv_rounding.h"

namespace solar {
namespace {

namespace m = math_tables;

// Note 1's scaling: beyond these magnitudes both are scaled by kScale down or up.
constexpr double kLargeOperand = 0x1p512;
constexpr double kSmallOperand = 0x1p-512;
constexpr double kScaleDown = 0x1p-600;
constexpr double kScaleUp = 0x1p600;
// Note 2: a quotient below this is "tiny".
constexpr double kTinyQuotient = 0x1p-400;
// The error of q alone standing for q + s atan(t), t < 2^-400.
constexpr double kTinyQuotientError = 0x1p-300;

// The angle of (|x|, |y|) flipped by x's sign, for |y| and |x| finite and
// nonzero; yMagnitude and x as given, for the precise recomputation.
template <class Products>
[[gnu::always_inline]] inline double finiteAngle(double yMagnitude, double x) {
    const double xMagnitude = std::fabs(x);
    const bool xNegative = std::signbit(x);
    const bool steep = yMagnitude > xMagnitude;
    double n = steep ? xMagnitude : yMagnitude;
    double d = steep ? yMagnitude : xMagnitude;
    if (d > kLargeOperand) {
        n *= kScaleDown;
        d *= kScaleDown;
    } else if (d < kSmallOperand) {
        n *= kScaleUp;
        d *= kScaleUp;
    }
    const DoubleDouble zero{0.0, 0.0};
    const DoubleDouble q = steep ? m::kQuarterTurn : (xNegative ? m::kHalfTurn : zero);
    const double s = steep ? (xNegative ? 1.0 : -1.0) : (xNegative ? -1.0 : 1.0);
    double rounded = 0;
    if (n < d * kTinyQuotient) {
        if (q.hi == 0.0) return preciseAtan2(yMagnitude, x, yMagnitude / x, 0.0);
        if (decidesRounding({q.hi, q.lo, kTinyQuotientError}, rounded)) return rounded;
        return preciseAtan2(yMagnitude, x, q.hi, q.lo);
    }
    const Approximation a = arcTangentOfRatio<Products>({n, 0.0}, {d, 0.0}, n / d, q, s);
    if (decidesRounding(a, rounded)) return rounded;
    return preciseAtan2(yMagnitude, x, a.hi, a.lo);
}

// The angle of (|x|, |y|) flipped by x's sign where one of them is zero or
// infinite: exact multiples of pi/4, rounded.
double axisAngle(double yMagnitude, double x) {
    const double xMagnitude = std::fabs(x);
    const bool xNegative = std::signbit(x);
    if (std::isinf(yMagnitude) && std::isinf(xMagnitude)) return xNegative ? m::kThreeEighthsTurn : m::kEighthTurn;
    if (yMagnitude == 0.0 || std::isinf(xMagnitude)) return xNegative ? m::kHalfTurn.hi : 0.0;
    return m::kQuarterTurn.hi;  // x is zero or y infinite
}

template <class Products>
[[gnu::always_inline]] inline double angleWith(double y, double x) {
    if constexpr (!kBinary64Arithmetic) return std::atan2(y, x);  // solar/double_double.h
    if (std::isnan(y) || std::isnan(x)) return y + x;
    const double yMagnitude = std::fabs(y);
    const bool onAxis = yMagnitude == 0.0 || x == 0.0 || std::isinf(yMagnitude) || std::isinf(x);
    const double angle = onAxis ? axisAngle(yMagnitude, x) : finiteAngle<Products>(yMagnitude, x);
    return std::signbit(y) ? -angle : angle;
}

}  // namespace

double roundedAtan2(double y, double x, SplitProducts) { return angleWith<SplitProducts>(y, x); }

SOLAR_FUSED_PRODUCTS_TARGET double roundedAtan2(double y, double x, FusedProducts) {
    return angleWith<FusedProducts>(y, x);
}

double roundedAtan2(double y, double x) {
    return processorFusesProducts() ? roundedAtan2(y, x, FusedProducts{}) : roundedAtan2(y, x, SplitProducts{});
}

}  // namespace solar
