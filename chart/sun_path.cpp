/*
 * Turns the report's rows into projected points in one pass, growing a piece while the sun is up
 * and its place known, and closing it at any other row while counting why.
 */
#include "chart/sun_path.h"

namespace chart {
namespace {

void endPiece(SunPath& path, std::vector<PathPoint>& piece) {
    if (!piece.empty()) path.pieces.push_back(std::move(piece));
    // A moved-from vector has unspecified contents, so it is emptied before the next piece grows
    // in it.
    piece.clear();
}

}  // namespace

SunPath traceSunPath(const SolarReport& report, AzimuthOrigin origin, const PolarFrame& frame) {
    SunPath path;
    std::vector<PathPoint> piece;
    for (const ReportRow& row : report.rows) {
        if (!row.zenith || !row.azimuth) {
            ++path.rowsWithoutPlace;
            endPiece(path, piece);
            continue;
        }
        if (!aboveHorizon(*row.zenith)) {
            ++path.rowsOnOrBelowHorizon;
            endPiece(path, piece);
            continue;
        }
        ++path.rowsAboveHorizon;
        if (!row.hour) ++path.pointsWithoutHour;
        const double bearing = trueBearing(*row.azimuth, origin);
        piece.push_back(
            {project(frame, bearing, *row.zenith), *row.zenith, *row.azimuth, bearing, row.hour, row.minute});
    }
    // Rows that end with the sun still up leave a piece open.
    endPiece(path, piece);
    return path;
}

}  // namespace chart
