// The plane's columns of the tables of days and months: which come with
// and without a horizon profile, their decimals, and no value where the
// bearings cannot be told or the sun never comes in front.

#include "table/plane_summary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Gives back only the values, so a case can be written as a bare list; the count and kind of the
// cells are checked here, for every case at once.
std::vector<std::optional<std::string>> valuesOf(const report::PlaneDay& plane, bool horizon, bool told) {
    std::vector<table::Cell> cells;
    table::addPlaneCells(plane, horizon, told, cells);
    // Holds whether or not the bearings are told: a plane that cannot be placed must still fill
    // its columns with empty cells, or the fields after them would shift.
    EXPECT_EQ(cells.size(), table::planeSummaryColumns(horizon).size()) << "a cell for every column named";
    std::vector<std::optional<std::string>> values;
    for (const table::Cell& cell : cells) {
        EXPECT_EQ(cell.kind, table::Kind::number);
        values.push_back(cell.value);
    }
    return values;
}

TEST(PlaneSummaryCells, TheColumnsTheirDecimalsAndTheCellsWithoutAValue) {
    using Values = std::vector<std::optional<std::string>>;
    // Begin and end come from two calls, so both must look into the same lasting storage.
    EXPECT_EQ(std::vector<std::string_view>(table::planeSummaryColumns(false).begin(),
                                            table::planeSummaryColumns(false).end()),
              std::vector<std::string_view>{"plane_hours"});
    EXPECT_EQ(
        std::vector<std::string_view>(table::planeSummaryColumns(true).begin(), table::planeSummaryColumns(true).end()),
        (std::vector<std::string_view>{"plane_hours", "plane_direct_hours", "plane_access"}));
    struct Case {
        // Minutes in front, minutes of them direct, then the two amounts whose ratio is the
        // access: 180 / 60 = 3.00 h, 96 / 60 = 1.60 h, 0.86 / 1.21 = 0.711.
        report::PlaneDay plane;
        bool horizon;
        bool told;
        Values values;
        const char* why;
    };
    // Two zeros are kept apart here: 0.0 of 0.5 is an access of 0.000, while 0.0 of 0.0 has no
    // ratio and so no value.
    const Case cases[] = {
        {{180.0, 96.0, 1.21, 0.86}, false, true, {"3.00"}, "without a profile: the hours alone"},
        {{180.0, 96.0, 1.21, 0.86}, true, true, {"3.00", "1.60", "0.711"}, "0.86 / 1.21 = 0.7107"},
        {{545.0, 545.0, 3.0, 3.0}, true, true, {"9.08", "9.08", "1.000"}, "545 min = 9.0833 h; all of it direct"},
        {{0.0, 0.0, 0.0, 0.0}, true, true, {"0.00", "0.00", std::nullopt}, "never in front: no access, not 0"},
        {{1.0, 0.0, 0.5, 0.0}, true, true, {"0.02", "0.00", "0.000"}, "in front but all of it hidden"},
        {{180.0, 96.0, 1.21, 0.86}, true, false, {std::nullopt, std::nullopt, std::nullopt}, "no bearing, no plane"},
        {{180.0, 96.0, 1.21, 0.86}, false, false, {std::nullopt}, "no bearing, without a profile too"},
    };
    for (const Case& c : cases) EXPECT_EQ(valuesOf(c.plane, c.horizon, c.told), c.values) << c.why;
}

}  // namespace
