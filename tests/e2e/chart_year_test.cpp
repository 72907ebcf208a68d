// The year diagram as the built programs draw it: a year of the sample
// farm's reports (tools/year_reports.sh, one solargeom run a day), drawn
// with --paths, and charts of 12, 31 and 36 days, of two clocks, with and
// without a horizon profile, in both projections. Every crossing is named,
// by its label or by the key's line; every tick and label is in its day's
// style; each hour line passes through that hour's point of every report
// given; and --paths changes nothing of the days it draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/program_runs.h"
#include "tests/support/chart_reading.h"
#include "tests/support/process_runner.h"
#include "tests/support/xml_reader.h"

namespace {

using charttest::XmlDocument;
using charttest::XmlElement;
using e2e::chartProgram;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;

constexpr int kRefused = 2;
const std::string kExamples = SOLARGEOM_EXAMPLES;
const std::string kUsageLine =
    "usage: solargeom-chart [-o CHART.svg] [--projection polar|cartesian] [--horizon FILE]... [--horizon-origin "
    "north|south] REPORT...\n";

// A year of the sample farm's reports (1996, winter time, 4 h to 20 h in
// 15-minute steps, as the examples), made once for every test here.
class ChartYear : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempDir;
        ProgramRun run;
        run.program = "/bin/sh";
        run.arguments = {std::string(SOLARGEOM_SOURCE) + "/tools/year_reports.sh",
                         SOLARGEOM_BINARY,
                         folder_->file("farm"),
                         "1996",
                         "0",
                         "Sample Farm",
                         "-5",
                         "40",
                         "-75",
                         "4",
                         "20",
                         "15"};
        const ProgramOutcome outcome = runProgram(run);
        ASSERT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static std::string report(int day) {
        std::string name = std::to_string(day);
        name.insert(0, 3 - name.size(), '0');
        return folder_->file("farm/day-" + name + ".txt");
    }
    static std::vector<std::string> year() {
        std::vector<std::string> reports;
        for (int day = 1; day <= 366; ++day) reports.push_back(report(day));
        return reports;
    }
    // The 21st of each month of 1996, a leap year.
    static std::vector<std::string> twentyFirsts() {
        std::vector<std::string> reports;
        for (const int day : {21, 52, 81, 112, 142, 173, 203, 234, 265, 295, 326, 356}) reports.push_back(report(day));
        return reports;
    }
    static std::string draw(std::vector<std::string> arguments) {
        const ProgramOutcome outcome = chartProgram(std::move(arguments), folder_->path());
        EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
        return outcome.standardOutput;
    }
    static TempDir* folder_;
};

TempDir* ChartYear::folder_ = nullptr;

std::vector<std::string> with(std::vector<std::string> options, const std::vector<std::string>& reports) {
    options.insert(options.end(), reports.begin(), reports.end());
    return options;
}

std::string attribute(const XmlElement& element, const std::string& name) {
    const auto found = element.attributes.find(name);
    return found == element.attributes.end() ? std::string() : found->second;
}

// "sunrise 4:36, bearing 58.71°, 20 June 1996, day 172" (or "direct sun
// from ..."): the tick's clock time and whole degrees, as its label shows them.
struct TickName {
    std::string time;
    std::string degrees;  // "59°"
};

TickName tickName(const std::string& title) {
    const std::size_t comma = title.find(',');
    const std::size_t timeStart = title.rfind(' ', comma) + 1;
    const std::size_t bearingStart = title.find("bearing ") + 8;
    const double bearing = std::stod(title.substr(bearingStart));
    return {title.substr(timeStart, comma - timeStart), std::to_string(std::lround(bearing) % 360) + "\xC2\xB0"};
}

struct DayLook {
    std::string colour;
    std::string dash;
};

