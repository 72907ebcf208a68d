#include "chart/sky_backdrop.h"

#include <array>
#include <string>

#include "chart/chart_layout.h"

namespace chart {
namespace {

namespace L = layout;

constexpr double kFullTurn = 360.0;  // degrees
constexpr double kQuarterTurn = 90.0;
constexpr std::array<std::string_view, 4> kCardinalNames{"N", "E", "S", "W"};
constexpr std::string_view kDegreeSign = "\xC2\xB0";

std::string number(double value) { return svgNumber(value); }

void drawSpokes(SvgDocument& svg, const PolarFrame& frame) {
    svg.open("g", {{"class", "spokes"}, {"stroke", std::string(L::kSpoke)}, {"stroke-width", number(L::kRingWidth)}});
    for (double bearing = 0.0; bearing < kFullTurn; bearing += L::kSpokeStep) {
        const ChartPoint rim = project(frame, bearing, kHorizonZenith);
        svg.empty("line", {{"x1", number(frame.centreX)},
                           {"y1", number(frame.centreY)},
                           {"x2", number(rim.x)},
                           {"y2", number(rim.y)}});
    }
    svg.close("g");
}

void drawRings(SvgDocument& svg, const PolarFrame& frame) {
    svg.open("g", {{"class", "rings"}, {"fill", "none"}});
    for (double zenith = L::kRingStep; zenith <= kHorizonZenith; zenith += L::kRingStep) {
        const bool horizon = zenith == kHorizonZenith;
        svg.empty("circle", {{"class", horizon ? "ring horizon" : "ring"},
                             {"cx", number(frame.centreX)},
                             {"cy", number(frame.centreY)},
                             {"r", number(frame.horizonRadius * zenith / kHorizonZenith)},
                             {"stroke", std::string(horizon ? L::kHorizon : L::kRing)},
                             {"stroke-width", number(horizon ? L::kHorizonWidth : L::kRingWidth)}});
    }
    svg.close("g");
}

// Each ring is named by its elevation, just inside it beside the spoke.
void drawRingLabels(SvgDocument& svg, const PolarFrame& frame, double bearing) {
    svg.open("g", {{"class", "ring-labels"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kRingLabelSize)},
                   {"fill", std::string(L::kFaintInk)}});
    for (double zenith = L::kRingStep; zenith <= kHorizonZenith; zenith += L::kRingStep) {
        const ChartPoint ring = project(frame, bearing, zenith);
        const ChartPoint inside =
            project(frame, bearing, zenith - kHorizonZenith * L::kRingLabelDrop / frame.horizonRadius);
        const std::string elevation =
            std::to_string(static_cast<int>(kHorizonZenith - zenith)) + std::string(kDegreeSign);
        svg.withText("text",
                     {{"x", number(ring.x + L::kRingLabelInset)},
                      {"y", number(inside.y)},
                      {"dy", std::string(L::kCentredTextShift)}},
                     elevation);
    }
    svg.close("g");
}

void drawBearingLabels(SvgDocument& svg, const PolarFrame& frame) {
    svg.open("g", {{"class", "bearing-labels"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kBearingLabelSize)},
                   {"fill", std::string(L::kInk)},
                   {"text-anchor", "middle"}});
    const double labelZenith = kHorizonZenith * (frame.horizonRadius + L::kBearingLabelGap) / frame.horizonRadius;
    for (double bearing = 0.0; bearing < kFullTurn; bearing += L::kSpokeStep) {
        const ChartPoint at = project(frame, bearing, labelZenith);
        const bool cardinal = static_cast<int>(bearing) % static_cast<int>(kQuarterTurn) == 0;
        const std::string name = cardinal
                                     ? std::string(kCardinalNames[static_cast<std::size_t>(bearing / kQuarterTurn)])
                                     : std::to_string(static_cast<int>(bearing)) + std::string(kDegreeSign);
        svg.withText("text",
                     {{"class", cardinal ? "cardinal" : "bearing"},
                      {"x", number(at.x)},
                      {"y", number(at.y)},
                      {"dy", std::string(L::kCentredTextShift)},
                      {"font-weight", cardinal ? "bold" : "normal"}},
                     name);
    }
    svg.close("g");
}

}  // namespace

void drawSkyBackdrop(SvgDocument& svg, const PolarFrame& frame, double ringLabelBearing) {
    drawSpokes(svg, frame);
    drawRings(svg, frame);
    drawRingLabels(svg, frame, ringLabelBearing);
    drawBearingLabels(svg, frame);
}

}  // namespace chart
