#pragma once
// One character of UTF-8 text, or the finding that the bytes there are not
// well-formed UTF-8. A report's site name is whatever bytes the user typed,
// perhaps in an old 8-bit code page, and what the companions write (XML,
// JSON) must be well-formed UTF-8, so they replace such bytes.

#include <cstddef>
#include <string_view>

namespace companion {

inline constexpr char32_t kNoCharacter = 0xFFFFFFFF;

struct Decoded {
    char32_t codePoint = kNoCharacter;  // kNoCharacter: not well-formed
    std::size_t length = 1;             // bytes taken
};

// The character that starts at byte `at` of `bytes` (which must be inside).
Decoded decodeUtf8(std::string_view bytes, std::size_t at);

}  // namespace companion
