#pragma once
// Notes broken into lines that fit the chart's width: SVG text does not wrap
// by itself. Lines break at blanks; a word longer than a line stands alone.
// Characters are counted as UTF-8 code points, which at the notes' font is
// close enough to their width.

#include <string>
#include <vector>

namespace chart {

// Every note starts a new line; `width` is in characters.
std::vector<std::string> noteLines(const std::vector<std::string>& notes, std::size_t width);

}  // namespace chart
