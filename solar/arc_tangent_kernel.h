#pragma once
// q + s atan(n/d) for 0 <= n <= d (1 + 2^-50), n and d double-doubles, with
// the bound of its error: the fast path shared by the correctly rounded arc
// sine and two-argument arc tangent (solar/rounded_arc_sine.h,
// solar/rounded_arc_tangent2.h).
//
// Given:
//   n, d       double-doubles, |lo| <= 2^-52 |hi|, 2^-512 <= d.hi <= 2^512,
//              n = 0 or n.hi >= 2^-400 d.hi; each known to 2^-103 of itself
//   ratio      n/d to 2^-50 of itself, a double
//   quadrant   q, a double-double (0, pi/2 or pi), and the sign s (+1 or -1)
// Returned:
//   an Approximation of q + s atan(n/d)
//
// Method: t = n/d = b + (t - b) with b = i/128 the table step nearest to
// ratio (i = 0..128, |t - b| <= 2^-8 + 2^-50), and
// atan(t) = atan(b) + atan(v), v = (t - b)/(1 + t b) = (n - b d)/(d + b n),
// |v| <= 2^-8. b has at most 8 bits, so b d and b n are exact as
// double-doubles (productByShort); n - b d and d + b n are gathered
// with twoSum, and v is their double-double quotient (one division, the
// remainder exact by twoProduct, a second division). atan(v) = v + pv,
// pv = v^3 (-1/3 + v^2/5 - v^4/7 + v^6/9 - v^8/11) in doubles, the rest of
// the series below v^13/13 < 2^-107. atan(b) + v and q + s atan(t) are
// gathered by fast two-sums: atan(b) is 0 or above atan(1/128) > 2^-7.01,
// beyond |v| <= 2^-8 + 2^-50, and q is 0 or at least pi/2, beyond
// atan(t) < pi/4 + 2^-50.
//
// Error bound, err = 2^-48 |pv| + 2^-88 |hi|:
// - pv in doubles, from v's leading double n.hi (1/d.hi), within 4 x 2^-53
//   of v (the reciprocal, the product, and the low parts of n and d), so
//   12 x 2^-53 in v^3; the rounding of v^2, the coefficients and the
//   Horner steps, and the additions that take it in: below 7 x 2^-53 more,
//   19 x 2^-53 < 2^-48 of |pv|;
// - everything else below 2^-88 of the result: the table (2^-105), the
//   series' remainder (2^-107 against a result of at least 2^-8 for i >= 1,
//   and v^12/13 < 2^-99 of v for i = 0); the numerator and denominator,
//   whose low parts gather three roundings of terms below 2^-52 d (2^-103 d
//   together) besides n's and d's own errors (2^-103 of each), so that v
//   is within 2^-100 of itself and 2^-101 absolutely; the quotient
//   (2^-100 of v); the additions of the small errors, the rounding of the
//   test. For i >= 1 the result is at least atan(2^-8) - 2^-50, and for
//   i = 0 every error is a fraction of v, so each absolute error above is
//   below 2^-92 of the result; q - atan(t) for q = pi/2 is at least
//   pi/4 - 2^-50, so the result keeps these fractions of itself;
// - in the fused build (solar/product_dispatch.h) pv's Horner steps are
//   fused multiply-adds, each rounded once where the count above has two:
//   the same bound holds;
// - pv underflows only for t below 2^-358, where its whole size is below
//   2^-716 of the result.

#include <cmath>

#include "solar/double_double.h"
#include "solar/math_tables.h"
#include "solar/ziv_rounding.h"

namespace solar {

inline constexpr double kArcTangentTailError = 0x1p-48;
inline constexpr double kArcTangentRelativeError = 0x1p-88;

// The quotient of two double-doubles, n / d, d > 0, to 2^-100 of itself:
// one division, 1/d.hi to 2^-53; qh = n.hi/d.hi to 2^-52, so the product
// back is within a unit of n.hi and their difference exact (Sterbenz); the
// remainder's quotient, itself below 2^-51 qh, is then taken to 2^-51.
template <class Products = NativeProducts>
[[gnu::always_inline]] inline DoubleDouble quotient(DoubleDouble n, DoubleDouble d) {
    const double reciprocal = 1.0 / d.hi;
    const double qh = n.hi * reciprocal;
    const DoubleDouble back = Products::twoProduct(qh, d.hi);
    const double remainder = (((n.hi - back.hi) - back.lo) + n.lo) - qh * d.lo;
    return fastTwoSum(qh, remainder * reciprocal);
}

// `ratio` is n/d to 2^-50 of itself, for the choice of the table step.
template <class Products = NativeProducts>
[[gnu::always_inline]] inline Approximation arcTangentOfRatio(DoubleDouble n, DoubleDouble d, double ratio,
                                                              DoubleDouble q, double s) {
    namespace m = math_tables;
    const int i = static_cast<int>(ratio * m::kStepsPerUnit + 0.5);
    const double b = static_cast<double>(i) / m::kStepsPerUnit;
    const DoubleDouble bd = Products::productByShort(b, d.hi);
    const DoubleDouble bn = Products::productByShort(b, n.hi);
    const DoubleDouble top = twoSum(n.hi, -bd.hi);
    const double topLow = ((top.lo + n.lo) - bd.lo) - b * d.lo;
    const DoubleDouble bottom = twoSum(d.hi, bn.hi);
    const double bottomLow = ((bottom.lo + d.lo) + bn.lo) + b * n.lo;
    const DoubleDouble numerator = twoSum(top.hi, topLow);
    const DoubleDouble denominator = twoSum(bottom.hi, bottomLow);
    const DoubleDouble v = quotient<Products>(numerator, denominator);
    // The quotient's leading double, the same operations as quotient's own:
    // the polynomial need not wait for the remainder.
    const double vs = numerator.hi * (1.0 / denominator.hi);
    const double v2 = vs * vs;
    using P = Products;
    const double pv =
        (vs * v2) *
        P::multiplyAdd(v2,
                       P::multiplyAdd(v2,
                                      P::multiplyAdd(v2, P::multiplyAdd(v2, m::kArcTangentTerm11, m::kArcTangentTerm9),
                                                     m::kArcTangentTerm7),
                                      m::kArcTangentTerm5),
                       m::kArcTangentTerm3);
    const DoubleDouble& a = m::kArcTangent[i];
    const DoubleDouble angle = fastTwoSum(a.hi, v.hi);
    const double angleLow = ((a.lo + angle.lo) + v.lo) + pv;
    const DoubleDouble total = fastTwoSum(q.hi, s * angle.hi);
    const double low = (q.lo + total.lo) + s * angleLow;
    const DoubleDouble sum = fastTwoSum(total.hi, low);
    return {sum.hi, sum.lo, kArcTangentTailError * std::fabs(pv) + kArcTangentRelativeError * std::fabs(sum.hi)};
}

}  // namespace solar
