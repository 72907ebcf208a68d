#pragma once
// Exact sums and products of doubles, and the double-double numbers built on
// them: the arithmetic of the correctly rounded math functions' fast paths.
//
// Every operation here is exact in round-to-nearest binary64 arithmetic
// (the program runs in that mode and no other), whether or not the compiler
// fuses a product and a sum into one multiply-add: the sums hold no product,
// and the exact product takes the processor's fused multiply-add where it
// has one (a*b - RN(a*b) is then one exact operation) and Dekker's product
// where it has none; the splitting's product is never fused into the
// subtraction after it (which would leave hi = a, lo = 0), since the solar
// library is built without contraction and split() forbids it besides.
// Both forms give the same two doubles. Long double is never used (the
// x87's excess precision would differ).
//
//   operation      gives                              exact when
//   twoSum         s = RN(a + b), e = a + b - s       no overflow (Knuth)
//   fastTwoSum     the same, in three operations      |a| >= |b| or a = 0 (Dekker)
//   twoProduct     p = RN(a b), e = a b - p           |a|, |b| < 2^995 and the exponents
//                                                     of a and b sum to -969 or more,
//                                                     so e is no subnormal (Dekker,
//                                                     Veltkamp's splitting; or one
//                                                     fused multiply-add)
//
// Reference: Dekker, T. J., 1971, "A floating-point technique for extending
// the available precision", Numerische Mathematik 18, 224-242; Knuth, The
// Art of Computer Programming, vol. 2, 4.2.2.

#include <cfloat>
#include <cmath>

// Whether the target has a fused multiply-add instruction: GCC says so by
// __FP_FAST_FMA, Clang by the instruction set's own macro.
#if defined(__FP_FAST_FMA) || defined(__FMA__) || defined(__ARM_FEATURE_FMA)
#define SOLAR_HAS_FUSED_MULTIPLY_ADD 1
#else
#define SOLAR_HAS_FUSED_MULTIPLY_ADD 0
#endif

namespace solar {

// Whether every operation on doubles is rounded to a double's 53 bits at
// once: FLT_EVAL_METHOD 0, or the x87 (i386 without SSE2 arithmetic) with
// its precision control set to 53 bits, which the build says by
// SOLARGEOM_X87_ROUNDS_TO_DOUBLE (solar/CMakeLists.txt): its wider
// exponent range alone sets it apart, and only near overflow and
// underflow. Where neither holds, the exact sums and products are not
// exact and the reduction's rounding to an integer does not round, so the
// correctly rounded functions give way to the C library's there
// (rounded_*.cpp): accurate as before, not the same bits as elsewhere.
#ifdef SOLARGEOM_X87_ROUNDS_TO_DOUBLE
inline constexpr bool kBinary64Arithmetic = true;
#else
inline constexpr bool kBinary64Arithmetic = FLT_EVAL_METHOD == 0;
#endif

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
#ifdef __clang__
#pragma clang fp contract(off)
#endif
    const double scaled = kSplitter * a;
    const double hi = scaled - (scaled - a);
    return {hi, a - hi};
}

// The exact product in its two forms, each a policy the kernels take as a
// template argument: Dekker's (some 17 operations) and the fused
// multiply-add's (2). Both give the same two doubles, so a kernel gives the
// same bits with either; the fused form is only run where the processor
// has the instruction (solar/product_dispatch.h).
//
// Each also gives a b + c, rounded twice here and once by the fused
// multiply-add: the bounds count two roundings for it, which covers both.
struct SplitProducts {
    static constexpr bool kFused = false;
    [[gnu::always_inline]] static DoubleDouble twoProduct(double a, double b) {
        const double p = a * b;
        const DoubleDouble as = split(a);
        const DoubleDouble bs = split(b);
        const double e = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
        return {p, e};
    }

    // twoProduct for a factor `a` of at most 26 significant bits (a table
    // step i/128, say): only b is split, and a bl, a bh are exact, so
    // Dekker's sum loses its two terms in al.
    [[gnu::always_inline]] static DoubleDouble productByShort(double a, double b) {
        const double p = a * b;
        const DoubleDouble bs = split(b);
        return {p, (a * bs.hi - p) + a * bs.lo};
    }

    [[gnu::always_inline]] static double multiplyAdd(double a, double b, double c) { return a * b + c; }
};

// __builtin_fma is the instruction where the function it is inlined into is
// built for it (the target attribute of solar/product_dispatch.h, or a
// baseline that has it), and the C library's exact fma otherwise.
struct FusedProducts {
    static constexpr bool kFused = true;
    [[gnu::always_inline]] static DoubleDouble twoProduct(double a, double b) {
        const double p = a * b;
        return {p, __builtin_fma(a, b, -p)};
    }
    [[gnu::always_inline]] static DoubleDouble productByShort(double a, double b) { return twoProduct(a, b); }
    [[gnu::always_inline]] static double multiplyAdd(double a, double b, double c) { return __builtin_fma(a, b, c); }
};

// The form the target's baseline has.
#if SOLAR_HAS_FUSED_MULTIPLY_ADD
using NativeProducts = FusedProducts;
#else
using NativeProducts = SplitProducts;
#endif

inline DoubleDouble twoProduct(double a, double b) { return NativeProducts::twoProduct(a, b); }

}  // namespace solar
