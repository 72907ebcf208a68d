#pragma once
// An SVG document built as text, element by element, in the order drawn.
//
// Attribute values and character data are passed as plain text and escaped
// here (xml_text.h), so no caller writes markup by hand. Numbers for
// coordinates go through svgNumber (svg_number.h): fixed point with
// kSvgDecimals decimals, which is the drawing's rounding.

#include <initializer_list>
#include <string>
#include <string_view>

#include "chart/svg_number.h"

namespace chart {

struct SvgAttribute {
    std::string_view name;
    std::string value;  // plain text; escaped when written
};
using SvgAttributes = std::initializer_list<SvgAttribute>;

class SvgDocument {
public:
    // Opens the <svg> root with its size in drawing units (no unit suffix:
    // the size is also the viewBox) and the document's <title>.
    SvgDocument(double width, double height, std::string_view title);

    void open(std::string_view name, SvgAttributes attributes);   // <name ...>
    void close(std::string_view name);                            // </name>
    void empty(std::string_view name, SvgAttributes attributes);  // <name .../>
    // <name ...>text</name>
    void withText(std::string_view name, SvgAttributes attributes, std::string_view text);

    // Closes the root and hands over the whole text; the document is empty after.
    std::string finish();

private:
    // `tagEnd` closes the tag: ">" for a start tag, "/>" for an empty element.
    void startTag(std::string_view name, SvgAttributes attributes, std::string_view tagEnd = ">");

    std::string text_;
};

}  // namespace chart
