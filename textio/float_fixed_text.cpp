/*
 * Returns the inline conversion's text as a view into the caller's scratch, good only until that
 * scratch is overwritten.
 */
#include "textio/float_fixed_text.h"

#include <optional>

namespace textio {

std::optional<std::string_view> floatFixedText(float value, int decimals, FieldScratch& scratch) {
    // Digits are written backwards from here, so only the start varies.
    char* const end = scratch.chars.data() + scratch.chars.size();
    const char* start = floatFixedTextBefore(value, decimals, end);
    if (start == nullptr) return std::nullopt;
    return std::string_view(start, static_cast<std::size_t>(end - start));
}

}  // namespace textio
