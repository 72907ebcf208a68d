#include "textio/float_fixed_text.h"

#include "textio/decimal_digits.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace textio {
namespace {

// A 32-bit real: 1 sign bit, 8 exponent bits (bias 127), 23 fraction bits.
constexpr int kFractionBits = 23;
constexpr std::uint32_t kFractionMask = (std::uint32_t{1} << kFractionBits) - 1;
constexpr std::uint32_t kExponentMask = 0xFF;
constexpr std::uint32_t kSignBit = std::uint32_t{1} << 31;
constexpr int kExponentOfUnitMantissa = 150;  // 127 + 23: value = m x 2^(E - 150)
constexpr int kSubnormalExponent = 1;

// Scaled values (m x 10^d, m below 2^24, 10^d at most 10^7) stay below 2^48,
// and a shift of up to 63 bits divides them exactly into whole and fraction.
constexpr int kWidestShift = 63;
// The most significant digits this road writes: the 7 a 32-bit real keeps.
constexpr std::uint64_t kScaledBound = 10'000'000;
// A fraction within 2^-30 below one half goes the general road:
// the 16-digit rounding moves the scaled value by at most half a unit of
// its 16th digit, 0.5 x 10^(7 - 16) at most, which is less than 2^-30.
constexpr int kNearHalfBits = 30;

constexpr std::array<std::uint64_t, kFloatFixedMostDecimals + 1> kPowersOfTen{
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};

// |value| x 10^d rounded half up; nothing when the general road must decide.
std::optional<std::uint64_t> roundedScaled(std::uint32_t bits, int decimals) {
    const int biased = static_cast<int>((bits >> kFractionBits) & kExponentMask);
    if (biased == static_cast<int>(kExponentMask)) return std::nullopt;  // infinity or NaN
    std::uint64_t mantissa = bits & kFractionMask;
    if (biased != 0) mantissa |= std::uint64_t{1} << kFractionBits;
    const int twos = (biased == 0 ? kSubnormalExponent : biased) - kExponentOfUnitMantissa;

    const std::uint64_t scaled = mantissa * kPowersOfTen[static_cast<std::size_t>(decimals)];
    if (twos > 0) return std::nullopt;  // 2^24 or more: beyond the bound at any d
    if (twos == 0) {
        // 2^23 to 2^24, a whole number.
        if (scaled >= kScaledBound) return std::nullopt;
        return scaled;
    }
    const int shift = -twos;
    if (shift > kWidestShift) return 0;  // below 2^48 / 2^64: rounds to zero
    const std::uint64_t whole = scaled >> shift;
    if (whole >= kScaledBound) return std::nullopt;
    const std::uint64_t fraction = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (fraction >= half) return whole + 1;
    const std::uint64_t nearHalf = shift > kNearHalfBits ? std::uint64_t{1} << (shift - kNearHalfBits) : 0;
    if (half - fraction <= nearHalf) return std::nullopt;
    return whole;
}

}  // namespace

char* floatFixedTextBefore(float value, int decimals, char* end) {
    if (decimals < 0 || decimals > kFloatFixedMostDecimals) return nullptr;
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const std::optional<std::uint64_t> rounded = roundedScaled(bits, decimals);
    if (!rounded) return nullptr;

    // Right to left: the decimals, the point, the digits before it (a lone 0
    // only when there are no decimals), the minus.
    std::uint64_t whole = *rounded;
    char* start = lastDigitsBefore(whole, decimals, end);
    *--start = '.';
    if (whole != 0 || decimals == 0) start = digitsBefore(whole, start);
    if ((bits & kSignBit) != 0 && *rounded != 0) *--start = '-';
    return start;
}

std::optional<std::string_view> floatFixedText(float value, int decimals, FieldScratch& scratch) {
    char* const end = scratch.chars.data() + scratch.chars.size();
    const char* start = floatFixedTextBefore(value, decimals, end);
    if (start == nullptr) return std::nullopt;
    return std::string_view(start, static_cast<std::size_t>(end - start));
}

}  // namespace textio
