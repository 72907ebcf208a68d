// A plane's incidence angle, held to a second computation written here on
// its own (rotated vectors and an arc tangent, not the product's cosine
// formula and arc cosine), to cases worked by hand, and the reading of
// TILT,AZIMUTH with every way it can be wrong.

#include "companion/plane.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companion/plane_option.h"

namespace {

using companion::Plane;

// The incidence angle is computed twice, by the product and by vectors turned step by step here,
// and the two are compared over a grid of planes and suns before cases worked by hand are tried.
// The later tests follow a plane through the rest of its use: the minutes between two steps when
// the sun is in front of it, the reading of its text, and its command line option. Angles are in
// degrees throughout and become radians only inside the helpers.
constexpr double kDegree = std::numbers::pi / 180.0;

// A direction in axes where east cross north gives up, which angleBetween relies on for its cross
// product. The helpers below build vectors of length one.
struct Vector {
    double east;
    double north;
    double up;
};

// The sun's direction from its elevation (90 less the zenith angle) and its
// bearing, clockwise from north.
Vector sunDirection(double zenith, double bearing) {
    // A zenith angle above 90 gives a negative elevation and so a negative up, which is how suns
    // below the horizon enter the grid. Zenith 60 and bearing 180 give north -0.866 and up 0.5.
    const double elevation = (90.0 - zenith) * kDegree;
    return {std::cos(elevation) * std::sin(bearing * kDegree), std::cos(elevation) * std::cos(bearing * kDegree),
            std::sin(elevation)};
}

// The plane's normal made by turning "up": first tipped toward north by the
// tilt (a turn about the east axis), then the whole turned clockwise, seen
// from above, by the azimuth (a turn about the up axis).
Vector planeNormalByTurns(double tilt, double azimuth) {
    const Vector up{0.0, 0.0, 1.0};
    const double t = tilt * kDegree;
    // Turning straight up by the tilt gives (0, sin t, cos t). The tilt has to come first: a turn
    // about the up axis leaves the up vector where it is, so with the azimuth first every plane
    // would face north.
    const Vector tipped{up.east, up.north * std::cos(t) + up.up * std::sin(t),
                        -up.north * std::sin(t) + up.up * std::cos(t)};
    const double a = azimuth * kDegree;
    // For a south wall, tilt 90 and azimuth 180, the tipped vector (0, 1, 0) becomes (0, -1, 0),
    // apart from rounding.
    return {tipped.east * std::cos(a) + tipped.north * std::sin(a),
            -tipped.east * std::sin(a) + tipped.north * std::cos(a), tipped.up};
}

// The angle between two directions, from their cross and dot products.
double angleBetween(const Vector& u, const Vector& v) {
    const Vector cross{u.north * v.up - u.up * v.north, u.up * v.east - u.east * v.up,
                       u.east * v.north - u.north * v.east};
    // A length is never negative, so the arc tangent below gives 0 to 180 degrees, and it stays
    // precise near both ends, where an arc cosine does not. Any common scale of the two vectors
    // cancels between sine and cosine.
    const double sine = std::sqrt(cross.east * cross.east + cross.north * cross.north + cross.up * cross.up);
    const double cosine = u.east * v.east + u.north * v.north + u.up * v.up;
    return std::atan2(sine, cosine) / kDegree;
}

// Runs both product steps, the cosine and then its angle, so that the tests compare degrees with
// degrees.
double incidence(const Plane& plane, double zenith, double bearing) {
    return companion::incidenceDegrees(companion::cosIncidence(plane, zenith, bearing));
}

TEST(PlaneIncidence, AgreesWithTurnedVectorsOverAGridOfPlanesAndSuns) {
    // The table's two decimals need 0.005 degrees; the two computations agree
    // far closer, but where the sun stands on the normal or opposite it an arc
    // cosine loses half its digits (1e-8 radians at worst).
    constexpr double kAgreement = 1e-5;  // degrees
    // The values include the awkward places: level planes, where the azimuth must not matter, the
    // sun straight overhead or underfoot, where its bearing must not, and angles a hundredth of a
    // degree from them. Azimuth 360 must act as 0.
    const std::array tilts{0.0, 0.5, 15.0, 30.0, 45.0, 60.0, 89.99, 90.0, 120.0, 180.0};
    const std::array azimuths{0.0, 45.0, 90.0, 135.5, 180.0, 247.5, 300.0, 359.99, 360.0};
    const std::array zeniths{0.0, 0.01, 10.0, 45.25, 60.0, 89.99, 90.0, 100.0, 135.0, 179.99, 180.0};
    const std::array bearings{0.0, 0.01, 30.0, 90.0, 179.99, 180.0, 225.0, 270.0, 359.99};
    int compared = 0;
    for (const double tilt : tilts) {
        for (const double azimuth : azimuths) {
            const Vector normal = planeNormalByTurns(tilt, azimuth);
            const companion::SkyVector product = companion::planeNormal({tilt, azimuth});
            // The normals are compared first, one component at a time, so a wrong normal shows as
            // such and not only as a wrong angle. 1e-15 leaves room for a few rounding steps,
            // since the sine of 180 degrees in doubles is about 1e-16 and not 0.
            EXPECT_NEAR(product.east, normal.east, 1e-15) << tilt << "," << azimuth;
            EXPECT_NEAR(product.north, normal.north, 1e-15) << tilt << "," << azimuth;
            EXPECT_NEAR(product.up, normal.up, 1e-15) << tilt << "," << azimuth;
            for (const double zenith : zeniths) {
                for (const double bearing : bearings) {
                    const double expected = angleBetween(sunDirection(zenith, bearing), normal);
                    // Fatal, so that a wrong formula stops at its first mismatch instead of
                    // printing up to 8910 of them.
                    ASSERT_NEAR(incidence({tilt, azimuth}, zenith, bearing), expected, kAgreement)
                        << "tilt " << tilt << ", azimuth " << azimuth << ", zenith " << zenith << ", bearing "
                        << bearing;
                    ++compared;
                }
            }
        }
    }
    // Without the count, a list left empty by an edit would make the loops pass with nothing
    // compared. A value added to or taken from a list must change the product here.
    EXPECT_EQ(compared, 10 * 9 * 11 * 9) << "every point of the grid compared";
}

TEST(PlaneIncidence, CasesWorkedByHand) {
    struct Case {
        Plane plane;
        double zenith;
        double bearing;
        double incidence;
        const char* why;
    };
    // The angle runs on past 90 when the sun is behind the plane. For the south wall with the sun
    // due north, the normal is (0, -1, 0) and the sun's north part is cos 30 = 0.866, so the
    // cosine is -0.866 and the angle 150. For the plane facing east at 45, only the up parts meet:
    // 0.7071 * 0.7071 = 0.5, which is 60 degrees.
    const Case cases[] = {
        {{0.0, 0.0}, 21.05, 137.26, 21.05, "a horizontal plane: the zenith angle itself"},
        {{0.0, 250.0}, 112.5, 10.0, 112.5, "horizontal, whatever the azimuth, the sun below the horizon too"},
        {{90.0, 180.0}, 60.0, 180.0, 30.0, "a south wall, the sun due south 30 degrees up: its elevation"},
        {{90.0, 180.0}, 90.0, 90.0, 90.0, "a south wall, the sun rising due east: edge-on"},
        {{90.0, 180.0}, 60.0, 0.0, 150.0, "a south wall, the sun due north: behind it"},
        {{90.0, 180.0}, 90.0, 180.0, 0.0, "a south wall, the sun on the horizon due south: on the normal"},
        {{30.0, 180.0}, 30.0, 180.0, 0.0, "a panel at 30 facing south, the sun 30 from the zenith due south"},
        {{30.0, 180.0}, 30.0, 0.0, 60.0, "the same panel, the sun as far north: 30 + 30"},
        {{45.0, 90.0}, 45.0, 0.0, 60.0, "facing east at 45, the sun north at 45: cos i = 1/2"},
        {{180.0, 0.0}, 0.0, 0.0, 180.0, "facing the ground, the sun at the zenith"},
        {{180.0, 0.0}, 120.0, 77.0, 60.0, "facing the ground, the sun 30 below the horizon"},
    };
    for (const Case& c : cases) {
        // Tight for the rows that expect 0 or 180: an arc cosine taken one rounding step short of
        // 1 is already about 1e-6 degrees off. Reordering the product's arithmetic can therefore
        // fail these rows while the grid still agrees.
        EXPECT_NEAR(incidence(c.plane, c.zenith, c.bearing), c.incidence, 1e-9) << c.why;
    }
}

TEST(PlaneIncidence, AHorizontalPlaneGivesTheZenithAngleToTheTablesTwoDecimals) {
    // Every zenith angle a report can show, 0.00 to 180.00: with --plane 0,0
    // the incidence column must read as the zenith column does.
    for (int hundredths = 0; hundredths <= 18000; ++hundredths) {
        const double zenith = hundredths / 100.0;
        const double angle = incidence({0.0, 0.0}, zenith, 123.45);
        // Rounds as a column of two decimals does. The bound after it is far tighter, so an angle
        // drifting towards the edge of its hundredth is caught before the rounding changes.
        ASSERT_EQ(std::lround(angle * 100.0), hundredths) << zenith;
        ASSERT_LT(std::abs(angle - zenith), 1e-6) << zenith;
    }
}

TEST(PlaneIncidence, ACosineRoundedPastOneIsClampedNotAFailure) {
    // The dot product of two unit vectors can round to slightly more than 1, and an arc cosine
    // outside -1 to 1 is not a number. The excess here is several rounding steps, so the argument
    // really differs from 1.
    EXPECT_EQ(companion::incidenceDegrees(1.0 + 1e-15), 0.0);
    EXPECT_EQ(companion::incidenceDegrees(-1.0 - 1e-15), 180.0);
    EXPECT_DOUBLE_EQ(companion::incidenceDegrees(0.0), 90.0);
}

TEST(PlaneFront, ThePairsMinutesInFrontOfThePlaneAreInterpolatedWhereTheIncidencePasses90) {
    // Each step is a time in minutes and the incidence at that time. Equal from and to mean that
    // no part of the pair is in front.
    struct Case {
        companion::PlaneStep before;
        companion::PlaneStep after;
        double from;
        double to;
        const char* why;
    };
    // The crossing is found in proportion: from 95 at 600 to 80 at 630, 90 is 5 of the 15 degrees
    // along, so the plane comes into view at 600 + 30 / 3 = 610. A step at exactly 90 belongs to
    // whichever side the other step is on, and two of them give nothing.
    const Case cases[] = {
        {{600.0, 60.0}, {615.0, 30.0}, 600.0, 615.0, "in front at both steps: all of the pair"},
        {{600.0, 100.0}, {615.0, 170.0}, 600.0, 600.0, "behind at both: none"},
        {{600.0, 80.0}, {615.0, 100.0}, 600.0, 607.5, "goes behind half way"},
        {{600.0, 95.0}, {630.0, 80.0}, 610.0, 630.0, "comes round a third of the way"},
        {{600.0, 90.0}, {615.0, 70.0}, 600.0, 615.0, "edge-on at the first step: in front from it on"},
        {{600.0, 70.0}, {615.0, 90.0}, 600.0, 615.0, "edge-on at the second: in front until it"},
        {{600.0, 90.0}, {615.0, 90.0}, 600.0, 600.0, "edge-on at both: never in front"},
        {{615.0, 45.0}, {600.0, 45.0}, 615.0, 615.0, "a pair back in time (a report edited by hand): none"},
        {{600.0, 45.0}, {600.0, 45.0}, 600.0, 600.0, "two steps at one time: none"},
        {{1425.0, 91.0}, {1440.0, 89.0}, 1432.5, 1440.0, "across midnight, on the first day's clock"},
    };
    for (const Case& c : cases) {
        const companion::PlaneSpan span = companion::frontSpan(c.before, c.after);
        // An empty span must measure 0 and never less, also for the pair that goes back in time.
        EXPECT_DOUBLE_EQ(span.minutes(), c.to > c.from ? c.to - c.from : 0.0) << c.why;
        // Where an empty span lies is left open, so only its length is held; the ends are compared
        // only when there is something between them.
        if (c.to > c.from) {
            EXPECT_DOUBLE_EQ(span.from, c.from) << c.why;
            EXPECT_DOUBLE_EQ(span.to, c.to) << c.why;
        }
    }
}

TEST(PlaneReading, TiltAndAzimuthInTheirRangesAndEveryWayTheTextCanBeWrong) {
    struct Case {
        std::string_view text;
        std::optional<Plane> plane;
        std::string_view failure;
        const char* why;
    };
    constexpr std::string_view kShape = "two numbers apart by one comma, the tilt and the azimuth in degrees";
    constexpr std::string_view kTiltRange =
        "the tilt is not within 0 to 180 degrees (from the horizontal: 0 faces the sky, 90 is upright)";
    constexpr std::string_view kAzimuthRange =
        "the azimuth is not within 0 to 360 degrees (the way the plane faces, from true north, clockwise: 90 east, "
        "180 south)";
    // The checks are told in order: first the shape, exactly one comma, then whether each part is
    // a number, then the ranges. So \",180\" passes the shape and fails on the tilt. A number too
    // large for a double, 1e400, is told as no number and not as out of range.
    const Case cases[] = {
        {"30,180", Plane{30.0, 180.0}, "", "a panel facing south"},
        {"0,0", Plane{0.0, 0.0}, "", "horizontal"},
        {"180,360", Plane{180.0, 360.0}, "", "both ends of both ranges"},
        {"90,247.5", Plane{90.0, 247.5}, "", "decimals"},
        {" 30 , 180 ", Plane{30.0, 180.0}, "", "blanks around the numbers"},
        {"1.5e1,+180", Plane{15.0, 180.0}, "", "an exponent and a sign, as decimals are written"},
        {"-0,0", Plane{0.0, 0.0}, "", "minus nothing is nothing"},
        {"30", std::nullopt, kShape, "one number"},
        {"30,180,5", std::nullopt, kShape, "three numbers, or a decimal comma"},
        {"30;180", std::nullopt, kShape, "another separator"},
        {"", std::nullopt, kShape, "nothing"},
        {",180", std::nullopt, "the tilt is not a number", "no tilt"},
        {"x,180", std::nullopt, "the tilt is not a number", "a word"},
        {"30,", std::nullopt, "the azimuth is not a number", "no azimuth"},
        {"30,south", std::nullopt, "the azimuth is not a number", "a direction's name"},
        {"nan,0", std::nullopt, "the tilt is not a number", "not a number by name"},
        {"inf,0", std::nullopt, "the tilt is not a number", "infinity"},
        {"1e400,0", std::nullopt, "the tilt is not a number", "past the largest double"},
        {"180.01,0", std::nullopt, kTiltRange, "past facing the ground"},
        {"-5,0", std::nullopt, kTiltRange, "below the horizontal"},
        {"30,-90", std::nullopt, kAzimuthRange, "counted from south with east negative, or back from north: refused"},
        {"30,360.01", std::nullopt, kAzimuthRange, "past a turn"},
    };
    for (const Case& c : cases) {
        const companion::PlaneReading reading = companion::readPlane(c.text);
        EXPECT_EQ(reading.failure, c.failure) << c.why;
        // Fatal, because the next lines dereference the plane that was read.
        ASSERT_EQ(reading.plane.has_value(), c.plane.has_value()) << c.why;
        if (c.plane) {
            EXPECT_EQ(reading.plane->tilt, c.plane->tilt) << c.why;
            EXPECT_EQ(reading.plane->azimuth, c.plane->azimuth) << c.why;
            // Minus zero compares equal to zero, so the tilt check above would let \"-0\" through
            // with its sign; only the sign bit shows that it was dropped.
            EXPECT_FALSE(std::signbit(reading.plane->tilt)) << c.why;
        }
    }
}

TEST(PlaneOption, TakenOnceInEitherFormAndItsUsageErrors) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<Plane> plane;
        std::string failure;
        const char* why;
    };
    // In the row that gives the option twice a plane is expected beside the failure: the first
    // value stays when the second is refused, even though both are alike.
    const Case cases[] = {
        {{"--plane", "30,180"}, Plane{30.0, 180.0}, "", "the value after the option"},
        {{"--plane=90,90"}, Plane{90.0, 90.0}, "", "the value joined by ="},
        {{"--plane"},
         std::nullopt,
         "--plane needs TILT,AZIMUTH: the plane's tilt from the horizontal and the way it faces, from true north, "
         "clockwise, in degrees",
         "nothing follows"},
        {{"--plane", "30,180", "--plane", "30,180"},
         Plane{30.0, 180.0},
         "--plane is given twice (it takes one value)",
         "twice, even alike"},
        {{"--plane", "30,-90"},
         std::nullopt,
         "--plane takes TILT,AZIMUTH, not \"30,-90\": the azimuth is not within 0 to 360 degrees (the way the plane "
         "faces, from true north, clockwise: 90 east, 180 south)",
         "the value quoted as every option quotes it"},
        {{"--plane", "a\tb"},
         std::nullopt,
         "--plane takes TILT,AZIMUTH, not \"a?b\": two numbers apart by one comma, the tilt and the azimuth in "
         "degrees",
         "a control character quoted as ?"},
    };
    for (const Case& c : cases) {
        companion::ArgumentReader reader(c.arguments);
        std::optional<Plane> plane;
        std::string failure;
        // The failure is tested before next(), so reading stops at the first error. Each turn must
        // start on an option: if takePlaneOption left the value \"30,180\" unconsumed, the next
        // turn would find it and taken would be false.
        while (failure.empty() && reader.next()) {
            const companion::PlaneOptionTaken taken = companion::takePlaneOption(reader, plane);
            EXPECT_TRUE(taken.taken) << c.why;
            failure = taken.failure;
        }
        EXPECT_EQ(failure, c.failure) << c.why;
        ASSERT_EQ(plane.has_value(), c.plane.has_value()) << c.why;
        if (c.plane) {
            EXPECT_EQ(plane->azimuth, c.plane->azimuth) << c.why;
        }
    }
    const std::vector<std::string_view> aReport{"report.txt"};
    companion::ArgumentReader other(aReport);
    std::optional<Plane> plane;
    // The reader has to be moved onto its first argument before an option can be tried. An
    // argument that is not --plane must come back as not taken, with no need for a failure.
    ASSERT_TRUE(other.next());
    EXPECT_FALSE(companion::takePlaneOption(other, plane).taken) << "a report's name is no plane";
}

}  // namespace
