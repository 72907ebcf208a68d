#pragma once
// A binary floating-point number of 320 bits, truncating, with an exponent
// of its own: the working arithmetic of the precise recomputation that the
// correctly rounded math functions fall back on when their double-double
// fast path cannot decide a rounding (solar/precise_*.h).
//
// A WideFloat is (-1)^negative 0.m 2^exponent, m a 320-bit integer (ten
// 32-bit limbs, the last one the most significant) whose top bit is set; or
// zero (m = 0). Every operation rounds its exact result toward zero to 320
// bits: add, multiply and the division by a small integer are then within
// 2^-318 of their true value as a fraction of it, and of the larger operand
// for a sum whose terms cancel; divide is within 2^-318 too. Nothing
// overflows: the exponent is an int, and the routines that use this never
// go near 2^31 in it.
//
// toDouble rounds to the nearest double (ties to even, subnormals
// included). Only integer arithmetic on 32- and 64-bit words is used, so
// the results are the same on every processor.

#include <array>
#include <cstdint>

namespace solar {

inline constexpr int kWideLimbs = 10;
inline constexpr int kWideBits = 32 * kWideLimbs;

struct WideFloat {
    bool negative = false;
    int exponent = 0;
    std::array<std::uint32_t, kWideLimbs> limb{};  // limb[kWideLimbs - 1] most significant
};

bool isZero(const WideFloat& a);
WideFloat wideFromDouble(double d);
WideFloat wideFromLimbs(const std::uint32_t* mostSignificantFirst, int exponent);
WideFloat negated(WideFloat a);
WideFloat add(const WideFloat& a, const WideFloat& b);
WideFloat subtract(const WideFloat& a, const WideFloat& b);
WideFloat multiply(const WideFloat& a, const WideFloat& b);
WideFloat divide(const WideFloat& a, const WideFloat& b);
WideFloat divideBySmall(const WideFloat& a, std::uint32_t divisor);
double toDouble(const WideFloat& a);

}  // namespace solar