// Every crossing is named once: by a label of its day with its time and
// bearing, or by a line of the key of its day that ends in them; every
// marker stands near the tick of its key line's crossing; and every tick,
// label and key line is in its day's style.
void expectEveryCrossingNamed(const std::string& svg, const std::string& which) {
    const XmlDocument doc = charttest::readXml(svg);
    const charttest::ChartReading chart = charttest::readChart(svg);
    std::map<std::string, DayLook> look;  // by data-day
    for (const XmlElement* path : doc.withClass("polyline", "sun-path")) {
        look[attribute(*path, "data-day")] = {attribute(*path, "stroke"), attribute(*path, "stroke-dasharray")};
    }
    std::multimap<std::string, std::string> labels;  // day -> "4:36 59°"
    for (const XmlElement* label : doc.withClass("text", "crossing-label")) {
        labels.insert({attribute(*label, "data-day"), label->text});
        EXPECT_EQ(attribute(*label, "fill"), look[attribute(*label, "data-day")].colour) << which << label->text;
    }
    std::vector<const XmlElement*> keyLines = doc.withClass("text", "key-line");
    std::vector<bool> keyUsed(keyLines.size(), false);
    for (const XmlElement* line : keyLines) {
        EXPECT_EQ(attribute(*line, "fill"), look[attribute(*line, "data-day")].colour) << which << line->text;
    }
    std::vector<const XmlElement*> ticks;
    for (const XmlElement& element : doc.elements) {
        if (element.name == "line" && element.hasClass("crossing")) ticks.push_back(&element);
    }
    ASSERT_FALSE(ticks.empty()) << which;
    std::size_t byLabel = 0;
    for (const XmlElement* tick : ticks) {
        const std::string day = attribute(*tick, "data-day");
        EXPECT_EQ(attribute(*tick, "stroke"), look[day].colour) << which << ": a tick in its day's colour";
        const std::string dash = attribute(*tick, "stroke-dasharray");
        EXPECT_EQ(dash.empty() ? "none" : dash, look[day].dash) << which << ": a tick in its day's dash";
        const TickName name = tickName(doc.childText(*tick, "title"));
        const std::string labelText = name.time + " " + name.degrees;
        const auto range = labels.equal_range(day);
        const auto label =
            std::find_if(range.first, range.second, [&](const auto& entry) { return entry.second == labelText; });
        if (label != range.second) {
            labels.erase(label);
            ++byLabel;
            continue;
        }
        const std::string ending = " " + name.time + ", " + name.degrees;
        bool found = false;
        for (std::size_t k = 0; k < keyLines.size() && !found; ++k) {
            if (keyUsed[k] || attribute(*keyLines[k], "data-day") != day || !keyLines[k]->text.ends_with(ending))
                continue;
            keyUsed[k] = true;
            found = true;
            // Its marker, where it has one, stands beside the tick: within 20 degrees of bearing.
            const std::string number = "[" + std::to_string(k + 1) + "]";
            EXPECT_TRUE(keyLines[k]->text.starts_with(number + " ")) << which << keyLines[k]->text;
            for (const XmlElement* marker : doc.withClass("text", "crossing-marker")) {
                if (marker->text != number) continue;
                EXPECT_EQ(attribute(*marker, "data-day"), day) << which << number;
                const double at = charttest::skyPlace(chart, {marker->number("x"), marker->number("y")}).bearing;
                const double tickAt = charttest::skyPlace(chart, {tick->number("x1"), tick->number("y1")}).bearing;
                const double turn = std::abs(std::remainder(at - tickAt, 360.0));
                EXPECT_LT(turn, 20.0) << which << ": marker " << number;
            }
        }
        EXPECT_TRUE(found) << which << ": the crossing of day " << day << " at " << labelText
                           << " is neither labelled nor in the key";
    }
    EXPECT_TRUE(labels.empty()) << which << ": a label names no crossing";
    EXPECT_TRUE(std::all_of(keyUsed.begin(), keyUsed.end(), [](bool used) { return used; }))
        << which << ": a key line names no crossing";
    EXPECT_EQ(byLabel + keyLines.size(), ticks.size()) << which;
    EXPECT_EQ(doc.withClass("text", "key-title").size(), keyLines.empty() ? 0u : 1u) << which;
}

