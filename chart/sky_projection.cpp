#include "chart/sky_projection.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace chart {
namespace {

constexpr double kFullTurn = 360.0;  // degrees
constexpr double kHalfTurn = 180.0;

double shortTurn(double from, double to) {
    double turn = std::fmod(to - from, kFullTurn);
    if (turn > kHalfTurn) turn -= kFullTurn;
    if (turn <= -kHalfTurn) turn += kFullTurn;
    return turn;
}

// The drawing point at a turn from the centre bearing in [-180, 180], where
// -180 is the left edge and 180 the right one.
ChartPoint atTurn(const CartesianFrame& frame, double turn, double zenith) {
    const ChartPoint level = project(frame, frame.centreBearing, zenith);
    return {frame.left + (turn + kHalfTurn) / kFullTurn * (frame.right - frame.left), level.y};
}

std::vector<std::vector<ChartPoint>> cartesianPolyline(const CartesianFrame& frame,
                                                       const std::vector<SkyPoint>& points) {
    std::vector<std::vector<ChartPoint>> pieces;
    if (points.empty()) return pieces;
    pieces.push_back({project(frame, points[0].bearing, points[0].zenith)});
    for (std::size_t i = 1; i < points.size(); ++i) {
        const SkyPoint& a = points[i - 1];
        const SkyPoint& b = points[i];
        const double from = turnFromCentre(frame, a.bearing);
        const double turn = shortTurn(a.bearing, b.bearing);
        const double reached = from + turn;
        // Past the right edge (180, which is drawn as the left one), or the left.
        const bool right = reached >= kHalfTurn;
        const bool left = reached < -kHalfTurn;
        if (right || left) {
            const double edge = right ? kHalfTurn : -kHalfTurn;
            const double fraction = (edge - from) / turn;
            const double zenith = a.zenith + fraction * (b.zenith - a.zenith);
            if (fraction > 0.0) pieces.back().push_back(atTurn(frame, edge, zenith));
            pieces.push_back({});
            if (fraction < 1.0) pieces.back().push_back(atTurn(frame, -edge, zenith));
        }
        pieces.back().push_back(project(frame, b.bearing, b.zenith));
    }
    return pieces;
}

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

std::vector<std::vector<ChartPoint>> cartesianPolygon(const CartesianFrame& frame,
                                                      const std::vector<SkyPoint>& vertices) {
    // In turns from the centre bearing, continuous as the vertices are given.
    std::vector<SkyPoint> unwrapped;
    const double offset = turnFromCentre(frame, vertices[0].bearing) - vertices[0].bearing;
    double lowest = 0.0;
    double highest = 0.0;
    for (const SkyPoint& v : vertices) {
        unwrapped.push_back({v.bearing + offset, v.zenith});
        lowest = std::min(lowest, unwrapped.back().bearing);
        highest = std::max(highest, unwrapped.back().bearing);
    }
    std::vector<std::vector<ChartPoint>> polygons;
    // Every copy of the shape a whole turn along that reaches into the diagram.
    const int first = static_cast<int>(std::floor((lowest - kHalfTurn) / kFullTurn));
    const int last = static_cast<int>(std::ceil((highest + kHalfTurn) / kFullTurn));
    for (int copy = first; copy <= last; ++copy) {
        std::vector<SkyPoint> shifted = unwrapped;
        for (SkyPoint& p : shifted) p.bearing -= copy * kFullTurn;
        const std::vector<SkyPoint> clipped = clipAt(clipAt(shifted, -kHalfTurn, false), kHalfTurn, true);
        if (clipped.size() < 3 || enclosed(clipped) < kLeastArea) continue;  // a copy that only touches a side edge
        std::vector<ChartPoint> polygon;
        for (const SkyPoint& p : clipped) polygon.push_back(atTurn(frame, p.bearing, p.zenith));
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

std::vector<std::vector<ChartPoint>> polarPolygon(const PolarFrame& frame, const std::vector<SkyPoint>& vertices) {
    std::vector<ChartPoint> polygon;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const SkyPoint& a = vertices[i];
        const SkyPoint& b = vertices[(i + 1) % vertices.size()];
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(b.bearing - a.bearing) / kPolygonStep)));
        for (int k = 0; k < steps; ++k) {
            const double fraction = static_cast<double>(k) / steps;
            polygon.push_back(project(frame, a.bearing + fraction * (b.bearing - a.bearing),
                                      a.zenith + fraction * (b.zenith - a.zenith)));
        }
    }
    if (polygon.size() < 3) return {};
    return {polygon};
}

}  // namespace

ChartPoint project(const SkyFrame& frame, double bearing, double zenith) {
    return frame.projection == Projection::polar ? project(frame.polar, bearing, zenith)
                                                 : project(frame.cartesian, bearing, zenith);
}

double zenithPerUnit(const SkyFrame& frame) {
    if (frame.projection == Projection::polar) return kHorizonZenith / frame.polar.horizonRadius;
    return frame.cartesian.topElevation / (frame.cartesian.horizonY - frame.cartesian.topY);
}

std::vector<std::vector<ChartPoint>> splitPolyline(const SkyFrame& frame, const std::vector<SkyPoint>& points) {
    if (frame.projection == Projection::cartesian) return cartesianPolyline(frame.cartesian, points);
    std::vector<ChartPoint> piece;
    for (const SkyPoint& p : points) piece.push_back(project(frame.polar, p.bearing, p.zenith));
    if (piece.empty()) return {};
    return {piece};
}

std::vector<std::vector<ChartPoint>> splitPolygon(const SkyFrame& frame, const std::vector<SkyPoint>& vertices) {
    if (vertices.size() < 3) return {};
    return frame.projection == Projection::cartesian ? cartesianPolygon(frame.cartesian, vertices)
                                                     : polarPolygon(frame.polar, vertices);
}

}  // namespace chart
