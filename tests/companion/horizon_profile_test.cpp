// Horizon profile files: what reads as a skyline, where it lies between its
// points, and the one line that tells each file that is not a profile.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "companion/horizon_profile.h"

namespace {

using companion::HorizonProfile;
using companion::readHorizonText;

// The tests hand short texts to readHorizonText under the name p.txt and check what comes back: a
// profile, or one line saying why there is none. Texts meant to read go through profileOf, which
// reports a refusal with its reason and then lets the test run on. Texts meant to be refused go to
// the reader directly, so that their message can be compared whole. The later tests question the
// profile itself, through points() and elevationAt, then write it out with horizonText and read it
// again, and the last reads a real file by name.
HorizonProfile profileOf(std::string_view text) {
    const companion::HorizonReading reading = readHorizonText("p.txt", text);
    EXPECT_TRUE(reading.profile) << reading.failure;
    // EXPECT does not stop the test, so something must be returned after a refusal. A flat skyline
    // of two points stands in, because dereferencing the empty optional would be undefined. It
    // also means a caller must check the number of points before it indexes them.
    return reading.profile ? *reading.profile : HorizonProfile({{0, 0}, {180, 0}});
}

TEST(HorizonProfileFile, EveryFileThatIsNoProfileIsOneLineNamingTheFileAndTheLine) {
    // The members are views, so longLine, tooManyLines, accents and accentsFailure must be
    // finished before the table is built and outlive it. Appending to one of them afterwards could
    // move its bytes and leave a view dangling.
    struct Case {
        std::string_view why;
        std::string_view text;
        std::string_view failure;
    };
    // Bearing 10 and an elevation of 254 zeros would otherwise be a good point, so it is the
    // length, one byte over the 256 allowed, that has to be refused.
    const std::string longLine = "10 " + std::string(254, '0');  // 257 bytes
    std::string tooManyLines;
    for (int i = 0; i < 10000; ++i) tooManyLines += "# a comment\n";
    tooManyLines += "0 1\n";
    std::string accents = "0 1\n";
    std::string accentsFailure = "p.txt: line 2: does not read: \"";
    // Each é is two bytes, so the field is 60 bytes long. The quotation keeps 24 characters, 48
    // bytes, and ends in three dots.
    for (int i = 0; i < 30; ++i) accents += "\xC3\xA9";  // é
    for (int i = 0; i < 24; ++i) accentsFailure += "\xC3\xA9";
    accents += " 2\n";
    accentsFailure += "...\" is not a number";
    const Case cases[] = {
        {"a field that is no number", "0 1\n90 x2\n", "p.txt: line 2: does not read: \"x2\" is not a number"},
        {"an exponent without its digits", "0 1\n90 1e\n", "p.txt: line 2: does not read: \"1e\" is not a number"},
        {"an exponent past a double", "0 1\n90 1e999\n",
         "p.txt: line 2: does not read: \"1e999\" is out of range: no bearing or elevation is that large or that "
         "small"},
        {"an exponent that makes it too high", "0 1\n90 9.1e1\n",
         "p.txt: line 2: elevation \"9.1e1\" is not within -90 to 90 degrees"},
        {"inf is not a decimal", "0 1\n90 inf\n", "p.txt: line 2: does not read: \"inf\" is not a number"},
        {"two points in a number", "0 1\n9.0.1 2\n", "p.txt: line 2: does not read: \"9.0.1\" is not a number"},
        {"two commas between fields", "0,,1\n",
         "p.txt: line 1: does not read: fields are apart by blanks, tabs or one "
         "comma"},
        {"a comma ending the line", "0 1,\n",
         "p.txt: line 1: does not read: fields are apart by blanks, tabs or one "
         "comma"},
        {"three columns", "0 1 2\n",
         "p.txt: line 1: 3 fields: a point is a bearing and an elevation, or an "
         "elevation alone; a header line naming the two columns lets others be"},
        {"columns change", "0 1\n# c\n5\n", "p.txt: line 3: 1 field where line 1 has 2"},
        {"a header after a point", "0 1\nbearing elevation\n",
         "p.txt: line 2: does not read: \"bearing\" is not a number"},
        {"a second header", "az el\naz el\n0 1\n", "p.txt: line 2: does not read: \"az\" is not a number"},
        {"a bearing past a turn", "0 1\n360.5 2\n", "p.txt: line 2: bearing \"360.5\" is not within 0 to 360 degrees"},
        {"a negative bearing, the origin unsaid", "-1 1\n90 2\n",
         "p.txt: line 1: azimuth \"-1\" is below 0: azimuths from -180 to 180 count from north or from south, and "
         "the file does not say which; say it with --horizon-origin north or --horizon-origin south"},
        {"an elevation above the zenith", "0 1\n90 90.01\n",
         "p.txt: line 2: elevation \"90.01\" is not within -90 to 90 degrees"},
        {"an elevation below the nadir", "0 -90.5\n90 1\n",
         "p.txt: line 1: elevation \"-90.5\" is not within -90 to 90 degrees"},
        {"one column out of range too", "1\n91\n", "p.txt: line 2: elevation \"91\" is not within -90 to 90 degrees"},
        {"bearings going back", "0 1\n90 2\n45 3\n",
         "p.txt: line 3: bearing \"45\" is below the bearing of line 2: the "
         "bearings must increase down the file"},
        {"a duplicate bearing", "0 1\n# x\n\n0.0 2\n", "p.txt: line 4: bearing \"0.0\" is the bearing of line 1 again"},
        {"bearing 360 beside 0 with another elevation", "0 1\n180 2\n360 1.5\n",
         "p.txt: line 3: bearing 360 is the direction of bearing 0 of line 1: "
         "give one of the two"},
        {"one point", "# one\n90 4\n\n",
         "p.txt: line 3: the file ends with 1 point; a horizon profile needs at "
         "least 2"},
        {"one point of one column", "4\n",
         "p.txt: line 1: the file ends with 1 point; a horizon profile needs at "
         "least 2"},
        {"a header alone", "bearing elevation\n",
         "p.txt: line 1: the file ends with 0 points; a horizon profile needs at "
         "least 2"},
        {"an empty file", "",
         "p.txt: line 1: the file ends with 0 points; a horizon profile needs at "
         "least 2"},
        {"a line too long", longLine, "p.txt: line 1: longer than 256 bytes: not a line of a horizon profile"},
        {"too many lines", tooManyLines,
         "p.txt: line 10001: the file goes on past 10000 lines: too long to be a "
         "horizon profile"},
        {"a control byte quoted as ?", "0 1\n9\x01 2\n", "p.txt: line 2: does not read: \"9?\" is not a number"},
        {"a byte that is not UTF-8 (Latin-1 u umlaut) quoted as ?", "0 1\n9\xFC 2\n",
         "p.txt: line 2: does not read: \"9?\" is not a number"},
        {"UTF-8 kept, and cut after 24 whole characters (48 bytes), where 24 bytes would halve the 12th", accents,
         accentsFailure},
    };
    // EXPECT rather than ASSERT lets every row run, and the row's reason is printed because
    // several rows share nearly the same message.
    for (const Case& c : cases) {
        const companion::HorizonReading reading = readHorizonText("p.txt", c.text);
        EXPECT_FALSE(reading.profile) << c.why;
        EXPECT_EQ(reading.failure, c.failure) << c.why;
        // Comparing with the table cannot catch a line break written into the expected message
        // too; this holds each message to one line.
        EXPECT_EQ(reading.failure.find('\n'), std::string::npos) << c.why;
    }
}

TEST(HorizonProfileFile, CommentsHeadersSeparatorsAndLineEndsAllRead) {
    // Seven lines give four points: the comment, the empty line and the header add none. CR LF and
    // plain LF are mixed on purpose, as are blanks, a tab and commas between the fields.
    const HorizonProfile profile = profileOf(
        "# surveyed by clinometer\r\n"
        "\n"
        "Bearing Elevation   # a header of words\r\n"
        "  10\t5   # after a point too\n"
        "100 , 20\n"
        "200,+0.75E1\n"
        "300 0.\n");
    // Fatal, because the lines below index the points and would run past the end of a shorter
    // profile.
    ASSERT_EQ(profile.points().size(), 4u);
    EXPECT_EQ(profile.points()[0].bearing, 10.0);
    EXPECT_EQ(profile.points()[0].elevation, 5.0);
    EXPECT_EQ(profile.points()[1].bearing, 100.0);
    EXPECT_EQ(profile.points()[1].elevation, 20.0);
    // The text is +0.75E1: a leading plus and a capital E are both read, and 0.75 times 10 is 7.5.
    EXPECT_EQ(profile.points()[2].elevation, 7.5);
    EXPECT_EQ(profile.points()[3].bearing, 300.0);
    EXPECT_EQ(profile.points()[3].elevation, 0.0);
}

TEST(HorizonProfileFile, OneColumnIsEquallySpacedFromNorthClockwise) {
    std::string text = "elevation\n";
    // Even points lie at 0 and odd ones at 10, so a bearing assigned one place off shows in the
    // elevations. The spacing is 360 / 48 = 7.5 degrees, which puts the last point at 47 * 7.5 =
    // 352.5.
    for (int i = 0; i < 48; ++i) text += std::to_string(i % 2 == 0 ? 0 : 10) + "\n";
    const HorizonProfile profile = profileOf(text);
    ASSERT_EQ(profile.points().size(), 48u);
    EXPECT_EQ(profile.points()[1].bearing, 7.5);
    EXPECT_EQ(profile.points()[47].bearing, 352.5);
    EXPECT_DOUBLE_EQ(profile.elevationAt(3.75), 5.0);    // half way between 0 and 10
    EXPECT_DOUBLE_EQ(profile.elevationAt(356.25), 5.0);  // half way from 352.5 (10) to 360 (0)
    EXPECT_EQ(profile.elevationAt(7.5), 10.0);
}

TEST(HorizonProfileFile, TheSkylineIsLinearInBearingAndWrapsThroughNorth) {
    // Points at 30 (10 deg) and 90 (40 deg) and 330 (20 deg): the wrap runs
    // from 330 to 390 (=30), 60 degrees, from 20 to 10.
    const HorizonProfile profile = profileOf("30 10\n90 40\n330 20\n");
    struct Case {
        double bearing;
        double elevation;
    };
    // Bearings outside 0 to 360 are brought back into the turn: -15 is 345, a quarter of the way
    // along the wrap, so 20 - 10 / 4 = 17.5, and 780 is 60, half way from 10 to 40.
    const Case cases[] = {
        {30, 10},   {60, 25},    {90, 40},       {210, 30},    // 90 -> 330 is 240 degrees, 40 -> 20
        {330, 20},  {0, 15},     {360, 15},      {345, 17.5},  // north is half way along the wrap
        {15, 12.5}, {-15, 17.5}, {720 + 60, 25},
    };
    for (const Case& c : cases) EXPECT_NEAR(profile.elevationAt(c.bearing), c.elevation, 1e-12) << c.bearing;
}

// Bearing 360 is refused beside a point at 0, but alone it has to answer for 0 as well.
TEST(HorizonProfileFile, Bearing360AloneIsNorth) {
    const HorizonProfile profile = profileOf("90 0\n360 30\n");
    EXPECT_DOUBLE_EQ(profile.elevationAt(0), 30.0);
    EXPECT_DOUBLE_EQ(profile.elevationAt(45), 15.0);   // 360 -> 450 (=90): 30 -> 0
    EXPECT_DOUBLE_EQ(profile.elevationAt(225), 15.0);  // 90 -> 360: 0 -> 30
}

TEST(HorizonProfileFile, ItsOwnTextReadsBackToTheSamePoints) {
    // These values need up to 17 significant digits. Written with six, 33.333333333333336 would
    // come back as 33.3333 and 89.99999999999999 as 90, and the exact comparisons below would
    // fail.
    const HorizonProfile profile = profileOf("0.1 0.3\n33.333333333333336 89.99999999999999\n359.9 0\n");
    const HorizonProfile again = profileOf(companion::horizonText(profile));
    ASSERT_EQ(again.points().size(), profile.points().size());
    for (std::size_t i = 0; i < profile.points().size(); ++i) {
        EXPECT_EQ(again.points()[i].bearing, profile.points()[i].bearing);
        EXPECT_EQ(again.points()[i].elevation, profile.points()[i].elevation);
    }
}

TEST(HorizonProfileFile, AFileIsReadByNameAndAMissingOneIsToldByName) {
    // mkstemp writes the name it chose over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/horizon-XXXXXX";
    const int descriptor = mkstemp(name);
    ASSERT_GE(descriptor, 0);
    const std::string text = "0 5\n180 15\n";
    ASSERT_EQ(write(descriptor, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(descriptor);
    const companion::HorizonReading reading = companion::readHorizonFile(name);
    ASSERT_TRUE(reading.profile) << reading.failure;
    // Bearing 90 is half way from 0 to 180, so the elevation is half way from 5 to 15.
    EXPECT_DOUBLE_EQ(reading.profile->elevationAt(90), 10.0);
    std::remove(name);
    // The name was readable a moment ago and has just been removed, so the failure can only come
    // from the file being gone.
    EXPECT_EQ(companion::readHorizonFile(name).failure,
              std::string(name) + ": cannot read it: No such file or directory");
}

}  // namespace
