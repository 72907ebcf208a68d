/*
 * Builds an SVG drawing by appending markup to one string. The constructor writes the XML
 * declaration, the root's start tag and the title; callers then add elements in drawing order, and
 * finish closes the root and moves the text out. Attribute values and character data are escaped
 * on the way, but element and attribute names are copied as they come. Open elements are not
 * tracked, so the caller pairs open and close.
 */
#include "chart/svg_document.h"

#include <array>
#include <charconv>

#include "chart/xml_text.h"

namespace chart {
namespace {

constexpr std::string_view kPrologue = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";
constexpr std::string_view kNegativeZero = "-0.00";
// The longest fixed-point text of a double: 309 digits before the point,
// the sign, the point and the decimals.
constexpr std::size_t kNumberCharacters = 320;

}  // namespace

std::string svgNumber(double value) {
    std::array<char, kNumberCharacters> digits{};
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, kSvgDecimals);
    std::string_view text(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
    // A small negative such as -0.004 prints as "-0.00"; dropping the first character leaves
    // "0.00", while "-0.01" keeps its sign.
    if (text == kNegativeZero) text.remove_prefix(1);
    return std::string(text);
}

SvgDocument::SvgDocument(double width, double height, std::string_view title) {
    text_ += kPrologue;
    const std::string viewBox = "0 0 " + svgNumber(width) + " " + svgNumber(height);
    startTag("svg", {{"xmlns", std::string(kSvgNamespace)},
                     {"width", svgNumber(width)},
                     {"height", svgNumber(height)},
                     {"viewBox", viewBox}});
    text_ += '\n';
    withText("title", {}, title);
}

void SvgDocument::startTag(std::string_view name, SvgAttributes attributes, std::string_view tagEnd) {
    text_ += '<';
    text_ += name;
    for (const SvgAttribute& attribute : attributes) {
        text_ += ' ';
        text_ += attribute.name;
        text_ += "=\"";
        text_ += xmlText(attribute.value);
        text_ += '"';
    }
    text_ += tagEnd;
}

void SvgDocument::open(std::string_view name, SvgAttributes attributes) {
    startTag(name, attributes);
    text_ += '\n';
}

void SvgDocument::close(std::string_view name) {
    text_ += "</";
    text_ += name;
    text_ += ">\n";
}

void SvgDocument::empty(std::string_view name, SvgAttributes attributes) {
    startTag(name, attributes, "/>");
    text_ += '\n';
}

void SvgDocument::withText(std::string_view name, SvgAttributes attributes, std::string_view text) {
    startTag(name, attributes);
    // No line end goes in before the text, since it would become part of the character data.
    text_ += xmlText(text);
    close(name);
}

std::string SvgDocument::finish() {
    close("svg");
    std::string document = std::move(text_);
    // A moved-from string holds an unspecified value, so the clear is what makes the document
    // empty.
    text_.clear();
    return document;
}

}  // namespace chart
