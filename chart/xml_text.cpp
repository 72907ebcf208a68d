/*
 * Copies text character by character into a form an XML document accepts. Each step decodes one
 * UTF-8 sequence, writes the replacement character, an entity or the original bytes, and moves on
 * by the decoded length.
 */
#include "chart/xml_text.h"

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

std::string_view entityFor(char c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '"': return "&quot;";
        case '\'': return "&apos;";
        default: return {};
    }
}

}  // namespace

std::string xmlText(std::string_view bytes) {
    std::string text;
    // A starting size only: entities are longer than the characters they stand for, so the string
    // may still grow.
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const Decoded decoded = decodeUtf8(bytes, at);
        if (decoded.codePoint == kNoCharacter || !allowedInXml(decoded.codePoint)) {
            text += kReplacement;
        } else if (const std::string_view entity = entityFor(bytes[at]); decoded.length == 1 && !entity.empty()) {
            // Reached only for a one-byte character, because entityFor looks at a single byte;
            // longer sequences are copied whole.
            text += entity;
        } else {
            text += bytes.substr(at, decoded.length);
        }
        at += decoded.length;
    }
    return text;
}

}  // namespace chart
