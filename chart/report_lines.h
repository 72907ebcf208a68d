#pragma once
// The lines of a report file and how a line is quoted in a message.
//
// solargeom ends every record with CR LF; a copy that went through a tool
// which keeps LF alone reads the same. So LF ends a line and one CR just
// before it belongs to the line end. A last line without a line end still
// counts; an empty piece after the last LF does not.

#include <string>
#include <string_view>
#include <vector>

namespace chart {

// Views into `bytes`, first line first, without their line ends.
std::vector<std::string_view> splitLines(std::string_view bytes);

// `line` between double quotes, fit for one line of a message: bytes that are
// not printable ASCII become "?", and a long line is cut to its first
// kQuotedCharacters characters followed by "...".
inline constexpr std::size_t kQuotedCharacters = 60;
std::string quoted(std::string_view line);

}  // namespace chart
