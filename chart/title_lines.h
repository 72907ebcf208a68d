#pragma once
// The chart's title set so that it fits the page, never cut: a site's name
// may be as long as the report's 128 bytes, and SVG text neither wraps nor
// shrinks by itself. The title stays one line at its full size where it
// fits; else it is broken into two lines at a smaller size, or three at a
// smaller one still, between the top of the page and the subtitle. Lines
// break at blanks; a word longer than a line is broken between characters.
//
// A line's width is estimated from the bold font's widest glyphs of each
// kind (narrow punctuation, lower case, capitals and digits, the widest
// letters and every character beyond ASCII), so the estimate is never short
// of what the chart's first font draws.

#include <string>
#include <string_view>
#include <vector>

namespace chart {

struct TitleLines {
    double fontSize = 0.0;
    std::vector<double> baselines;   // one a line, from the top of the page
    std::vector<std::string> lines;  // whole UTF-8 characters each
};

// `width`: the drawing units a line may take.
TitleLines titleLines(std::string_view title, double width);

// The estimated width of `text` in bold, in em.
double boldWidth(std::string_view text);

}  // namespace chart
