#pragma once
// The decimal form of a real: the one binary-to-decimal step behind every
// written real.
//
// A real x is written from its sign, a digit string D and an exponent p with
//
//     |x| = 0.d1 d2 d3 ... x 10^p        (d1 is not 0 unless x is zero)
//
// where D is the EXACT binary value of |x| rounded HALF UP to kDecimalFormDigits
// significant digits, trailing zeros removed. Half up, not to even: an exact
// tie at the 17th digit goes up. The field that writes the value then rounds D
// once more to its own digits (field_edit.h); the two roundings are separate
// on purpose, so 0.145 (really 0.14499999999999999001) has D = "145" and is
// written ".15" under two decimals.
//
//   value                         D                    p
//   0, -0                         "0"                  0   (never negative)
//   0.5                           "5"                  0
//   1996                          "1996"               4
//   0.1  (0.1000000000000000055)  "1"                  0
//   1234567890123456.5 (a tie)    "1234567890123457"   16
//   2^-24 = 5.9604644775390625e-8 "5960464477539063"   -7  (a tie at digit 17)
//   0.1f widened (0.100000001490116119384765625)
//                                 "1000000014901161"   0
//
// A 32-bit real is widened exactly to 64 bits first, so its D holds the digits
// of the float's own binary value, not of the shortest text that reads back.
//
// Pure, allocation-free and independent of the floating-point rounding mode:
// the value is never operated on, only its exact digits are examined. From
// 2^-8 to 2^64 (for a widened 32-bit real from about 1e-11) the digits come
// from integer arithmetic on the binary value; elsewhere from std::to_chars
// rounded to 20 digits, and from its exact expansion when that rounding cannot
// vouch for the 17th digit. Only finite values reach a write; the result for
// an infinity or a NaN is zero.

#include <array>
#include <string_view>

namespace textio {

inline constexpr int kDecimalFormDigits = 16;

struct DecimalForm {
    bool negative = false;
    // Digits as the numbers 0 to 9 (not characters), d1 first.
    std::array<unsigned char, kDecimalFormDigits> digits{};
    int digitCount = 1;  // 1 to kDecimalFormDigits
    int exponent = 0;    // p

    bool isZero() const { return digits[0] == 0; }
};

DecimalForm decimalForm(double value);
DecimalForm decimalForm(float value);

}  // namespace textio
