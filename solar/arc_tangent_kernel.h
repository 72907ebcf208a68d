#pragma once
// q + s atan(t) for t in [0, 1 + 2^-50] given as a double-double, with the
// bound of its error: the fast path shared by the correctly rounded arc sine
// and two-argument arc tangent (solar/rounded_arc_sine.h,
// solar/rounded_arc_tangent2.h).
//
// Given:
//   t          th + tl, |tl| <= 2^-52 th, th >= 2^-400 or t = 0
//   tRelErr    the bound of t's own error, as a fraction of t
//   quadrant   q, a double-double (0, pi/2 or pi), and the sign s (+1 or -1)
// Returned:
//   an Approximation of q + s atan(t)
//
// Method: t = b + (t - b) with b = i/128 the nearest table step
// (i = 0..128), and atan(t) = atan(b) + atan(v), v = (t - b)/(1 + t b),
// |v| <= 2^-8. t - b is exact in its leading double (Sterbenz, i >= 1);
// 1 + t b is formed with twoProduct and twoSum; v is their double-double
// quotient (one division, the remainder exact by twoProduct, a second
// division). atan(v) = v + pv, pv = v^3 (-1/3 + v^2/5 - v^4/7 + v^6/9 -
// v^8/11) in doubles, the rest of the series below v^13/13 < 2^-107.
//
// Error bound, err = 2^-49 |pv| + 2^-88 |hi|:
// - pv in doubles: the rounding of v and v^2 to one double, the
//   coefficients and the Horner steps, and the additions that take it in:
//   below 10 x 2^-53 < 2^-49 of |pv|;
// - everything else below 2^-88 of the result: the table (2^-105), the
//   series' remainder (2^-107 against a result of at least 2^-8 for i >= 1,
//   and v^12/13 < 2^-99 of v for i = 0), the quotient v (2^-100 of v plus
//   2^-104 of t), t's own error (tRelErr t, at most 2^-99 of the result
//   here since atan(t) >= t pi/4 on [0, 1] and atan' <= 1), the additions
//   of the small errors, the rounding of the test; q - atan(t) for
//   q = pi/2 is at least pi/4 - 2^-50, so the result keeps these fractions
//   of itself;
// - pv underflows only for t below 2^-358, where its whole size is below
//   2^-716 of the result.

#include <cmath>

#include "solar/double_double.h"
#include "solar/math_tables.h"
#include "solar/ziv_rounding.h"

namespace solar {

inline constexpr double kArcTangentTailError = 0x1p-49;
inline constexpr double kArcTangentRelativeError = 0x1p-88;

// The quotient of two double-doubles, n / d, d > 0, to 2^-100 of itself.
inline DoubleDouble quotient(DoubleDouble n, DoubleDouble d) {
    const double qh = n.hi / d.hi;
    const DoubleDouble back = twoProduct(qh, d.hi);
    const double remainder = (((n.hi - back.hi) - back.lo) + n.lo) - qh * d.lo;
    return fastTwoSum(qh, remainder / d.hi);
}

inline Approximation arcTangentAt(DoubleDouble t, DoubleDouble q, double s) {
    namespace m = math_tables;
    const int i = static_cast<int>(t.hi * m::kStepsPerUnit + 0.5);
    const double b = static_cast<double>(i) / m::kStepsPerUnit;
    const DoubleDouble tb = twoProduct(t.hi, b);
    const DoubleDouble denominator = twoSum(1.0, tb.hi);
    const double denominatorLow = (denominator.lo + tb.lo) + t.lo * b;
    const DoubleDouble v = quotient({t.hi - b, t.lo}, {denominator.hi, denominatorLow});
    const double vs = v.hi + v.lo;
    const double v2 = vs * vs;
    const double pv =
        (vs * v2) *
        (m::kArcTangentTerm3 +
         v2 * (m::kArcTangentTerm5 + v2 * (m::kArcTangentTerm7 + v2 * (m::kArcTangentTerm9 + v2 * m::kArcTangentTerm11))));
    const DoubleDouble& a = m::kArcTangent[i];
    const DoubleDouble angle = twoSum(a.hi, v.hi);
    const double angleLow = ((a.lo + angle.lo) + v.lo) + pv;
    const DoubleDouble total = twoSum(q.hi, s * angle.hi);
    const double low = (q.lo + total.lo) + s * angleLow;
    const DoubleDouble sum = fastTwoSum(total.hi, low);
    return {sum.hi, sum.lo, kArcTangentTailError * std::fabs(pv) + kArcTangentRelativeError * std::fabs(sum.hi)};
}

}  // namespace solar
