// UTF-8 decoding over the whole class: every Unicode scalar value, U+0000 to
// U+10FFFF without the surrogates, encoded here by the standard's bit layout,
// decodes back to itself with its own length; and every pair of a first and
// a second byte that begins no such encoding is refused.
// So the first and last members of each length (U+0080, U+07FF, U+0800,
// U+FFFF, U+10000, U+10FFFF) and each lead byte's edges are all in.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "report/utf8.h"

namespace {

constexpr char32_t kLastScalar = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;

// The standard's layout: 7, 11, 16 or 21 payload bits.
std::string encoded(char32_t c) {
    const auto byte = [](unsigned value) { return static_cast<char>(value); };
    if (c < 0x80) return std::string(1, byte(c));
    if (c < 0x800) return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
    if (c < 0x10000) return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
    return {byte(0xF0 | (c >> 18)), byte(0x80 | ((c >> 12) & 0x3F)), byte(0x80 | ((c >> 6) & 0x3F)),
            byte(0x80 | (c & 0x3F))};
}

bool isScalar(char32_t c) { return c <= kLastScalar && (c < kFirstSurrogate || c > kLastSurrogate); }

TEST(Utf8, EveryScalarValueDecodesToItselfWithItsLength) {
    long wrong = 0;
    for (char32_t c = 0; c <= kLastScalar; ++c) {
        if (!isScalar(c)) continue;
        // Built piece by piece: "x" + ... trips GCC 12's false -Wrestrict at -O3.
        std::string bytes(1, 'x');
        bytes += encoded(c);
        bytes += 'y';
        const report::Decoded decoded = report::decodeUtf8(bytes, 1);
        if ((decoded.codePoint != c || decoded.length != bytes.size() - 2) && wrong++ < 5) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c) << " decodes as "
                          << static_cast<unsigned long>(decoded.codePoint) << ", " << std::dec << decoded.length
                          << " bytes";
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Utf8, EveryFirstTwoBytesThatBeginNoScalarAreRefused) {
    // Which first and second bytes begin the encoding of some scalar value.
    std::array<std::array<bool, 256>, 256> begins{};
    for (char32_t c = 0x80; c <= kLastScalar; ++c) {
        if (!isScalar(c)) continue;
        const std::string bytes = encoded(c);
        begins[static_cast<unsigned char>(bytes[0])][static_cast<unsigned char>(bytes[1])] = true;
    }
    long wrong = 0;
    for (unsigned first = 0x80; first <= 0xFF; ++first) {
        for (unsigned second = 0; second <= 0xFF; ++second) {
            // Continuation bytes after them, so that only these two decide.
            const std::string bytes = {static_cast<char>(first), static_cast<char>(second), '\x80', '\x80'};
            const report::Decoded decoded = report::decodeUtf8(bytes, 0);
            const bool accepted = decoded.codePoint != report::kNoCharacter;
            if (accepted != begins[first][second] && wrong++ < 5) {
                ADD_FAILURE() << std::hex << first << " " << second << (accepted ? " accepted" : " refused");
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
