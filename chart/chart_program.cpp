#include "chart/chart_program.h"

#include <optional>
#include <string>
#include <vector>

#include "chart/chart_files.h"
#include "chart/chart_title.h"
#include "chart/sky_days.h"
#include "chart/sun_path_chart.h"
#include "report/byte_source.h"
#include "report/command_line.h"
#include "report/reader.h"

namespace chart {
namespace {

constexpr std::string_view kProgramName = "solargeom-chart";
constexpr std::string_view kChartSuffix = ".svg";
constexpr std::size_t kReportAndChart = 2;  // the first form: REPORT CHART.svg

constexpr std::string_view kHelp =
    "usage: solargeom-chart [-o CHART.svg] REPORT...\n"
    "       solargeom-chart REPORT CHART.svg\n"
    "\n"
    "Draws the sun's path from one or more solargeom reports of one site as an SVG\n"
    "sun-path diagram: one path per day in its own colour, a legend naming each day,\n"
    "hour lines joining the same clock hour across the days, and the sunrise and\n"
    "sunset marked on the horizon with their clock time and bearing.\n"
    "\n"
    "  -o, --output CHART.svg  write the chart to CHART.svg (default: standard output)\n"
    "  --help                  show this help and end\n"
    "  --version               show the program's version and end\n"
    "\n"
    "Exit status: 0 when the chart is written, 2 when it is not (the reason on\n"
    "standard error; an existing CHART.svg is left as it was).\n";

int refuse(std::string_view reason) {
    report::tellFailure(kProgramName, reason);
    return kChartRefused;
}

std::string aboutFile(std::string_view name, std::string_view reason) {
    return std::string(name) + ": " + std::string(reason);
}


struct Command {
    std::vector<std::string> reports;
    std::optional<std::string> chart;
    report::Request request = report::Request::run;
    std::string usageError;  // not empty: the arguments do not make a command
};

bool endsWithChartSuffix(const std::string& name) {
    return name.size() > kChartSuffix.size() && name.ends_with(kChartSuffix);
}

Command readCommand(std::span<const std::string_view> arguments) {
    Command command;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const report::ArgumentKind kind = options ? report::argumentKind(argument) : report::ArgumentKind::name;
        if (kind == report::ArgumentKind::endOfOptions) {
            options = false;
        } else if (options && (argument == "-o" || argument == "--output")) {
            if (i + 1 == arguments.size()) {
                command.usageError = std::string(argument) + " needs the chart's file name";
                return command;
            }
            command.chart = std::string(arguments[++i]);
        } else if (options && argument.starts_with("--output=")) {
            command.chart = std::string(argument.substr(std::string_view("--output=").size()));
        } else if (report::endsTheCommand(kind, argument, command.request, command.usageError)) {
            return command;
        } else {
            command.reports.emplace_back(argument);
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
    return command;
}

bool sameSite(const report::ReportHeading& a, const report::ReportHeading& b) {
    return a.siteName == b.siteName && a.latitude == b.latitude && a.longitude == b.longitude;
}

std::string siteText(const report::ReportHeading& heading) {
    return "\"" + heading.siteName + "\", " + siteLocation(heading);
}

// Reads every report into `chart`; a failure text, or empty.
std::string readReports(const std::vector<std::string>& names, ChartDays& chart) {
    DayCollector collector(chartFrame());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        report::FileSource source(name);
        if (!source.ok()) return aboutFile(name, "cannot read it: " + source.failure());
        report::ReportReader reader(source);
        if (!reader.readHeading()) return aboutFile(name, reader.failure());
        if (i == 0) chart.heading = reader.heading();
        if (!sameSite(reader.heading(), chart.heading)) {
            return aboutFile(name, "is of another site than " + names[0] + " (" + siteText(reader.heading()) +
                                       ", not " + siteText(chart.heading) + "): a chart shows one site");
        }
        collector.beginReport(reader.heading());
        report::ReportRow row;
        while (reader.nextRow(row)) {
            if (!collector.add(row)) {
                return aboutFile(name, "line " + std::to_string(row.lineNumber) + " begins a day past the " +
                                           std::to_string(kMostDays) + " days a chart can show");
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

}  // namespace

int runChartProgram(std::span<const std::string_view> arguments) {
    const Command command = readCommand(arguments);
    if (command.request != report::Request::run) return report::answerRequest(command.request, kProgramName, kHelp);
    if (!command.usageError.empty()) return refuse(command.usageError + "; " + std::string(kUsage));

    for (const std::string& name : command.reports) {
        if (command.chart && sameFile(name, *command.chart)) {
            return refuse(aboutFile(*command.chart, "is the report " + name + "; the chart would overwrite it"));
        }
    }
    ChartDays chart;
    if (const std::string failure = readReports(command.reports, chart); !failure.empty()) return refuse(failure);

    const std::string svg = drawSunPathChart(chart);
    const FileOutcome outcome = command.chart ? writeChart(*command.chart, svg) : writeStandardOutput(svg);
    if (!outcome.ok()) {
        const std::string target = command.chart ? *command.chart : "standard output";
        return refuse(aboutFile(target, "cannot write the chart: " + outcome.failure));
    }
    return kChartDone;
}

}  // namespace chart
