/*
 * Turns XML text into a flat list of elements linked by index, or throws XmlError at the first
 * thing it refuses. The whole text is checked as UTF-8 first; then a recursive descent moves a
 * single cursor through it, with element() reading a start tag and content() reading what follows,
 * each calling the other for nested elements. Elements are appended as their start tags are met,
 * which gives document order with the root at 0. The lookups at the end search that finished list.
 */
#include "tests/support/xml_reader.h"

#include <charconv>
#include <cstdint>

namespace charttest {
namespace {

// Code points of the text, checked for UTF-8 well-formedness and for the
// characters XML 1.0 allows. Written from the Unicode tables, independently
// of the product's encoder.
void checkCharacters(std::string_view text) {
    std::size_t i = 0;
    // Captures i by reference; i moves on only after a whole sequence passes, so the offset
    // reported is that of the sequence's first byte.
    auto fail = [&](const char* why) { throw XmlError(std::string(why) + " at byte " + std::to_string(i)); };
    while (i < text.size()) {
        const auto b0 = static_cast<std::uint8_t>(text[i]);
        std::uint32_t cp = 0;
        std::size_t n = 0;
        if (b0 < 0x80) {
            cp = b0;
            n = 1;
        } else if ((b0 >> 5) == 0x6) {
            cp = b0 & 0x1F;
            n = 2;
        } else if ((b0 >> 4) == 0xE) {
            cp = b0 & 0x0F;
            n = 3;
        } else if ((b0 >> 3) == 0x1E) {
            cp = b0 & 0x07;
            n = 4;
        } else fail("bad UTF-8 lead byte");
        // Must come before the loop below, which reads n - 1 bytes further on.
        if (i + n > text.size()) fail("UTF-8 sequence cut short");
        for (std::size_t k = 1; k < n; ++k) {
            const auto b = static_cast<std::uint8_t>(text[i + k]);
            if ((b >> 6) != 0x2) fail("bad UTF-8 continuation byte");
            cp = (cp << 6) | (b & 0x3F);
        }
        // Indexed by sequence length: the smallest code point that needs that many bytes. The
        // bytes C0 80 decode to 0 with n = 2, and 0 < 0x80 makes them overlong.
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < smallest[n]) fail("overlong UTF-8");
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) fail("not a Unicode scalar value");
        const bool allowed = cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
                             (cp >= 0xE000 && cp <= 0xFFFD) || cp >= 0x10000;
        if (!allowed) fail("character not allowed in XML");
        i += n;
    }
}

// Each continuation byte carries 6 bits. The degree sign, 0xB0, gives 0xC0 | 2 = C2, then 0x80 |
// 0x30 = B0. Surrogates are encoded like other values here, and it is the caller's check that
// refuses them.
std::string encodeUtf8(std::uint32_t cp) {
    std::string out;
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':' || c == '.';
}

// One Reader serves one read(), which moves the document out. It keeps a view of the text, so the
// text must outlive it. Working byte by byte is enough because the markup is ASCII, and no byte of
// a longer UTF-8 sequence is.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    XmlDocument read() {
        checkCharacters(text_);
        // Comes before the blanks are skipped, so a declaration counts only at byte 0; after a
        // blank it would be refused as an element without a name.
        skipDeclaration();
        skipBlanks();
        if (!peek('<')) fail("no root element");
        element(-1);
        skipBlanks();
        if (at_ != text_.size()) fail("content after the root element");
        return std::move(document_);
    }

