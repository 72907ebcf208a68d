#pragma once
// Where a drawn label's glyphs fall on the page, worked out independently of
// the chart program's own estimate: the advance widths of the chart's first
// font (DejaVu Sans, regular and bold) for every character a sky label uses,
// and its digit and capital height. A label is centred on its y by the
// chart's dy of 0.35em, so its baseline is 0.35em below y and its glyphs
// (digits, capitals, the degree sign, the colon: nothing descends) reach
// 0.73em above the baseline.

#include <string>
#include <vector>

#include "tests/support/chart_reading.h"

namespace charttest {

struct GlyphBox {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// Throws std::runtime_error for a character not in the table.
GlyphBox glyphBox(const PlacedLabel& label);

bool overlap(const GlyphBox& a, const GlyphBox& b);

// Whether the line from `from` to `to`, `halfWidth` either side, touches the box
// (checked at points every tenth of a drawing unit along it).
bool lineTouches(Spot from, Spot to, double halfWidth, const GlyphBox& box);

}  // namespace charttest
