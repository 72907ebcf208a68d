// direct_sun is decided on the skyline's own value, before its rounding to
// the 2 decimals the skyline column shows: two rows that show the same sun
// over the same skyline may differ, one in direct sun, the other not. The
// rule: direct sun when zenith < 90 and 90 - zenith > skyline; a sun exactly
// on the skyline is not in direct sun.

#include <gtest/gtest.h>

#include "companion/horizon_profile.h"
#include "report/solar_report.h"
#include "table/table_row.h"

namespace {

// The same elevation at every bearing.
companion::HorizonProfile levelSkyline(double elevation) {
    return companion::HorizonProfile({{0.0, elevation}, {180.0, elevation}});
}

TEST(DirectSunRounding, TheDecisionIsTakenOnTheSkylinesOwnValueNotTheShownOne) {
    const struct {
        double skyline;
        int zenith;  // hundredths
        const char* shown;
        const char* direct;
        const char* why;
    } cases[] = {
        {9.996, 8000, "10.00", "true", "a sun at 10.00 over a skyline of 9.996: above it"},
        {10.0, 8000, "10.00", "false", "exactly on the skyline: half hidden"},
        {10.004, 8000, "10.00", "false", "a skyline of 10.004 shows as 10.00 and hides the sun at 10.00"},
        {9.9951, 8000, "10.00", "true", "just above the half hundredth: shown 10.00, below the sun"},
        {0.004, 8999, "0.00", "true", "the sun 0.01 up over a skyline shown as 0.00"},
        {0.006, 8999, "0.01", "true", "a skyline shown as 0.01 under a sun at 0.01, yet below it"},
        {0.014, 8999, "0.01", "false", "the same shown skyline above the same sun"},
        {0.0, 9000, "0.00", "false", "on the horizon: never direct sun"},
        {89.996, 1, "90.00", "false", "a sun at 89.99 under a skyline that shows 90.00"},
        {89.984, 1, "89.98", "true", "a sun at 89.99 over a skyline of 89.984"},
    };
    report::ReportHeading heading;
    heading.latitude = report::Hundredths{4000};
    for (const auto& c : cases) {
        report::ReportRow row;
        row.hour = 12;
        row.minute = 0;
        row.zenith = report::Hundredths{c.zenith};
        row.azimuth = report::Hundredths{9000};
        const table::HorizonCells cells = table::horizonCells(heading, row, levelSkyline(c.skyline));
        ASSERT_TRUE(cells[0].value && cells[1].value) << c.why;
        EXPECT_EQ(*cells[1].value, c.shown) << c.why;
        EXPECT_EQ(*cells[0].value, c.direct) << c.why;
    }
}

}  // namespace
