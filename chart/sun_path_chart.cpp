#include "chart/sun_path_chart.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "chart/chart_layout.h"
#include "chart/chart_notes.h"
#include "chart/chart_title.h"
#include "chart/note_lines.h"
#include "chart/sky_backdrop.h"
#include "chart/sky_direction.h"
#include "chart/sun_path.h"
#include "chart/svg_document.h"

namespace chart {
namespace {

namespace L = layout;

constexpr int kTimeDigits = 2;  // minutes in "12:05"
constexpr double kNorth = 0.0;  // bearings, degrees
constexpr double kSouth = 180.0;

std::string number(double value) { return svgNumber(value); }

std::string clockTime(const PathPoint& point) {
    const std::string hour = point.hour ? std::to_string(*point.hour) : "**";
    std::string minute = point.minute ? std::to_string(*point.minute) : "**";
    if (minute.size() < kTimeDigits) minute.insert(0, kTimeDigits - minute.size(), '0');
    return hour + ":" + minute;
}

std::string pointTitle(const PathPoint& point) {
    return clockTime(point) + "  zenith angle " + number(point.zenith) + "\xC2\xB0  bearing " + number(point.bearing) +
           "\xC2\xB0 (report az " + number(point.reportAzimuth) + ")";
}

// A unit vector across the path at `index`, on the side toward the zenith:
// the day's arc curves around the zenith, so that side is clear of the rim's
// bearing labels and of the path's other hours.
ChartPoint labelDirection(const std::vector<PathPoint>& piece, std::size_t index, const PolarFrame& frame) {
    const ChartPoint& here = piece[index].at;
    const ChartPoint& before = piece[index == 0 ? 0 : index - 1].at;
    const ChartPoint& after = piece[index + 1 == piece.size() ? index : index + 1].at;
    const ChartPoint inward{frame.centreX - here.x, frame.centreY - here.y};
    ChartPoint across{before.y - after.y, after.x - before.x};  // the path's direction turned a quarter
    if (std::hypot(across.x, across.y) == 0.0) across = inward;
    if (across.x * inward.x + across.y * inward.y < 0.0) across = {-across.x, -across.y};
    const double length = std::hypot(across.x, across.y);
    return length == 0.0 ? ChartPoint{0.0, -1.0} : ChartPoint{across.x / length, across.y / length};
}

bool onTheHour(const PathPoint& point) { return point.hour && point.minute == 0; }

void drawPiece(SvgDocument& svg, const std::vector<PathPoint>& piece) {
    std::string points;
    for (const PathPoint& point : piece) {
        if (!points.empty()) points += ' ';
        points += number(point.at.x) + "," + number(point.at.y);
    }
    svg.empty("polyline", {{"class", "sun-path"},
                           {"points", points},
                           {"fill", "none"},
                           {"stroke", std::string(L::kSun)},
                           {"stroke-width", number(L::kPathWidth)},
                           {"stroke-linejoin", "round"}});
    for (const PathPoint& point : piece) {
        svg.open("circle", {{"class", "sun"},
                            {"cx", number(point.at.x)},
                            {"cy", number(point.at.y)},
                            {"r", number(onTheHour(point) ? L::kHourPointRadius : L::kPointRadius)},
                            {"fill", std::string(L::kSun)}});
        svg.withText("title", {}, pointTitle(point));
        svg.close("circle");
    }
}

void drawHourLabels(SvgDocument& svg, const std::vector<PathPoint>& piece, const PolarFrame& frame) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (!onTheHour(piece[i])) continue;
        const ChartPoint away = labelDirection(piece, i, frame);
        svg.withText("text",
                     {{"class", "hour-label"},
                      {"x", number(piece[i].at.x + away.x * L::kHourLabelGap)},
                      {"y", number(piece[i].at.y + away.y * L::kHourLabelGap)},
                      {"dy", std::string(L::kCentredTextShift)}},
                     std::to_string(*piece[i].hour));
    }
}

void drawPath(SvgDocument& svg, const SunPath& path, const PolarFrame& frame) {
    svg.open("g", {{"class", "sun-path-pieces"}});
    for (const auto& piece : path.pieces) drawPiece(svg, piece);
    svg.close("g");
    svg.open("g", {{"class", "hour-labels"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kHourLabelSize)},
                   {"fill", std::string(L::kInk)},
                   {"text-anchor", "middle"}});
    for (const auto& piece : path.pieces) drawHourLabels(svg, piece, frame);
    svg.close("g");
}

void drawTitle(SvgDocument& svg, const ReportHeading& heading) {
    svg.withText("text",
                 {{"class", "title"},
                  {"x", number(L::kMargin)},
                  {"y", number(L::kTitleBaseline)},
                  {"font-family", std::string(L::kFont)},
                  {"font-size", number(L::kTitleSize)},
                  {"font-weight", "bold"},
                  {"fill", std::string(L::kInk)}},
                 chartTitle(heading));
    svg.withText("text",
                 {{"class", "subtitle"},
                  {"x", number(L::kMargin)},
                  {"y", number(L::kSubtitleBaseline)},
                  {"font-family", std::string(L::kFont)},
                  {"font-size", number(L::kSubtitleSize)},
                  {"fill", std::string(L::kInk)}},
                 chartSubtitle(heading));
}

void drawNotes(SvgDocument& svg, const std::vector<std::string>& lines) {
    svg.open("g", {{"class", "notes"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kNoteSize)},
                   {"fill", std::string(L::kFaintInk)}});
    double baseline = L::kNotesTop;
    for (const std::string& line : lines) {
        svg.withText("text", {{"class", "note"}, {"x", number(L::kMargin)}, {"y", number(baseline)}}, line);
        baseline += L::kNoteLineHeight;
    }
    svg.close("g");
}

}  // namespace

std::string drawSunPathChart(const SolarReport& report) {
    const PolarFrame frame{L::kCentreX, L::kCentreY, L::kHorizonRadius};
    const AzimuthConvention convention = azimuthConvention(report.heading.latitude);
    const SunPath path = traceSunPath(report, convention.origin, frame);
    const std::vector<std::string> lines = noteLines(chartNotes(report, convention, path), L::kNoteLineCharacters);
    const double height = L::kNotesTop + static_cast<double>(lines.size()) * L::kNoteLineHeight + L::kBottomMargin;

    SvgDocument svg(L::kWidth, height, chartTitle(report.heading) + ", " + chartSubtitle(report.heading));
    svg.empty("rect",
              {{"width", number(L::kWidth)}, {"height", number(height)}, {"fill", std::string(L::kBackground)}});
    drawTitle(svg, report.heading);
    drawSkyBackdrop(svg, frame, convention.origin == AzimuthOrigin::north ? kNorth : kSouth);
    drawPath(svg, path, frame);
    drawNotes(svg, lines);
    return svg.finish();
}

}  // namespace chart
