/*
 * Works out the rectangle a label's glyphs fill and tests it against other labels and against
 * drawn lines. glyphBox builds the box from a table of character widths, and overlap and
 * lineTouches take such boxes in page coordinates, where y grows downward.
 */
#include "tests/support/glyph_boxes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace charttest {
namespace {

constexpr double kBaselineShift = 0.35;  // em below y: the chart's dy
constexpr double kCapitalHeight = 0.73;  // em above the baseline: digits and capitals
constexpr double kStep = 0.1;            // drawing units between the points tried along a line

// Advance widths in em (font units / 2048), regular and bold.
const std::map<std::string, std::pair<double, double>> kWidths = {
    {"0", {0.636, 0.696}},        {"1", {0.636, 0.696}}, {"2", {0.636, 0.696}}, {"3", {0.636, 0.696}},
    {"4", {0.636, 0.696}},        {"5", {0.636, 0.696}}, {"6", {0.636, 0.696}}, {"7", {0.636, 0.696}},
    {"8", {0.636, 0.696}},        {"9", {0.636, 0.696}}, {" ", {0.318, 0.348}}, {":", {0.337, 0.400}},
    {"\xC2\xB0", {0.500, 0.500}}, {"N", {0.748, 0.838}}, {"E", {0.632, 0.683}}, {"S", {0.635, 0.720}},
    {"W", {0.989, 1.097}},
};

}  // namespace

GlyphBox glyphBox(const PlacedLabel& label) {
    double width = 0.0;
    for (std::size_t at = 0; at < label.text.size();) {
        // Text is UTF-8, and the only character in the table beyond ASCII, the degree sign, takes
        // two bytes. Characters missing from the table throw rather than being measured wrongly.
        const std::size_t length = static_cast<unsigned char>(label.text[at]) < 0x80 ? 1 : 2;
        const auto found = kWidths.find(label.text.substr(at, length));
        if (found == kWidths.end()) throw std::runtime_error("no width for a character of \"" + label.text + "\"");
        width += (label.bold ? found->second.second : found->second.first) * label.fontSize;
        at += length;
    }
    // Regular "12°" at size 10 is 17.72 wide, so centred on x 100 it starts at 91.14. Anchors
    // other than "middle" count as the start.
    const double left = label.anchor == "middle" ? label.at.x - width / 2.0 : label.at.x;
    const double baseline = label.at.y + kBaselineShift * label.fontSize;
    return {left, baseline - kCapitalHeight * label.fontSize, left + width, baseline};
}

bool overlap(const GlyphBox& a, const GlyphBox& b) {
    // Strict comparisons: boxes that merely share an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool lineTouches(Spot from, Spot to, double halfWidth, const GlyphBox& box) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // Rounding up keeps the gap between tried points within kStep: a length of 1.05 gives 11
    // steps. At least one step avoids dividing by zero when both ends coincide.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = from.x + t * (to.x - from.x);
        const double y = from.y + t * (to.y - from.y);
        // The box is widened by halfWidth on every side, so testing the centre line accounts for
        // the stroke's thickness.
        if (x > box.left - halfWidth && x < box.right + halfWidth && y > box.top - halfWidth &&
            y < box.bottom + halfWidth) {
            return true;
        }
    }
    return false;
}

}  // namespace charttest
