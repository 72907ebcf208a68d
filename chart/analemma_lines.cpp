/*
 * Turns the days of a year into hour lines, one clock and one hour at a time. The days are put in
 * calendar order and split by clock; each clock's list is then walked once per hour, gathering
 * that hour's points into a run that ends at a day without one. Days are passed along as indices
 * into the caller's `days`, and the finished lines keep those indices beside their points.
 */
#include "chart/analemma_lines.h"

#include <map>
#include <optional>
#include <utility>

namespace chart {
namespace {

constexpr int kDaysOfLongestYear = 366;
constexpr int kHours = 24;

// The day's point on the hour `hour`, if the sun is up then.
std::optional<SkyPoint> pointOnHour(const SkyDay& day, int hour) {
    for (const auto& piece : day.pieces) {
        for (const PathPoint& point : piece) {
            if (point.hour == hour && point.minute == 0) return point.place();
        }
    }
    return std::nullopt;
}

// The days' gap from the last of `order` round to the first, in days.
int wrapGap(const std::vector<SkyDay>& days, const std::vector<std::size_t>& order) {
    const SkyDay& first = days[order.front()];
    const SkyDay& last = days[order.back()];
    if (!first.dayOfYear || !last.dayOfYear) return kDaysOfLongestYear;
    // The first day is counted as if in the next year: from day 365 round to day 1 is 1 + 366 -
    // 365 = 2, still near enough to close the line.
    return *first.dayOfYear + kDaysOfLongestYear - *last.dayOfYear;
}

// The runs of one clock's hour along `order` (the days of that clock).
void addRuns(const std::vector<SkyDay>& days, const std::vector<std::size_t>& order, companion::ReportClock clock,
             int hour, std::vector<HourLine>& lines) {
    HourLine run{clock, hour, {}, {}};
    run.overTheYear = true;
    bool labelled = false;
    bool broken = false;
    const auto endRun = [&] {
        // A lone point is dropped without using up the label, which goes to the hour's first run
        // long enough to draw.
        if (run.places.size() >= 2) {
            run.labelled = !labelled;
            labelled = true;
            lines.push_back(run);
        }
        run.places.clear();
        run.dayIndices.clear();
    };
    for (const std::size_t d : order) {
        if (const std::optional<SkyPoint> point = pointOnHour(days[d], hour)) {
            run.places.push_back(*point);
            run.dayIndices.push_back(d);
            continue;
        }
        broken = true;
        endRun();
    }
    // An unbroken run holds one point for each day of `order`, so front() has a point to return.
    if (!broken && order.size() > 2 && wrapGap(days, order) <= kClosingDays) {
        run.places.push_back(run.places.front());
        run.dayIndices.push_back(run.dayIndices.front());
    }
    endRun();
}

}  // namespace

std::vector<HourLine> analemmaLines(const std::vector<SkyDay>& days) {
    std::map<companion::ReportClock, std::vector<std::size_t>> byClock;
    for (const std::size_t d : calendarOrder(days)) byClock[days[d].clock].push_back(d);
    std::vector<HourLine> lines;
    for (const auto& [clock, order] : byClock) {
        for (int hour = 0; hour < kHours; ++hour) addRuns(days, order, clock, hour, lines);
    }
    return lines;
}

}  // namespace chart
