/*
 * Markup is appended to one growing string: the constructor leaves the root element open, later
 * calls add to its end, and finish closes it. Nothing records which elements are open, so callers
 * must pair each open with a close of the same name, innermost first, before finish.
 */
#include "chart/svg_document.h"

#include "chart/xml_text.h"

namespace chart {
namespace {

constexpr std::string_view kPrologue = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";

}  // namespace

SvgDocument::SvgDocument(double width, double height, std::string_view title) {
    text_ += kPrologue;
    // A size of 800 by 600 gives "0 0 800.00 600.00".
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
        // A double quote in the value becomes &quot;, so it cannot end the attribute early; names
        // go in unescaped.
        appendXmlText(text_, attribute.value);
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
    // No line break follows the tag, since it would become part of the text.
    startTag(name, attributes);
    appendXmlText(text_, text);
    close(name);
}

std::string SvgDocument::finish() {
    close("svg");
    std::string document = std::move(text_);
    // A moved-from string has unspecified contents; clearing makes it empty.
    text_.clear();
    return document;
}

}  // namespace chart
