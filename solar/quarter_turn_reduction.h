#pragma once
// The argument of a sine or cosine reduced by whole quarter turns:
// x = k pi/2 + r, with r as a double-double and its error bound.
//
// Given:
//   x   radians, |x| < 2^31 (the checked wrappers' total-loss limit)
// Returned:
//   r = hi + lo, |r| <= pi/4 + 2^-21, |lo| <= ulp(hi)/2
//   quarterTurns   k, a whole number below 2^30.35 in magnitude
//   quadrant       k mod 4, in 0..3
//   err            |x - k pi/2 - (hi + lo)| <= err, in radians
//
// Notes:
// 1. Cody and Waite's reduction: pi/2 = P1 + P2 + P3 + P4 + d with P1, P2,
//    P3 of 22 bits each and |d| < 2^-119 (solar/math_tables.h). With
//    |k| < 2^31, k P1, k P2 and k P3 are exact; x - k P1 is exact
//    (Sterbenz: x lies within a factor 2 of k P1 once |x| > pi/4); k P4 is
//    held exactly by twoProduct; the three subtractions that follow are
//    exact two-sums; only the sum of their four small errors is rounded,
//    three times, each error at most 2^-53 of a partial sum below 2^-52.4,
//    so below 2^-103.8 together. Dropping d costs |k| 2^-119 <= 2^-88.6.
//    So err = 2^-102 + |k| 2^-119, and err = 0 when k = 0 (r = x).
// 2. k is x 2/pi rounded to an integer by adding and removing 1.5 2^52,
//    which relies on round-to-nearest; any integer within one of the
//    nearest serves. x 2/pi is itself off by up to 2^-22 (the rounding of
//    the product and of 2/pi), so |r| <= pi/4 + 2^-21, and x - k P1 stays
//    within Sterbenz's factor 2.
// 3. Up to 2^31 radians the true r is never 0 and never below about 2^-61
//    in magnitude for a double x, so r as a fraction of itself is known to
//    at least err / 2^-61; a result whose rounding the bound cannot decide
//    goes to the precise recomputation (solar/precise_sine_cosine.h).
// 4. With fused multiply-adds (the fused build, solar/product_dispatch.h)
//    pi/2 = C1 + C2 + C3 + d', C1 and C2 the double-double kQuarterTurn,
//    |C3| < 2^-109, |d'| < 2^-160. x - k C1 is one exact fused multiply-add:
//    k C1 and x are multiples of 2^-53 (|x| > pi/4, ulp(C1) = 2^-52) and
//    |x - k C1| < pi/4 + 2^-21 + |k| 2^-53 < 1, so it has at most 53
//    bits. k C2 (below 2^-23) is held exactly by twoProduct, and the
//    subtraction by an exact two-sum; the low parts (below 2^-54 and
//    2^-77) and k C3 (below 2^-78) are gathered in two roundings, each
//    below 2^-53 of a sum below 2^-54 + 2^-76: 2^-106 together; k d' and
//    the rounding of k C3 are below 2^-131. The
//    true r is at least 2^-61 (note 3), so the two-sum's leading part
//    outweighs the rest and one fast two-sum puts r in its form. So
//    err = 2^-104, whatever k.

#include <cmath>
#include <cstdint>

#include "solar/double_double.h"
#include "solar/math_tables.h"

namespace solar {

struct QuarterTurnReduction {
    DoubleDouble r;
    double quarterTurns;
    int quadrant;
    double err;
};

// The reduction serves magnitudes below this (radians).
inline constexpr double kLargestReducedArgument = 0x1p31;
// Below these magnitudes (radians) the rounded sine is x and the rounded
// cosine is 1 (solar/rounded_sine.h, solar/rounded_cosine.h).
inline constexpr double kSineIsItsArgument = 0x1p-26;
inline constexpr double kCosineIsOne = 0x1p-27;
// From this magnitude down x is its own reduced argument: 2/pi x < 1/2.
inline constexpr double kUnreducedLimit = 0x1.921fb54442d18p-1;  // the double below pi/4
// Adding and removing it rounds a magnitude below 2^51 to an integer.
inline constexpr double kIntegerRounder = 0x1.8p52;
// The bound of note 1: the rounding of the small errors' sum, and |d|.
inline constexpr double kReductionRoundingError = 0x1p-102;
inline constexpr double kQuarterTurnRemainder = 0x1p-119;
// The bound of note 4.
inline constexpr double kFusedReductionError = 0x1p-104;

// The reduction by fused multiply-adds (note 4).
[[gnu::always_inline]] inline QuarterTurnReduction reduceByFusedProducts(double x, double k) {
    namespace t = math_tables;
    const double first = __builtin_fma(-k, t::kQuarterTurn.hi, x);
    const DoubleDouble second = FusedProducts::twoProduct(k, t::kQuarterTurn.lo);
    const DoubleDouble difference = twoSum(first, -second.hi);
    const double low = (difference.lo - second.lo) - k * t::kQuarterTurnThird;
    const int quadrant = static_cast<int>(static_cast<std::int64_t>(k) & 3);
    return {fastTwoSum(difference.hi, low), k, quadrant, kFusedReductionError};
}

template <class Products = NativeProducts>
[[gnu::always_inline]] inline QuarterTurnReduction reduceQuarterTurns(double x) {
    namespace t = math_tables;
    if (std::fabs(x) <= kUnreducedLimit) return {{x, 0.0}, 0.0, 0, 0.0};
    const double k = (x * t::kQuartersPerRadian + kIntegerRounder) - kIntegerRounder;
    if constexpr (Products::kFused) return reduceByFusedProducts(x, k);
    const double first = x - k * t::kQuarterTurn1;
    const DoubleDouble fourth = Products::twoProduct(k, t::kQuarterTurn4);
    const DoubleDouble a = twoSum(first, -(k * t::kQuarterTurn2));
    const DoubleDouble b = twoSum(a.hi, -(k * t::kQuarterTurn3));
    const DoubleDouble c = twoSum(b.hi, -fourth.hi);
    const double small = ((a.lo + b.lo) + c.lo) - fourth.lo;
    const int quadrant = static_cast<int>(static_cast<std::int64_t>(k) & 3);
    return {twoSum(c.hi, small), k, quadrant, kReductionRoundingError + std::fabs(k) * kQuarterTurnRemainder};
}

}  // namespace solar
