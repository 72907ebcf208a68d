#include "chart/sky_backdrop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "chart/chart_layout.h"
#include "companion/code_points.h"

namespace chart {
namespace {

namespace L = layout;

constexpr double kFullTurn = 360.0;  // degrees
constexpr double kQuarterTurn = 90.0;
constexpr double kHalfTurn = 180.0;
constexpr std::array<std::string_view, 4> kCardinalNames{"N", "E", "S", "W"};
using companion::kDegreeSign;

std::string number(double value) { return svgNumber(value); }

bool cardinal(const std::string& text) { return text.size() == 1; }

std::string bearingName(double bearing) {
    if (static_cast<int>(bearing) % static_cast<int>(kQuarterTurn) == 0) {
        return std::string(kCardinalNames[static_cast<std::size_t>(bearing / kQuarterTurn)]);
    }
    return std::to_string(static_cast<int>(bearing)) + std::string(kDegreeSign);
}

struct RingLabel {
    ChartPoint at;
    std::string text;
    Box box;
};

RingLabel ringLabel(const PolarFrame& frame, double bearing, double zenith) {
    const double inside = zenith - kHorizonZenith * L::kRingLabelDrop / frame.horizonRadius;
    const ChartPoint at = project(frame, bearing, inside);
    std::string text = std::to_string(static_cast<int>(kHorizonZenith - zenith)) + std::string(kDegreeSign);
    const Box box = textBox(at, text, L::kRingLabelSize);
    return {at, std::move(text), box};
}

// The spokes in the order tried: the pole's, then nearer ones first.
std::vector<double> spokesFrom(double poleBearing) {
    std::vector<double> spokes{poleBearing};
    for (double turn = L::kSpokeStep; turn <= kHalfTurn; turn += L::kSpokeStep) {
        spokes.push_back(std::fmod(poleBearing + turn, kFullTurn));
        if (turn < kHalfTurn) spokes.push_back(std::fmod(poleBearing - turn + kFullTurn, kFullTurn));
    }
    return spokes;
}

std::vector<RingLabel> ringLabelsOn(const PolarFrame& frame, double bearing) {
    std::vector<RingLabel> labels;
    for (int ring = 1; ring <= kRingLabels; ++ring) labels.push_back(ringLabel(frame, bearing, ring * L::kRingStep));
    return labels;
}

void drawSpokesAndRings(SvgDocument& svg, const PolarFrame& frame) {
    svg.open("g", {{"class", "spokes"}, {"stroke", std::string(L::kSpoke)}, {"stroke-width", number(L::kRingWidth)}});
    for (double bearing = 0.0; bearing < kFullTurn; bearing += L::kSpokeStep) {
        const ChartPoint rim = project(frame, bearing, kHorizonZenith);
        svg.empty("line", {{"x1", number(frame.centreX)},
                           {"y1", number(frame.centreY)},
                           {"x2", number(rim.x)},
                           {"y2", number(rim.y)}});
    }
    svg.close("g");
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

// How near the box comes to the zenith, in drawing units.
double nearestToCentre(const Box& box, const PolarFrame& frame) {
    const double x = std::clamp(frame.centreX, box.left, box.right);
    const double y = std::clamp(frame.centreY, box.top, box.bottom);
    return std::hypot(x - frame.centreX, y - frame.centreY);
}

// Each bearing label on its bearing, kBearingLabelGap beyond the rim or as
// much farther as its width needs to keep kBearingLabelClearance from it.
std::vector<PlacedText> placePolarBearingLabels(const PolarFrame& frame, LabelPlacer& placer) {
    std::vector<PlacedText> labels;
    for (double bearing = 0.0; bearing < kFullTurn; bearing += L::kSpokeStep) {
        std::string name = bearingName(bearing);
        double gap = L::kBearingLabelGap;
        ChartPoint at;
        Box box;
        for (;; gap += 1.0) {
            at = project(frame, bearing, kHorizonZenith * (frame.horizonRadius + gap) / frame.horizonRadius);
            box = textBox(at, name, L::kBearingLabelSize);
            if (nearestToCentre(box, frame) >= frame.horizonRadius + L::kBearingLabelClearance) break;
        }
        placer.addBox(box);
        labels.push_back({at, std::move(name)});
    }
    return labels;
}

std::vector<PlacedText> placePolarRingLabels(const PolarFrame& frame, double poleBearing, LabelPlacer& placer) {
    const std::vector<double> spokes = spokesFrom(poleBearing);
    for (const double bearing : spokes) {
        const std::vector<RingLabel> labels = ringLabelsOn(frame, bearing);
        bool allFit = true;
        for (const RingLabel& label : labels) allFit = allFit && placer.fits(label.box);
        if (!allFit) continue;
        std::vector<PlacedText> placed;
        for (const RingLabel& label : labels) {
            placer.place(label.box);
            placed.push_back({label.at, label.text});
        }
        return placed;
    }
    std::vector<PlacedText> placed;
    for (int ring = 1; ring <= kRingLabels; ++ring) {
        for (const double bearing : spokes) {
            const RingLabel label = ringLabel(frame, bearing, ring * L::kRingStep);
            if (!placer.place(label.box)) continue;
            placed.push_back({label.at, label.text});
            break;
        }
    }
    return placed;
}

// The vertical grid line's x at `k` grid steps from the left edge.
double gridX(const CartesianFrame& frame, int k) {
    return frame.left + k * L::kGridBearingStep / kFullTurn * (frame.right - frame.left);
}

constexpr int kGridBearings = static_cast<int>(kFullTurn / L::kGridBearingStep);  // steps from edge to edge

double elevationY(const CartesianFrame& frame, double elevation) {
    return project(frame, frame.centreBearing, kHorizonZenith - elevation).y;
}

void drawGrid(SvgDocument& svg, const CartesianFrame& frame) {
    const double edge = edgeBearing(frame);
    svg.open("g", {{"class", "grid"}, {"stroke", std::string(L::kSpoke)}, {"stroke-width", number(L::kRingWidth)}});
    for (int k = 1; k < kGridBearings; ++k) {
        const double bearing = std::fmod(edge + k * L::kGridBearingStep, kFullTurn);
        svg.empty("line", {{"class", "grid-bearing"},
                           {"data-bearing", number(bearing)},
                           {"x1", number(gridX(frame, k))},
                           {"y1", number(frame.topY)},
                           {"x2", number(gridX(frame, k))},
                           {"y2", number(frame.horizonY)}});
    }
    for (double elevation = L::kGridElevationStep; elevation < frame.topElevation; elevation += L::kGridElevationStep) {
        svg.empty("line", {{"class", "grid-elevation"},
                           {"data-elevation", number(elevation)},
                           {"x1", number(frame.left)},
                           {"y1", number(elevationY(frame, elevation))},
                           {"x2", number(frame.right)},
                           {"y2", number(elevationY(frame, elevation))},
                           {"stroke", std::string(L::kRing)}});
    }
    svg.close("g");
    svg.empty("rect", {{"class", "sky-frame"},
                       {"data-centre-bearing", number(frame.centreBearing)},
                       {"data-top-elevation", number(frame.topElevation)},
                       {"x", number(frame.left)},
                       {"y", number(frame.topY)},
                       {"width", number(frame.right - frame.left)},
                       {"height", number(frame.horizonY - frame.topY)},
                       {"fill", "none"},
                       {"stroke", std::string(L::kRing)},
                       {"stroke-width", number(L::kRingWidth)}});
    svg.empty("line", {{"class", "horizon"},
                       {"x1", number(frame.left)},
                       {"y1", number(frame.horizonY)},
                       {"x2", number(frame.right)},
                       {"y2", number(frame.horizonY)},
                       {"stroke", std::string(L::kHorizon)},
                       {"stroke-width", number(L::kHorizonWidth)}});
}

// Under the horizon line at every grid line and both side edges, where no path goes.
std::vector<PlacedText> placeCartesianBearingLabels(const SkyFrame& frame, LabelPlacer& placer) {
    const CartesianFrame& c = frame.cartesian;
    const double y = project(c, c.centreBearing, kHorizonZenith + L::kBearingLabelGap * zenithPerUnit(frame)).y;
    std::vector<PlacedText> labels;
    for (int k = 0; k <= kGridBearings; ++k) {
        std::string name = bearingName(std::fmod(edgeBearing(c) + k * L::kGridBearingStep, kFullTurn));
        const ChartPoint at{gridX(c, k), y};
        placer.addBox(textBox(at, name, L::kBearingLabelSize));
        labels.push_back({at, std::move(name)});
    }
    return labels;
}

// Left of the left edge, each level with the grid line it names, 0 to the top.
std::vector<PlacedText> placeCartesianRingLabels(const CartesianFrame& frame, LabelPlacer& placer) {
    std::vector<PlacedText> placed;
    for (double elevation = 0.0; elevation <= frame.topElevation; elevation += L::kGridElevationStep) {
        std::string text = std::to_string(static_cast<int>(elevation)) + std::string(kDegreeSign);
        // Its right edge at the gap left of the frame: a centred box moved left by half its width.
        const double rightEdge = frame.left - L::kElevationLabelGap;
        Box box = textBox({rightEdge, elevationY(frame, elevation)}, text, L::kRingLabelSize);
        const double halfWidth = (box.right - box.left) / 2.0;
        box.left -= halfWidth;
        box.right -= halfWidth;
        const ChartPoint at{(box.left + box.right) / 2.0, elevationY(frame, elevation)};
        if (placer.place(box)) placed.push_back({at, std::move(text)});
    }
    return placed;
}

// "Bearing from true north, clockwise; south at the centre"
std::string axisTitle(const CartesianFrame& frame) {
    const std::string centre = frame.centreBearing == kHalfTurn ? "south" : "north";
    return "Bearing from true north, clockwise; " + centre + " at the centre";
}

}  // namespace

void drawSkyBackdrop(SvgDocument& svg, const SkyFrame& frame) {
    if (frame.projection == Projection::polar) {
        drawSpokesAndRings(svg, frame.polar);
    } else {
        drawGrid(svg, frame.cartesian);
    }
}

std::vector<PlacedText> placeBearingLabels(const SkyFrame& frame, LabelPlacer& placer) {
    return frame.projection == Projection::polar ? placePolarBearingLabels(frame.polar, placer)
                                                 : placeCartesianBearingLabels(frame, placer);
}

std::vector<PlacedText> placeRingLabels(const SkyFrame& frame, double poleBearing, LabelPlacer& placer) {
    return frame.projection == Projection::polar ? placePolarRingLabels(frame.polar, poleBearing, placer)
                                                 : placeCartesianRingLabels(frame.cartesian, placer);
}

int ringLabelsWanted(const SkyFrame& frame) {
    if (frame.projection == Projection::polar) return kRingLabels;
    return static_cast<int>(std::lround(frame.cartesian.topElevation / L::kGridElevationStep)) + 1;
}

std::vector<PlacedText> placeAxisTitle(const SkyFrame& frame, LabelPlacer& placer) {
    if (frame.projection == Projection::polar) return {};
    const CartesianFrame& c = frame.cartesian;
    const ChartPoint at{(c.left + c.right) / 2.0, c.horizonY + L::kAxisTitleDrop};
    const std::string text = axisTitle(c);
    placer.addBox(textBox(at, text, L::kAxisTitleSize));
    return {{at, text}};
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
        svg.withText("text",
                     {{"class", "ring-label"},
                      {"x", number(label.at.x)},
                      {"y", number(label.at.y)},
                      {"dy", std::string(L::kCentredTextShift)}},
                     label.text);
    }
    svg.close("g");
}

void drawBearingLabels(SvgDocument& svg, const std::vector<PlacedText>& labels) {
    svg.open("g", {{"class", "bearing-labels"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kBearingLabelSize)},
                   {"fill", std::string(L::kInk)},
                   {"text-anchor", "middle"}});
    for (const PlacedText& label : labels) {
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
