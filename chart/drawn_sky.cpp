/*
 * Turns the sky model into drawing coordinates. Each list of sky places is used twice: point by
 * point for the drawing points, and whole for the polylines the projection cuts it into. Days,
 * pieces and hour lines keep the order and count of the input, so an index into the one serves for
 * the other.
 */
#include "chart/drawn_sky.h"

namespace chart {
namespace {

std::vector<SkyPoint> placesOf(const std::vector<PathPoint>& piece) {
    std::vector<SkyPoint> places;
    places.reserve(piece.size());
    for (const PathPoint& point : piece) places.push_back(point.place());
    return places;
}

std::vector<ChartPoint> placed(const SkyProjection& sky, const std::vector<SkyPoint>& places) {
    std::vector<ChartPoint> points;
    points.reserve(places.size());
    for (const SkyPoint& p : places) points.push_back(sky.place(p.bearing, p.zenith));
    return points;
}

}  // namespace

DrawnSky drawSky(const SkyProjection& sky, const std::vector<SkyDay>& days, const std::vector<HourLine>& lines) {
    DrawnSky drawn;
    drawn.days.reserve(days.size());
    for (const SkyDay& day : days) {
        // A day without pieces still gets its entry. The reference holds through the inner loop
        // because drawn.days grows only here.
        DrawnDay& out = drawn.days.emplace_back();
        for (const auto& piece : day.pieces) {
            const std::vector<SkyPoint> places = placesOf(piece);
            out.pieces.push_back({placed(sky, places), sky.cutPath(places)});
        }
    }
    for (const HourLine& line : lines) drawn.hourLines.push_back({placed(sky, line.places), sky.cutPath(line.places)});
    return drawn;
}

// Stops at the first path or line with two or more polylines; one with none counts as uncut.
bool crossesEdge(const DrawnSky& drawn) {
    for (const DrawnDay& day : drawn.days) {
        for (const DrawnPiece& piece : day.pieces) {
            if (piece.polylines.size() > 1) return true;
        }
    }
    for (const DrawnHourLine& line : drawn.hourLines) {
        if (line.polylines.size() > 1) return true;
    }
    return false;
}

}  // namespace chart
