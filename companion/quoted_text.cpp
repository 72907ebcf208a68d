/*
 * Decodes the text one character at a time, copying printable ones byte for byte and putting one
 * question mark for each other result, until the text or the allowance runs out. The loop advances
 * because decodeUtf8 gives a length of at least 1 even for bytes it rejects.
 */
#include "companion/quoted_text.h"

#include "companion/utf8.h"

namespace companion {
namespace {

constexpr char32_t kFirstPrintable = 0x20;  // the blank; below it the C0 controls
constexpr char32_t kDelete = 0x7F;          // DEL, then the C1 controls
constexpr char32_t kLastC1Control = 0x9F;
constexpr char kShownForUnprintable = '?';
constexpr std::string_view kCut = "...";

bool printable(char32_t codePoint) {
    return codePoint != kNoCharacter && codePoint >= kFirstPrintable &&
           (codePoint < kDelete || codePoint > kLastC1Control);
}

}  // namespace

std::string quotedText(std::string_view text, std::size_t mostCharacters) {
    std::string shown = "\"";
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size() && characters < mostCharacters; ++characters) {
        const Decoded decoded = decodeUtf8(text, at);
        if (printable(decoded.codePoint)) {
            shown.append(text.substr(at, decoded.length));
        } else {
            shown += kShownForUnprintable;
        }
        at += decoded.length;
    }
    // Bytes left over mean the allowance stopped the loop: with 3, "abc" stays whole and "abcd"
    // shows as "abc...".
    if (at < text.size()) shown += kCut;
    shown += '"';
    return shown;
}

}  // namespace companion
