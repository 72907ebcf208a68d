#pragma once
// Where the chart puts a point of the sky: the one entry point every drawing
// of the sky goes through (a path point, a sunrise or sunset tick, a label's
// anchor, a silhouette's vertex), for either projection the user chose:
//   - polar (polar_projection.h): the zenith at the centre, the horizon at
//     the rim, north up and east right;
//   - cartesian (cartesian_projection.h): bearing across, centred on the
//     bearing the sun culminates toward, elevation up.
//
// A line between two points of the sky is straight on the drawing of either,
// except in the cartesian diagram where it crosses the edge bearing: drawn
// straight it would run across the whole picture, so it is split there into
// a piece that leaves by one side edge and one that comes in by the other
// (splitPolyline, splitPolygon).

#include <vector>

#include "chart/cartesian_projection.h"
#include "chart/polar_projection.h"

namespace chart {

enum class Projection { polar, cartesian };

struct SkyFrame {
    Projection projection = Projection::polar;
    PolarFrame polar;          // used when projection is polar
    CartesianFrame cartesian;  // used when projection is cartesian
};

// A point of the sky.
struct SkyPoint {
    double bearing = 0.0;  // degrees from north through east
    double zenith = 0.0;   // degrees
};

// `bearing` in degrees from north through east, `zenith` in degrees (beyond
// 90 below the horizon, where ticks end and labels stand outside the sky).
ChartPoint project(const SkyFrame& frame, double bearing, double zenith);

// Degrees of zenith angle per drawing unit, going from the sky down through
// the horizon: out across the rim (polar) or down across the horizon line
// (cartesian). A thing drawn `n` units beyond the horizon has zenith angle
// 90 + n * zenithPerUnit(frame).
double zenithPerUnit(const SkyFrame& frame);

// A path through `points` in order, each step between successive points
// taken the short way round in bearing (as the sun moves between two steps),
// as the pieces to draw: one piece of every point in the polar diagram; in
// the cartesian one a new piece wherever a step crosses the edge bearing,
// the piece before it ending on the side edge it leaves by and the next
// beginning on the other, at the zenith angle interpolated linearly in
// bearing there. No piece is empty; a piece may hold a single point.
std::vector<std::vector<ChartPoint>> splitPolyline(const SkyFrame& frame, const std::vector<SkyPoint>& points);

// A closed shape of the sky, its vertices in order and its last joined back
// to its first, as the polygons to fill. Its bearings are taken as given,
// not reduced to one turn: a silhouette from bearing 0 to 360, closed back
// along the horizon from 360 to 0, goes once round the sky. Each edge runs
// straight in bearing and zenith angle: in the polar diagram it is drawn
// through a point at every kPolygonStep degrees of bearing, so that an edge
// along the horizon follows the rim. In the cartesian diagram the shape is
// cut at the edge bearing into the polygons that lie between the two side
// edges (each closed along the side edge it is cut by). Polygons of fewer
// than three vertices are left out.
std::vector<std::vector<ChartPoint>> splitPolygon(const SkyFrame& frame, const std::vector<SkyPoint>& vertices);

inline constexpr double kPolygonStep = 1.0;  // degrees of bearing between the points drawn along a polygon's edge

}  // namespace chart
