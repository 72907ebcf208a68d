// What a failure line quotes of the user's bytes: valid UTF-8 whatever they
// were, printable characters kept, and a long text cut between whole
// characters. Each expected text is written out by hand from the rules.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "companion/quoted_text.h"
#include "companion/utf8.h"

namespace {

bool wellFormed(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const companion::Decoded decoded = companion::decodeUtf8(text, at);
        if (decoded.codePoint == companion::kNoCharacter) return false;
        at += decoded.length;
    }
    return true;
}

TEST(QuotedText, PrintableCharactersAreKeptAndEverythingElseIsAQuestionMark) {
    struct Case {
        std::string text;
        std::size_t most;
        std::string quoted;
        const char* why;
    };
    const Case cases[] = {
        {"Sample Farm", 60, "\"Sample Farm\"", "ASCII as it was"},
        {"Z\xC3\xBCrich", 60, "\"Z\xC3\xBCrich\"", "a UTF-8 name kept, not two ?"},
        {"Z\xFCrich", 60, "\"Z?rich\"", "the same name in Latin-1: its byte is not UTF-8"},
        {"a\tb\x7F"
         "c",
         60, "\"a?b?c\"", "a tab and DEL are control characters"},
        {"x\xC2\x85y", 60, "\"x?y\"", "a C1 control (U+0085) is one ?"},
        {"\xC0\xAF", 60, "\"??\"", "an overlong form: two stray bytes"},
        {"ab\xE2\x82", 60, "\"ab??\"", "a character cut by the end of the text"},
        {"\xF0\x9F\x8C\x9E sun", 3, "\"\xF0\x9F\x8C\x9E s...\"", "a four-byte character counts as one"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3, "\"\xC3\xA9\xC3\xA9\xC3\xA9...\"",
         "cut after three characters, not bytes"},
        {"abc", 3, "\"abc\"", "exactly the most: no cut"},
        {"", 3, "\"\"", "nothing"},
    };
    for (const Case& c : cases) EXPECT_EQ(companion::quotedText(c.text, c.most), c.quoted) << c.why;
}

TEST(QuotedText, AnyBytesGiveWellFormedUtf8) {
    std::mt19937 random(26);  // a fixed seed: the same bytes every run
    std::uniform_int_distribution<int> byte(0, 255);
    for (int trial = 0; trial < 2000; ++trial) {
        std::string text(static_cast<std::size_t>(trial % 40), '\0');
        for (char& c : text) c = static_cast<char>(byte(random));
        for (const std::size_t most : {std::size_t{5}, std::size_t{60}}) {
            EXPECT_TRUE(wellFormed(companion::quotedText(text, most))) << "trial " << trial;
        }
    }
}

}  // namespace
