// The chart's two projections of the sky: where the cartesian diagram puts a
// point, and how a line or a silhouette that crosses its edge bearing is cut
// so that nothing runs across the picture; the polar one draws both whole.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "chart/cartesian_sky.h"
#include "chart/label_placer.h"
#include "chart/polar_sky.h"

namespace {

using chart::CartesianSky;
using chart::ChartPoint;
using chart::SkyPoint;
using chart::SkyProjection;

// A diagram 90 units tall whose top is `topElevation` degrees up.
CartesianSky tall(double centreBearing, double topElevation) {
    return CartesianSky({0.0, 360.0, 100.0, 10.0, centreBearing, topElevation});
}

// Diagrams on which a degree is one drawing unit both ways: x is the
// bearing's turn from the left edge, y is 10 plus the zenith angle (the
// horizon at 100).
CartesianSky cartesian(double centreBearing) { return tall(centreBearing, 90.0); }

const CartesianSky kNorthern = cartesian(180.0);  // south at the centre, north at both edges
const CartesianSky kSouthern = cartesian(0.0);    // north at the centre, south at both edges

struct PlaceCase {
    const SkyProjection* frame;
    double bearing;
    double zenith;
    double x;
    double y;
    const char* why;
};

TEST(CartesianProjection, BearingAcrossFromTheEdgeAndElevationUpFromTheHorizon) {
    const CartesianSky low = tall(180.0, 45.0);  // the diagram reaches 45 degrees up: two units a degree
    const PlaceCase cases[] = {
        {&kNorthern, 180.0, 30.0, 180.0, 40.0, "a northern site: south at the middle"},
        {&kNorthern, 90.0, 90.0, 90.0, 100.0, "east a quarter of the way across, on the horizon line"},
        {&kNorthern, 270.0, 0.0, 270.0, 10.0, "west three quarters across; the zenith at the top"},
        {&kNorthern, 0.0, 60.0, 0.0, 70.0, "north, the edge bearing, is drawn at the left edge"},
        {&kNorthern, 359.5, 60.0, 359.5, 70.0, "just west of north: at the right edge"},
        {&kNorthern, 90.0, 100.0, 90.0, 110.0, "below the horizon: under the line, where ticks end"},
        {&kSouthern, 0.0, 30.0, 180.0, 40.0, "a southern site: north at the middle"},
        {&kSouthern, 90.0, 30.0, 270.0, 40.0, "east right of north"},
        {&kSouthern, 270.0, 30.0, 90.0, 40.0, "west left of north"},
        {&kSouthern, 180.0, 30.0, 0.0, 40.0, "south, the edge bearing, at the left edge"},
        {&kSouthern, 179.0, 30.0, 359.0, 40.0, "just east of south: at the right edge"},
        {&low, 180.0, 45.0, 180.0, 10.0, "45 degrees up is the top of a diagram 45 degrees tall"},
        {&low, 180.0, 67.5, 180.0, 55.0, "22.5 degrees up is halfway"},
        {&low, 180.0, 95.0, 180.0, 110.0, "5 degrees below the horizon: 10 units under the line"},
    };
    for (const PlaceCase& c : cases) {
        const ChartPoint point = c.frame->place(c.bearing, c.zenith);
        EXPECT_NEAR(point.x, c.x, 1e-9) << c.why;
        EXPECT_NEAR(point.y, c.y, 1e-9) << c.why;
    }
    EXPECT_NEAR(low.zenithPerUnit(), 45.0 / 90.0, 1e-12);
    EXPECT_NEAR(kNorthern.zenithPerUnit(), 1.0, 1e-12);
    EXPECT_NEAR(low.zenithBeyond(10.0), 95.0, 1e-12);
}

TEST(SkyProjection, ThePolarSkyIsThePolarDiagram) {
    const chart::PolarSky frame({100.0, 200.0, 90.0});
    const ChartPoint east = frame.place(90.0, 90.0);
    EXPECT_NEAR(east.x, 190.0, 1e-9);
    EXPECT_NEAR(east.y, 200.0, 1e-9);
    EXPECT_NEAR(frame.zenithPerUnit(), 1.0, 1e-12);
    EXPECT_NEAR(frame.zenithBeyond(9.0), 99.0, 1e-12);
    // A polyline is one piece, of exactly the points placed one by one, even across north.
    const std::vector<SkyPoint> path = {{350.0, 60.0}, {10.0, 60.0}, {20.0, 50.0}};
    const auto pieces = frame.cutPath(path);
    ASSERT_EQ(pieces.size(), 1u);
    ASSERT_EQ(pieces[0].size(), 3u);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const ChartPoint alone = frame.place(path[i].bearing, path[i].zenith);
        EXPECT_EQ(pieces[0][i].x, alone.x);
        EXPECT_EQ(pieces[0][i].y, alone.y);
    }
}

using Pieces = std::vector<std::vector<ChartPoint>>;

