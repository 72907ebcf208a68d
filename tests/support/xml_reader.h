#pragma once
// A strict little XML reader for the chart tests: it reads back what the
// chart program wrote, so the tests can check the drawing's geometry rather
// than its bytes, and it refuses any document that is not well-formed XML in
// UTF-8 (so every test that reads a chart also checks that).
//
// Understands what an SVG file of ours can hold: an XML declaration,
// elements with attributes, character data, the five named entities and
// numeric character references. Comments, CDATA, DOCTYPE and processing
// instructions other than the declaration are refused (we write none).

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace charttest {

struct XmlElement {
    std::string name;
    std::map<std::string, std::string, std::less<>> attributes;  // values with entities decoded
    std::string text;  // the character data directly inside, decoded, in order
    int parent = -1;   // index in XmlDocument::elements; -1 for the root
    std::vector<int> children;

    bool hasClass(std::string_view className) const;
    // The attribute as a number; throws when missing or not a number.
    double number(std::string_view attribute) const;
};

struct XmlDocument {
    std::vector<XmlElement> elements;  // in document order; [0] is the root

    std::vector<const XmlElement*> all(std::string_view name) const;
    std::vector<const XmlElement*> withClass(std::string_view name, std::string_view className) const;
    // The text of the element's first child named `name` (e.g. a circle's <title>); empty if none.
    std::string childText(const XmlElement& element, std::string_view name) const;
};

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws XmlError, naming the byte offset, when the text is not well-formed.
XmlDocument readXml(std::string_view text);

}  // namespace charttest
