#pragma once
// Exact sums and products of doubles, and the double-double numbers built on
// them: the arithmetic of the correctly rounded math functions' fast paths.
//
// Every operation here is exact in round-to-nearest binary64 arithmetic
// (the program runs in that mode and no other) without fused multiply-add:
// the build compiles solar/ with -ffp-contract=off, so a*b - c is two
// roundings on every processor, as these proofs need. Long double is never
// used (the x87's excess precision would differ).
//
//   operation      gives                              exact when
//   twoSum         s = RN(a + b), e = a + b - s       no overflow (Knuth)
//   fastTwoSum     the same, in three operations      |a| >= |b| or a = 0 (Dekker)
//   twoProduct     p = RN(a b), e = a b - p           |a|, |b| < 2^995 and the exponents
//                                                     of a and b sum to -969 or more,
//                                                     so e is no subnormal (Dekker,
//                                                     Veltkamp's splitting)
//
// Reference: Dekker, T. J., 1971, "A floating-point technique for extending
// the available precision", Numerische Mathematik 18, 224-242; Knuth, The
// Art of Computer Programming, vol. 2, 4.2.2.

namespace solar {

// hi + lo, |lo| <= ulp(hi)/2 once normalised.
struct DoubleDouble {
    double hi;
    double lo;
};

inline DoubleDouble twoSum(double a, double b) {
    const double s = a + b;
    const double bVirtual = s - a;
    const double aVirtual = s - bVirtual;
    return {s, (a - aVirtual) + (b - bVirtual)};
}

inline DoubleDouble fastTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// Veltkamp's constant 2^27 + 1: a = hi + lo, each of at most 26 bits.
inline constexpr double kSplitter = 134217729.0;

inline DoubleDouble split(double a) {
    const double scaled = kSplitter * a;
    const double hi = scaled - (scaled - a);
    return {hi, a - hi};
}

inline DoubleDouble twoProduct(double a, double b) {
    const double p = a * b;
    const DoubleDouble as = split(a);
    const DoubleDouble bs = split(b);
    const double e = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
    return {p, e};
}

}  // namespace solar
