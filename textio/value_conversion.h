#pragma once
// Turning the text of one free-form value into a number.
//
// Pure functions: no input or output, no run state. Each returns the value,
// the failure number (0 when the text is good) and the index at which the scan
// stopped, together. On success the stop is the length of the text. On a
// failure it is the character that could not be taken, or the length of the
// text when it ended where more was needed ("1.5E"); the value is then 0 and
// means nothing.
//
// Integers:  [sign] digits            decimal
//            [sign] r#digits          radix r from 2 to 36, letters in either case
//            [sign] #digits           radix 16
//   "+12" -> 12     "-" -> 0       "16#FF" -> 255   "2#101" -> 5
//   "8.5" -> F6101 at 1             "-2147483648" -> F6100 at 10 (the magnitude limit
//   "37#1" -> F6303 at 2 (the '#')   is the same on both sides)
//
// Reals:     [sign] digits with at most one point anywhere
//            then an optional exponent: E or D (either case) [sign] digits,
//            or a sign and digits with no letter ("1.5+2" is 150)
//   at most kRealTextLimit characters; the first kMantissaDigits significant
//   digits make the mantissa and later ones only move the decimal point; the
//   result is the correctly rounded value of that decimal. A text without any
//   mantissa digit ("-", ".", "E5") is zero. A value too small for the type
//   becomes zero with its sign and no error.
//   ".." -> F6102 at 1   "1.5.2" -> F6103 at 3   "1.5E" -> F6103 at 4
//   "1E400" -> F6104     "1E-400" -> 0
//
// The real conversions leave the floating-point environment as they found it:
// its exception flags are tested later for faults of the computation, and a
// conversion must neither raise nor clear them.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace textio {

// Integers: the largest magnitude of either sign.
inline constexpr std::int64_t kIntegerMagnitudeLimit = 2147483647;
inline constexpr int kSmallestRadix = 2;
inline constexpr int kLargestRadix = 36;
// The radix of "#digits" with nothing before the '#'.
inline constexpr int kDefaultHashRadix = 16;

// Reals: the longest text accepted, in characters.
inline constexpr std::size_t kRealTextLimit = 100;
// Significant digits that make the mantissa; later ones are dropped (truncated).
inline constexpr int kMantissaDigits = 18;

struct IntegerConversion {
    std::int32_t value = 0;
    int error = 0;
    std::size_t stop = 0;
};

template <typename Real>
struct RealConversion {
    Real value = 0;
    int error = 0;
    std::size_t stop = 0;
};

// A 32-bit signed integer.
IntegerConversion convertInteger(std::string_view text);
// A 64-bit real; F6104 for a value that would round beyond the largest finite one.
RealConversion<double> convertReal64(std::string_view text);
// A 32-bit real; F6104 for a magnitude beyond 3.402823466385289e38.
RealConversion<float> convertReal32(std::string_view text);

}  // namespace textio
