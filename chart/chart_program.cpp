/*
 * Runs the chart command from its arguments to the written SVG. readCommand turns the arguments
 * into a Command; runChartProgram then makes sure the output is not one of the inputs, reads the
 * horizon profiles, and either hands over to drawMonths or fills a ChartDays through readReports
 * and, with --paths, choosePaths. The steps report failure as a text, empty for success, and the
 * first text that is not empty ends the run through refuse. The SVG is complete in memory before
 * writeOut gets it, so a refusal up to then leaves the target alone. ChartDays holds a pointer
 * into the skyline reading, which must outlive it.
 */
#include "chart/chart_program.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/analemma_lines.h"
#include "chart/chart_files.h"
#include "chart/chart_notes.h"
#include "chart/chart_title.h"
#include "chart/month_bars_chart.h"
#include "chart/month_reports.h"
#include "chart/origin_doubt.h"
#include "chart/path_days.h"
#include "chart/sky_model.h"
#include "chart/sun_path_chart.h"
#include "companion/command_line.h"
#include "companion/horizon_options.h"
#include "companion/horizon_skyline.h"
#include "companion/own_input.h"
#include "companion/plane_option.h"
#include "report/byte_source.h"
#include "report/lines.h"
#include "report/reader.h"
#include "report/site.h"
#include "report/sky_direction.h"

