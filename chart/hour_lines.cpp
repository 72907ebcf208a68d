/*
 * Joins the points of one full clock hour across the chart's days. calendarOrder fixes the order
 * of the days and hourLines visits them in it, so the places of a line need no sorting of their
 * own. The lines come out by clock and then by hour, the order of the map's keys.
 */
#include "chart/hour_lines.h"

#include <algorithm>
#include <map>
#include <utility>

namespace chart {
namespace {

constexpr int kDaysOfLongestYear = 366;

}  // namespace

std::vector<std::size_t> calendarOrder(const std::vector<SkyDay>& days) {
    std::vector<std::size_t> known;
    std::vector<std::size_t> unknown;
    for (std::size_t i = 0; i < days.size(); ++i) (days[i].dayOfYear ? known : unknown).push_back(i);
    // Stable, so that days with the same day of the year keep their order on the chart.
    std::stable_sort(known.begin(), known.end(),
                     [&](std::size_t a, std::size_t b) { return *days[a].dayOfYear < *days[b].dayOfYear; });
    // The longest gap between days that follow each other round the year;
    // the line starts just after it.
    std::size_t start = 0;
    int longest = -1;
    for (std::size_t i = 0; i < known.size(); ++i) {
        const int here = *days[known[i]].dayOfYear;
        const int before = *days[known[(i + known.size() - 1) % known.size()]].dayOfYear;
        // The first day is measured from the last one across the year's end. Days 80, 172 and 355
        // have gaps 91, 92 and 183, so the line starts at 355, then 80 and 172.
        const int gap = i == 0 ? here + kDaysOfLongestYear - before : here - before;
        if (gap > longest) {
            longest = gap;
            start = i;
        }
    }
    std::rotate(known.begin(), known.begin() + static_cast<std::ptrdiff_t>(start), known.end());
    known.insert(known.end(), unknown.begin(), unknown.end());
    return known;
}

std::vector<HourLine> hourLines(const std::vector<SkyDay>& days) {
    std::map<std::pair<companion::ReportClock, int>, HourLine> byHour;
    for (const std::size_t d : calendarOrder(days)) {
        for (const auto& piece : days[d].pieces) {
            for (const PathPoint& point : piece) {
                if (!point.hour || point.minute != 0) continue;
                HourLine& line = byHour[{days[d].clock, *point.hour}];
                // A day is finished before the next begins, so looking at the last index is
                // enough; the first point of a repeated hour stays.
                if (!line.dayIndices.empty() && line.dayIndices.back() == d) continue;  // one point a day
                line.clock = days[d].clock;
                line.hour = *point.hour;
                line.places.push_back(point.place());
                line.dayIndices.push_back(d);
            }
        }
    }
    std::vector<HourLine> lines;
    for (auto& [key, line] : byHour) {
        if (line.places.size() >= 2) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace chart
