#pragma once
// The sine and the cosine of a reduced argument r (|r| <= pi/4 + 2^-21) as
// double-doubles, each with the bound of its error: the fast path of the
// correctly rounded sine and cosine (solar/rounded_sine.h).
//
// Given:
//   r           hi + lo, |lo| <= ulp(hi)/2 (solar/quarter_turn_reduction.h)
//   rErr        the bound of r's own error, radians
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
// u^8 term) are evaluated in doubles, and the three leading terms in
// double-double: C uh and S u^2 (u^2 = uh^2 + 2 uh ul, with uh^2 exact by
// twoProduct) exactly, their cross terms C ul, Cl uh, S 2 uh ul in doubles.
//
// Error bound, err = 2^-49 (|C ps| + |S pc|) + 2^-90 |hi| + rErr:
// - the two tails ps and pc: each carries the rounding of u and u^2 to one
//   double (2^-53 each), its coefficients' rounding and three Horner
//   roundings, the product by the table's leading double and two additions:
//   below 10.5 x 2^-53 < 2^-49 of their magnitude;
// - everything else is below 2^-90 of the result: the table (2^-105), the
//   dropped terms of the series (u^11/11! < 2^-113 and u^10/10! < 2^-101.8,
//   against a result of at least 2^-8 whenever S is not zero, and u itself
//   when it is), the cross terms and Cl ul (2^-104), the rounding of the
//   small errors' sum (2^-101), and the rounding of the test itself
//   (solar/ziv_rounding.h);
// - an error in r moves sin r and cos r by at most as much: rErr.
// Since |C ps| + |S pc| is at most 2^-26.6 while the result is at least 2^-8,
// the bound stays below 2^-67 of the result, and below 2^-76 for most
// arguments.

#include <cmath>

#include "solar/double_double.h"
#include "solar/math_tables.h"
#include "solar/ziv_rounding.h"

namespace solar {

// The error factors of the bound above.
inline constexpr double kSineCosineTailError = 0x1p-49;
inline constexpr double kSineCosineRelativeError = 0x1p-90;

// r split at its table step, with the powers of u both forms use.
struct SineCosineSplit {
    const math_tables::SineCosineStep* step;
    bool negative;   // r < 0: sin r = -sin |r|, cos r = cos |r|
    double uh, ul;   // u = |r| - a
    DoubleDouble u2;  // u^2
    double ps;       // sin u - u
    double pc;       // cos u - 1 + u^2/2
};

inline SineCosineSplit splitAtStep(DoubleDouble r) {
    namespace t = math_tables;
    const bool negative = r.hi < 0.0;
    const double rh = negative ? -r.hi : r.hi;
    const double rl = negative ? -r.lo : r.lo;
    const int i = static_cast<int>(rh * t::kStepsPerUnit + 0.5);
    const double uh = rh - static_cast<double>(i) / t::kStepsPerUnit;
    const DoubleDouble square = twoProduct(uh, uh);
    const double u2l = square.lo + 2.0 * uh * rl;
    const double us = uh + rl;
    const double u2s = square.hi + u2l;
    const double ps = (us * u2s) * (t::kSineTerm3 + u2s * (t::kSineTerm5 + u2s * (t::kSineTerm7 + u2s * t::kSineTerm9)));
    const double pc = (u2s * u2s) * (t::kCosineTerm4 + u2s * (t::kCosineTerm6 + u2s * t::kCosineTerm8));
    return {&t::kSineCosine[i], negative, uh, rl, {square.hi, u2l}, ps, pc};
}

// lead + m u - lead u^2/2 + lead pc + m ps, for (lead, m) = (S, C) or (C, -S).
inline Approximation sumAtStep(const SineCosineSplit& s, DoubleDouble lead, DoubleDouble m, double rErr) {
    const DoubleDouble mu = twoProduct(m.hi, s.uh);
    const double muLow = mu.lo + (m.hi * s.ul + m.lo * s.uh);
    const DoubleDouble half = twoProduct(lead.hi, s.u2.hi);
    const double halfHi = 0.5 * half.hi;
    const double halfLow = 0.5 * (half.lo + (lead.hi * s.u2.lo + lead.lo * s.u2.hi));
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

inline Approximation sineOfReduced(const SineCosineSplit& s, double rErr) {
    const math_tables::SineCosineStep& t = *s.step;
    const Approximation a = sumAtStep(s, t.sine, t.cosine, rErr);
    return s.negative ? Approximation{-a.hi, -a.lo, a.err} : a;
}

inline Approximation cosineOfReduced(const SineCosineSplit& s, double rErr) {
    const math_tables::SineCosineStep& t = *s.step;
    return sumAtStep(s, t.cosine, {-t.sine.hi, -t.sine.lo}, rErr);
}

inline Approximation negatedApproximation(const Approximation& a) { return {-a.hi, -a.lo, a.err}; }

// sin x and cos x from the reduction x = k pi/2 + r: by k mod 4, sin x is
// sin r, cos r, -sin r, -cos r and cos x is cos r, -sin r, -cos r, sin r.
inline Approximation sineInQuadrant(const SineCosineSplit& s, int quadrant, double rErr) {
    const Approximation a = (quadrant & 1) == 0 ? sineOfReduced(s, rErr) : cosineOfReduced(s, rErr);
    return quadrant >= 2 ? negatedApproximation(a) : a;
}

inline Approximation cosineInQuadrant(const SineCosineSplit& s, int quadrant, double rErr) {
    const Approximation a = (quadrant & 1) == 0 ? cosineOfReduced(s, rErr) : sineOfReduced(s, rErr);
    return quadrant == 1 || quadrant == 2 ? negatedApproximation(a) : a;
}

}  // namespace solar
