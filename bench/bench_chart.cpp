// The sun-path chart of D days at one step every S minutes, gathered and
// drawn whole (the days, the projection, the labels' placement, the SVG), in
// both projections: over the days at 1-minute steps (1 to 31 days) and over
// the step at 31 days (60 minutes down to 1). After the runs it prints the
// growth of each series, the exponent k of time ~ n^k fitted over it (n the
// days, or the steps of a day); the goal is a linear chart, k at most 1.1 in
// days at 1-minute steps. Exits 1 when a projection misses it, but not with
// --benchmark_min_time (make bench BENCH_ONCE=1: too short a run to judge).
//
// The sun's place is worked here by the textbook formulae of declination and
// hour angle (the chart's cost does not depend on the method's last digits),
// rounded to hundredths as a report shows them, at 40 N on winter time.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/sky_model.h"
#include "chart/sun_path_chart.h"

namespace {

constexpr double kLatitude = 40.0;  // degrees north
constexpr double kRadians = std::numbers::pi / 180.0;
constexpr int kFirstDay = 152;  // 1 June
constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr double kMostDaysExponent = 1.1;

report::Hundredths hundredths(double degrees) { return {static_cast<int>(std::lround(degrees * 100.0))}; }

report::SolarReport dayReport(int dayOfYear, int stepMinutes) {
    report::SolarReport report;
    report.heading.siteName = "Bench Farm";
    report.heading.latitude = hundredths(kLatitude);
    report.heading.longitude = hundredths(-75.0);
    report.heading.dayOfYear = dayOfYear;
    report.heading.year = 1997;
    const double declination = 23.44 * std::sin(2.0 * std::numbers::pi * (284 + dayOfYear) / 365.0) * kRadians;
    const double latitude = kLatitude * kRadians;
    for (int minute = 0; minute < kHoursPerDay * kMinutesPerHour; minute += stepMinutes) {
        const double hourAngle = (minute / 60.0 - 12.0) * 15.0 * kRadians;
        const double cosZenith = std::sin(latitude) * std::sin(declination) +
                                 std::cos(latitude) * std::cos(declination) * std::cos(hourAngle);
        const double zenith = std::acos(cosZenith) / kRadians;
        const double fromSouth = std::atan2(
            std::sin(hourAngle), std::cos(hourAngle) * std::sin(latitude) - std::tan(declination) * std::cos(latitude));
        report::ReportRow row;
        row.hour = minute / kMinutesPerHour;
        row.minute = minute % kMinutesPerHour;
        row.zenith = hundredths(zenith);
        row.azimuth = hundredths(fromSouth / kRadians + 180.0);
        report.rows.push_back(row);
    }
    return report;
}

std::vector<report::SolarReport> reports(int days, int stepMinutes) {
    std::vector<report::SolarReport> all;
    for (int d = 0; d < days; ++d) all.push_back(dayReport(kFirstDay + d, stepMinutes));
    return all;
}

std::string chartOf(const std::vector<report::SolarReport>& all, chart::Projection projection) {
    chart::DayCollector collector(nullptr, chart::kMostDays);
    for (const report::SolarReport& report : all) {
        collector.beginReport(report.heading);
        for (const report::ReportRow& row : report.rows) collector.add(row);
    }
    collector.finish();
    chart::ChartDays days;
    days.heading = all.front().heading;
    days.reports = all.size();
    days.days = collector.days();
    days.counts = collector.counts();
    days.projection = projection;
    return chart::drawSunPathChart(days);
}

void drawChart(benchmark::State& state, chart::Projection projection) {
    const auto all = reports(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string svg = chartOf(all, projection);
        bytes = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["svg_bytes"] = static_cast<double>(bytes);
}

void BM_PolarChart(benchmark::State& state) { drawChart(state, chart::Projection::polar); }
void BM_CartesianChart(benchmark::State& state) { drawChart(state, chart::Projection::cartesian); }

// Days 1 to 31 at 1-minute steps, then 31 days at 60 down to 2 minutes.
void series(benchmark::internal::Benchmark* b) {
    for (const int days : {1, 2, 4, 8, 16, 31}) b->Args({days, 1});
    for (const int step : {60, 30, 15, 5, 2}) b->Args({31, step});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PolarChart)->Apply(series);
BENCHMARK(BM_CartesianChart)->Apply(series);

// Keeps each run's time per iteration, by benchmark and arguments.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            times_[run.run_name.str()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double time(const std::string& name) const {
        const auto found = times_.find(name);
        return found == times_.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> times_;
};

// The least-squares slope of log(time) over log(n).
double exponent(const std::vector<std::pair<double, double>>& points) {
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (const auto& [n, t] : points) {
        const double x = std::log(n);
        const double y = std::log(t);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double count = static_cast<double>(points.size());
    return (count * sxy - sx * sy) / (count * sxx - sx * sx);
}

bool printGrowth(const GrowthReporter& reporter, const std::string& name) {
    std::vector<std::pair<double, double>> inDays;
    for (const int days : {1, 2, 4, 8, 16, 31}) {
        inDays.emplace_back(days, reporter.time(name + "/" + std::to_string(days) + "/1"));
    }
    std::vector<std::pair<double, double>> inSteps;
    for (const int step : {60, 30, 15, 5, 2, 1}) {
        inSteps.emplace_back(kHoursPerDay * kMinutesPerHour / step,
                             reporter.time(name + "/31/" + std::to_string(step)));
    }
    for (const auto* series : {&inDays, &inSteps}) {
        for (const auto& [n, t] : *series) {
            if (t <= 0.0) return true;  // filtered out: nothing to judge
        }
    }
    const double days = exponent(inDays);
    const double steps = exponent(inSteps);
    const bool met = days <= kMostDaysExponent;
    std::printf("%s: time ~ days^%.2f at 1-minute steps (goal <= %.1f: %s), ~ steps^%.2f at 31 days\n", name.c_str(),
                days, kMostDaysExponent, met ? "met" : "MISSED", steps);
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    bool judged = true;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with("--benchmark_min_time")) judged = false;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bool met = true;
    for (const char* name : {"BM_PolarChart", "BM_CartesianChart"}) met = printGrowth(reporter, name) && met;
    return met || !judged ? 0 : 1;
}
