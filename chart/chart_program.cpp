#include "chart/chart_program.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/chart_files.h"
#include "chart/chart_notes.h"
#include "chart/chart_title.h"
#include "chart/sky_model.h"
#include "chart/sun_path_chart.h"
#include "companion/command_line.h"
#include "companion/horizon_options.h"
#include "companion/horizon_skyline.h"
#include "companion/own_input.h"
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

constexpr std::string_view kHelp =
    "usage: solargeom-chart [-o CHART.svg] [--projection polar|cartesian]\n"
    "                       [--horizon FILE]... [--horizon-origin north|south] REPORT...\n"
    "       solargeom-chart REPORT CHART.svg\n"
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
    "  --help                  show this help and end\n"
    "  --version               show the program's version and end\n"
    "\n"
    "Exit status: 0 when the chart is written, 2 when it is not (the reason on\n"
    "standard error; an existing CHART.svg is left as it was).\n";

companion::ExitStatus refuse(std::string_view reason) {
    companion::tellFailure(kProgramName, reason);
    return companion::ExitStatus::refused;
}

std::string aboutFile(std::string_view name, std::string_view reason) {
    return std::string(name) + ": " + std::string(reason);
}

struct Command {
    std::vector<std::string> reports;
    std::optional<std::string> chart;
    Projection projection = Projection::polar;
    std::vector<std::string> horizons;                      // the horizon profile files, in their order
    std::optional<companion::HorizonOrigin> horizonOrigin;  // --horizon-origin
    companion::Request request = companion::Request::run;
    std::string usageError;  // not empty: the arguments do not make a command
};

constexpr companion::ValuedOption kOutputOption{"--output", "-o"};
constexpr companion::ValuedOption kProjectionOption{"--projection", {}};

bool readProjection(std::string_view value, Projection& projection) {
    if (value == "polar") projection = Projection::polar;
    else if (value == "cartesian") projection = Projection::cartesian;
    else return false;
    return true;
}

bool endsWithChartSuffix(const std::string& name) {
    return name.size() > kChartSuffix.size() && name.ends_with(kChartSuffix);
}

Command refused(Command& command, std::string usageError) {
    command.usageError = std::move(usageError);
    return command;
}

Command readCommand(std::span<const std::string_view> arguments) {
    Command command;
    bool projectionGiven = false;
    using enum companion::OptionValue;
    for (companion::ArgumentReader reader(arguments); reader.next();) {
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
        } else if (const companion::HorizonOptionTaken horizon =
                       companion::takeHorizonOption(reader, command.horizons, command.horizonOrigin);
                   horizon.taken) {
            if (!horizon.failure.empty()) return refused(command, horizon.failure);
        } else if (companion::endsTheCommand(reader.kind(), reader.argument(), command.request, command.usageError)) {
            return command;
        } else {
            command.reports.emplace_back(reader.argument());
        }
    }
    if (!command.chart && command.reports.size() == kReportAndChart && endsWithChartSuffix(command.reports[1])) {
        command.chart = command.reports.back();
        command.reports.pop_back();
    }
    if (command.reports.empty()) command.usageError = "no report named";
    for (const std::string& name : command.reports) {
        if (name.empty()) command.usageError = "an empty report name";
    }
    if (command.chart && command.chart->empty()) command.usageError = "an empty chart name";
    if (std::string failure = companion::horizonOptionsFailure(command.horizons, command.horizonOrigin);
        !failure.empty()) {
        command.usageError = std::move(failure);
    }
    return command;
}

bool sameDay(const SkyDay& a, const SkyDay& b) {
    return a.dayOfYear && a.year && a.dayOfYear == b.dayOfYear && a.year == b.year && a.clock == b.clock;
}

