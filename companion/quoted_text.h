#pragma once
// A piece of what the user gave (a report's line, a profile's field, a site
// name) between double quotes, fit for one line of a failure message on a
// terminal: well-formed UTF-8 whatever the bytes were, and cut between
// whole characters.
//
//   - a printable character, ASCII or not, is kept as it was ("Zürich");
//   - a control character (C0, DEL or C1) and each byte that is not part of
//     well-formed UTF-8 (a name in an old 8-bit code page) becomes "?";
//   - past `mostCharacters` characters the text is cut and "..." follows.

#include <cstddef>
#include <string>
#include <string_view>

namespace companion {

std::string quotedText(std::string_view text, std::size_t mostCharacters);

}  // namespace companion
