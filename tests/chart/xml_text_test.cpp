// Text placed in the SVG: the XML specials become entities, well-formed UTF-8
// passes, and every byte or character XML cannot hold becomes U+FFFD.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/svg_document.h"
#include "chart/xml_text.h"
#include "tests/support/xml_reader.h"

namespace {

// U+FFFD written as its three UTF-8 bytes. Malformed input gets one of these per bad byte, so ED
// A0 80 gives three, while EF BF BE, well formed but not allowed, gives one for the whole
// character.
const std::string kReplacement = "\xEF\xBF\xBD";

struct EscapeCase {
    // A std::string rather than a char pointer, so that a case can carry a NUL by giving its
    // length.
    std::string input;
    std::string expected;
    const char* why;
};

TEST(XmlText, EscapesSpecialsAndReplacesWhatXmlCannotHold) {
    // Some literals are split in two because a hex escape takes in every hex digit after it:
    // "\x82a" would be read as a single escape.
    const EscapeCase cases[] = {
        {"Sample Farm", "Sample Farm", "plain ASCII passes"},
        {"Tom & Jerry's <farm> \"north\"", "Tom &amp; Jerry&apos;s &lt;farm&gt; &quot;north&quot;",
         "all five specials"},
        {"&amp;", "&amp;amp;", "an entity typed by the user is text, not markup"},
        {"Z\xC3\xBCrich", "Z\xC3\xBCrich", "two-byte UTF-8"},
        {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5", "three-byte UTF-8 (euro sign)"},
        {"\xF0\x9F\x8C\x9E", "\xF0\x9F\x8C\x9E", "four-byte UTF-8 (sun with face)"},
        {"Caf\xE9", "Caf" + kReplacement, "Latin-1 e acute is not UTF-8"},
        {"\x82"
         "a",
         kReplacement + "a", "a continuation byte alone"},
        {"\xC0\xAF", kReplacement + kReplacement, "overlong form of '/'"},
        {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement, "a UTF-16 surrogate"},
        {"\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement, "past U+10FFFF"},
        {"\xE2\x82", kReplacement + kReplacement, "a sequence cut short at the end"},
        {"\xE2\x82"
         "A",
         kReplacement + kReplacement + "A", "a sequence cut short by ASCII"},
        {std::string("a\0b", 3), "a" + kReplacement + "b", "NUL is no XML character"},
        {"a\x1b"
         "b",
         "a" + kReplacement + "b", "nor is ESC"},
        {"a\tb", "a\tb", "tab is allowed"},
        {"\xEF\xBF\xBE", kReplacement, "U+FFFE is no character"},
    };
    for (const EscapeCase& c : cases) EXPECT_EQ(chart::xmlText(c.input), c.expected) << c.why;
}

// Every control character, NUL to U+001F (the last before the blank), and
// DEL: XML 1.0 holds tab, LF, CR and DEL, and no other of them.
TEST(XmlText, EveryControlCharacterIsKeptOrReplacedAsXmlAllows) {
    std::vector<int> codes;
    for (int code = 0; code < 0x20; ++code) codes.push_back(code);
    codes.push_back(0x7F);
    for (const int code : codes) {
        // Built by count, so that code 0 gives a string of one NUL and not an empty one. The
        // letters on either side show that the neighbours survive.
        const std::string c(1, static_cast<char>(code));
        const bool allowed = code == '\t' || code == '\n' || code == '\r' || code == 0x7F;
        EXPECT_EQ(chart::xmlText("a" + c + "b"), "a" + (allowed ? c : kReplacement) + "b") << "character " << code;
    }
}

TEST(XmlText, EveryByteValueGivesALegalDocumentThatReadsBackTheSameText) {
    // In rising order no byte from 0x80 up can form a character: continuation bytes come before
    // any lead byte, and each lead byte is followed by a higher one or by the end.
    std::string everyByte;
    for (int b = 0; b < 256; ++b) everyByte += static_cast<char>(b);
    chart::SvgDocument svg(10.0, 10.0, everyByte);
    svg.withText("text", {{"data-name", everyByte}}, everyByte);
    const charttest::XmlDocument document = charttest::readXml(svg.finish());
    const auto texts = document.all("text");
    // Stops the test here if the element is missing, since texts[0] is read next.
    ASSERT_EQ(texts.size(), 1u);
    // Printable ASCII comes back unchanged, specials included.
    const std::string& text = texts[0]->text;
    // This run holds all five specials, so it is found only if each was escaped on writing and
    // turned back on reading.
    EXPECT_NE(text.find(" !\"#$%&'()*+,-./0123456789:;<=>?@"), std::string::npos);
    EXPECT_EQ(texts[0]->attributes.at("data-name"), text);
}

TEST(SvgNumber, TwoDecimalsAndNoNegativeZero) {
    EXPECT_EQ(chart::svgNumber(320.0), "320.00");
    EXPECT_EQ(chart::svgNumber(142.154700538), "142.15");
    EXPECT_EQ(chart::svgNumber(2.675), "2.67");  // 2.67499999999999982236431605997495353221893310546875
    EXPECT_EQ(chart::svgNumber(-0.004), "0.00");
    // The sign depends on the rounded value: -0.006 still has a hundredth left and keeps its
    // minus, while -0.004 becomes zero and loses it.
    EXPECT_EQ(chart::svgNumber(-0.006), "-0.01");
    // Only the length is compared, as the double nearest to 1e300 is not a one followed by zeros:
    // 301 + 1 + 2 = 304.
    EXPECT_EQ(chart::svgNumber(1e300).size(), 304u);  // 301 digits, the point and two decimals
}

}  // namespace
