#pragma once
// Field texts: what one value looks like under Iw or Fw.d, and the number
// texts of free-form writes. Pure and allocation-free: every text is built in
// the caller's FieldScratch and returned as a view into it.
//
// Integers (Iw): "-" for a negative value, the digits without leading zeros,
// right-justified; a text longer than w gives w asterisks.
//   I3:  7 -> "  7"   -7 -> " -7"   123 -> "123"   1000 -> "***"   -100 -> "***"
//
// Fixed point (Fw.d) starts from the value's decimal form (decimal_form.h) and
// rounds its digits D again, to the digits the field shows but never to more
// than kReal32Digits (32-bit) or kReal64Digits (64-bit) significant digits;
// digits past that are written as 0. This second rounding is half away from
// zero on the decimal digits of D, so a value rounds twice: first to 16 digits
// half up on its binary value, then here. A carry out of the first digit adds
// a digit (and may overflow the field). A value below 1 has no zero before the
// point, and a negative value that rounds to zero loses its minus.
//   F6.2:  35.678 -> " 35.68"    -97.5 -> "-97.50"    0.5 -> "   .50"
//          0 and -0 -> "   .00"  -0.004 -> "   .00"   -0.006 -> "  -.01"
//          0.125 -> "   .13"     0.145 -> "   .15"  (D of 0.145 is "145")
//          99.999 -> "100.00"    999.999 -> "******"  -105 -> "******"
//   F5.2:  0.005 -> "  .01"      F6.0:  0.3 -> "    0."   0.7 -> "    1."
//   F12.2, 32-bit 123456.79 (123456.7890625) -> "   123456.80" (7 digits)
//
// The number of decimals d of Fw.d must be 0 or more: no layout has fewer,
// and the text of a negative d would be built past the end of the scratch
// area. fixedText and fixedField hold to it: a negative d stops the process
// at once (std::abort), a fault of the caller, never of the user's data.
//
// Free-form number texts:
//   integer: the Iw text.
//   64-bit real: when 1 <= p <= 7, the fixed-point text with 15 decimals;
//     else d1 "." and 15 more digits, "E", the exponent's sign and p - 1 in 3
//     digits (0 for zero).
//     1996 -> "1996.000000000000000"   0.5 -> "5.000000000000000E-001"
//     12345678 -> "1.234567800000000E+007"   0 -> "0.000000000000000E+000"
//   32-bit real: the same with 6 decimals, 7 digits and a 2-digit exponent.
//     1996 -> "1996.000000"   0.5 -> "5.000000E-01"

#include <array>
#include <cstdint>
#include <string_view>

#include "textio/decimal_digits.h"
#include "textio/decimal_form.h"
#include "textio/field_scratch.h"

namespace textio {

// Significant digits a fixed-point field keeps of a real of each size.
inline constexpr int kReal32Digits = 7;
inline constexpr int kReal64Digits = 16;

enum class RealSize { bits32, bits64 };

// A field as it is placed: `leadingBlanks` blanks (owed, placed only if a
// character follows), then `asterisks` asterisks, then `text`. Either the
// field fits (no asterisks) or it is all asterisks (no blanks, no text).
struct EditedField {
    int leadingBlanks = 0;
    int asterisks = 0;
    std::string_view text{};
};

// Texts.
std::string_view integerText(std::int32_t value, FieldScratch& scratch);
// The same text ending just before `end`, with room for the longest (11
// characters) before it; returns where it begins.
inline constexpr int kIntegerLongestText = 11;
// Inline: a row of fields takes it for each of its I fields.
inline char* integerTextBefore(std::int32_t value, char* end) {
    // The magnitude as 32 bits unsigned, 2^31 included: 0 - u wraps to -u.
    const auto bits = static_cast<std::uint32_t>(value);
    char* start = digitsBefore(value < 0 ? 0u - bits : bits, end);
    if (value < 0) *--start = '-';
    return start;
}
// Empty when the text is too long (260 characters or more). `decimals` >= 0.
std::string_view fixedText(const DecimalForm& form, RealSize size, int decimals, FieldScratch& scratch);
std::string_view freeFormRealText(const DecimalForm& form, RealSize size, FieldScratch& scratch);

// Fields.
EditedField integerField(std::int32_t value, int width, FieldScratch& scratch);
EditedField fixedField(const DecimalForm& form, RealSize size, int width, int decimals, FieldScratch& scratch);
EditedField fixedField(double value, int width, int decimals, FieldScratch& scratch);
EditedField fixedField(float value, int width, int decimals, FieldScratch& scratch);

}  // namespace textio
