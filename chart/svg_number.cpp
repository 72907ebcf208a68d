#include "chart/svg_number.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace chart {
namespace {

constexpr std::string_view kNegativeZero = "-0.00";
// The longest fixed-point text of a double: 309 digits before the point,
// the sign, the point and the decimals.
constexpr std::size_t kNumberCharacters = 320;

constexpr std::uint64_t kHundred = 100;  // 10 ^ kSvgDecimals
constexpr int kSignificandBits = 52;     // stored bits of a double's significand
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << kSignificandBits;
constexpr int kExponentBias = 1075;  // of the significand as an integer: value = significand * 2^(field - bias)
constexpr int kSubnormalExponent = -1074;
// A significand times 100 is below 2^60, so a shift of 61 or more leaves
// less than half: the value rounds to 0. Below kIntegerRoadLimit (2^20)
// every shift is at least 33.
constexpr int kWidestShift = 60;
constexpr int kDecimalBase = 10;

// |value| * 100 rounded to the nearest whole number, half to even, exactly:
// |value| = significand * 2^exponent, for |value| below kIntegerRoadLimit.
std::uint64_t hundredths(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(std::abs(value));
    const auto field = static_cast<int>(bits >> kSignificandBits);
    const std::uint64_t stored = bits & (kHiddenBit - 1);
    const std::uint64_t significand = field == 0 ? stored : stored | kHiddenBit;
    const int exponent = field == 0 ? kSubnormalExponent : field - kExponentBias;
    const std::uint64_t scaled = significand * kHundred;
    const int shift = -exponent;
    if (shift > kWidestShift) return 0;
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t rest = scaled - (whole << shift);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    return whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
}

std::string integerRoad(double value) {
    const std::uint64_t count = hundredths(value);
    std::array<char, kNumberCharacters> text{};
    char* end = text.data() + text.size();
    char* at = end;
    const std::uint64_t fraction = count % kHundred;
    *--at = static_cast<char>('0' + fraction % kDecimalBase);
    *--at = static_cast<char>('0' + fraction / kDecimalBase);
    *--at = '.';
    std::uint64_t whole = count / kHundred;
    do {
        *--at = static_cast<char>('0' + whole % kDecimalBase);
        whole /= kDecimalBase;
    } while (whole != 0);
    if (value < 0.0 && count != 0) *--at = '-';
    return std::string(at, end);
}

}  // namespace

std::string svgNumberByTheGeneralRoad(double value) {
    std::array<char, kNumberCharacters> digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, kSvgDecimals);
    std::string_view text(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
    if (text == kNegativeZero) text.remove_prefix(1);
    return std::string(text);
}

std::string svgNumber(double value) {
    if (std::abs(value) < kIntegerRoadLimit) return integerRoad(value);
    return svgNumberByTheGeneralRoad(value);
}

}  // namespace chart