private:
    [[noreturn]] void fail(const std::string& why) const { throw XmlError(why + " at byte " + std::to_string(at_)); }
    bool peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
    // Near the end substr gives a shorter view, which compares unequal, so no length check is
    // needed.
    bool peek(std::string_view s) const { return text_.substr(at_, s.size()) == s; }
    void expect(char c) {
        if (!peek(c)) fail(std::string("expected '") + c + "'");
        ++at_;
    }
    void skipBlanks() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    void skipDeclaration() {
        // The blank after xml keeps other instructions, such as one named xml-stylesheet, from
        // passing as the declaration.
        if (!peek("<?xml ")) return;
        const std::size_t end = text_.find("?>", at_);
        if (end == std::string_view::npos) fail("unclosed declaration");
        at_ = end + 2;
    }
    std::string name() {
        const std::size_t start = at_;
        while (at_ < text_.size() && isNameChar(text_[at_])) ++at_;
        if (at_ == start) fail("expected a name");
        return std::string(text_.substr(start, at_ - start));
    }
    // After '&': one entity or character reference, decoded.
    std::string reference() {
        const std::size_t end = text_.find(';', at_);
        // The limit of 10 characters leaves room for #x10FFFF, which has 8, and makes a stray '&'
        // fail where it stands instead of pairing with a distant ';'.
        if (end == std::string_view::npos || end - at_ > 10) fail("unterminated reference");
        const std::string_view body = text_.substr(at_, end - at_);
        at_ = end + 1;
        if (body == "amp") return "&";
        if (body == "lt") return "<";
        if (body == "gt") return ">";
        if (body == "quot") return "\"";
        if (body == "apos") return "'";
        if (body.size() > 1 && body[0] == '#') {
            const bool hex = body[1] == 'x';
            const std::string_view digits = body.substr(hex ? 2 : 1);
            std::uint32_t cp = 0;
            const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
            // The digits must be used up: "12a" stops at the 'a' and is refused, as is an empty
            // number.
            if (ec != std::errc{} || ptr != digits.data() + digits.size()) fail("bad character reference");
            const std::string encoded = encodeUtf8(cp);
            // A reference may not bring in what the text itself may not hold: &#0; becomes a zero
            // byte and fails here.
            checkCharacters(encoded);
            return encoded;
        }
        fail("unknown entity &" + std::string(body) + ";");
    }
    std::string attributeValue() {
        // With neither quote present this picks the apostrophe, and expect() then reports the
        // error.
        const char quote = peek('"') ? '"' : '\'';
        expect(quote);
        std::string value;
        while (!peek(quote)) {
            if (at_ >= text_.size()) fail("unclosed attribute value");
            const char c = text_[at_++];
            if (c == '<') fail("'<' in an attribute value");
            // Decoded characters go straight into the value, so &lt; does not trip the check above
            // and &quot; does not end the value.
            value += c == '&' ? reference() : std::string(1, c);
        }
        ++at_;
        return value;
    }
    void element(int parent) {
        expect('<');
        // Kept as an index, not a reference: nested elements append to the same vector, which may
        // move its contents.
        const int index = static_cast<int>(document_.elements.size());
        document_.elements.push_back({});
        document_.elements[index].name = name();
        document_.elements[index].parent = parent;
        if (parent >= 0) document_.elements[parent].children.push_back(index);
        for (;;) {
            const std::size_t before = at_;
            skipBlanks();
            if (peek("/>")) {
                at_ += 2;
                return;
            }
            if (peek('>')) {
                ++at_;
                break;
            }
            // Tested after both tag ends, so <a/> needs no blank, while a="1"b="2" is refused at
            // the b.
            if (at_ == before) fail("expected a blank before an attribute");
            const std::string attribute = name();
            expect('=');
            std::string value = attributeValue();
            // emplace leaves an existing key alone and returns false, which is how a repeated
            // attribute shows.
            if (!document_.elements[index].attributes.emplace(attribute, std::move(value)).second) {
                fail("attribute " + attribute + " given twice");
            }
        }
        content(index);
    }
    void content(int index) {
        for (;;) {
            if (at_ >= text_.size()) fail("element <" + document_.elements[index].name + "> never closed");
            // The longer openings are tested before the plain '<', which would otherwise send them
            // to element().
            if (peek("</")) {
                at_ += 2;
                if (name() != document_.elements[index].name)
                    fail("end tag does not match <" + document_.elements[index].name + ">");
                skipBlanks();
                expect('>');
                return;
            }
            if (peek("<!") || peek("<?")) fail("comment, CDATA or instruction");
            if (peek('<')) {
                element(index);
                continue;
            }
            const char c = text_[at_++];
            if (c == '>' && peek("]]")) fail("']]>' in text");
            // Text on both sides of a child is joined: <a>x<b>y</b>z</a> gives a the text "xz" and
            // b the text "y".
            document_.elements[index].text += c == '&' ? reference() : std::string(1, c);
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    XmlDocument document_;
};

}  // namespace

// Compares whole blank-separated words, so "sun" does not match class="sunrise". On the last word
// find gives npos, substr takes the rest, and the view becomes empty to end the loop.
bool XmlElement::hasClass(std::string_view className) const {
    const auto found = attributes.find("class");
    if (found == attributes.end()) return false;
    std::string_view classes = found->second;
    while (!classes.empty()) {
        const std::size_t blank = classes.find(' ');
        if (classes.substr(0, blank) == className) return true;
        classes = blank == std::string_view::npos ? std::string_view{} : classes.substr(blank + 1);
    }
    return false;
}

double XmlElement::number(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    if (found == attributes.end()) throw XmlError("<" + name + "> has no " + std::string(attribute));
    double value = 0.0;
    const std::string& text = found->second;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the value: "12px" is refused, and so is a leading blank or plus sign.
    if (ec != std::errc{} || ptr != text.data() + text.size())
        throw XmlError(std::string(attribute) + "=\"" + text + "\" is not a number");
    return value;
}

// The pointers lead into elements, so they hold only while the document lives and its list is
// unchanged.
std::vector<const XmlElement*> XmlDocument::all(std::string_view name) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : elements) {
        if (element.name == name) found.push_back(&element);
    }
    return found;
}

std::vector<const XmlElement*> XmlDocument::withClass(std::string_view name, std::string_view className) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : elements) {
        if (element.name == name && element.hasClass(className)) found.push_back(&element);
    }
    return found;
}

// Looks at direct children only. An empty result can mean no such child or a first one without
// text.
std::string XmlDocument::childText(const XmlElement& element, std::string_view name) const {
    for (const int child : element.children) {
        if (elements[static_cast<std::size_t>(child)].name == name)
            return elements[static_cast<std::size_t>(child)].text;
    }
    return {};
}

// The document owns copies of its strings, so the text need only last for this call.
XmlDocument readXml(std::string_view text) { return Reader(text).read(); }

}  // namespace charttest
