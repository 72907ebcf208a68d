/*
 * Turns labels that already have a centre and a text into SVG text elements, in the order given.
 * Bearing and ring labels sit in a group whose font, size, fill and anchor they inherit; axis
 * titles have no group and carry these themselves. The length of a bearing's name later decides
 * how it is drawn.
 */
#include "chart/sky_backdrop.h"

#include <array>
#include <string>

#include "chart/chart_layout.h"
#include "chart/svg_document.h"
#include "companion/code_points.h"

namespace chart {
namespace {

namespace L = layout;

constexpr double kQuarterTurn = 90.0;  // degrees
constexpr std::array<std::string_view, 4> kCardinalNames{"N", "E", "S", "W"};
using companion::kDegreeSign;

std::string number(double value) { return svgNumber(value); }

// Relies on the names bearingName gives: a quarter is one letter, while a number has its degree
// sign after it and so is longer.
bool cardinal(const std::string& text) { return text.size() == 1; }

}  // namespace

std::string bearingName(double bearing) {
    // 270 leaves no remainder and 270 / 90 = 3 picks "W"; 360 would index past the four names, so
    // the bearing must stay below a full turn.
    if (static_cast<int>(bearing) % static_cast<int>(kQuarterTurn) == 0) {
        return std::string(kCardinalNames[static_cast<std::size_t>(bearing / kQuarterTurn)]);
    }
    // Through int, 30.0 is written "30"; std::to_string of the double would give "30.000000".
    return std::to_string(static_cast<int>(bearing)) + std::string(kDegreeSign);
}

void drawAxisTitle(SvgDocument& svg, const std::vector<PlacedText>& labels) {
    for (const PlacedText& label : labels) {
        svg.withText("text",
                     {{"class", "axis-title"},
                      {"x", number(label.at.x)},
                      {"y", number(label.at.y)},
                      {"dy", std::string(L::kCentredTextShift)},
                      {"font-family", std::string(L::kFont)},
                      {"font-size", number(L::kAxisTitleSize)},
                      {"fill", std::string(L::kInk)},
                      {"text-anchor", "middle"}},
                     label.text);
    }
}

void drawRingLabels(SvgDocument& svg, const std::vector<PlacedText>& labels) {
    svg.open("g", {{"class", "ring-labels"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kRingLabelSize)},
                   {"fill", std::string(L::kFaintInk)},
                   {"text-anchor", "middle"}});
    for (const PlacedText& label : labels) {
        // The shift is repeated on each label because SVG does not inherit dy from a group.
        svg.withText("text",
                     {{"class", "ring-label"},
                      {"x", number(label.at.x)},
                      {"y", number(label.at.y)},
                      {"dy", std::string(L::kCentredTextShift)}},
                     label.text);
    }
    // Must match the open above; an empty list still leaves an empty group.
    svg.close("g");
}

void drawBearingLabels(SvgDocument& svg, const std::vector<PlacedText>& labels) {
    svg.open("g", {{"class", "bearing-labels"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kBearingLabelSize)},
                   {"fill", std::string(L::kInk)},
                   {"text-anchor", "middle"}});
    for (const PlacedText& label : labels) {
        // "N" comes out bold with class "cardinal", "30°" normal with class "bearing".
        svg.withText("text",
                     {{"class", cardinal(label.text) ? "cardinal" : "bearing"},
                      {"x", number(label.at.x)},
                      {"y", number(label.at.y)},
                      {"dy", std::string(L::kCentredTextShift)},
                      {"font-weight", cardinal(label.text) ? "bold" : "normal"}},
                     label.text);
    }
    svg.close("g");
}

}  // namespace chart