void expectPieces(const Pieces& got, const Pieces& expected, const char* why) {
    ASSERT_EQ(got.size(), expected.size()) << why;
    for (std::size_t p = 0; p < expected.size(); ++p) {
        ASSERT_EQ(got[p].size(), expected[p].size()) << why << ", piece " << p;
        for (std::size_t i = 0; i < expected[p].size(); ++i) {
            EXPECT_NEAR(got[p][i].x, expected[p][i].x, 1e-9) << why << ", piece " << p << " point " << i;
            EXPECT_NEAR(got[p][i].y, expected[p][i].y, 1e-9) << why << ", piece " << p << " point " << i;
        }
    }
}

struct SplitCase {
    const SkyProjection* frame;
    std::vector<SkyPoint> path;
    Pieces pieces;
    const char* why;
};

TEST(SkyProjection, APathCrossingTheEdgeBearingLeavesByOneSideAndComesBackByTheOther) {
    const SplitCase cases[] = {
        {&kNorthern,
         {{350.0, 60.0}, {10.0, 60.0}},
         {{{350.0, 70.0}, {360.0, 70.0}}, {{0.0, 70.0}, {10.0, 70.0}}},
         "eastward across north: out at the right edge, in at the left, at the same height"},
        {&kNorthern,
         {{355.0, 40.0}, {5.0, 60.0}},
         {{{355.0, 50.0}, {360.0, 60.0}}, {{0.0, 60.0}, {5.0, 70.0}}},
         "the zenith angle at the edge interpolated in bearing: halfway, 50"},
        {&kNorthern,
         {{5.0, 60.0}, {355.0, 40.0}},
         {{{5.0, 70.0}, {0.0, 60.0}}, {{360.0, 60.0}, {355.0, 50.0}}},
         "westward: out at the left edge, in at the right"},
        {&kNorthern,
         {{350.0, 60.0}, {0.0, 60.0}, {10.0, 60.0}},
         {{{350.0, 70.0}, {360.0, 70.0}}, {{0.0, 70.0}, {10.0, 70.0}}},
         "a point on the edge bearing itself begins the next piece, once"},
        {&kNorthern,
         {{170.0, 30.0}, {190.0, 30.0}},
         {{{170.0, 40.0}, {190.0, 40.0}}},
         "across the middle (south): one piece"},
        {&kNorthern,
         {{340.0, 80.0}, {350.0, 75.0}, {0.5, 70.0}, {10.0, 72.0}, {20.0, 76.0}},
         // 10 of the step's 10.5 degrees reach north: zenith 75 - 5 * 10 / 10.5 there
         {{{340.0, 90.0}, {350.0, 85.0}, {360.0, 10.0 + 75.0 - 5.0 * 10.0 / 10.5}},
          {{0.0, 10.0 + 75.0 - 5.0 * 10.0 / 10.5}, {0.5, 80.0}, {10.0, 82.0}, {20.0, 86.0}}},
         "a midnight sun's path: every point kept, one split"},
        {&kSouthern,
         {{170.0, 50.0}, {190.0, 50.0}},
         {{{350.0, 60.0}, {360.0, 60.0}}, {{0.0, 60.0}, {10.0, 60.0}}},
         "a southern site's edge is south"},
        {&kSouthern,
         {{350.0, 50.0}, {10.0, 50.0}},
         {{{170.0, 60.0}, {190.0, 60.0}}},
         "a southern site's path across north is whole"},
    };
    for (const SplitCase& c : cases) expectPieces(c.frame->cutPath(c.path), c.pieces, c.why);
}

double area(const std::vector<ChartPoint>& polygon) {
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ChartPoint& a = polygon[i];
        const ChartPoint& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2.0;
}

// A skyline's elevation at a whole bearing: a rolling ridge, a building over
// bearings 200 to 230, and a low stretch across north.
double skyline(int bearing) {
    if (bearing >= 200 && bearing <= 230) return 30.0;
    if (bearing <= 20 || bearing >= 340) return 2.0;
    return 10.0 + 5.0 * std::sin(3.0 * bearing * std::numbers::pi / 180.0);
}

// The skyline's top edge as the chart draws it: a vertex at every degree
// from 0 to 360 (the projection closes it back along the horizon).
std::vector<SkyPoint> silhouette(double (*elevation)(int)) {
    std::vector<SkyPoint> shape;
    for (int b = 0; b <= 360; ++b) shape.push_back({static_cast<double>(b), 90.0 - elevation(b % 360)});
    return shape;
}