// The same calendar day of the site on the same clock, given twice, would
// draw one path over the other and every label twice: refused. (The site is
// already the same for every report.)
std::string repeatedDay(const std::vector<SkyDay>& days, const std::vector<std::string>& dayReports) {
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

// Where the heading cannot tell which way the azimuths count, no bearing can
// be drawn (report/sky_direction.h): why, or empty.
std::string originDoubt(const report::ReportHeading& heading) {
    const report::AzimuthConvention convention = report::azimuthConvention(heading.latitude);
    if (report::originTold(convention)) return {};
    const std::string latitude = heading.latitude ? "latitude .00 (within 0.005\xC2\xB0 of the equator, either side)"
                                                  : "latitude shown as asterisks";
    return "the heading's " + latitude +
           " cannot tell whether the azimuths count from north or from south: "
           "no bearing can be drawn";
}

// Reads every report into `chart`; a failure text, or empty.
std::string readReports(const std::vector<std::string>& names, ChartDays& chart) {
    DayCollector collector(chart.horizon, kMostDays);
    std::vector<std::string> dayReports;  // the report each day comes from
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        report::FileSource source(name);
        if (!source.ok()) return aboutFile(name, "cannot read it: " + source.failure());
        report::ReportReader reader(source);
        if (!reader.readHeading()) return aboutFile(name, reader.failure());
        if (const std::string doubt = originDoubt(reader.heading()); !doubt.empty()) return aboutFile(name, doubt);
        if (i == 0) chart.heading = reader.heading();
        if (!report::sameSite(reader.heading(), chart.heading)) {
            return aboutFile(name, "is of another site than " + names[0] + " (" + report::siteText(reader.heading()) +
                                       ", not " + report::siteText(chart.heading) + "): a chart shows one site");
        }
        collector.beginReport(reader.heading());
        report::ReportRow row;
        while (reader.nextRow(row)) {
            if (!collector.add(row)) {
                return aboutFile(name, "line " + std::to_string(row.lineNumber) + " begins a day past the " +
                                           std::to_string(kMostDays) + " days a chart can show");
            }
            if (collector.days().size() > dayReports.size()) {
                dayReports.push_back(name);
                if (std::string repeated = repeatedDay(collector.days(), dayReports); !repeated.empty()) {
                    return repeated;
                }
            }
        }
        if (!reader.failure().empty()) return aboutFile(name, reader.failure());
    }
    collector.finish();
    chart.reports = names.size();
    chart.days = collector.days();
    chart.counts = collector.counts();
    return {};
}

// Why the chart would be written into one of its own inputs, or empty: the
// chart named with -o, or the standard output.
std::string ownInputFailure(const Command& command) {
    if (!command.chart) {
        std::vector<std::string> inputs = command.reports;
        inputs.insert(inputs.end(), command.horizons.begin(), command.horizons.end());
        return companion::standardOutputIsInput(inputs);
    }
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

}  // namespace

companion::ExitStatus runChartProgram(std::span<const std::string_view> arguments) {
    const Command command = readCommand(arguments);
    if (command.request != companion::Request::run)
        return companion::answerRequest(command.request, kProgramName, kHelp);
    if (!command.usageError.empty()) return refuse(command.usageError + "; " + std::string(kUsage));

    if (const std::string failure = ownInputFailure(command); !failure.empty()) return refuse(failure);
    const companion::SkylineReading skyline = companion::readSkyline(command.horizons, {command.horizonOrigin});
    if (!skyline.failure.empty()) return refuse(skyline.failure);
    ChartDays chart;
    if (skyline.skyline) chart.horizon = &*skyline.skyline;
    chart.horizonNotes = companion::horizonNotes(skyline.sources);
    if (const std::string failure = readReports(command.reports, chart); !failure.empty()) return refuse(failure);
    chart.projection = command.projection;

    const std::string svg = drawSunPathChart(chart);
    const FileOutcome outcome = command.chart ? writeChart(*command.chart, svg) : writeStandardOutput(svg);
    if (!outcome.ok()) {
        const std::string target = command.chart ? *command.chart : "standard output";
        return refuse(aboutFile(target, "cannot write the chart: " + outcome.failure));
    }
    return companion::ExitStatus::done;
}

}  // namespace chart
