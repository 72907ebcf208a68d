// Reports that solargeom writes for sites on and near the equator, read by
// both companions. solargeom counts az from north through east for a site
// at or north of the equator and from south through east for one south of
// it, so the true bearing is az in the north and 180 - az (within a turn) in
// the south. A latitude within 0.005 degrees of the equator is shown ".00"
// on either side, and one beyond the field's width as asterisks: from such a
// heading no one can tell which count the rows use, so neither companion
// gives a bearing there: the table leaves the column empty, the chart draws
// nothing and says why with status 2.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/process_runner.h"

namespace {

using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

constexpr int kRefused = 2;
constexpr std::size_t kAzimuthColumn = 9;
constexpr std::size_t kBearingColumn = 10;
constexpr int kHundredthsPerTurn = 36000;
constexpr int kHundredthsPerHalfTurn = 18000;

// solargeom in `dir`: a June day at the given latitude, every hour from 6 to 18.
std::string reportAt(const TempDir& dir, const std::string& latitude, const std::string& name) {
    writeFile(dir.file(name + ".dat"), "1996 1 'Equator Post' -5 " + latitude + " -75 172 6 18 60\n");
    ProgramRun solargeom;
    solargeom.program = SOLARGEOM_BINARY;
    solargeom.workingDirectory = dir.path();
    solargeom.inputBytes = "2\n\n\n";  // file entry; both names from the command line
    solargeom.arguments = {name + ".dat", name + ".txt"};
    const ProgramOutcome outcome = runProgram(solargeom);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    return name + ".txt";
}

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(at, start)) != std::string::npos; start = end + 1) {
        pieces.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) pieces.push_back(text.substr(start));
    return pieces;
}

// "114.13" -> 11413, by the digits alone.
int hundredthsOf(const std::string& angle) {
    const std::size_t point = angle.find('.');
    return std::stoi(angle.substr(0, point)) * 100 + std::stoi(angle.substr(point + 1));
}

std::string angleText(int hundredths) {
    const std::string fraction = std::to_string(hundredths % 100);
    return std::to_string(hundredths / 100) + "." + (fraction.size() == 1 ? "0" : "") + fraction;
}

struct Site {
    std::string latitude;  // as entered in the data file
    std::string shown;     // the heading's latitude field
    enum { north, south, untold } count;
    const char* why;
};

TEST(AzimuthOrigin, ABearingOnlyWhereTheHeadingTellsWhichWayAzimuthsCount) {
    const Site sites[] = {
        {"0.01", "   .01", Site::north, "0.01 N: az is the bearing"},
        {"-0.01", "  -.01", Site::south, "0.01 S: 180 - az"},
        {"0.001", "   .00", Site::untold, "0.001 N is shown .00"},
        {"-0.001", "   .00", Site::untold, "0.001 S is shown .00 too, but its az counts from south"},
        {"0", "   .00", Site::untold, "the equator itself"},
        {"-100", "******", Site::untold, "a latitude too wide for its field"},
    };
    TempDir dir;
    for (const Site& site : sites) {
        const std::string report = reportAt(dir, site.latitude, "site" + std::to_string(&site - sites));
        ASSERT_NE(readFile(dir.file(report)).find(" lat=" + site.shown + " "), std::string::npos) << site.why;
        ProgramRun table;
        table.program = SOLARGEOM_TABLE_BINARY;
        table.workingDirectory = dir.path();
        table.arguments = {report};
        const ProgramOutcome outcome = runProgram(table);
        ASSERT_TRUE(outcome.exitedWith(0)) << site.why << ": " << outcome.describe();
        const std::vector<std::string> lines = split(outcome.standardOutput, '\n');
        ASSERT_EQ(lines.size(), 1u + 13u) << site.why << ": the header and 13 rows";
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::vector<std::string> fields = split(lines[i], ',');
            fields.resize(kBearingColumn + 1);  // an empty last field
            const int az = hundredthsOf(fields[kAzimuthColumn]);
            std::string want;
            if (site.count == Site::north) want = angleText(az % kHundredthsPerTurn);
            if (site.count == Site::south) {
                want = angleText(((kHundredthsPerHalfTurn - az) % kHundredthsPerTurn + kHundredthsPerTurn) %
                                 kHundredthsPerTurn);
            }
            EXPECT_EQ(fields[kBearingColumn], want) << site.why << ": " << lines[i];
        }

        ProgramRun chart;
        chart.program = SOLARGEOM_CHART_BINARY;
        chart.workingDirectory = dir.path();
        chart.arguments = {"-o", "chart.svg", report};
        const ProgramOutcome drawn = runProgram(chart);
        if (site.count == Site::untold) {
            EXPECT_TRUE(drawn.exitedWith(kRefused)) << site.why << ": " << drawn.describe();
            const std::string latitude = site.shown == "******"
                                             ? "latitude shown as asterisks"
                                             : "latitude .00 (within 0.005\xC2\xB0 of the equator, either side)";
            EXPECT_EQ(drawn.standardError, "solargeom-chart: " + report + ": the heading's " + latitude +
                                               " cannot tell whether the azimuths count from north or from south: "
                                               "no bearing can be drawn\n")
                << site.why;
            EXPECT_FALSE(std::filesystem::exists(dir.file("chart.svg"))) << site.why;
        } else {
            EXPECT_TRUE(drawn.exitedWith(0)) << site.why << ": " << drawn.describe();
            std::filesystem::remove(dir.file("chart.svg"));
        }
    }
}

// Why no rule can decide it from the heading: the same heading, the same
// zenith angles, and azimuths mirrored north to south.
TEST(AzimuthOrigin, TwoSitesWithOneHeadingCountFromOppositePoles) {
    TempDir dir;
    const std::string north = readFile(dir.file(reportAt(dir, "0.001", "north")));
    const std::string south = readFile(dir.file(reportAt(dir, "-0.001", "south")));
    const std::vector<std::string> northLines = split(north, '\n');
    const std::vector<std::string> southLines = split(south, '\n');
    ASSERT_EQ(northLines.size(), southLines.size());
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(northLines[i], southLines[i]) << "heading line " << i + 1;
    // 8 o'clock: the sun in the east-north-east, az 65.87 counted from north
    // and 180 - 65.87 = 114.13 from south.
    EXPECT_EQ(northLines[6].substr(0, 25), "   8    0   76.63   65.87");
    EXPECT_EQ(southLines[6].substr(0, 25), "   8    0   76.63  114.13");
}

}  // namespace
