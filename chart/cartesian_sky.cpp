#include "chart/cartesian_sky.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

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

// Sutherland-Hodgman: the part of a polygon in (turn, zenith) on one side of
// the turn `limit` (keep below it when `below`, else above).
std::vector<SkyPoint> clipAt(const std::vector<SkyPoint>& polygon, double limit, bool below) {
    std::vector<SkyPoint> kept;
    const auto inside = [&](const SkyPoint& p) { return below ? p.bearing <= limit : p.bearing >= limit; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SkyPoint& a = polygon[i];
        const SkyPoint& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) {
            const double fraction = (limit - a.bearing) / (b.bearing - a.bearing);
            kept.push_back({limit, a.zenith + fraction * (b.zenith - a.zenith)});
        }
    }
    return kept;
}

// Square degrees (of bearing by zenith angle) below which a clipped copy
// of a shape is only a line along a side edge.
constexpr double kLeastArea = 1e-9;

// The area a polygon of (bearing, zenith) encloses, in square degrees.
double enclosed(const std::vector<SkyPoint>& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SkyPoint& a = polygon[i];
        const SkyPoint& b = polygon[(i + 1) % polygon.size()];
        twice += a.bearing * b.zenith - b.bearing * a.zenith;
    }
    return std::abs(twice) / 2.0;
}

// The vertical grid line's x at `k` grid steps from the left edge.
double gridX(const CartesianFrame& frame, int k) {
    return frame.left + k * L::kGridBearingStep / kFullTurn * (frame.right - frame.left);
}

constexpr int kGridBearings = static_cast<int>(kFullTurn / L::kGridBearingStep);  // steps from edge to edge

double elevationY(const CartesianFrame& frame, double elevation) {
    return project(frame, frame.centreBearing, kHorizonZenith - elevation).y;
}

// Whether the diagram's edge bearing is north (south at the centre).
bool edgeAtNorth(const CartesianFrame& frame) { return edgeBearing(frame) == 0.0; }

}  // namespace

ChartPoint CartesianSky::place(double bearing, double zenith) const { return project(frame_, bearing, zenith); }

double CartesianSky::zenithPerUnit() const { return frame_.topElevation / (frame_.horizonY - frame_.topY); }

double CartesianSky::zenithBeyond(double gap) const { return kHorizonZenith + gap * zenithPerUnit(); }

ChartPoint CartesianSky::atTurn(double turn, double zenith) const {
    const ChartPoint level = place(frame_.centreBearing, zenith);
    return {frame_.left + (turn + kHalfTurn) / kFullTurn * (frame_.right - frame_.left), level.y};
}

// A new piece wherever a step crosses the edge bearing, the piece before it
// ending on the side edge it leaves by and the next beginning on the other.
Pieces CartesianSky::cutPath(const std::vector<SkyPoint>& points) const {
    Pieces pieces;
    if (points.empty()) return pieces;
    pieces.push_back({place(points[0].bearing, points[0].zenith)});
    for (std::size_t i = 1; i < points.size(); ++i) {
        const SkyPoint& a = points[i - 1];
        const SkyPoint& b = points[i];
        const double from = turnFromCentre(frame_, a.bearing);
        const double turn = companion::shortTurn(a.bearing, b.bearing);
        const double reached = from + turn;
        // Past the right edge (180, which is drawn as the left one), or the left.
        const bool right = reached >= kHalfTurn;
        const bool left = reached < -kHalfTurn;
        if (right || left) {
            const double edge = right ? kHalfTurn : -kHalfTurn;
            const double fraction = (edge - from) / turn;
            const double zenith = a.zenith + fraction * (b.zenith - a.zenith);
            if (fraction > 0.0) pieces.back().push_back(atTurn(edge, zenith));
            pieces.push_back({});
            if (fraction < 1.0) pieces.back().push_back(atTurn(-edge, zenith));
        }
        pieces.back().push_back(place(b.bearing, b.zenith));
    }
    return pieces;
}