namespace chart {
namespace {

constexpr std::string_view kProgramName = "solargeom-chart";
constexpr std::string_view kChartSuffix = ".svg";
constexpr std::size_t kReportAndChart = 2;  // the first form: REPORT CHART.svg

// Handed as it stands to companion::answerRequest. Nothing checks it against readCommand, so an
// option added or changed there has to be changed here by hand.
constexpr std::string_view kHelp =
    "usage: solargeom-chart [-o CHART.svg] [--projection polar|cartesian]\n"
    "                       [--horizon FILE]... [--horizon-origin north|south]\n"
    "                       [--paths LIST] REPORT...\n"
    "       solargeom-chart REPORT CHART.svg\n"
    "       solargeom-chart --months [-o CHART.svg] [--horizon FILE]...\n"
    "                       [--horizon-origin north|south] [--plane TILT,AZIMUTH]\n"
    "                       REPORT...\n"
    "\n"
    "Draws the sun's path from one or more solargeom reports of one site as an SVG\n"
    "sun-path diagram: one path per day in its own colour, a legend naming each day,\n"
    "hour lines joining the same clock hour across the days, and the sunrise and\n"
    "sunset marked on the horizon with their clock time and bearing. Each day is\n"
    "drawn once: the same day of the site on the same clock given twice is refused.\n"
    "\n"
    "  -o, --output CHART.svg  write the chart to CHART.svg (default: standard output)\n"
    "  --projection polar      the sky as on a map: the zenith at the centre, the\n"
    "                          horizon at the rim, north up, east right (the default)\n"
    "  --projection cartesian  bearing across (south at the centre for a northern\n"
    "                          site, north for a southern one), elevation up\n"
    "  --horizon FILE          draw the skyline of a horizon profile: points behind it\n"
    "                          hollow, the ticks where direct sun begins and ends,\n"
    "                          and each day's hours of direct sun in the legend;\n"
    "                          given more than once, the highest skyline of them\n"
    "                          at each bearing (their upper envelope)\n"
    "  --horizon-origin north|south\n"
    "                          where the profiles' azimuths count from, for a file\n"
    "                          that does not say it (PVGIS's files say south; one\n"
    "                          of bearings within 0 to 360 that says nothing is\n"
    "                          read from north)\n"
    "  --paths LIST            draw the paths of the days LIST chooses only, the\n"
    "                          hour lines still of every day given: each clock\n"
    "                          hour's figure-of-eight over a year of reports;\n"
    "                          LIST is items parted by commas, each a day of\n"
    "                          every month (21: the 21st of each month) or a\n"
    "                          date MM-DD (06-21,12-21)\n"
    "  --months                draw instead, per site and month, the hours a day with\n"
    "                          the sun above the horizon as bars, with --horizon the\n"
    "                          direct sun inside them: a panel per site, the numbers\n"
    "                          of solargeom-table --months under the bars; reports\n"
    "                          of several sites may be given (not with --horizon)\n"
    "  --plane TILT,AZIMUTH    with --months, a plane (a panel, a sensor, a wall) in\n"
    "                          degrees: its tilt from the horizontal, 0 to 180 (90 is\n"
    "                          upright), and the way it faces, from true north,\n"
    "                          clockwise, 0 to 360 (180: south); under the bars its\n"
    "                          hours a day with the sun in front of it, and with\n"
    "                          --horizon those in direct sun and its access (a\n"
    "                          geometric solar access, beam geometry only, no\n"
    "                          atmosphere), as solargeom-table --months --plane\n"
    "                          gives them\n"
    "  --help                  show this help and end\n"
    "  --version               show the program's version and end\n"
    "\n"
    "Exit status: 0 when the chart is written, 2 when it is not (the reason on\n"
    "standard error; an existing CHART.svg is left as it was).\n";

// Tells the reason and gives back the exit status, so that a caller can do both in a single return
// statement.
companion::ExitStatus refuse(std::string_view reason) {
    companion::tellFailure(kProgramName, reason);
    return companion::ExitStatus::refused;
}

std::string aboutFile(std::string_view name, std::string_view reason) {
    return std::string(name) + ": " + std::string(reason);
}

// What the arguments ask for, filled by readCommand alone. An optional without a value means the
// option was not given, and for the chart and the paths that is also how a second use is noticed.
// usageError counts only while request is still run, because runChartProgram answers any other
// request first.
struct Command {
    std::vector<std::string> reports;
    // Without a value the chart goes to standard output.
    std::optional<std::string> chart;
    Projection projection = Projection::polar;
    std::vector<std::string> horizons;                      // the horizon profile files, in their order
    std::optional<companion::HorizonOrigin> horizonOrigin;  // --horizon-origin
    std::optional<PathDays> paths;                          // --paths: the days whose paths are drawn
    // Kept beside the parsed form so that choosePaths can quote the user's own words when the list
    // chooses no day.
    std::string pathsList;                                  // as given
    bool months = false;                                    // --months: the monthly bars
    std::optional<companion::Plane> plane;                  // --plane: with --months, the plane's figures
    companion::Request request = companion::Request::run;
    std::string usageError;  // not empty: the arguments do not make a command
};

constexpr companion::ValuedOption kOutputOption{"--output", "-o"};
constexpr companion::ValuedOption kProjectionOption{"--projection", {}};
constexpr companion::ValuedOption kPathsOption{"--paths", {}};
constexpr std::string_view kMonthsOption = "--months";

// The match is exact, so "Polar" is refused. On an unknown word the projection keeps its value and
// the caller words the failure.
bool readProjection(std::string_view value, Projection& projection) {
    if (value == "polar") projection = Projection::polar;
    else if (value == "cartesian") projection = Projection::cartesian;
    else return false;
    return true;
}

// The size must be greater than the suffix's, not equal: "a.svg" (5 characters against 4) is a
// chart name, while a bare ".svg" is not and stays a report name. The case counts, so "a.SVG" does
// not match either.
bool endsWithChartSuffix(const std::string& name) {
    return name.size() > kChartSuffix.size() && name.ends_with(kChartSuffix);
}

// Lets readCommand record an error and leave its loop in one statement. The command comes back as
// a copy, with what was read up to the error.
Command refused(Command& command, std::string usageError) {
    command.usageError = std::move(usageError);
    return command;
}

// Works in two stages. Inside the loop the first bad argument returns at once. The checks after
// the loop need the whole command, and each one that applies overwrites usageError, so the last
// one wins: --plane without --months and without a report is told about --plane, not about the
// missing report.
Command readCommand(std::span<const std::string_view> arguments) {
    Command command;
    // The projection starts as polar, so its value cannot tell a given "polar" from the default.
    // This flag can, both for an option given twice and for the clash with --months.
    bool projectionGiven = false;
    using enum companion::OptionValue;
    for (companion::ArgumentReader reader(arguments); reader.next();) {
        // valueOf has three kinds of answer: another option, this option without a value, or this
        // option with one. The missing case is dealt with before value() is read; the projection
        // and paths branches follow the same order.
        if (const companion::OptionValue output = reader.valueOf(kOutputOption); output != notThisOption) {
            if (output == missing) {
                return refused(command, std::string(reader.argument()) + " needs the chart's file name");
            }
            if (command.chart) return refused(command, companion::givenTwice(kOutputOption));
            command.chart = std::string(reader.value());
        } else if (const companion::OptionValue projection = reader.valueOf(kProjectionOption);
                   projection != notThisOption) {
            if (projection == missing) return refused(command, "--projection needs polar or cartesian");
            if (projectionGiven) return refused(command, companion::givenTwice(kProjectionOption));
            projectionGiven = true;
            if (!readProjection(reader.value(), command.projection)) {
                return refused(
                    command, "--projection takes polar or cartesian, not " + companion::quotedArgument(reader.value()));
            }
        } else if (const companion::OptionValue paths = reader.valueOf(kPathsOption); paths != notThisOption) {
            if (paths == missing) return refused(command, "--paths needs the days whose paths are drawn");
            // Must come before the assignment below, which would put the new list over the first
            // one and hide that there were two.
            if (command.paths) return refused(command, companion::givenTwice(kPathsOption));
            command.paths = readPathDays(reader.value());
            if (!command.paths) {
                return refused(command, "--paths takes " + std::string(kPathsForm) + ", not " +
                                            companion::quotedArgument(reader.value()));
            }
            command.pathsList = std::string(reader.value());
        } else if (const companion::HorizonOptionTaken horizon =
                       companion::takeHorizonOption(reader, command.horizons, command.horizonOrigin);
                   horizon.taken) {
            // taken and failure are separate answers: an argument can belong to this option and
            // still be wrong. Only taken decides whether the later branches get to see the
            // argument; the plane option below works the same way.
            if (!horizon.failure.empty()) return refused(command, horizon.failure);
        } else if (const companion::PlaneOptionTaken plane = companion::takePlaneOption(reader, command.plane);
                   plane.taken) {
            if (!plane.failure.empty()) return refused(command, plane.failure);
        } else if (reader.kind() == companion::ArgumentKind::option && reader.argument() == kMonthsOption) {
            // Only sets a flag, so giving the option twice changes nothing and is not refused. The
            // argument's kind is tested along with its text, so the same text in another role is
            // not taken for the option.
            command.months = true;
        } else if (companion::endsTheCommand(reader.kind(), reader.argument(), command.request, command.usageError)) {
            // The call has been given both request and usageError to fill. Returning here skips
            // the checks after the loop, so a request for help is not measured against the rules
            // for a drawing command.
            return command;
        } else {
            command.reports.emplace_back(reader.argument());
        }
    }
    // The short form without -o: "day.txt day.svg" becomes one report and the chart day.svg. With
    // three names, or with -o given, a name ending in .svg remains a report.
    if (!command.chart && command.reports.size() == kReportAndChart && endsWithChartSuffix(command.reports[1])) {
        // Copied before pop_back, which destroys the element.
        command.chart = command.reports.back();
        command.reports.pop_back();
    }
    if (command.reports.empty()) command.usageError = "no report named";
    for (const std::string& name : command.reports) {
        if (name.empty()) command.usageError = "an empty report name";
    }
    if (command.chart && command.chart->empty()) command.usageError = "an empty chart name";
    if (command.months && command.paths) {
        command.usageError = "--paths chooses the sun's paths drawn, --months draws the months' bars: not both";
    }
    if (command.months && projectionGiven) {
        command.usageError = "--projection draws the sun's path, --months the months' bars: not both";
    }
    // The sun-path chart draws the sky, where a plane would be one more
    // surface to draw over every path: the plane's numbers are the bars'
    // figures and the table's columns.
    if (command.plane && !command.months) {
        command.usageError = "--plane gives the months' bars a plane's figures: it takes --months";
    }
    // The last check, so its message replaces any set above.
    if (std::string failure = companion::horizonOptionsFailure(command.horizons, command.horizonOrigin);
        !failure.empty()) {
        command.usageError = std::move(failure);
    }
    return command;
}

// Days without a full date never count as the same: were the date not tested first, two undated
// days would compare equal and be refused as a repeat. Testing a alone is enough, because the
// equality then fails for a b without a date. The same date on summer time and on winter time
// counts as two days.
bool sameDay(const SkyDay& a, const SkyDay& b) {
    return a.dayOfYear && a.year && a.dayOfYear == b.dayOfYear && a.year == b.year && a.clock == b.clock;
}

// The same calendar day of the site on the same clock, given twice, would
// draw one path over the other and every label twice: refused. (The site is
// already the same for every report.)
std::string repeatedDay(const std::vector<SkyDay>& days, const std::vector<std::string>& dayReports) {
    // Only the newest day is compared. The caller asks each time a day is added, so every earlier
    // pair has been compared already. Both lists must be of the same length here, the report of
    // day i standing at index i, and the newest day's report must already have been pushed.
    const SkyDay& last = days.back();
    for (std::size_t i = 0; i + 1 < days.size(); ++i) {
        if (sameDay(days[i], last)) {
            return aboutFile(dayReports.back(), "draws " + last.name + " on " +
                                                    std::string(companion::clockName(last.clock)) + ", which " +
                                                    dayReports[i] + " draws already: a chart draws each day once");
        }
    }
    return {};
}

// Reads every report into `chart`; a failure text, or empty.
std::string readReports(const std::vector<std::string>& names, ChartDays& chart) {
    // One collector serves all the reports, so the limit of days holds for the chart as a whole
    // and not for each file.
    DayCollector collector(chart.horizon, kMostDays);
    std::vector<std::string> dayReports;  // the report each day comes from
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        report::FileSource source(name);
        if (!source.ok()) return aboutFile(name, "cannot read it: " + source.failure());
        report::ReportReader reader(source);
        if (!reader.readHeading()) return aboutFile(name, reader.failure());
        if (const std::string doubt = originDoubt(reader.heading()); !doubt.empty()) return aboutFile(name, doubt);
        // Stored before the site test, so the first report is compared with itself and each later
        // one with the first.
        if (i == 0) chart.heading = reader.heading();
        if (!report::sameSite(reader.heading(), chart.heading)) {
            return aboutFile(name, "is of another site than " + names[0] + " (" + report::siteText(reader.heading()) +
                                       ", not " + report::siteText(chart.heading) + "): a chart shows one site");
        }
        // Each report's heading goes to the collector ahead of that report's rows.
        collector.beginReport(reader.heading());
        report::ReportRow row;
        while (reader.nextRow(row)) {
            // A refused row means the limit of days is passed. Reading stops there with a failure,
            // instead of drawing a chart that silently lacks the later days.
            if (!collector.add(row)) {
                return aboutFile(name, "line " + std::to_string(row.lineNumber) + " begins a day past the " +
                                           std::to_string(kMostDays) + " days a chart can show");
            }
            // The collector having more days than there are report names shows that this row
            // opened a new one. The name is pushed first because repeatedDay takes it from the
            // back of the list. A repeat is thus refused at the row that opens it, before the rest
            // of the file is read.
            if (collector.days().size() > dayReports.size()) {
                dayReports.push_back(name);
                if (std::string repeated = repeatedDay(collector.days(), dayReports); !repeated.empty()) {
                    return repeated;
                }
            }
        }
        // nextRow gives false at the end of the rows and on an error alike; only the failure text
        // tells a report read to its end from one broken off.
        if (!reader.failure().empty()) return aboutFile(name, reader.failure());
    }
    // Called once, after the last row of the last report and before the days and counts are taken
    // over.
    collector.finish();
    chart.reports = names.size();
    chart.days = collector.days();
    chart.counts = collector.counts();
    return {};
}

// Why the chart would be written into one of its own inputs, or empty: the
// chart named with -o, or the standard output.
std::string ownInputFailure(const Command& command) {
    // Standard output may have been redirected into one of the files being read, so the reports
    // and the horizon profiles are all checked against it.
    if (!command.chart) {
        std::vector<std::string> inputs = command.reports;
        inputs.insert(inputs.end(), command.horizons.begin(), command.horizons.end());
        return companion::standardOutputIsInput(inputs);
    }
    // The question is whether both lead to the same file, not whether the names are spelled alike:
    // "a.txt" and "./a.txt" are found to be one. A chart that does not exist yet matches nothing.
    for (const std::string& name : command.reports) {
        if (sameFile(name, *command.chart)) {
            return aboutFile(*command.chart, "is the report " + name + "; the chart would overwrite it");
        }
    }
    for (const std::string& horizon : command.horizons) {
        if (sameFile(horizon, *command.chart)) {
            return aboutFile(*command.chart, "is the horizon profile " + horizon + "; the chart would overwrite it");
        }
    }
    return {};
}

// The hour lines of every day given, then the paths of the chosen days
// only; a failure text when none is chosen, or empty.
std::string choosePaths(const PathDays& paths, const std::string& list, ChartDays& chart) {
    // The hour lines and the count need every day given, so both are taken first: the loop below
    // moves the chosen days out of chart.days and leaves emptied ones behind.
    chart.hourLines = analemmaLines(chart.days);
    chart.daysGiven = chart.days.size();
    std::vector<SkyDay> drawn;
    for (SkyDay& day : chart.days) {
        if (chosen(paths, day)) drawn.push_back(std::move(day));
    }
    // Nothing has been moved when this holds, so the days are still whole. With three days given,
    // none on the 31st, the text begins "--paths 31 chooses none of the 3 days".
    if (drawn.empty()) {
        return "--paths " + list + " chooses none of the " + std::to_string(chart.daysGiven) +
               (chart.daysGiven == 1 ? " day" : " days") + " of the reports: there is no path to draw";
    }
    chart.days = std::move(drawn);
    return {};
}

// The chart to where the command says, whole or not at all (chart_files.h).
companion::ExitStatus writeOut(const Command& command, const std::string& svg) {
    // Both ways out give the same kind of outcome, so a failure is told alike for a file and for
    // standard output.
    const FileOutcome outcome = command.chart ? writeChart(*command.chart, svg) : writeStandardOutput(svg);
    if (!outcome.ok()) {
        const std::string target = command.chart ? *command.chart : "standard output";
        return refuse(aboutFile(target, "cannot write the chart: " + outcome.failure));
    }
    return companion::ExitStatus::done;
}

// --months: the reports' months as bars (month_reports.h, month_bars_chart.h).
companion::ExitStatus drawMonths(const Command& command, const companion::SkylineReading& skyline) {
    // Null when there is no skyline. Otherwise it points into the caller's reading, which stays in
    // place until this function returns.
    const companion::HorizonProfile* horizon = skyline.skyline ? &*skyline.skyline : nullptr;
    MonthsReading reading = readMonthReports(command.reports, horizon, command.plane ? &*command.plane : nullptr);
    if (!reading.failure.empty()) return refuse(reading.failure);
    reading.chart.notes = companion::horizonNotes(skyline.sources);
    return writeOut(command, drawMonthBars(reading.chart));
}

}  // namespace

