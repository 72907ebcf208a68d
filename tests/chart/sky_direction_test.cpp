// The report's azimuth convention, worked out from the latitude the heading
// shows, and the true bearings its azimuths stand for.

#include <gtest/gtest.h>

#include <optional>

#include "chart/polar_projection.h"
#include "chart/sky_direction.h"

namespace {

using chart::AzimuthOrigin;
using chart::OriginReason;

// The reason is held apart from the origin because several reasons lead to the same origin.
struct ConventionCase {
    std::optional<double> latitude;
    AzimuthOrigin origin;
    OriginReason reason;
    const char* why;
};

// The equator, an unknown latitude and a northern one all count from north, and only the reason
// tells them apart. A latitude past the pole still takes its side from its sign: 95 gives north,
// -99.99 gives south.
TEST(SkyDirection, TheLatitudeDecidesWhereAzimuthsCountFrom) {
    const ConventionCase cases[] = {
        {40.0, AzimuthOrigin::north, OriginReason::northOfEquator, "the sample farm"},
        {0.01, AzimuthOrigin::north, OriginReason::northOfEquator, "the smallest northern latitude shown"},
        {-0.01, AzimuthOrigin::south, OriginReason::southOfEquator, "the smallest southern latitude shown"},
        {-33.87, AzimuthOrigin::south, OriginReason::southOfEquator, "a southern site"},
        {90.0, AzimuthOrigin::north, OriginReason::northOfEquator, "the north pole is still a place"},
        {-90.0, AzimuthOrigin::south, OriginReason::southOfEquator, "and so is the south pole"},
        {0.0, AzimuthOrigin::north, OriginReason::onEquator, "\"   .00\": solargeom counts from north there"},
        {-0.0, AzimuthOrigin::north, OriginReason::onEquator, "a negative zero is the equator too"},
        {std::nullopt, AzimuthOrigin::north, OriginReason::latitudeUnknown, "asterisks: no real latitude"},
        {95.0, AzimuthOrigin::north, OriginReason::latitudeBeyondPole, "past the pole, positive"},
        {-99.99, AzimuthOrigin::south, OriginReason::latitudeBeyondPole, "past the pole, negative"},
    };
    // Both fields are expected, not asserted, so a wrong origin doesn't hide a wrong reason.
    for (const ConventionCase& c : cases) {
        const chart::AzimuthConvention convention = chart::azimuthConvention(c.latitude);
        EXPECT_EQ(convention.origin, c.origin) << c.why;
        EXPECT_EQ(convention.reason, c.reason) << c.why;
    }
}

// `az` is the azimuth as the report prints it, `bearing` the angle from north through east.
struct BearingCase {
    double az;
    AzimuthOrigin origin;
    double bearing;  // worked by hand from the report's description of az
    const char* why;
};

TEST(SkyDirection, ReportAzimuthsBecomeTrueBearings) {
    // From south the bearing is 180 - az, brought into 0 up to but not including 360. So 30 gives
    // 150, 300 gives -120 and thus 240, and 180.01 gives -0.01 and thus 359.99. East and west come
    // out unchanged, which is why 90 and 270 alone could not tell the two origins apart.
    const BearingCase cases[] = {
        {0.0, AzimuthOrigin::north, 0.0, "north from north"},
        {90.0, AzimuthOrigin::north, 90.0, "east is 90 either way"},
        {137.26, AzimuthOrigin::north, 137.26, "north of the equator az is the bearing"},
        {360.0, AzimuthOrigin::north, 0.0, "a full turn rounded up is north"},
        {0.0, AzimuthOrigin::south, 180.0, "az 0 south of the equator is due south"},
        {90.0, AzimuthOrigin::south, 90.0, "east is 90 from south as well"},
        {180.0, AzimuthOrigin::south, 0.0, "az 180 is due north"},
        {270.0, AzimuthOrigin::south, 270.0, "west is 270 from south as well"},
        {30.0, AzimuthOrigin::south, 150.0, "30 from south toward east: south-south-east"},
        {150.0, AzimuthOrigin::south, 30.0, "150 from south through east: north-north-east"},
        {300.0, AzimuthOrigin::south, 240.0, "30 past west toward south: west-south-west"},
        {360.0, AzimuthOrigin::south, 180.0, "a full turn from south is south"},
        {180.01, AzimuthOrigin::south, 359.99, "just past north, on the western side"},
    };
    for (const BearingCase& c : cases) {
        // The tolerance is for floating-point subtraction. It doesn't wrap round, so a result of
        // 360 where 0 is expected fails.
        EXPECT_NEAR(chart::trueBearing(c.az, c.origin), c.bearing, 1e-9) << c.why;
    }
}

struct ProjectionCase {
    double bearing;
    double zenith;
    double x;  // on a frame centred at (100, 200) with a horizon radius of 90
    double y;
    const char* why;
};

// Distance from the centre grows evenly with the zenith angle, reaching the full radius at 90.
// With a radius of 90 each degree is one unit, which makes the expected points easy to work out.
TEST(PolarProjection, NorthUpEastRightZenithAtTheCentre) {
    const chart::PolarFrame frame{100.0, 200.0, 90.0};
    // The page's y grows downwards, so north subtracts from it. For bearing 270 and zenith 30 the
    // point lies 30 units left of the centre, at (70, 200). For 45 and 60 both offsets are 60
    // times the sine of 45 degrees, to the right and up.
    const ProjectionCase cases[] = {
        {0.0, 0.0, 100.0, 200.0, "the zenith is the centre, whatever the bearing"},
        {123.0, 0.0, 100.0, 200.0, "the zenith has no bearing"},
        {0.0, 90.0, 100.0, 110.0, "north on the horizon: top of the rim"},
        {90.0, 90.0, 190.0, 200.0, "east: right"},
        {180.0, 45.0, 100.0, 245.0, "south at 45 degrees: halfway down"},
        {270.0, 30.0, 70.0, 200.0, "west: left, a third of the way out"},
        {45.0, 60.0, 100.0 + 60.0 * 0.70710678118654752, 200.0 - 60.0 * 0.70710678118654752, "north-east"},
    };
    for (const ProjectionCase& c : cases) {
        const chart::ChartPoint point = chart::project(frame, c.bearing, c.zenith);
        EXPECT_NEAR(point.x, c.x, 1e-9) << c.why;
        EXPECT_NEAR(point.y, c.y, 1e-9) << c.why;
    }
    // The limit is strict, in keeping with the crossings, where a zenith of 90 also counts as not
    // above.
    EXPECT_TRUE(chart::aboveHorizon(89.99));
    EXPECT_FALSE(chart::aboveHorizon(90.0));  // on the horizon is not above it
}

}  // namespace
