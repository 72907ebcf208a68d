#include "chart/chart_program.h"

#include <cstdio>
#include <optional>
#include <string>

#include "chart/chart_files.h"
#include "chart/report_reader.h"
#include "chart/sun_path_chart.h"

namespace chart {
namespace {

constexpr std::string_view kProgramName = "solargeom-chart";
constexpr std::size_t kReportOnly = 1;      // arguments: REPORT
constexpr std::size_t kReportAndChart = 2;  // arguments: REPORT CHART.svg

int refuse(std::string_view reason) {
    std::string line(kProgramName);
    line += ": ";
    line += reason;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    return kChartRefused;
}

std::string aboutFile(std::string_view name, std::string_view reason) {
    return std::string(name) + ": " + std::string(reason);
}

}  // namespace

int runChartProgram(std::span<const std::string_view> arguments) {
    if (arguments.size() != kReportOnly && arguments.size() != kReportAndChart) return refuse(kUsage);
    const std::string reportName(arguments[0]);
    const std::optional<std::string> chartName =
        arguments.size() == kReportAndChart ? std::optional<std::string>(arguments[1]) : std::nullopt;
    if (reportName.empty() || (chartName && chartName->empty())) return refuse(kUsage);

    FileOutcome read;
    const std::optional<std::string> bytes = readWholeFile(reportName, read);
    if (!bytes) return refuse(aboutFile(reportName, "cannot read it: " + read.failure));
    const ReportOutcome report = readReport(*bytes);
    if (!report.ok()) return refuse(aboutFile(reportName, report.failure));
    if (chartName && sameFile(reportName, *chartName)) {
        return refuse(aboutFile(*chartName, "is the report itself; the chart would overwrite it"));
    }

    const std::string svg = drawSunPathChart(report.report);
    const FileOutcome written = chartName ? replaceFile(*chartName, svg) : writeStandardOutput(svg);
    if (!written.ok()) {
        const std::string target = chartName ? *chartName : "standard output";
        return refuse(aboutFile(target, "cannot write the chart: " + written.failure));
    }
    return kChartDone;
}

}  // namespace chart
