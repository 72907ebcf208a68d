/*
 * Gives a report row's angle of incidence on the plane as a number cell: the heading's latitude
 * turns the azimuth into a bearing, which with the zenith angle gives the cosine and then the
 * angle.
 */
#include "table/plane_cell.h"

#include <charconv>
#include <optional>
#include <string>

#include "report/sky_direction.h"

namespace table {
namespace {

constexpr int kIncidenceDecimals = 2;
constexpr std::size_t kLongestIncidenceText = 6;  // "180.00"

}  // namespace

Cell incidenceCell(const report::ReportHeading& heading, const report::ReportRow& row, const companion::Plane& plane) {
    Cell cell{Kind::number, std::nullopt};
    const std::optional<report::Hundredths> bearing = report::reportBearing(heading.latitude, row.azimuth);
    if (!row.zenith || !bearing) return cell;
    const double angle =
        companion::incidenceDegrees(companion::cosIncidence(plane, row.zenith->degrees(), bearing->degrees()));
    // No room is kept for a terminating zero: to_chars writes none, and the length comes from its
    // end pointer.
    std::array<char, kLongestIncidenceText> text{};
    const char* end =
        std::to_chars(text.data(), text.data() + text.size(), angle, std::chars_format::fixed, kIncidenceDecimals).ptr;
    cell.value = std::string(text.data(), static_cast<std::size_t>(end - text.data()));
    return cell;
}

}  // namespace table
