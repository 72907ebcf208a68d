#include "chart/xml_text.h"

#include <array>

#include "report/utf8.h"

namespace chart {
namespace {

using report::Decoded;
using report::decodeUtf8;
using report::kNoCharacter;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8
bool allowedInXml(char32_t c) {
    constexpr char32_t kTab = 0x09, kLineFeed = 0x0A, kCarriageReturn = 0x0D, kFirstPlain = 0x20;
    constexpr char32_t kNotCharacterLow = 0xFFFE, kNotCharacterHigh = 0xFFFF;
    if (c < kFirstPlain) return c == kTab || c == kLineFeed || c == kCarriageReturn;
    return c != kNotCharacterLow && c != kNotCharacterHigh;
}

constexpr std::string_view entityFor(char c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        case '\'': return "&apos;";
        default: return {};
    }
}

// Printable ASCII (blank to tilde) that is not one of the five: a byte that
// decodes to itself and is kept as it is. A table of the 256 bytes.
constexpr std::array<bool, 256> kPlain = [] {
    constexpr unsigned char kFirstPrintable = ' ';
    constexpr unsigned char kLastPrintable = '~';
    std::array<bool, 256> plain{};
    for (unsigned c = kFirstPrintable; c <= kLastPrintable; ++c) plain[c] = entityFor(static_cast<char>(c)).empty();
    return plain;
}();

bool plain(char c) { return kPlain[static_cast<unsigned char>(c)]; }

// Runs of plain bytes are appended whole; each other character is decoded.
void appendDecoded(std::string& text, std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t run = at;
        while (run < bytes.size() && plain(bytes[run])) ++run;
        text.append(bytes.substr(at, run - at));
        at = run;
        if (at == bytes.size()) break;
        const Decoded decoded = decodeUtf8(bytes, at);
        if (decoded.codePoint == kNoCharacter || !allowedInXml(decoded.codePoint)) {
            text += kReplacement;
        } else if (const std::string_view entity = entityFor(bytes[at]); decoded.length == 1 && !entity.empty()) {
            text += entity;
        } else {
            text += bytes.substr(at, decoded.length);
        }
        at += decoded.length;
    }
}

}  // namespace

void appendXmlText(std::string& out, std::string_view bytes) { appendDecoded(out, bytes); }

std::string xmlText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    appendXmlText(text, bytes);
    return text;
}

}  // namespace chart
