#pragma once
// The short road to the Fw.d text of a 32-bit real, which a row of fields
// takes for each of its F fields: the float's exact binary value m x 2^-k scaled by 10^d in
// integer arithmetic, rounded once, half away from zero, and written with d
// decimals. It gives the very text of the general road (field_edit.h), which
// rounds twice (the exact value to 16 digits half up, then D to the field's
// digits), wherever it serves:
//
//   - d from 0 to kFloatFixedMostDecimals;
//   - magnitudes whose scaled value is below 10^7, so the field shows at most
//     the 7 significant digits a 32-bit real keeps and the cap at 7 never
//     applies (values so small that k passes 63 scale to below 2^-16 and
//     give zero);
//   - unless the scaled value's fraction lies within 2^-30 below one half:
//     there the 16-digit rounding could carry it up to the half and the two
//     roads part; the text then comes from the general road (the proof
//     finds no 32-bit real that close at any d served).
//
// Outside that it declines (no text), and the caller takes the general road.
// tools/float_fixed_proof checks every finite 32-bit real it serves, at every
// d it serves, against the general road.
//
//   value (its exact binary value)               d   scaled value           text
//   85.32f    (85.31999969482421875)             2   8531.999969...          "85.32"
//   0.125f    (a tie)                            2   12.5                    ".13"
//   0.145f    (0.1449999958276748657...)         2   14.49999958...          ".14"
//   -0.004f   (-0.0040000001899898052...)        2   -0.40000001...          ".00"  (no minus)
//   -0.006f   (-0.0060000000521540641...)        2   -0.60000000...          "-.01"
//   99.995f   (99.99500274658203125)             2   9999.500274...          "100.00"
//   0.3f      (0.300000011920928955...)          0   0.30000001...           "0."
//   2.5f                                         0   2.5                     "3."
//   9999999.0f                                   0   9999999                 "9999999."
//   1e7f, and 123456.7890625f at d = 2           -   10^7 or more            declined
//   0.03125f at d = 8                            8   -                       declined (d too large)
//
// Pure, allocation-free and independent of the floating-point rounding mode:
// the value's bits are read, never operated on. Infinities and NaNs decline.

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "textio/decimal_digits.h"
#include "textio/field_scratch.h"

namespace textio {

inline constexpr int kFloatFixedMostDecimals = 7;

// The longest text this road writes: a minus, 8 digits (7, and one more
// after a carry to 10^7) and the point.
inline constexpr int kFloatFixedLongestText = 10;

// The text of `value` under F?.decimals, built in `scratch`; nothing when this
// road does not serve the value or the decimals.
std::optional<std::string_view> floatFixedText(float value, int decimals, FieldScratch& scratch);

namespace float_fixed_detail {

// A 32-bit real: 1 sign bit, 8 exponent bits (bias 127), 23 fraction bits.
inline constexpr int kFractionBits = 23;
inline constexpr std::uint32_t kFractionMask = (std::uint32_t{1} << kFractionBits) - 1;
inline constexpr std::uint32_t kExponentMask = 0xFF;
inline constexpr std::uint32_t kSignBit = std::uint32_t{1} << 31;
inline constexpr int kExponentOfUnitMantissa = 150;  // 127 + 23: value = m x 2^(E - 150)
inline constexpr int kSubnormalExponent = 1;

// Scaled values (m x 10^d, m below 2^24, 10^d at most 10^7) stay below 2^48,
// and a shift of up to 63 bits divides them exactly into whole and fraction.
inline constexpr int kWidestShift = 63;
// The most significant digits this road writes: the 7 a 32-bit real keeps.
inline constexpr std::uint64_t kScaledBound = 10'000'000;
// A fraction within 2^-30 below one half goes the general road:
// the 16-digit rounding moves the scaled value by at most half a unit of
// its 16th digit, 0.5 x 10^(7 - 16) at most, which is less than 2^-30.
inline constexpr int kNearHalfBits = 30;

inline constexpr std::array<std::uint64_t, kFloatFixedMostDecimals + 1> kPowersOfTen{
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};

// |value| x 10^Decimals rounded half up; nothing when the general road must
// decide.
template <int Decimals>
inline std::optional<std::uint64_t> roundedScaled(std::uint32_t bits) {
    const int biased = static_cast<int>((bits >> kFractionBits) & kExponentMask);
    if (biased == static_cast<int>(kExponentMask)) return std::nullopt;  // infinity or NaN
    std::uint64_t mantissa = bits & kFractionMask;
    if (biased != 0) mantissa |= std::uint64_t{1} << kFractionBits;
    const int twos = (biased == 0 ? kSubnormalExponent : biased) - kExponentOfUnitMantissa;

    const std::uint64_t scaled = mantissa * kPowersOfTen[Decimals];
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

// The text for one count of decimals, known to the compiler.
template <int Decimals>
inline char* textBefore(std::uint32_t bits, char* end) {
    const std::optional<std::uint64_t> rounded = roundedScaled<Decimals>(bits);
    if (!rounded) return nullptr;

    // Right to left: the decimals, the point, the digits before it (a lone 0
    // only when there are no decimals), the minus.
    static_assert(kScaledBound <= UINT32_MAX, "the digits fit 32 bits, with a carry to the bound too");
    std::uint32_t whole = static_cast<std::uint32_t>(*rounded);
    char* start = lastDigitsBefore(whole, Decimals, end);
    *--start = '.';
    if (whole != 0 || Decimals == 0) start = digitsBefore(whole, start);
    if ((bits & kSignBit) != 0 && *rounded != 0) *--start = '-';
    return start;
}

}  // namespace float_fixed_detail

// The same text ending just before `end`, with room for the longest before
// it; returns where it begins, or null when this road does not serve. Every
// count of decimals it serves has a copy of its own, in which the count is a
// constant. Always inline: every row of fields that has an F field takes it,
// and a call would cost the row a fifth of its time.
[[gnu::always_inline]] inline char* floatFixedTextBefore(float value, int decimals, char* end) {
    using float_fixed_detail::textBefore;
    static_assert(kFloatFixedMostDecimals == 7, "one case below for each count of decimals served");
    const auto bits = std::bit_cast<std::uint32_t>(value);
    switch (decimals) {
        case 0: return textBefore<0>(bits, end);
        case 1: return textBefore<1>(bits, end);
        case 2: return textBefore<2>(bits, end);
        case 3: return textBefore<3>(bits, end);
        case 4: return textBefore<4>(bits, end);
        case 5: return textBefore<5>(bits, end);
        case 6: return textBefore<6>(bits, end);
        case 7: return textBefore<7>(bits, end);
        default: return nullptr;
    }
}

}  // namespace textio
