/*
 * Makes the plane's part of a summary line, the names and the cells under them. Both depend on the
 * same horizon flag, so a caller must pass one value to the two functions for names and cells to
 * line up. Minutes become hours only here, when they are written.
 */
#include "table/plane_summary.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace table {
namespace {

constexpr std::array<std::string_view, 3> kPlaneColumnsWithHorizon{"plane_hours", "plane_direct_hours", "plane_access"};
constexpr std::array<std::string_view, 1> kPlaneColumnsAlone{"plane_hours"};

constexpr double kMinutesPerHour = 60.0;
constexpr int kHoursDecimals = 2;
constexpr int kAccessDecimals = 3;
// With 2 decimals and the point, 29 characters are left for the sign and the whole digits.
constexpr std::size_t kLongestFixedText = 32;

// The exact binary value to `decimals` places (to_chars), as the other
// columns of the summaries are written.
Cell fixedCell(std::optional<double> value, int decimals) {
    // A missing value stays a cell of its own, so the cells after it keep their columns.
    if (!value) return {Kind::number, std::nullopt};
    std::array<char, kLongestFixedText> digits{};
    const char* end =
        std::to_chars(digits.data(), digits.data() + digits.size(), *value, std::chars_format::fixed, decimals).ptr;
    return {Kind::number, std::string(digits.data(), static_cast<std::size_t>(end - digits.data()))};
}

Cell hoursCell(double minutes) { return fixedCell(minutes / kMinutesPerHour, kHoursDecimals); }

}  // namespace

// The spans view constant arrays of static storage, so they stay valid after the call.
std::span<const std::string_view> planeSummaryColumns(bool horizon) {
    if (horizon) return kPlaneColumnsWithHorizon;
    return kPlaneColumnsAlone;
}

void addPlaneCells(const report::PlaneDay& plane, bool horizon, bool bearingsTold, std::vector<Cell>& cells) {
    // Counting the names keeps the blank cells in step with the columns: three with a horizon, one
    // without.
    const std::size_t count = planeSummaryColumns(horizon).size();
    if (!bearingsTold) {
        cells.insert(cells.end(), count, Cell{Kind::number, std::nullopt});
        return;
    }
    cells.push_back(hoursCell(plane.minutes));
    if (!horizon) return;
    cells.push_back(hoursCell(plane.directMinutes));
    cells.push_back(fixedCell(report::planeAccess(plane), kAccessDecimals));
}

}  // namespace table
