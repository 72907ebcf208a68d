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

}  // namespace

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
std::vector<PlacedText> placeBearingLabels(const PolarFrame& frame, LabelPlacer& placer) {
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

std::vector<PlacedText> placeRingLabels(const PolarFrame& frame, double poleBearing, LabelPlacer& placer) {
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