TEST_F(ChartYear, EveryCrossingIsLabelledOrInTheKeyInEveryYearDiagram) {
    const std::string horizon = kExamples + "/sample_farm_horizon.txt";
    std::vector<std::string> june;
    for (int day = 153; day <= 183; ++day) june.push_back(report(day));
    const std::vector<std::string> clocks = {kExamples + "/sample_farm_jun.txt", kExamples + "/sample_farm_day.txt"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> charts = {
        {"12 days", twentyFirsts()},
        {"12 days over a profile", with({"--horizon", horizon}, twentyFirsts())},
        {"31 days", june},
        {"31 days over a profile", with({"--horizon", horizon}, june)},
        {"a year, the 21st of each month", with({"--paths", "21"}, year())},
        {"a year over a profile", with({"--paths", "21", "--horizon", horizon}, year())},
        {"a year, 36 days", with({"--paths", "1,11,21"}, year())},
        {"two clocks", clocks},
        {"two clocks over a profile", with({"--horizon", horizon}, clocks)},
        {"two clocks and the year", with({"--paths", "06-20,06-21"}, with(clocks, {report(1), report(2)}))},
    };
    std::size_t keyed = 0;
    for (const auto& [which, arguments] : charts) {
        for (const std::string projection : {"polar", "cartesian"}) {
            const std::string svg = draw(with({"--projection", projection}, arguments));
            expectEveryCrossingNamed(svg, which + " (" + projection + ")");
            keyed += charttest::readXml(svg).withClass("text", "key-line").size();
        }
    }
    EXPECT_GT(keyed, 100u) << "the key is used, not only the labels (31 days have more crossings than room)";
}

// Through every report's on-the-hour row above the horizon, with the
// sun's place from the report's own columns: each hour line of the year
// diagram holds it as a vertex (to the drawing's 2 decimals).
TEST_F(ChartYear, EachHourLineIsThatHoursFigureOfEightThroughEveryReportGiven) {
    const std::string svg = draw(with({"--projection", "cartesian", "--paths", "21"}, year()));
    const charttest::ChartReading chart = charttest::readChart(svg);
    std::map<int, std::vector<charttest::Spot>> vertices;
    for (const auto& line : chart.hourLines) {
        vertices[line.hour].insert(vertices[line.hour].end(), line.points.begin(), line.points.end());
    }
    std::size_t checked = 0;
    for (int day = 1; day <= 366; ++day) {
        for (const e2e::ReportStep& step : e2e::stepsOf(readFile(report(day)))) {
            if (step.minute != 0 || step.zenith >= 90.0) continue;
            const auto near = [&](const charttest::Spot& spot) {
                const charttest::SkyPlace place = charttest::skyPlace(chart, spot);
                return std::abs(place.zenith - step.zenith) < 0.02 &&
                       std::abs(std::remainder(place.bearing - step.azimuth, 360.0)) < 0.02;
            };
            const auto& hour = vertices[step.hour];
            EXPECT_TRUE(std::any_of(hour.begin(), hour.end(), near))
                << "day " << day << " hour " << step.hour << ": not on its hour line";
            ++checked;
        }
    }
    EXPECT_GT(checked, 366u * 9) << "hours 8 to 16 are up every day of the year at 40 N";
    // A figure of eight, not a zigzag of twelve points: noon's line holds every day's noon.
    std::size_t noon = 0;
    for (const auto& line : chart.hourLines) noon += line.hour == 12 ? line.points.size() : 0;
    EXPECT_EQ(noon, 367u) << "366 noons and the loop closed";
}

// The group of the SVG that begins with `start`, to its closing tag.
std::string group(const std::string& svg, const std::string& start) {
    const std::size_t from = svg.find(start);
    return from == std::string::npos ? std::string() : svg.substr(from, svg.find("</g>", from) - from);
}

// --paths draws its days byte for byte as the same days given alone would
// be drawn: their paths, points, ticks and legend.
TEST_F(ChartYear, ThePathsOfTheChosenDaysAreThoseOfTheDaysGivenAlone) {
    for (const std::string projection : {"polar", "cartesian"}) {
        const std::string alone = draw(with({"--projection", projection}, twentyFirsts()));
        const std::string chosen = draw(with({"--projection", projection, "--paths", "21"}, year()));
        for (const std::string start : {"<g class=\"days\"", "<g class=\"legend\""}) {
            ASSERT_FALSE(group(alone, start).empty()) << start;
            EXPECT_EQ(group(chosen, start), group(alone, start)) << projection << ": " << start;
        }
        const charttest::ChartReading reading = charttest::readChart(chosen);
        EXPECT_EQ(reading.subtitle, "40.00\xC2\xB0 N, 75.00\xC2\xB0 W, 12 days");
        EXPECT_NE(reading.notes.find("on every one of the 366 days of the reports (hour lines)"), std::string::npos)
            << reading.notes;
        EXPECT_NE(reading.notes.find("the paths are of the 12 days chosen (--paths)"), std::string::npos);
    }
}

// On two clocks the hours on summer time are in italics, those on winter
// time upright, and the legend says which is which.
TEST_F(ChartYear, TwoClocksHoursAreToldApartBySlant) {
    const std::string svg = draw({kExamples + "/sample_farm_jun.txt", kExamples + "/sample_farm_day.txt"});
    const XmlDocument doc = charttest::readXml(svg);
    std::map<std::string, std::vector<std::string>> bySlant;
    for (const XmlElement* label : doc.withClass("text", "hour-label")) {
        bySlant[attribute(*label, "font-style")].push_back(label->text);
    }
    // Sun up 4:36 to 19:27 winter time, 5:36 to 20:27 summer time: hours 5 to 19 and 6 to 20, 15 each.
    EXPECT_EQ(bySlant["italic"].size(), 15u);
    EXPECT_EQ(bySlant["normal"].size(), 15u);
    EXPECT_EQ(bySlant.size(), 2u) << "every hour label has its clock's slant";
    EXPECT_NE(std::find(bySlant["italic"].begin(), bySlant["italic"].end(), "20"), bySlant["italic"].end());
    EXPECT_NE(std::find(bySlant["normal"].begin(), bySlant["normal"].end(), "5"), bySlant["normal"].end());
    const charttest::ChartReading chart = charttest::readChart(svg);
    EXPECT_NE(chart.notes.find("hours on summer time are in italics, hours on winter time upright"), std::string::npos)
        << chart.notes;
    // One clock: no slant given, as before.
    EXPECT_EQ(draw({kExamples + "/sample_farm_day.txt"}).find("font-style"), std::string::npos);
}

TEST_F(ChartYear, ABadPathsIsRefusedWithItsMessageAndNothingWritten) {
    const std::string day = kExamples + "/sample_farm_day.txt";
    const std::string form =
        "--paths takes a day of each month (1 to 31) or dates MM-DD, parted by commas (21, or 06-21,12-21), not ";
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--paths"}, "solargeom-chart: --paths needs the days whose paths are drawn; " + kUsageLine},
        {{"--paths", "0", day}, "solargeom-chart: " + form + "\"0\"; " + kUsageLine},
        {{"--paths", "06-31", day}, "solargeom-chart: " + form + "\"06-31\"; " + kUsageLine},
        {{"--paths", "21,", day}, "solargeom-chart: " + form + "\"21,\"; " + kUsageLine},
        {{"--paths=", day}, "solargeom-chart: " + form + "\"\"; " + kUsageLine},
        {{"--paths", "21", "--paths", "20", day},
         "solargeom-chart: --paths is given twice (it takes one value); " + kUsageLine},
        {{"--paths", "31", day},
         "solargeom-chart: --paths 31 chooses none of the 1 day of the reports: there is no path to draw\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::vector<std::string> arguments = {"-o", dir.file("chart.svg")};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ProgramOutcome outcome = chartProgram(arguments, dir.path());
        EXPECT_TRUE(outcome.exitedWith(kRefused)) << c.arguments[0] << outcome.describe();
        EXPECT_EQ(outcome.standardError, c.message);
        EXPECT_EQ(outcome.standardOutput, "");
        EXPECT_FALSE(std::filesystem::exists(dir.file("chart.svg"))) << c.message;
    }
}

}  // namespace
