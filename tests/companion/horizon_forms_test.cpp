// Horizon profiles in the forms users have them (companion/horizon_profile.h):
// each form written here in its own layout, and its skyline checked against
// the profile interpolated here, apart, from the file's own numbers and the
// origin its azimuths count from; the refusals of what cannot be read right,
// each one line; several profiles joined as their upper envelope.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "companion/horizon_profile.h"
#include "companion/horizon_skyline.h"
#include "companion/horizon_source.h"

namespace {

using companion::HorizonForm;
using companion::HorizonOrigin;
using companion::HorizonReadOptions;
using companion::OriginReason;
using companion::readHorizonText;

// An azimuth and a height, as a file writes them.
using Written = std::vector<std::pair<double, double>>;

// The skyline at `bearing` (from north) of the points `written` (azimuths
// increasing, from the origin `offset` degrees clockwise of north), straight
// between them and round the turn: the last point joins the first, a turn on.
double interpolated(const Written& written, double offset, double bearing) {
    // Needs at least one point. Azimuths are measured on from the first one, so a file may start
    // anywhere: at -180 for PVGIS, at 200 for the barn further down.
    const double first = written.front().first;
    // From the bearing to the file's own count. For PVGIS's points (offset 180, first -180)
    // bearing 90 gives 90 - 180 + 180 = 90, and adding the first azimuth back gives -90, which is
    // east as that file counts.
    double azimuth = std::fmod(bearing - offset - first, 360.0);
    // fmod keeps the sign of what it divides. Bearing 10 in a profile starting at 200 leaves -190,
    // which becomes 170 and then 370, inside the pair that closes the circle.
    if (azimuth < 0.0) azimuth += 360.0;
    azimuth += first;  // within [first, first + 360)
    for (std::size_t i = 0; i < written.size(); ++i) {
        const auto [a0, h0] = written[i];
        // The last point's partner is the first one a turn later. With points at 0, 90, 180 and
        // 270 that pair runs from 270 to 360, so bearing 315 gets the mean of the last and the
        // first height.
        const auto [a1, h1] =
            i + 1 < written.size() ? written[i + 1] : std::pair{first + 360.0, written.front().second};
        // Both ends count, since at a shared point either pair gives the same height. Where a file
        // repeats its first direction at the end, the closing pair has no width; a1 > a0 passes
        // over it and keeps the division from being by zero.
        if (azimuth >= a0 && azimuth <= a1 && a1 > a0) return h0 + (azimuth - a0) / (a1 - a0) * (h1 - h0);
    }
    // Reached when the azimuths do not increase, for example. The failure is recorded against the
    // test, and the 0.0 only lets the loop that called go on.
    ADD_FAILURE() << "no pair of points brackets bearing " << bearing;
    return 0.0;
}

// PVGIS's 49 points of a skyline: A from -180 to 180 by 7.5, the last the first again.
Written pvgisPoints() {
    // The heights have to be lopsided: were they the same seen from north and from south, a reader
    // that took the wrong origin would still pass. They are highest near A = -40, which is bearing
    // 140.
    Written points;
    for (int i = 0; i <= 48; ++i) {
        // Multiples of 7.5 are exact in binary and need one decimal, so writing them with fixed1
        // and reading them back loses nothing.
        const double a = -180.0 + 7.5 * i;
        // Heights of one decimal, as PVGIS writes them: a ridge in the south-east, open to the north.
        const double h = std::round(10.0 * (3.0 + 2.5 * std::cos((a + 40.0) * M_PI / 180.0))) / 10.0;
        points.emplace_back(a, h);
    }
    // The two ends are one direction, but their cosines are taken at -140 and 220 degrees and need
    // not agree to the last bit. The copy makes them equal, which the tests that expect the
    // repeated point to be taken once rely on.
    points.back().second = points.front().second;
    return points;
}

// One decimal is enough for the azimuths and heights used here, so the number read from the text
// is the number the test interpolates from. A value with more decimals would be rounded, and the
// comparison to 1e-9 would then fail.
std::string fixed1(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string pvgisText(const Written& points) {
    std::string text = "Latitude (deg.): 46.620\r\nLongitude (deg.): 8.040\r\n\r\n";
    text += "A\t\tH_hor\t\tA_sun(w)\t\tH_sun(w)\t\tA_sun(s)\t\tH_sun(s)\r\n";
    for (const auto& [a, h] : points) {
        // The solstices' columns: the sun's path, never the skyline.
        text += fixed1(a) + "\t\t" + fixed1(h) + "\t\t" + fixed1(a / 2.0) + "\t\t" + "0.0\t\t" + fixed1(a / 3.0) +
                "\t\t" + "61.2\r\n";
    }
    text += "\r\nA: Azimuth (0 = S, 90 = W, -90 = E) (degree)\r\nH_hor: Horizon height (degree)\r\n";
    text += "A_sun(w): Sun azimuth in the winter solstice (Dec 21) (0 = S, 90 = W, -90 = E) (degree)\r\n";
    return text;
}

std::string pvgisJson(const Written& points) {
    // All of it is one line of text. There is a second "outputs" inside "meta", and the solstice
    // lists hold sun heights, so the points have to be found by their whole path and not by a
    // key's name alone.
    std::string text =
        "{\"inputs\": {\"location\": {\"latitude\": 46.62, \"longitude\": 8.04, \"elevation\": 1620.0}, "
        "\"horizon_db\": \"DEM-calculated\"}, \"outputs\": {\"horizon_profile\": [";
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The std::string in the middle is needed: the operands on both sides of the first plus
        // would otherwise be plain character pointers, which cannot be added.
        text += (i > 0 ? ", " : "") + std::string("{\"A\": ") + fixed1(points[i].first) +
                ", \"H_hor\": " + fixed1(points[i].second) + "}";
    }
    text +=
        "], \"winter_solstice\": [{\"A_sun(w)\": -52.8, \"H_sun(w)\": 0.0}], \"summer_solstice\": []}, "
        "\"meta\": {\"inputs\": {}, \"outputs\": {}}}\n";
    return text;
}

std::string twoColumns(const Written& points, std::string_view header, std::string_view apart = " ") {
    std::string text = std::string(header);
    for (const auto& [a, h] : points) text += fixed1(a) + std::string(apart) + fixed1(h) + "\n";
    return text;
}

// Works on its own copy, so the caller's points keep their azimuths. By 180 it turns a count from
// south, -180 to 180, into bearings from 0 to 360.
Written shifted(Written points, double by) {
    for (auto& point : points) point.first += by;
    return points;
}

// Each case gives the text and, separately, the numbers it stands for. The reader sees only the
// text and the options; the expected skyline is built from the numbers and the offset, so an error
// in the reader cannot hide in the expectation.
TEST(HorizonForms, EachFormReadsAsItsOwnNumbersInterpolatedFromItsOrigin) {
    const Written pvgis = pvgisPoints();
    std::string oneColumn;  // PVGIS's 49 heights copied into a column: the circle closed, from north
    // The shift changes azimuths only and keeps the order, and only heights are written. The
    // column therefore starts at A = -180, which is north, where a column without bearings is
    // taken to start.
    for (const auto& point : shifted(pvgis, 180.0)) oneColumn += fixed1(point.second) + "\n";
    // Has no repeated direction, so its count stays 4, and one height below the horizontal, so a
    // lost minus sign would show.
    const Written survey = {{0, 2.5}, {90, -0.4}, {180, 12}, {270, 3}};
    struct Case {
        std::string why;
        std::string text;
        HorizonReadOptions options;
        Written written;  // the file's own numbers, as azimuths
        double offset;    // of its origin, clockwise from north
        HorizonForm form;
        // Checked apart from the form: PVGIS's rows with only the footer left are plain columns in
        // form, yet the footer gives the reason. Where the JSON and the option both say south, the
        // file's own word is the one reported.
        OriginReason reason;
        // PVGIS's 49 rows come to 48 because the row at 180 is the direction of the row at -180.
        // The expected numbers keep all 49, as the interpolation passes over the closing pair
        // without width.
        std::size_t points;  // read, the repeated direction taken once
    };
    const Case cases[] = {
        {"PVGIS's text output, CR LF, its sun columns beside",
         pvgisText(pvgis),
         {},
         pvgis,
         180.0,
         HorizonForm::pvgisText,
         OriginReason::pvgisColumns,
         48},
        {"PVGIS's JSON output",
         pvgisJson(pvgis),
         {},
         pvgis,
         180.0,
         HorizonForm::pvgisJson,
         OriginReason::pvgisJson,
         48},
        {"PVGIS's JSON with --horizon-origin south too",
         pvgisJson(pvgis),
         {HorizonOrigin::south},
         pvgis,
         180.0,
         HorizonForm::pvgisJson,
         OriginReason::pvgisJson,
         48},
        {"PVGIS's rows with only its footer to say the origin",
         twoColumns(pvgis, "") + "\nA: Azimuth (0 = S, 90 = W, -90 = E) (degree)\n",
         {},
         pvgis,
         180.0,
         HorizonForm::columns,
         OriginReason::pvgisFooter,
         48},
        {"-180 to 180 with --horizon-origin south",
         twoColumns(pvgis, ""),
         {HorizonOrigin::south},
         pvgis,
         180.0,
         HorizonForm::columns,
         OriginReason::option,
         48},
        {"-180 to 180 with --horizon-origin north",
         twoColumns(pvgis, ""),
         {HorizonOrigin::north},
         pvgis,
         0.0,
         HorizonForm::columns,
         OriginReason::option,
         48},
        {"converted to 0 to 360: both 0 and 360, one elevation",
         twoColumns(shifted(pvgis, 180.0), ""),
         {},
         shifted(pvgis, 180.0),
         0.0,
         HorizonForm::columns,
         OriginReason::unsaid,
         48},
        {"the 49 heights in a column, closing the circle",
         oneColumn,
         {},
         [&] {
             // The 49 heights at the bearings the reader has to work out for itself: row i stands
             // at 7.5 * i, so the last is at 360 and repeats north.
             Written steps;
             for (int i = 0; i < 49; ++i) steps.emplace_back(7.5 * i, pvgis[i].second);
             return steps;
         }(),
         0.0,
         HorizonForm::oneColumn,
         OriginReason::unsaid,
         48},
        {"units in parentheses, a comma between",
         twoColumns(survey, "Azimuth (deg),Elevation (deg)\n", ","),
         {},
         survey,
         0.0,
         HorizonForm::columns,
         OriginReason::unsaid,
         4},
        {"units in brackets",
         twoColumns(survey, "A_hor [\xC2\xB0],H_hor [\xC2\xB0]\n", ","),
         {},
         survey,
         0.0,
         HorizonForm::columns,
         OriginReason::unsaid,
         4},
        {"quoted names",
         twoColumns(survey, "\"azimuth\",\"elevation\"\n", ","),
         {},
         survey,
         0.0,
         HorizonForm::columns,
         OriginReason::unsaid,
         4},
        {"Excel's CSV UTF-8: a byte-order mark first",
         twoColumns(survey,
                    "\xEF\xBB\xBF"
                    "Bearing,Height\r\n",
                    ","),
         {},
         survey,
         0.0,
         HorizonForm::columns,
         OriginReason::unsaid,
         4},
        {"a distance column between, and the elevation named first",
         "ELEVATION distance_m AZ\n2.5 120 0\n-0.4 800 90\n12 40 180\n3 300 270\n",
         {},
         survey,
         0.0,
         HorizonForm::columns,
         OriginReason::unsaid,
         4},
        {"a headerless file of bearings within 0 to 360: north, as always",
         twoColumns(shifted(survey, 5.0), ""),
         {},
         shifted(survey, 5.0),
         0.0,
         HorizonForm::columns,
         OriginReason::unsaid,
         4},
        {"decimals written with points and commas between: two columns",
         "0,2.5\n90,4\n180,12\n",
         {},
         {{0, 2.5}, {90, 4}, {180, 12}},
         0.0,
         HorizonForm::columns,
         OriginReason::unsaid,
         3},
        {"whole numbers apart by commas, \"90,2\" no elevation as a decimal: two columns, as always",
         "0,1\n90,2\n180,4\n",
         {},
         {{0, 1}, {90, 2}, {180, 4}},
         0.0,
         HorizonForm::columns,
         OriginReason::unsaid,
         3},
        {"the same under a header naming one column",
         "elevation\n0,1\n90,2\n180,4\n",
         {},
         {{0, 1}, {90, 2}, {180, 4}},
         0.0,
         HorizonForm::columns,
         OriginReason::unsaid,
         3},
    };
    for (const Case& c : cases) {
        const companion::HorizonReading reading = readHorizonText("p.txt", c.text, c.options);
        // Ends the whole test at the first case that does not read, since the lines below use the
        // profile; the failure text then says why it was refused.
        ASSERT_TRUE(reading.profile) << c.why << ": " << reading.failure;
        EXPECT_EQ(reading.profile->points().size(), c.points) << c.why;
        EXPECT_EQ(reading.source.form, c.form) << c.why;
        EXPECT_EQ(reading.source.reason, c.reason) << c.why;
        // The offset decides the expected origin, so it has to be exactly 180 for south; any other
        // value counts as north.
        EXPECT_EQ(reading.source.origin, c.offset == 180.0 ? HorizonOrigin::south : HorizonOrigin::north) << c.why;
        // A step of 0.25 is exact in binary, so the sum does not drift. It meets each of PVGIS's
        // corners, 30 steps apart, and 29 bearings between each two, so both the points and the
        // straight lines joining them are checked.
        for (double bearing = 0.0; bearing < 360.0; bearing += 0.25) {
            EXPECT_NEAR(reading.profile->elevationAt(bearing), interpolated(c.written, c.offset, bearing), 1e-9)
                << c.why << " at bearing " << bearing;
        }
    }
}

TEST(HorizonForms, WhatCannotBeReadRightIsOneLineSayingWhy) {
    const Written pvgis = pvgisPoints();
    // The text is 0 to 8 and then 0 again. Both 360 / 9 and 360 / 10 are whole, so the count alone
    // cannot tell a closed circle from ten separate directions.
    std::string closingAmbiguous;  // 10 heights, the last the first: 9 steps of 40 or 10 of 36?
    for (int i = 0; i < 9; ++i) closingAmbiguous += std::to_string(i) + "\n";
    closingAmbiguous += "0\n";
    struct Case {
        std::string why;
        // Must be a std::string, as the UTF-16 cases hold NUL bytes and give their length: 10 is
        // the mark's 2 and 4 characters of 2 bytes. Their literals are split because "\0" followed
        // by "1" in one literal would be read as the single octal escape "\01".
        std::string text;
        HorizonReadOptions options;
        std::string failure;
    };
    // A refusal begins with the name handed to the reader and then says where: a line, counted
    // from 1, or a path such as outputs.horizon_profile[0] where the JSON itself is valid but its
    // content is not usable.
    const Case cases[] = {
        {"-180 to 180 and nothing says the origin",
         twoColumns(pvgis, ""),
         {},
         "p.txt: line 1: azimuth \"-180.0\" is below 0: azimuths from -180 to 180 count from north or from south, "
         "and the file does not say which; say it with --horizon-origin north or --horizon-origin south"},
        {"PVGIS's text output against --horizon-origin north",
         pvgisText(pvgis),
         {HorizonOrigin::north},
         "p.txt: line 4: the file says its azimuths count from south, where --horizon-origin says north"},
        {"PVGIS's JSON against --horizon-origin north",
         pvgisJson(pvgis),
         {HorizonOrigin::north},
         "p.txt: outputs.horizon_profile: the file says its azimuths count from south, where --horizon-origin says "
         "north"},
        {"a one-column export with decimal commas",
         "1,5\n2,0\n3,5\n4,0\n",
         {},
         "p.txt: line 1: does not read: \"1,5\" is two whole numbers apart by a comma, or one with a decimal comma: "
         "write decimals with a point, or name the two columns in a header line (bearing,elevation)"},
        {"whole numbers apart by commas that read as elevations with decimal commas too",
         "0,2\n30,5\n60,3\n",
         {},
         "p.txt: line 1: does not read: \"0,2\" is two whole numbers apart by a comma, or one with a decimal comma: "
         "write decimals with a point, or name the two columns in a header line (bearing,elevation)"},
        {"a decimal comma beside a blank",
         "0 2\n90 14,5\n",
         {},
         "p.txt: line 2: does not read: \"14,5\" has a decimal comma: write decimals with a point"},
        {"a header of one column over decimal commas",
         "elevation\n1,5\n2,0\n",
         {},
         "p.txt: line 2: does not read: \"1,5\" is two whole numbers apart by a comma, or one with a decimal comma: "
         "write decimals with a point, or name the two columns in a header line (bearing,elevation)"},
        {"a column closing in a count that two steps fit",
         closingAmbiguous,
         {},
         "p.txt: line 10: the last of the 10 heights is the first again: the circle closed in 9 steps of 40 "
         "degrees, or 10 steps of 36? Leave the last out, or give each height its bearing in a first column"},
        {"0 and 360 with two elevations, from south",
         "-180 1\n0 2\n180 3\n",
         {HorizonOrigin::south},
         "p.txt: line 3: azimuth \"180\" is the direction of azimuth \"-180\" of line 1, with another elevation: "
         "give one of the two"},
        {"more than a turn",
         "-180 1\n0 2\n190 3\n",
         {HorizonOrigin::south},
         "p.txt: line 3: azimuth \"190\" is more than a turn on from the azimuth \"-180\" of line 1"},
        {"0 and 360 alone, one elevation: one direction",
         "0 2.5\n360 2.5\n",
         {},
         "p.txt: line 2: the file ends with 1 direction, its last point the first's again; a horizon profile needs "
         "at least 2"},
        {"below PVGIS's -180",
         "-181 1\n0 2\n",
         {HorizonOrigin::south},
         "p.txt: line 1: azimuth \"-181\" is not within -180 to 360 degrees"},
        {"UTF-16 with its mark",
         std::string("\xFF\xFE"
                     "0\0 \0"
                     "1\0\n\0",
                     10),
         {},
         "p.txt: line 1: the file is UTF-16 text (it begins with UTF-16's byte-order mark): save it as UTF-8 or "
         "plain text"},
        {"UTF-16 without a mark",
         std::string("0\0 \0"
                     "1\0\n\0",
                     8),
         {},
         "p.txt: line 1: the file looks like UTF-16 text (a NUL byte beside each character): save it as UTF-8 or "
         "plain text"},
        {"lines that end in CR alone",
         "0 1\r90 2\r180 3\r",
         {},
         "p.txt: line 1: holds a CR that ends no line: the file's lines end in CR alone, where a profile's lines "
         "end in LF (or CR LF)"},
        {"a byte-order mark past the start, two files joined",
         "0 1\n\xEF\xBB\xBF"
         "90 2\n",
         {},
         "p.txt: line 2: a byte-order mark (U+FEFF) inside the file, where only its very start may have one"},
        {"1e400",
         "0 1\n90 1e400\n",
         {},
         "p.txt: line 2: does not read: \"1e400\" is out of range: no bearing or elevation is that large or that "
         "small"},
        {"1e400 in JSON",
         "{\"outputs\": {\"horizon_profile\": [{\"A\": 0, \"H_hor\": 1},\n{\"A\": 1e400}]}}",
         {},
         "p.txt: line 2: does not read: \"1e400\" is out of range: no bearing or elevation is that large or that "
         "small"},
        {"quoted text cut after 24 whole characters (the 24th a 2-byte one, at bytes 24 and 25)",
         "0 1\n90 abcdefghijklmnopqrstuvw\xC3\xA9z\n",
         {},
         "p.txt: line 2: does not read: \"abcdefghijklmnopqrstuvw\xC3\xA9...\" is not a number"},
        {"a byte that is no UTF-8 character quoted as ?",
         "0 1\n90 ab\xE9z\n",
         {},
         "p.txt: line 2: does not read: \"ab?z\" is not a number"},
        {"JSON cut short",
         "{\"outputs\": {\"horizon_profile\": [\n{\"A\": 0, \"H_hor\": 1},\n",
         {},
         "p.txt: line 3: not valid JSON: syntax error while parsing value - unexpected end of input; expected '[', "
         "'{', or a literal"},
        {"JSON of another service",
         "{\"outputs\": {\"totals\": {}}}",
         {},
         "p.txt: outputs.horizon_profile: not found: a JSON horizon profile is PVGIS's output, its points in "
         "outputs.horizon_profile"},
        {"a JSON point without its height",
         "{\"outputs\": {\"horizon_profile\": [{\"A\": 0}, {\"A\": 9}]}}",
         {},
         "p.txt: outputs.horizon_profile[0]: has no \"H_hor\""},
        {"a point after PVGIS's footer",
         pvgisText(pvgis) + "10 2\r\n",
         {},
         "p.txt: line 58: a point after the file's closing lines, which begin at line 55"},
    };
    for (const Case& c : cases) {
        const companion::HorizonReading reading = readHorizonText("p.txt", c.text, c.options);
        // EXPECT is enough here, as nothing below needs a profile: one wrong case does not keep
        // the others from running.
        EXPECT_FALSE(reading.profile) << c.why;
        // The whole text is compared, so a change to the wording, the quoting or the line number
        // of a refusal has to be made here too.
        EXPECT_EQ(reading.failure, c.failure) << c.why;
    }
}

TEST(HorizonForms, AColumnWhoseLastHeightIsTheFirstClosesOnlyWhereItsStepIsWhole) {
    // 49 heights: 48 steps of 7.5 close the circle (360 / 49 is no whole step).
    std::string closing;
    // The remainder is 0 at i = 0 and i = 48, the first and the last, which get 4; the 47 between
    // get 6. The heights must differ somewhere, or the column would count as flat and not as
    // closed.
    for (int i = 0; i < 49; ++i) closing += std::to_string(i % 48 == 0 ? 4 : 6) + "\n";
    const companion::HorizonReading read = readHorizonText("p.txt", closing);
    ASSERT_TRUE(read.profile) << read.failure;
    EXPECT_EQ(read.profile->points().size(), 48u);
    // The second point shows which step was chosen: 360 / 48 is 7.5, where 49 separate directions
    // would put it near 7.35.
    EXPECT_EQ(read.profile->points()[1].bearing, 7.5);
    EXPECT_TRUE(read.source.closingTakenOnce);
    // Heights all alike say the same skyline either way: read as always, n points.
    const companion::HorizonReading flat = readHorizonText("p.txt", "0\n0\n0\n0\n");
    ASSERT_TRUE(flat.profile);
    // Four equal heights could be 3 steps of 120 or 4 of 90, both whole, yet this is not refused
    // as the ten heights above are: the skyline is level whichever is meant.
    EXPECT_EQ(flat.profile->points().size(), 4u);
    EXPECT_FALSE(flat.source.closingTakenOnce);
    // 50 heights whose last is the first: neither 49 nor 50 steps are whole; read as 50, as always.
    std::string fifty;
    // Here the first and the 50th height match, as the remainder is 0 at 0 and 49. Nothing is
    // dropped, so the 50th keeps a direction of its own at 49 * 7.2 = 352.8.
    for (int i = 0; i < 50; ++i) fifty += std::to_string(i % 49 == 0 ? 4 : 6) + "\n";
    const companion::HorizonReading asAlways = readHorizonText("p.txt", fifty);
    ASSERT_TRUE(asAlways.profile);
    EXPECT_EQ(asAlways.profile->points().size(), 50u);
    EXPECT_EQ(asAlways.profile->points()[1].bearing, 7.2);
}

TEST(HorizonForms, SeveralProfilesJoinAsTheirUpperEnvelope) {
    const Written terrain = {{0, 4}, {90, 10}, {180, 2}, {270, 6}};
    // Covers 200 to 250 only. Its last point joins its first round the turn, both at 0, so
    // everywhere else the barn is level with the horizontal and the terrain decides.
    const Written barn = {{200, 0}, {210, 25}, {240, 25}, {250, 0}};
    // Lies below the barn's lowest height at every bearing, so it must leave no trace in the
    // envelope.
    const Written sea = {{0, -0.5}, {180, -0.5}};
    std::vector<companion::HorizonProfile> profiles;
    for (const Written& written : {terrain, barn, sea}) {
        profiles.push_back(*readHorizonText("p.txt", twoColumns(written, "")).profile);
    }
    const companion::HorizonProfile envelope = companion::upperEnvelope(profiles);
    for (double bearing = 0.0; bearing < 360.0; bearing += 0.125) {
        // The expectation is worked out bearing by bearing from the three lists, without the
        // envelope's own points. An envelope that kept only the profiles' corners would fail
        // between them, where two skylines cross.
        const double highest = std::max(
            {interpolated(terrain, 0, bearing), interpolated(barn, 0, bearing), interpolated(sea, 0, bearing)});
        EXPECT_NEAR(envelope.elevationAt(bearing), highest, 1e-9) << bearing;
    }
    // Where the barn's wall (200 -> 210, 0 -> 25) rises through the terrain's slope (2.89 -> 3.33 there), the
    // envelope turns exactly there: a point of its own.
    const double crossing = 200.0 + 10.0 * (2.0 + 4.0 * 20.0 / 90.0) / (25.0 - 4.0 * 10.0 / 90.0);
    // At 200 the terrain stands 2.89 above the barn's foot. Over the next 10 degrees the wall
    // gains 25 and the terrain 0.44, so the gap closes after 2.89 / 24.56 of them, at about
    // 201.18. The sweep above steps from 201.125 to 201.25 and never lands on it, hence the search
    // among the points.
    const auto& points = envelope.points();
    EXPECT_TRUE(std::any_of(points.begin(), points.end(), [&](const companion::HorizonPoint& p) {
        return std::abs(p.bearing - crossing) < 1e-9;
    })) << crossing;
    // One profile alone has nothing to cross, so no point may be added or lost.
    EXPECT_EQ(companion::upperEnvelope({profiles[0]}).points().size(), profiles[0].points().size());
}

TEST(HorizonForms, TheChartsNotesSayHowEachFileWasReadAndNothingForAFileReadAsAlways) {
    // Keeps only the account of how the text was read, which is all the notes are made from.
    const auto sourceOf = [](std::string_view name, const std::string& text, HorizonReadOptions options = {}) {
        return readHorizonText(name, text, options).source;
    };
    // Bearings from north with no option given, no repeated direction and nothing below the
    // horizontal: no remark applies. With a single file there is no envelope to speak of either.
    EXPECT_TRUE(companion::horizonNotes({sourceOf("farm.txt", "0 2\n90 4\n")}).empty());
    // The files differ in what there is to say: the first has its origin and a repeated point, the
    // second a repeated point and a height below 0, the third only an origin given by the option.
    const std::vector<std::string> notes = companion::horizonNotes(
        {sourceOf("pvgis.csv", pvgisText(pvgisPoints())), sourceOf("shed.txt", "0 -0.4\n180 3\n360 -0.4\n"),
         sourceOf("a.txt", "-90 1\n90 2\n", {HorizonOrigin::north})});
    // One note for each file, in the order given, and one for the envelope. The count is asserted
    // because the lines below index into the list.
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0],
              "Horizon profile pvgis.csv (PVGIS's text output): azimuths counted from south (0 = S, 90 = W, -90 = E), "
              "as its column names A and H_hor say, turned to bearings from north; its last point is the direction "
              "of its first again, with the same elevation: taken once.");
    // Two remarks about one file share a note, parted by a semicolon. The origin is left out,
    // since nothing in this file or its options states it.
    EXPECT_EQ(notes[1],
              "Horizon profile shed.txt: its last point is the direction of its first again, with the same "
              "elevation: taken once; its skyline lies below the horizontal at some bearings (down to -0.4\xC2\xB0): "
              "drawn on the horizon there, where the sun is in direct sun once it is above the horizontal.");
    // North is also what a plain file is read as, but here the option settled what -90 means, so
    // the note says so.
    EXPECT_EQ(notes[2],
              "Horizon profile a.txt: azimuths counted from north (0 = N, 90 = E), as --horizon-origin north says.");
    EXPECT_EQ(notes[3],
              "The skyline is the upper envelope of the horizon profiles pvgis.csv, shed.txt and a.txt: at each "
              "bearing the highest of them.");
}

}  // namespace
