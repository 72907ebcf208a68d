#pragma once
// The short road to the Fw.d text of a 32-bit real, which every report row
// takes twice: the float's exact binary value m x 2^-k scaled by 10^d in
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

#include <optional>
#include <string_view>

#include "textio/field_edit.h"

namespace textio {

inline constexpr int kFloatFixedMostDecimals = 7;

// The longest text this road writes: a minus, 8 digits (7, and one more
// after a carry to 10^7) and the point.
inline constexpr int kFloatFixedLongestText = 10;

// The text of `value` under F?.decimals, built in `scratch`; nothing when this
// road does not serve the value or the decimals.
std::optional<std::string_view> floatFixedText(float value, int decimals, FieldScratch& scratch);
// The same text ending just before `end`, with room for the longest before
// it; returns where it begins, or null when this road does not serve.
char* floatFixedTextBefore(float value, int decimals, char* end);

}  // namespace textio
