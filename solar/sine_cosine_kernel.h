#pragma once
// The sine and the cosine of a reduced argument r (|r| <= pi/4 + 2^-21) as
// double-doubles, each with the bound of its error, in two stages: the fast
// paths of the correctly rounded sine and cosine (solar/rounded_sine.h).
//
// Given:
//   r           hi + lo, |lo| <= ulp(hi)/2 (solar/quarter_turn_reduction.h)
//   rErr        the bound of r's own error, radians
//   stage       quick or full
// Returned:
//   an Approximation of sin r or cos r: hi + lo within err of the true value
//
// Method: r = a + u with a = i/128 the nearest table step (i = 0..101) and
// |u| <= 2^-8 + 2^-21; u = uh + ul with uh = |r.hi| - a exact (Sterbenz for
// i >= 1, uh = r.hi for i = 0) and ul = r.lo. With S, C = sin a, cos a as
// double-doubles from the table,
//   sin(a + u) = S + C u - S u^2/2 + S pc + C ps
//   cos(a + u) = C - S u - C u^2/2 + C pc - S ps
// where ps = sin u - u (to the u^9 term) and pc = cos u - 1 + u^2/2 (to the
// u^8 term) are evaluated in doubles from u^2 in one double.
//
// The quick stage forms the leading double times uh exactly (twoProduct)
// and its sum with the leading term exactly (fastTwoSum: the leading term
// is 0 or above sin(1/128) > 2^-7.01, |m uh| <= |uh| <= 2^-8 + 2^-21);
// everything else in doubles,
// the half square term as the leading double times pch = pc - u^2/2, the
// two formed once for both functions. Its bound:
//   err = 2^-63.4 |hi| + rErr:
// with half = S u^2/2 (C u^2/2 for the cosine), the error is within
//   2^-48 (|C ps| + |S pc| + |half|) + 2^-90 |hi| + rErr,
// since:
// - the tails ps and pc carry the rounding of u and u^2 to one double
//   (2^-53 and 2^-52), their coefficients' rounding and three Horner
//   roundings, the product by the table's leading double: below 12.5 x
//   2^-53 of their magnitude; half carries the roundings of u^2, of pch
//   and of the product, and the dropped low part of the table's value:
//   5 x 2^-53;
// - the five additions that gather the small terms each round by at most
//   2^-53 of a partial sum below |half| + |tails| + 2^-49 |hi|: 5 x 2^-53
//   of the first two, 2^-100 of the result;
// - the cross terms C ul, Cl uh (each below 2^-52 of the result, rounded
//   once), the dropped Cl ul, the table (2^-105), the series' remainder
//   (u^11/11! < 2^-113 and u^10/10! < 2^-101.8 against a result of at least
//   2^-8 whenever S is not zero, and u itself when it is), the rounding of
//   the test itself (solar/ziv_rounding.h): below 2^-90 of the result;
// - an error in r moves sin r and cos r by at most as much: rErr;
// so 17.5 x 2^-53 < 2^-48 for the tails and 10 x 2^-53 for half. And the
// small terms are a fixed fraction of the result: with |u| <= 2^-8 +
// 2^-21, |half| <= 2^-17 (1 + 2^-12) |S| and |S| <= 2.0003 |sin r| for
// i >= 1 (r >= a - 2^-8 - 2^-21), |C ps| <= |u|^3/6 < 2^-26.5 against
// |sin r| > 2^-8.01, or, for i = 0 (S = 0), |ps| <= u^2/6 |sin r| (1 +
// 2^-16); for the cosine |half| <= 2^-17 (1 + 2^-12) 1.0045 |cos r| and
// |S ps| < 2^-26.5 against |cos r| > 0.707; |S pc|, |C pc| < 2^-35 of
// the result. So |half| + |tails| < 2^-15.77 of the result in every case,
// the first sum below 2^-63.77 of it, and with |hi| >= (1 - 2^-60) of
// the result, below 2^-63.4 |hi| + rErr. That leaves about one rounding
// in 2^9.5 undecided, for the full stage.
//
// The full stage, for those, also forms S u^2 exactly: u^2 = uh^2 + 2 uh ul
// with uh^2 exact by twoProduct, S uh^2 exact by twoProduct, the cross
// terms in doubles; its bound:
//   err = 2^-49 (|C ps| + |S pc|) + 2^-90 |hi| + rErr,
// the tails as above (12.5 x 2^-53 < 2^-49), and the rest
// below 2^-90 as above (the cross terms and Cl ul 2^-104, the small errors'
// sum 2^-101). It stays below 2^-67 of the result, and 2^-76 for most
// arguments.
//
// In the fused build (solar/product_dispatch.h) each Horner step of ps and
// pc is one fused multiply-add, rounded once where the count above has it
// rounded twice, and r comes from the fused reduction with its own rErr
// (solar/quarter_turn_reduction.h, note 4): the same bounds hold.

