#include "solar/wide_float.h"

#include <bit>
#include <cmath>

namespace solar {
namespace {

constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1023;
constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << kMantissaBits) - 1;
constexpr int kLowestDoubleExponent = -1074;  // of the least subnormal's bit
constexpr int kDoubleDigits = 53;

// A magnitude of kWideLimbs + 1 limbs (one guard limb at index 0) and its
// exponent: the value is 0.m 2^exponent with m of 32 (kWideLimbs + 1) bits.
struct Extended {
    // Least significant limb first, so index kWideLimbs is the top. The exponent is not stored
    // here: callers carry it beside the limbs and hand it to packed.
    std::array<std::uint32_t, kWideLimbs + 1> limb{};
};

// Counts from the top bit down; an all-zero mantissa gives the full width, which packed takes as
// the sign of a zero result.
int leadingZeros(const Extended& e) {
    for (int i = kWideLimbs; i >= 0; --i) {
        if (e.limb[i] != 0) return 32 * (kWideLimbs - i) + std::countl_zero(e.limb[i]);
    }
    return 32 * (kWideLimbs + 1);
}

void shiftLeft(Extended& e, int bits) {
    const int limbs = bits / 32;
    const int rest = bits % 32;
    // Runs from the top down because the shift is in place: each limb reads only itself and lower
    // ones, not yet overwritten.
    for (int i = kWideLimbs; i >= 0; --i) {
        const int from = i - limbs;
        std::uint32_t value = from >= 0 ? e.limb[from] << rest : 0;
        // A rest of 0 is left out because shifting a 32-bit limb by 32 is undefined.
        if (rest != 0 && from - 1 >= 0) value |= e.limb[from - 1] >> (32 - rest);
        e.limb[i] = value;
    }
}

// Shifts right by `bits`, dropping what falls off (truncation).
void shiftRight(Extended& e, int bits) {
    const int limbs = bits / 32;
    const int rest = bits % 32;
    // Runs upward, the reverse of shiftLeft, since each limb here reads from itself and higher
    // ones.
    for (int i = 0; i <= kWideLimbs; ++i) {
        const int from = i + limbs;
        std::uint32_t value = from <= kWideLimbs ? e.limb[from] >> rest : 0;
        if (rest != 0 && from + 1 <= kWideLimbs) value |= e.limb[from + 1] << (32 - rest);
        e.limb[i] = value;
    }
}

Extended extended(const WideFloat& a) {
    Extended e;
    for (int i = 0; i < kWideLimbs; ++i) e.limb[i + 1] = a.limb[i];
    return e;
}

// Normalises e (0.e 2^exponent) and truncates it to a WideFloat.
WideFloat packed(bool negative, int exponent, Extended e) {
    const int zeros = leadingZeros(e);
    if (zeros == 32 * (kWideLimbs + 1)) return WideFloat{};
    shiftLeft(e, zeros);
    WideFloat w;
    w.negative = negative;
    w.exponent = exponent - zeros;
    for (int i = 0; i < kWideLimbs; ++i) w.limb[i] = e.limb[i + 1];
    return w;
}

// Compares magnitudes: -1, 0 or 1.
int compareMagnitude(const WideFloat& a, const WideFloat& b) {
    // Zero is settled first because its exponent says nothing about its size. For the rest,
    // normalisation lets the larger exponent decide alone.
    if (isZero(a) || isZero(b)) return isZero(a) ? (isZero(b) ? 0 : -1) : 1;
    if (a.exponent != b.exponent) return a.exponent < b.exponent ? -1 : 1;
    for (int i = kWideLimbs - 1; i >= 0; --i) {
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace

// One limb is enough: a normalised nonzero number has the top bit of this limb set.
bool isZero(const WideFloat& a) { return a.limb[kWideLimbs - 1] == 0; }

// Exact for finite d. For d = 1 the mantissa is 2^52 and exponent -52, so packed gets 2^-12 with
// exponent 12, finds 11 leading zeros and returns 0.5 with exponent 1.
WideFloat wideFromDouble(double d) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    const int biased = static_cast<int>((bits >> kMantissaBits) & 0x7ff);
    std::uint64_t mantissa = bits & kMantissaMask;
    int exponent = biased - kExponentBias - kMantissaBits;  // d = mantissa 2^exponent
    if (biased == 0) {
        // Subnormals have no implicit leading bit and share the exponent of the smallest normal
        // numbers, one more than the formula above gives.
        exponent = kLowestDoubleExponent;
    } else {
        mantissa |= std::uint64_t{1} << kMantissaBits;
    }
    Extended e;
    e.limb[kWideLimbs] = static_cast<std::uint32_t>(mantissa >> 32);
    e.limb[kWideLimbs - 1] = static_cast<std::uint32_t>(mantissa);
    // 0.e = mantissa 2^-64, so d = 0.e 2^(exponent + 64).
    return packed(d < 0.0 || std::signbit(d), exponent + 64, e);
}

// Reads kWideLimbs limbs, highest first, as the positive value 0.limbs 2^exponent; leading zeros
// are allowed, as packed removes them.
WideFloat wideFromLimbs(const std::uint32_t* mostSignificantFirst, int exponent) {
    Extended e;
    for (int i = 0; i < kWideLimbs; ++i) e.limb[kWideLimbs - i] = mostSignificantFirst[i];
    return packed(false, exponent, e);
}

WideFloat negated(WideFloat a) {
    a.negative = !a.negative;
    return a;
}

WideFloat add(const WideFloat& a, const WideFloat& b) {
    if (isZero(b)) return a;
    if (isZero(a)) return b;
    // Taking the larger magnitude first keeps the alignment shift from being negative and the
    // subtraction from ending in a borrow.
    const bool aLarger = compareMagnitude(a, b) >= 0;
    const WideFloat& large = aLarger ? a : b;
    const WideFloat& small = aLarger ? b : a;
    const int shift = large.exponent - small.exponent;
    // Beyond this distance every bit of the smaller number would be shifted out, guard limb
    // included.
    if (shift > 32 * (kWideLimbs + 1)) return large;
    Extended x = extended(large);
    Extended y = extended(small);
    shiftRight(y, shift);
    if (large.negative == small.negative) {
        std::uint64_t carry = 0;
        for (int i = 0; i <= kWideLimbs; ++i) {
            const std::uint64_t sum = std::uint64_t{x.limb[i]} + y.limb[i] + carry;
            x.limb[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        // The sum reached 1 or more: the carry becomes the new top bit. For 0.5 + 0.5 the top
        // limbs sum to 0 with carry 1, giving 0.5 with exponent 1.
        if (carry != 0) {
            shiftRight(x, 1);
            x.limb[kWideLimbs] |= 0x80000000u;
            return packed(large.negative, large.exponent + 1, x);
        }
        return packed(large.negative, large.exponent, x);
    }
    std::uint64_t borrow = 0;
    for (int i = 0; i <= kWideLimbs; ++i) {
        const std::uint64_t difference = std::uint64_t{x.limb[i]} - y.limb[i] - borrow;
        x.limb[i] = static_cast<std::uint32_t>(difference);
        // A negative difference wraps modulo 2^64, which sets bit 32.
        borrow = (difference >> 32) & 1;
    }
    return packed(large.negative, large.exponent, x);
}

WideFloat subtract(const WideFloat& a, const WideFloat& b) { return add(a, negated(b)); }

WideFloat multiply(const WideFloat& a, const WideFloat& b) {
    if (isZero(a) || isZero(b)) return WideFloat{};
    std::array<std::uint32_t, 2 * kWideLimbs> product{};
    for (int i = 0; i < kWideLimbs; ++i) {
        std::uint64_t carry = 0;
        for (int j = 0; j < kWideLimbs; ++j) {
            // Cannot overflow: (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1.
            const std::uint64_t t = std::uint64_t{a.limb[i]} * b.limb[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product[i + kWideLimbs] = static_cast<std::uint32_t>(carry);
    }
    Extended e;
    // Keeps the top kWideLimbs + 1 limbs. Both mantissas are at least 1/2, so the product is at
    // least 1/4 and normalising takes at most one bit from the guard limb.
    for (int i = 0; i <= kWideLimbs; ++i) e.limb[i] = product[kWideLimbs - 1 + i];
    return packed(a.negative != b.negative, a.exponent + b.exponent, e);
}

WideFloat divide(const WideFloat& a, const WideFloat& b) {
    if (isZero(a)) return WideFloat{};
    // Restoring division of the mantissas, one quotient bit a step: the
    // remainder r starts as a's mantissa; a bit is 1 when r >= b's, then r
    // is doubled. The bits are a/b (in (1/2, 2)) from the units' place on.
    Extended remainder = extended(a);
    Extended divisor = extended(b);
    // The guard limb is still zero, so neither shift loses a bit. Before each step the remainder
    // is below twice the divisor, so one subtraction is enough.
    shiftRight(remainder, 1);  // room for the doubling
    shiftRight(divisor, 1);
    Extended quotient;
    const int steps = 32 * (kWideLimbs + 1);
    for (int step = 0; step < steps; ++step) {
        // Stays true when all limbs agree, so an equal remainder yields a 1 bit.
        bool greater = true;
        for (int i = kWideLimbs; i >= 0; --i) {
            if (remainder.limb[i] != divisor.limb[i]) {
                greater = remainder.limb[i] > divisor.limb[i];
                break;
            }
        }
        shiftLeft(quotient, 1);
        if (greater) {
            std::uint64_t borrow = 0;
            for (int i = 0; i <= kWideLimbs; ++i) {
                const std::uint64_t difference = std::uint64_t{remainder.limb[i]} - divisor.limb[i] - borrow;
                remainder.limb[i] = static_cast<std::uint32_t>(difference);
                borrow = (difference >> 32) & 1;
            }
            quotient.limb[0] |= 1;
        }
        shiftLeft(remainder, 1);
    }
    // quotient = a/b 2^(steps - 1): 0.quotient = a/b 2^-1.
    return packed(a.negative != b.negative, a.exponent - b.exponent + 1, quotient);
}

// Long division by one limb; divisor must not be zero. The quotient has at most 32 leading zeros,
// which the guard limb fills.
WideFloat divideBySmall(const WideFloat& a, std::uint32_t divisor) {
    Extended e = extended(a);
    std::uint64_t remainder = 0;
    for (int i = kWideLimbs; i >= 0; --i) {
        const std::uint64_t current = (remainder << 32) | e.limb[i];
        // Fits 32 bits because the remainder carried down is below the divisor.
        e.limb[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    return packed(a.negative, a.exponent, e);
}

double toDouble(const WideFloat& a) {
    if (isZero(a)) return a.negative ? -0.0 : 0.0;
    // The bits kept: 53, or fewer where the value is subnormal (its bits
    // below 2^-1074 fall to the rounding).
    int kept = kDoubleDigits;
    if (a.exponent - kDoubleDigits < kLowestDoubleExponent) kept = a.exponent - kLowestDoubleExponent;
    if (kept < 0) return a.negative ? -0.0 : 0.0;  // below 2^-1075
    Extended e = extended(a);
    // The top 64 bits, and whether anything below them is set.
    const std::uint64_t top = (std::uint64_t{e.limb[kWideLimbs]} << 32) | e.limb[kWideLimbs - 1];
    bool sticky = false;
    for (int i = 0; i < kWideLimbs - 1; ++i) sticky = sticky || e.limb[i] != 0;
    // With kept = 0 the value lies in [2^-1075, 2^-1074), and a shift by 64 would be undefined.
    std::uint64_t integer = kept == 0 ? 0 : top >> (64 - kept);
    const std::uint64_t roundBit = (top >> (63 - kept)) & 1;
    const std::uint64_t below = kept == 63 ? 0 : top & ((std::uint64_t{1} << (63 - kept)) - 1);
    sticky = sticky || below != 0;
    // Ties go to the even integer: exactly 2^-1075 gives 0, anything above it 2^-1074. A carry to
    // 2^53 is still exact as a double.
    if (roundBit != 0 && (sticky || (integer & 1) != 0)) ++integer;
    // The integer already has no more bits than the result can hold, so scaling into the subnormal
    // range does not round a second time.
    const double magnitude = std::ldexp(static_cast<double>(integer), a.exponent - kept);
    return a.negative ? -magnitude : magnitude;
}

}  // namespace solar
