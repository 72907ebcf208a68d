// The hidden name a chart is written to before its rename: within the file
// system's name limit beside any name the shell can write, cut between whole
// characters, and the target's own name where it fits.

#include <gtest/gtest.h>

#include <string>

#include "chart/temporary_name.h"

namespace {

constexpr std::size_t kLimit = 255;      // bytes: the common file name limit
const std::string kDigits = "89abcdef";  // the longest random part

// Whether `text` is whole UTF-8 characters of one and two bytes (all these tests use).
bool wholeCharacters(const std::string& text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) continue;
        if (byte < 0xC2 || byte > 0xDF || at + 1 == text.size()) return false;
        const auto next = static_cast<unsigned char>(text[++at]);
        if (next < 0x80 || next > 0xBF) return false;
    }
    return true;
}

TEST(TemporaryName, ANameThatFitsIsKeptWhole) {
    EXPECT_EQ(chart::temporaryName("day.svg", "1a2b", kLimit), ".day.svg.partial-1a2b");
    const std::string longest(kLimit - 18, 'x');  // 18: ".", ".partial-" and 8 digits
    EXPECT_EQ(chart::temporaryName(longest, kDigits, kLimit), "." + longest + ".partial-" + kDigits);
}

TEST(TemporaryName, AnyNameUpToTheLimitGivesANameWithinIt) {
    for (std::size_t length = 1; length <= kLimit; ++length) {
        for (const char* unit : {"x", "\xC3\xA9"}) {  // one byte, and a two-byte character
            std::string target;
            while (target.size() + std::char_traits<char>::length(unit) <= length) target += unit;
            const std::string name = chart::temporaryName(target, kDigits, kLimit);
            EXPECT_LE(name.size(), kLimit) << target.size() << " bytes";
            ASSERT_TRUE(name.ends_with(".partial-" + kDigits));
            const std::string kept = name.substr(1, name.size() - 1 - 9 - kDigits.size());
            EXPECT_TRUE(target.starts_with(kept)) << "the target's name, from its start";
            EXPECT_TRUE(wholeCharacters(kept)) << "cut between whole characters, at " << target.size() << " bytes";
            EXPECT_GE(kept.size() + 1, std::min(target.size(), kLimit - 18)) << "no more is cut than need be";
        }
    }
}

}  // namespace