#include <cmath>

#include "solar/double_double.h"
#include "solar/math_tables.h"
#include "solar/ziv_rounding.h"

namespace solar {

// The error factors of the bounds above.
inline constexpr double kQuickStageError = 0x1.8p-64;  // 2^-63.42
inline constexpr double kSineCosineTailError = 0x1p-49;
inline constexpr double kSineCosineRelativeError = 0x1p-90;

enum class KernelStage { quick, full };

// r split at its table step, with the powers of u both forms use.
struct SineCosineSplit {
    const math_tables::SineCosineStep* step;
    bool negative;  // r < 0: sin r = -sin |r|, cos r = cos |r|
    double uh, ul;  // u = |r| - a
    double u2;      // u^2 in one double
    double ps;      // sin u - u
    double pc;      // cos u - 1 + u^2/2
    double pch;     // cos u - 1: pc - u^2/2
};

template <class Products = NativeProducts>
[[gnu::always_inline]] inline SineCosineSplit splitAtStep(DoubleDouble r) {
    namespace t = math_tables;
    const bool negative = r.hi < 0.0;
    const double rh = negative ? -r.hi : r.hi;
    const double rl = negative ? -r.lo : r.lo;
    const int i = static_cast<int>(rh * t::kStepsPerUnit + 0.5);
    const double uh = rh - static_cast<double>(i) / t::kStepsPerUnit;
    const double us = uh + rl;
    const double u2 = uh * uh + 2.0 * uh * rl;
    using P = Products;
    const double ps =
        (us * u2) * P::multiplyAdd(u2,
                                   P::multiplyAdd(u2, P::multiplyAdd(u2, t::kSineTerm9, t::kSineTerm7), t::kSineTerm5),
                                   t::kSineTerm3);
    const double pc =
        (u2 * u2) * P::multiplyAdd(u2, P::multiplyAdd(u2, t::kCosineTerm8, t::kCosineTerm6), t::kCosineTerm4);
    return {&t::kSineCosine[i], negative, uh, rl, u2, ps, pc, pc - 0.5 * u2};
}

// lead + m u - lead u^2/2 + lead pc + m ps, for (lead, m) = (S, C) or (C, -S):
// the quick stage.
template <class Products = NativeProducts>
[[gnu::always_inline]] inline Approximation quickSumAtStep(const SineCosineSplit& s, DoubleDouble lead, DoubleDouble m,
                                                           double rErr) {
    const DoubleDouble mu = Products::twoProduct(m.hi, s.uh);
    const double muLow = Products::multiplyAdd(m.hi, s.ul, m.lo * s.uh);
    const double leadTail = lead.hi * s.pch;
    const double mTail = m.hi * s.ps;
    const DoubleDouble first = fastTwoSum(lead.hi, mu.hi);
    const double small = (((lead.lo + first.lo) + mu.lo) + muLow) + (leadTail + mTail);
    const DoubleDouble sum = fastTwoSum(first.hi, small);
    return {sum.hi, sum.lo, kQuickStageError * std::fabs(sum.hi) + rErr};
}

// The same sum, the full stage.
template <class Products = NativeProducts>
[[gnu::always_inline]] inline Approximation fullSumAtStep(const SineCosineSplit& s, DoubleDouble lead, DoubleDouble m,
                                                          double rErr) {
    const DoubleDouble square = Products::twoProduct(s.uh, s.uh);
    const double u2Low = square.lo + 2.0 * s.uh * s.ul;
    const DoubleDouble mu = Products::twoProduct(m.hi, s.uh);
    const double muLow = mu.lo + (m.hi * s.ul + m.lo * s.uh);
    const DoubleDouble half = Products::twoProduct(lead.hi, square.hi);
    const double halfHi = 0.5 * half.hi;
    const double halfLow = 0.5 * (half.lo + (lead.hi * u2Low + lead.lo * square.hi));
    const double leadTail = lead.hi * s.pc;
    const double mTail = m.hi * s.ps;
    const DoubleDouble first = twoSum(lead.hi, mu.hi);
    const DoubleDouble second = twoSum(first.hi, -halfHi);
    const double small = (((lead.lo + first.lo) + second.lo) + muLow) - halfLow;
    const double low = small + (leadTail + mTail);
    const DoubleDouble sum = fastTwoSum(second.hi, low);
    const double err = kSineCosineTailError * (std::fabs(leadTail) + std::fabs(mTail)) +
                       kSineCosineRelativeError * std::fabs(sum.hi) + rErr;
    return {sum.hi, sum.lo, err};
}

template <class Products = NativeProducts>
[[gnu::always_inline]] inline Approximation sumAtStep(const SineCosineSplit& s, DoubleDouble lead, DoubleDouble m,
                                                      double rErr, KernelStage stage) {
    return stage == KernelStage::quick ? quickSumAtStep<Products>(s, lead, m, rErr)
                                       : fullSumAtStep<Products>(s, lead, m, rErr);
}

template <class Products = NativeProducts>
[[gnu::always_inline]] inline Approximation sineOfReduced(const SineCosineSplit& s, double rErr, KernelStage stage) {
    const math_tables::SineCosineStep& t = *s.step;
    const Approximation a = sumAtStep<Products>(s, t.sine, t.cosine, rErr, stage);
    return s.negative ? Approximation{-a.hi, -a.lo, a.err} : a;
}

template <class Products = NativeProducts>
[[gnu::always_inline]] inline Approximation cosineOfReduced(const SineCosineSplit& s, double rErr, KernelStage stage) {
    const math_tables::SineCosineStep& t = *s.step;
    return sumAtStep<Products>(s, t.cosine, {-t.sine.hi, -t.sine.lo}, rErr, stage);
}

inline Approximation negatedApproximation(const Approximation& a) { return {-a.hi, -a.lo, a.err}; }

// sin x and cos x from the reduction x = k pi/2 + r: by k mod 4, sin x is
// sin r, cos r, -sin r, -cos r and cos x is cos r, -sin r, -cos r, sin r.
template <class Products = NativeProducts>
[[gnu::always_inline]] inline Approximation sineInQuadrant(const SineCosineSplit& s, int quadrant, double rErr,
                                                           KernelStage stage) {
    const Approximation a =
        (quadrant & 1) == 0 ? sineOfReduced<Products>(s, rErr, stage) : cosineOfReduced<Products>(s, rErr, stage);
    return quadrant >= 2 ? negatedApproximation(a) : a;
}

template <class Products = NativeProducts>
[[gnu::always_inline]] inline Approximation cosineInQuadrant(const SineCosineSplit& s, int quadrant, double rErr,
                                                             KernelStage stage) {
    const Approximation a =
        (quadrant & 1) == 0 ? cosineOfReduced<Products>(s, rErr, stage) : sineOfReduced<Products>(s, rErr, stage);
    return quadrant == 1 || quadrant == 2 ? negatedApproximation(a) : a;
}

// Sets `rounded` to RN(sin x) (or RN(cos x)) when one of the two stages
// decides it, the quick one first.
template <class Products = NativeProducts>
[[gnu::always_inline]] inline bool sineRoundedByStages(const SineCosineSplit& s, int quadrant, double rErr,
                                                       double& rounded) {
    return decidesRounding(sineInQuadrant<Products>(s, quadrant, rErr, KernelStage::quick), rounded) ||
           decidesRounding(sineInQuadrant<Products>(s, quadrant, rErr, KernelStage::full), rounded);
}

template <class Products = NativeProducts>
[[gnu::always_inline]] inline bool cosineRoundedByStages(const SineCosineSplit& s, int quadrant, double rErr,
                                                         double& rounded) {
    return decidesRounding(cosineInQuadrant<Products>(s, quadrant, rErr, KernelStage::quick), rounded) ||
           decidesRounding(cosineInQuadrant<Products>(s, quadrant, rErr, KernelStage::full), rounded);
}

}  // namespace solar
