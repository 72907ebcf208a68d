/*
 * Maps bearing and zenith angle onto a disc and draws and labels that disc. Points go through
 * place, and lengths in drawing units are turned into zenith degrees by the ratio of 90 to the
 * horizon's radius, so labels can be shifted along a bearing before projection. The label methods
 * share the caller's LabelPlacer, so what one call places limits where later ones can go. The sky
 * itself keeps only its frame and no method changes it.
 */
#include "chart/polar_sky.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chart/chart_layout.h"
#include "chart/label_placer.h"
#include "chart/sky_backdrop.h"
#include "chart/svg_document.h"
#include "companion/bearings.h"
#include "companion/code_points.h"

namespace chart {
namespace {

namespace L = layout;

using companion::kDegreeSign;
using companion::kFullTurn;
using companion::kHalfTurn;

std::string number(double value) { return svgNumber(value); }

struct RingLabel {
    ChartPoint at;
    std::string text;
    Box box;
};

RingLabel ringLabel(const PolarFrame& frame, double bearing, double zenith) {
    // The drop is in drawing units and is turned into degrees of zenith: on a radius of 300, a
    // drop of 10 units moves the label 3 degrees toward the centre.
    const double inside = zenith - kHorizonZenith * L::kRingLabelDrop / frame.horizonRadius;
    const ChartPoint at = project(frame, bearing, inside);
    // Rings are spaced by zenith but named by elevation, so the ring at zenith 10 reads 80 and the
    // horizon reads 0.
    std::string text = std::to_string(static_cast<int>(kHorizonZenith - zenith)) + std::string(kDegreeSign);
    const Box box = textBox(at, text, L::kRingLabelSize);
    return {at, std::move(text), box};
}

// The spokes in the order tried: the pole's, then nearer ones first.
std::vector<double> spokesFrom(double poleBearing) {
    std::vector<double> spokes{poleBearing};
    for (double turn = L::kSpokeStep; turn <= kHalfTurn; turn += L::kSpokeStep) {
        spokes.push_back(companion::withinOneTurn(poleBearing + turn));
        // At a half turn both directions reach the same spoke, so it is added once. With steps of
        // 30 degrees the order is the pole's, +30, -30, +60, -60 and so on to 180, twelve spokes
        // in all.
        if (turn < kHalfTurn) spokes.push_back(companion::withinOneTurn(poleBearing - turn));
    }
    return spokes;
}

std::vector<RingLabel> ringLabelsOn(const PolarFrame& frame, double bearing) {
    std::vector<RingLabel> labels;
    for (int ring = 1; ring <= kRingLabels; ++ring) labels.push_back(ringLabel(frame, bearing, ring * L::kRingStep));
    return labels;
}

// How near the box comes to the zenith, in drawing units.
double nearestToCentre(const Box& box, const PolarFrame& frame) {
    // Clamping the centre into the box gives the box's point nearest to it; a box that covers the
    // centre gives a distance of 0.
    const double x = std::clamp(frame.centreX, box.left, box.right);
    const double y = std::clamp(frame.centreY, box.top, box.bottom);
    return std::hypot(x - frame.centreX, y - frame.centreY);
}

}  // namespace

ChartPoint PolarSky::place(double bearing, double zenith) const { return project(frame_, bearing, zenith); }

double PolarSky::zenithPerUnit() const { return kHorizonZenith / frame_.horizonRadius; }

// The inverse of the projection's radius, for a point `gap` units outside the rim: on a radius of
// 300, a gap of 30 gives a zenith angle of 99 degrees, which place then puts at radius 330.
double PolarSky::zenithBeyond(double gap) const {
    return kHorizonZenith * (frame_.horizonRadius + gap) / frame_.horizonRadius;
}

Pieces PolarSky::cutPath(const std::vector<SkyPoint>& points) const {
    std::vector<ChartPoint> piece;
    piece.reserve(points.size());
    for (const SkyPoint& p : points) piece.push_back(place(p.bearing, p.zenith));
    // No points give no pieces, rather than one piece that is empty.
    if (piece.empty()) return {};
    return {piece};
}

// Along the skyline, then back along the rim from 360 round to 0 at every
// sample step, so that the band's lower edge follows the rim.
Pieces PolarSky::cutSilhouette(const std::vector<SkyPoint>& skyline) const {
    std::vector<ChartPoint> shape;
    for (const SkyPoint& p : skyline) shape.push_back(place(p.bearing, p.zenith));
    for (double b = kFullTurn; b >= 0.0; b -= L::kSkylineSampleStep) {
        shape.push_back(place(b, kHorizonZenith));
    }
    if (shape.size() < 3) return {};
    return {shape};
}

// The arrow from `here` to the centre, not scaled to unit length: it is as long as the distance,
// and zero at the zenith itself.
ChartPoint PolarSky::towardZenith(ChartPoint here) const { return {frame_.centreX - here.x, frame_.centreY - here.y}; }

double PolarSky::fromZenith(ChartPoint at) const { return std::hypot(at.x - frame_.centreX, at.y - frame_.centreY); }

// Every corner of the box within the rim, less the horizon's width.
bool PolarSky::holds(const Box& box) const {
    // Testing the four corners is enough: a disc is convex, so a box whose corners all lie within
    // it lies within it whole.
    const double reach = frame_.horizonRadius - L::kHorizonWidth;
    bool within = true;
    for (const double x : {box.left, box.right}) {
        for (const double y : {box.top, box.bottom}) {
            within = within && std::hypot(x - frame_.centreX, y - frame_.centreY) <= reach;
        }
    }
    return within;
}

void PolarSky::drawBackdrop(SvgDocument& svg) const {
    svg.open("g", {{"class", "spokes"}, {"stroke", std::string(L::kSpoke)}, {"stroke-width", number(L::kRingWidth)}});
    for (double bearing = 0.0; bearing < kFullTurn; bearing += L::kSpokeStep) {
        const ChartPoint rim = place(bearing, kHorizonZenith);
        svg.empty("line", {{"x1", number(frame_.centreX)},
                           {"y1", number(frame_.centreY)},
                           {"x2", number(rim.x)},
                           {"y2", number(rim.y)}});
    }
    svg.close("g");
    svg.open("g", {{"class", "rings"}, {"fill", "none"}});
    for (double zenith = L::kRingStep; zenith <= kHorizonZenith; zenith += L::kRingStep) {
        // The exact comparison holds because steps of ten degrees add up without rounding, the
        // ninth giving 90. A step that missed 90 would leave the chart without its horizon ring.
        const bool horizon = zenith == kHorizonZenith;
        svg.empty("circle", {{"class", horizon ? "ring horizon" : "ring"},
                             {"cx", number(frame_.centreX)},
                             {"cy", number(frame_.centreY)},
                             {"r", number(frame_.horizonRadius * zenith / kHorizonZenith)},
                             {"stroke", std::string(horizon ? L::kHorizon : L::kRing)},
                             {"stroke-width", number(horizon ? L::kHorizonWidth : L::kRingWidth)}});
    }
    svg.close("g");
}

// Each bearing label on its bearing, kBearingLabelGap beyond the rim or as
// much farther as its width needs to keep kBearingLabelClearance from it.
std::vector<PlacedText> PolarSky::placeBearingLabels(LabelPlacer& placer) const {
    std::vector<PlacedText> labels;
    for (double bearing = 0.0; bearing < kFullTurn; bearing += L::kSpokeStep) {
        std::string name = bearingName(bearing);
        double gap = L::kBearingLabelGap;
        ChartPoint at;
        Box box;
        // Moves the label outward one unit at a time until its whole box clears the rim. The box's
        // nearest point is measured, not its anchor, so how far a name must move depends on its
        // size and its bearing.
        for (;; gap += 1.0) {
            at = place(bearing, zenithBeyond(gap));
            box = textBox(at, name, L::kBearingLabelSize);
            if (nearestToCentre(box, frame_) >= frame_.horizonRadius + L::kBearingLabelClearance) break;
        }
        // The loop tests only the distance from the rim; the placer is not asked whether the box
        // fits, so every bearing gets its label.
        placer.addBox(box);
        labels.push_back({at, std::move(name)});
    }
    return labels;
}

std::vector<PlacedText> PolarSky::placeRingLabels(double poleBearing, LabelPlacer& placer) const {
    const std::vector<double> spokes = spokesFrom(poleBearing);
    for (const double bearing : spokes) {
        const std::vector<RingLabel> labels = ringLabelsOn(frame_, bearing);
        bool allFit = true;
        // All labels of a spoke are tested before the first is placed, so a spoke that is given up
        // leaves none of its boxes with the placer.
        for (const RingLabel& label : labels) allFit = allFit && placer.fits(label.box);
        if (!allFit) continue;
        std::vector<PlacedText> placed;
        for (const RingLabel& label : labels) {
            placer.place(label.box);
            placed.push_back({label.at, label.text});
        }
        return placed;
    }
    // No spoke holds all the labels, so each ring looks for its own, again starting from the
    // pole's. A ring that fits on no spoke goes unlabelled, and the result is then shorter than
    // ringLabelsWanted.
    std::vector<PlacedText> placed;
    for (int ring = 1; ring <= kRingLabels; ++ring) {
        for (const double bearing : spokes) {
            const RingLabel label = ringLabel(frame_, bearing, ring * L::kRingStep);
            if (!placer.place(label.box)) continue;
            placed.push_back({label.at, label.text});
            break;
        }
    }
    return placed;
}

int PolarSky::ringLabelsWanted() const { return kRingLabels; }

// The placer is left alone and no text is returned: the ring and bearing labels already name both
// coordinates.
std::vector<PlacedText> PolarSky::placeAxisTitle(LabelPlacer&) const { return {}; }

std::string PolarSky::skyNote() const { return "Rings every 10\xC2\xB0 of elevation, the horizon at the rim"; }

std::string_view PolarSky::skylineNote() const { return kSkylineNote; }

std::string PolarSky::edgeNote() const { return {}; }

}  // namespace chart
