#pragma once
// The one scratch area in which the field texts of a statement are built
// (field_edit.h, float_fixed_text.h): a type of its own, so that the short
// road and the general road share it without including each other.

#include <array>

namespace textio {

// No field text is longer. A fixed-point text of 260 digits or more counts as
// too long for any field, and so does one that would not fit here (only a
// layout with 258 decimals or more can ask for one): its field is asterisks.
inline constexpr int kScratchCharacters = 260;

// Left uninitialised on purpose: every text is written before it is read, and
// a statement makes one of these per call.
struct FieldScratch {
    std::array<char, kScratchCharacters> chars;
};

}  // namespace textio