// The order of the steps matters: the request is answered before any usage error is looked at, and
// the test against the inputs comes before any report or profile is read.
companion::ExitStatus runChartProgram(std::span<const std::string_view> arguments) {
    const Command command = readCommand(arguments);
    if (command.request != companion::Request::run)
        return companion::answerRequest(command.request, kProgramName, kHelp);
    if (!command.usageError.empty()) return refuse(command.usageError + "; " + std::string(kUsage));

    if (const std::string failure = ownInputFailure(command); !failure.empty()) return refuse(failure);
    const companion::SkylineReading skyline = companion::readSkyline(command.horizons, {command.horizonOrigin});
    if (!skyline.failure.empty()) return refuse(skyline.failure);
    // Placed after the skyline because both kinds of chart use it. The projection and the paths
    // are not passed on, since readCommand has refused either of them together with --months.
    if (command.months) return drawMonths(command, skyline);
    ChartDays chart;
    // Left unset when no profile gives a skyline. It has to be set before readReports, which hands
    // it to the day collector.
    if (skyline.skyline) chart.horizon = &*skyline.skyline;
    chart.horizonNotes = companion::horizonNotes(skyline.sources);
    if (const std::string failure = readReports(command.reports, chart); !failure.empty()) return refuse(failure);
    chart.projection = command.projection;
    // Runs only once all reports are read, as the hour lines are made from every day. Without
    // --paths the chart keeps all its days, and its hourLines and daysGiven stay as they were
    // initialised.
    if (command.paths) {
        if (const std::string failure = choosePaths(*command.paths, command.pathsList, chart); !failure.empty())
            return refuse(failure);
    }

    return writeOut(command, drawSunPathChart(chart));
}

}  // namespace chart