TEST(SkyProjection, ASilhouetteFromZeroTo360ComesOutWholeOnBothSidesOfTheEdge) {
    // Under the skyline, one unit a degree both ways: the trapezoids between its points.
    double expected = 0.0;
    for (int b = 0; b < 360; ++b) expected += (skyline(b) + skyline((b + 1) % 360)) / 2.0;
    struct Case {
        CartesianSky frame;
        std::size_t polygons;
        const char* why;
    };
    const Case cases[] = {
        {kNorthern, 1, "the edge at north, where the shape begins and ends: one polygon"},
        {kSouthern, 2, "the edge at south: cut in two, each closed along its side edge"},
        {cartesian(100.0), 2, "an edge at 280, between none of the skyline's points but its own"},
        {tall(180.0, 40.0), 1, "a diagram 40 degrees tall: the same shape, taller per degree"},
    };
    for (const Case& c : cases) {
        const auto polygons = c.frame.cutSilhouette(silhouette(skyline));
        ASSERT_EQ(polygons.size(), c.polygons) << c.why;
        double total = 0.0;
        for (const auto& polygon : polygons) {
            total += area(polygon);
            for (const ChartPoint& p : polygon) {
                EXPECT_GE(p.x, -1e-9) << c.why;
                EXPECT_LE(p.x, 360.0 + 1e-9) << c.why;
                EXPECT_LE(p.y, 100.0 + 1e-9) << c.why << ": nothing below the horizon";
            }
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const ChartPoint& a = polygon[i];
                const ChartPoint& b = polygon[(i + 1) % polygon.size()];
                const bool alongTheHorizon = a.y > 100.0 - 1e-9 && b.y > 100.0 - 1e-9;
                EXPECT_TRUE(alongTheHorizon || std::abs(a.x - b.x) <= 1.0 + 1e-9)
                    << c.why << ": an edge from x " << a.x << " to " << b.x << " across the picture";
            }
        }
        const double scale = 90.0 / c.frame.frame().topElevation;  // units per degree of elevation
        EXPECT_NEAR(total, expected * scale, 1e-6) << c.why;
    }
}

TEST(SkyProjection, APolarSilhouetteIsClosedAlongTheRim) {
    const chart::PolarSky frame({0.0, 0.0, 90.0});
    const auto flat = [](int) { return 30.0; };
    const auto polygons = frame.cutSilhouette(silhouette(flat));
    ASSERT_EQ(polygons.size(), 1u);
    for (const ChartPoint& p : polygons[0]) {
        const double r = std::hypot(p.x, p.y);
        EXPECT_TRUE(std::abs(r - 60.0) < 1e-9 || std::abs(r - 90.0) < 1e-9) << "a vertex at radius " << r;
    }
    // The ring between the skyline at 30 degrees up and the rim, less the
    // slivers of 360 chords a degree apart on each circle.
    const double chords = 360.0 / 2.0 * std::sin(std::numbers::pi / 180.0);
    EXPECT_NEAR(area(polygons[0]), chords * (90.0 * 90.0 - 60.0 * 60.0), 1e-6);
}

}  // namespace

namespace {

// What lies inside each sky, and the way toward its zenith.
TEST(SkyProjection, EachSkyHoldsOnlyLabelsClearOfItsHorizonAndPointsToItsOwnZenith) {
    const chart::PolarSky polar({100.0, 100.0, 90.0});  // the rim at 90 units, less the horizon's 1.5
    const CartesianSky flat = kNorthern;                // the frame from x 0 to 360, y 10 to the horizon at 100
    struct Case {
        const SkyProjection* sky;
        chart::Box box;
        bool holds;
        const char* why;
    };
    const Case cases[] = {
        {&polar, {90.0, 90.0, 110.0, 110.0}, true, "round the zenith"},
        {&polar, {150.0, 95.0, 160.0, 105.0}, true, "out toward the rim, east"},
        {&polar, {160.0, 160.0, 170.0, 170.0}, false, "a corner beyond the rim: 99 units out, of 88.5"},
        {&polar, {180.0, 95.0, 189.0, 105.0}, false, "over the horizon's line"},
        {&flat, {10.0, 20.0, 40.0, 30.0}, true, "inside the frame"},
        {&flat, {10.0, 90.0, 40.0, 99.0}, false, "down to the horizon line"},
        {&flat, {-5.0, 20.0, 20.0, 30.0}, false, "past the left side edge"},
        {&flat, {10.0, 5.0, 40.0, 15.0}, false, "above the top"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.sky->holds(c.box), c.holds) << c.why;

    const ChartPoint in = polar.towardZenith({130.0, 60.0});
    EXPECT_NEAR(in.x, -30.0, 1e-12);
    EXPECT_NEAR(in.y, 40.0, 1e-12);
    EXPECT_NEAR(polar.fromZenith({130.0, 60.0}), 50.0, 1e-12);
    const ChartPoint up = flat.towardZenith({130.0, 60.0});
    EXPECT_EQ(up.x, 0.0);
    EXPECT_LT(up.y, 0.0) << "straight up, wherever the point";
    EXPECT_LT(flat.fromZenith({300.0, 20.0}), flat.fromZenith({10.0, 50.0})) << "the higher, the nearer";
}

}  // namespace
