#pragma once
// Text measured as a reader sees it: in characters (Unicode code points),
// not in the bytes of their UTF-8 form, and the degree sign that every angle
// the companions show carries.

#include <cstddef>
#include <string_view>

namespace companion {

inline constexpr std::string_view kDegreeSign = "\xC2\xB0";  // U+00B0 in UTF-8

inline constexpr unsigned char kContinuationTagMask = 0xC0;  // UTF-8 continuation bytes are 10xxxxxx
inline constexpr unsigned char kContinuationTag = 0x80;

// Whether `byte` begins a character: every byte but a UTF-8 continuation
// byte does (a stray byte of a text that is not UTF-8 counts as one).
constexpr bool beginsCodePoint(char byte) {
    return (static_cast<unsigned char>(byte) & kContinuationTagMask) != kContinuationTag;
}

// How many characters `text` holds: "40.00\xC2\xB0 N" is 8.
constexpr std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += beginsCodePoint(byte) ? 1 : 0;
    return count;
}

}  // namespace companion
