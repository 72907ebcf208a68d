/*
 * Builds the chart's title and subtitle as plain strings. The subtitles begin with siteLocation,
 * which writes each coordinate through sidedAngle or as unknown. The overload given the days drawn
 * decides whether the heading's own day and year describe them, and hands over to the counting
 * overload when they do or when several days are drawn.
 */
#include "chart/chart_title.h"

#include <cmath>
#include <string_view>

#include "chart/svg_document.h"
#include "companion/code_points.h"

namespace chart {
namespace {

using companion::kDegreeSign;
constexpr std::string_view kUnknown = "unknown";
constexpr std::string_view kSeparator = ", ";

std::string wholeOrUnknown(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string(kUnknown);
}

}  // namespace

// The letter alone carries the sign, so the digits come from the absolute value; zero passes
// neither test and gets no letter.
std::string sidedAngle(double degrees, char positiveSide, char negativeSide) {
    std::string text = svgNumber(std::fabs(degrees));
    text += kDegreeSign;
    if (degrees > 0.0) (text += ' ') += positiveSide;
    if (degrees < 0.0) (text += ' ') += negativeSide;
    return text;
}

std::string chartTitle(const report::ReportHeading& heading) {
    return heading.siteName.empty() ? std::string("Sun path at an unnamed site") : "Sun path at " + heading.siteName;
}

std::string siteLocation(const report::ReportHeading& heading) {
    std::string text =
        heading.latitude ? sidedAngle(heading.latitude->degrees(), 'N', 'S') : "latitude " + std::string(kUnknown);
    text += kSeparator;
    text +=
        heading.longitude ? sidedAngle(heading.longitude->degrees(), 'E', 'W') : "longitude " + std::string(kUnknown);
    return text;
}

std::string chartSubtitle(const report::ReportHeading& heading, std::size_t days) {
    std::string text = siteLocation(heading);
    text += kSeparator;
    // A count of 0 or 1 falls through to the heading's day and year.
    if (days > 1) return text + std::to_string(days) + " days";
    text += "day " + wholeOrUnknown(heading.dayOfYear);
    text += kSeparator;
    text += "year " + wholeOrUnknown(heading.year);
    return text;
}

std::string chartSubtitle(const report::ReportHeading& heading, const std::vector<SkyDay>& days) {
    // An empty list is passed on as 1, so it is worded from the heading.
    if (days.size() != 1) return chartSubtitle(heading, days.empty() ? 1 : days.size());
    const SkyDay& day = days.front();
    if (day.dayOfYear && day.year) {
        return siteLocation(heading) + std::string(kSeparator) + "day " + std::to_string(*day.dayOfYear) +
               std::string(kSeparator) + "year " + std::to_string(*day.year);
    }
    // Without a full date, the heading's values serve only a day that is not later than the
    // heading's; for others they would name the wrong day.
    if (day.later == 0) return chartSubtitle(heading, 1);
    return siteLocation(heading) + std::string(kSeparator) + day.name;  // "day 172 + 1, year unknown"
}

}  // namespace chart
