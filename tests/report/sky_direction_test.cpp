// The report's azimuth convention, worked out from the latitude the heading
// shows, and the true bearings its azimuths stand for.

#include <gtest/gtest.h>

#include <optional>

#include "report/sky_direction.h"

namespace {

using report::AzimuthOrigin;
using report::OriginReason;

// A latitude, absent where the heading shows asterisks, with the origin it leads to and the
// reason. The reason is kept apart because north is also the answer where the latitude settles
// nothing.
struct ConventionCase {
    std::optional<report::Hundredths> latitude;
    AzimuthOrigin origin;
    OriginReason reason;
    const char* why;
};

// The limits are tested one hundredth either side of the equator and at the poles themselves,
// which still count as ordinary latitudes. Past a pole the reason changes but the sign still picks
// the origin: 9500 gives north and -9999 gives south.
TEST(SkyDirection, TheLatitudeDecidesWhereAzimuthsCountFrom) {
    const ConventionCase cases[] = {
        {report::Hundredths{4000}, AzimuthOrigin::north, OriginReason::northOfEquator, "the sample farm"},
        {report::Hundredths{1}, AzimuthOrigin::north, OriginReason::northOfEquator,
         "the smallest northern latitude shown"},
        {report::Hundredths{-1}, AzimuthOrigin::south, OriginReason::southOfEquator,
         "the smallest southern latitude shown"},
        {report::Hundredths{-3387}, AzimuthOrigin::south, OriginReason::southOfEquator, "a southern site"},
        {report::Hundredths{9000}, AzimuthOrigin::north, OriginReason::northOfEquator,
         "the north pole is still a place"},
        {report::Hundredths{-9000}, AzimuthOrigin::south, OriginReason::southOfEquator, "and so is the south pole"},
        {report::Hundredths{0}, AzimuthOrigin::north, OriginReason::onEquator,
         "\"   .00\": solargeom counts from north there"},
        {std::nullopt, AzimuthOrigin::north, OriginReason::latitudeUnknown, "asterisks: no real latitude"},
        {report::Hundredths{9500}, AzimuthOrigin::north, OriginReason::latitudeBeyondPole, "past the pole, positive"},
        {report::Hundredths{-9999}, AzimuthOrigin::south, OriginReason::latitudeBeyondPole, "past the pole, negative"},
    };
    for (const ConventionCase& c : cases) {
        const report::AzimuthConvention convention = report::azimuthConvention(c.latitude);
        EXPECT_EQ(convention.origin, c.origin) << c.why;
        EXPECT_EQ(convention.reason, c.reason) << c.why;
    }
}

// An azimuth as the report shows it, the origin it counts from, and the compass bearing clockwise
// from north, both angles in hundredths.
struct BearingCase {
    int az;  // hundredths of a degree
    AzimuthOrigin origin;
    int bearing;  // worked by hand from the report's description of az
    const char* why;
};

// From north the azimuth is already the bearing, and only a full turn, 36000, wraps to 0. From
// south the expected numbers are 18000 minus the azimuth, plus 36000 when that is negative: 3000
// gives 15000, and 18001 gives -1 and so 35999. East and west are the same from either origin, so
// cases at 9000 and 27000 alone would not reveal a mixed-up origin.
TEST(SkyDirection, ReportAzimuthsBecomeTrueBearings) {
    const BearingCase cases[] = {
        {0, AzimuthOrigin::north, 0, "north from north"},
        {9000, AzimuthOrigin::north, 9000, "east is 90 either way"},
        {13726, AzimuthOrigin::north, 13726, "north of the equator az is the bearing"},
        {36000, AzimuthOrigin::north, 0, "a full turn rounded up is north"},
        {0, AzimuthOrigin::south, 18000, "az 0 south of the equator is due south"},
        {9000, AzimuthOrigin::south, 9000, "east is 90 from south as well"},
        {18000, AzimuthOrigin::south, 0, "az 180 is due north"},
        {27000, AzimuthOrigin::south, 27000, "west is 270 from south as well"},
        {3000, AzimuthOrigin::south, 15000, "30 from south toward east: south-south-east"},
        {15000, AzimuthOrigin::south, 3000, "150 from south through east: north-north-east"},
        {30000, AzimuthOrigin::south, 24000, "30 past west toward south: west-south-west"},
        {36000, AzimuthOrigin::south, 18000, "a full turn from south is south"},
        {18001, AzimuthOrigin::south, 35999, "just past north, on the western side"},
    };
    for (const BearingCase& c : cases) {
        EXPECT_EQ(report::trueBearing(report::Hundredths{c.az}, c.origin).count, c.bearing) << c.why;
    }
}

// A latitude shown as .00 may have been rounded from either side, so a bearing could be wrong by a
// mirror image and none is given. The rows at .01 show what is at stake: 6587 from north and 11413
// from south are the same direction, since 18000 - 11413 = 6587.
TEST(SkyDirection, NoBearingWhereTheHeadingCannotTellTheOrigin) {
    using report::Hundredths;
    const struct {
        std::optional<Hundredths> latitude;
        std::optional<Hundredths> az;
        std::optional<int> bearing;
        const char* why;
    } cases[] = {
        {Hundredths{4000}, Hundredths{13726}, 13726, "north"},
        {Hundredths{-3387}, Hundredths{13726}, 4274, "south: 180 - 137.26"},
        {Hundredths{1}, Hundredths{6587}, 6587, ".01 N"},
        {Hundredths{-1}, Hundredths{11413}, 6587, ".01 S"},
        {Hundredths{0}, Hundredths{6587}, std::nullopt, ".00: either side of the equator"},
        {std::nullopt, Hundredths{6587}, std::nullopt, "asterisks: not even the sign"},
        {Hundredths{4000}, std::nullopt, std::nullopt, "az shown as asterisks"},
    };
    for (const auto& c : cases) {
        const std::optional<Hundredths> bearing = report::reportBearing(c.latitude, c.az);
        // Presence is compared first, so a bearing that should be missing, or is missing when it
        // should not be, fails here even though the numbers are then skipped.
        EXPECT_EQ(bearing.has_value(), c.bearing.has_value()) << c.why;
        // Both must be present before either is dereferenced.
        if (bearing && c.bearing) {
            EXPECT_EQ(bearing->count, *c.bearing) << c.why;
        }
        // Whether the origin is known depends on the latitude alone: in the last row the bearing
        // is missing only because of the azimuth, and the origin is still told. The && tests for
        // an absent latitude before its count is read.
        EXPECT_EQ(report::originTold(report::azimuthConvention(c.latitude)), c.latitude && c.latitude->count != 0)
            << c.why;
    }
}

}  // namespace