Pieces CartesianSky::cutShape(const std::vector<SkyPoint>& vertices) const {
    if (vertices.size() < 3) return {};
    // In turns from the centre bearing, continuous as the vertices are given.
    std::vector<SkyPoint> unwrapped;
    const double offset = turnFromCentre(frame_, vertices[0].bearing) - vertices[0].bearing;
    double lowest = 0.0;
    double highest = 0.0;
    for (const SkyPoint& v : vertices) {
        unwrapped.push_back({v.bearing + offset, v.zenith});
        lowest = std::min(lowest, unwrapped.back().bearing);
        highest = std::max(highest, unwrapped.back().bearing);
    }
    Pieces polygons;
    // Every copy of the shape a whole turn along that reaches into the diagram.
    const int first = static_cast<int>(std::floor((lowest - kHalfTurn) / kFullTurn));
    const int last = static_cast<int>(std::ceil((highest + kHalfTurn) / kFullTurn));
    for (int copy = first; copy <= last; ++copy) {
        std::vector<SkyPoint> shifted = unwrapped;
        for (SkyPoint& p : shifted) p.bearing -= copy * kFullTurn;
        const std::vector<SkyPoint> clipped = clipAt(clipAt(shifted, -kHalfTurn, false), kHalfTurn, true);
        if (clipped.size() < 3 || enclosed(clipped) < kLeastArea) continue;  // a copy that only touches a side edge
        std::vector<ChartPoint> polygon;
        for (const SkyPoint& p : clipped) polygon.push_back(atTurn(p.bearing, p.zenith));
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

// The skyline closed back along the horizon from 360 to 0, then cut.
Pieces CartesianSky::cutSilhouette(const std::vector<SkyPoint>& skyline) const {
    std::vector<SkyPoint> shape = skyline;
    shape.push_back({kFullTurn, kHorizonZenith});
    shape.push_back({0.0, kHorizonZenith});
    return cutShape(shape);
}

// The zenith is straight up, and the day's arch is below it.
ChartPoint CartesianSky::towardZenith(ChartPoint) const { return {0.0, -1.0}; }

double CartesianSky::fromZenith(ChartPoint at) const { return at.y - frame_.topY; }

// Inside the diagram's frame, clear of the horizon line.
bool CartesianSky::holds(const Box& box) const {
    return box.left >= frame_.left && box.right <= frame_.right && box.top >= frame_.topY &&
           box.bottom <= frame_.horizonY - L::kHorizonWidth;
}

void CartesianSky::drawBackdrop(SvgDocument& svg) const {
    const CartesianFrame& frame = frame_;
    const double edge = edgeBearing(frame);
    svg.open("g", {{"class", "grid"}, {"stroke", std::string(L::kSpoke)}, {"stroke-width", number(L::kRingWidth)}});
    for (int k = 1; k < kGridBearings; ++k) {
        const double bearing = companion::withinOneTurn(edge + k * L::kGridBearingStep);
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
std::vector<PlacedText> CartesianSky::placeBearingLabels(LabelPlacer& placer) const {
    const double y = place(frame_.centreBearing, zenithBeyond(L::kBearingLabelGap)).y;
    std::vector<PlacedText> labels;
    for (int k = 0; k <= kGridBearings; ++k) {
        std::string name = bearingName(companion::withinOneTurn(edgeBearing(frame_) + k * L::kGridBearingStep));
        const ChartPoint at{gridX(frame_, k), y};
        placer.addBox(textBox(at, name, L::kBearingLabelSize));
        labels.push_back({at, std::move(name)});
    }
    return labels;
}

// Left of the left edge, each level with the grid line it names, 0 to the
// top; the site's pole plays no part.
std::vector<PlacedText> CartesianSky::placeRingLabels(double, LabelPlacer& placer) const {
    std::vector<PlacedText> placed;
    for (double elevation = 0.0; elevation <= frame_.topElevation; elevation += L::kGridElevationStep) {
        std::string text = std::to_string(static_cast<int>(elevation)) + std::string(kDegreeSign);
        // Its right edge at the gap left of the frame: a centred box moved left by half its width.
        const double rightEdge = frame_.left - L::kElevationLabelGap;
        Box box = textBox({rightEdge, elevationY(frame_, elevation)}, text, L::kRingLabelSize);
        const double halfWidth = (box.right - box.left) / 2.0;
        box.left -= halfWidth;
        box.right -= halfWidth;
        const ChartPoint at{(box.left + box.right) / 2.0, elevationY(frame_, elevation)};
        if (placer.place(box)) placed.push_back({at, std::move(text)});
    }
    return placed;
}

int CartesianSky::ringLabelsWanted() const {
    return static_cast<int>(std::lround(frame_.topElevation / L::kGridElevationStep)) + 1;
}

// "Bearing from true north, clockwise; south at the centre", centred under the bearings.
std::vector<PlacedText> CartesianSky::placeAxisTitle(LabelPlacer& placer) const {
    const ChartPoint at{(frame_.left + frame_.right) / 2.0, frame_.horizonY + L::kAxisTitleDrop};
    const std::string centre = frame_.centreBearing == kHalfTurn ? "south" : "north";
    const std::string text = "Bearing from true north, clockwise; " + centre + " at the centre";
    placer.addBox(textBox(at, text, L::kAxisTitleSize));
    return {{at, text}};
}

std::string CartesianSky::skyNote() const {
    const bool south = edgeAtNorth(frame_);
    return std::string("Bearing across, ") + (south ? "south" : "north") + " at the centre and " +
           (south ? "north" : "south") +
           " at both side edges; elevation up, grid lines every 30\xC2\xB0 of bearing "
           "and 10\xC2\xB0 of elevation, the horizon at the bottom";
}

std::string_view CartesianSky::skylineNote() const { return kCartesianSkylineNote; }

std::string CartesianSky::edgeNote() const {
    return std::string("Where a path or an hour line crosses ") + (edgeAtNorth(frame_) ? "north" : "south") +
           ", the edge of the diagram, it leaves by one side and comes back by the other.";
}

}  // namespace chart
