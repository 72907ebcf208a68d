#include "chart/sun_path_chart.h"

#include <cmath>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/chart_layout.h"
#include "chart/chart_notes.h"
#include "chart/chart_title.h"
#include "chart/hour_lines.h"
#include "chart/label_placer.h"
#include "chart/note_lines.h"
#include "chart/sky_backdrop.h"
#include "chart/svg_document.h"
#include "companion/code_points.h"
#include "report/sky_direction.h"

namespace chart {
namespace {

namespace L = layout;

constexpr int kTimeDigits = 2;  // minutes in "12:05"
constexpr double kNorth = 0.0;  // bearings, degrees
constexpr double kSouth = 180.0;
constexpr double kEdge = 2.0;  // drawing units kept clear at the sides
constexpr int kDirections = 8;  // places tried round a point, a turn of 45 degrees apart
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
using companion::kDegreeSign;

std::string number(double value) { return svgNumber(value); }
std::string degrees(report::Hundredths angle) { return number(angle.degrees()); }

struct DayStyle {
    std::string colour;
    std::string dash;  // empty: a solid line
};

DayStyle dayStyle(std::size_t index) {
    constexpr std::size_t colours = std::size(L::kDayColours);
    constexpr std::size_t dashes = std::size(L::kDayDashes);
    return {std::string(L::kDayColours[index % colours]), std::string(L::kDayDashes[(index / colours) % dashes])};
}

std::string dayNumber(std::size_t index) { return std::to_string(index + 1); }

std::string clockTime(const PathPoint& point) {
    const std::string hour = point.hour ? std::to_string(*point.hour) : "**";
    std::string minute = point.minute ? std::to_string(*point.minute) : "**";
    if (minute.size() < kTimeDigits) minute.insert(0, kTimeDigits - minute.size(), '0');
    return hour + ":" + minute;
}

std::string pointTitle(const PathPoint& point) {
    return clockTime(point) + "  zenith angle " + degrees(point.zenith) + "\xC2\xB0  bearing " +
           degrees(point.bearing) + "\xC2\xB0 (report az " + degrees(point.reportAzimuth) + ")";
}

std::string crossingTitle(const HorizonCrossing& crossing, const SkyDay& day) {
    return std::string(crossing.rising ? "sunrise " : "sunset ") + clockText(crossing.minuteOfDay) + ", bearing " +
           number(crossing.bearing) + std::string(kDegreeSign) + ", " + day.name;
}

std::string crossingLabel(const HorizonCrossing& crossing) {
    return clockText(crossing.minuteOfDay) + " " + std::to_string(std::lround(crossing.bearing) % 360) +
           std::string(kDegreeSign);
}

// The ends of a sunrise or sunset tick, across the horizon at its bearing.
std::pair<ChartPoint, ChartPoint> tickEnds(const PolarFrame& frame, const HorizonCrossing& crossing) {
    const double perUnit = kHorizonZenith / frame.horizonRadius;  // degrees of zenith angle per drawing unit
    return {project(frame, crossing.bearing, kHorizonZenith - L::kCrossingTickIn * perUnit),
            project(frame, crossing.bearing, kHorizonZenith + L::kCrossingTickOut * perUnit)};
}

bool onTheHour(const PathPoint& point) { return point.hour && point.minute == 0; }

ChartPoint unit(ChartPoint v, ChartPoint otherwise) {
    const double length = std::hypot(v.x, v.y);
    return length == 0.0 ? otherwise : ChartPoint{v.x / length, v.y / length};
}

ChartPoint turned(ChartPoint v, double degreesTurned) {
    const double a = degreesTurned * kRadiansPerDegree;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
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
    return unit(across, {0.0, -1.0});
}

// Places round `at`, the nearest first, starting in direction `first`.
std::vector<ChartPoint> placesAround(ChartPoint at, ChartPoint first) {
    std::vector<ChartPoint> places;
    for (const double gap : {L::kHourLabelGap, L::kSecondLabelGap}) {
        for (int k = 0; k < kDirections; ++k) {
            // 0, +45, -45, +90, -90, ...: nearest to the first direction first
            const double turn = 45.0 * ((k + 1) / 2) * (k % 2 == 0 ? -1.0 : 1.0);
            const ChartPoint d = turned(first, turn);
            places.push_back({at.x + d.x * gap, at.y + d.y * gap});
        }
    }
    return places;
}

struct Placed {
    ChartPoint at;
    std::string text;
};

struct Labels {
    std::vector<PlacedText> bearings;
    std::vector<PlacedText> rings;
    std::vector<Placed> crossings;
    std::vector<Placed> hours;
    int leftOut = 0;
};

bool placeFirst(LabelPlacer& placer, const std::vector<ChartPoint>& places, const std::string& text,
                double fontSize, std::vector<Placed>& into) {
    for (const ChartPoint& at : places) {
        if (placer.place(textBox(at, text, fontSize))) {
            into.push_back({at, text});
            return true;
        }
    }
    return false;
}

void addObstacles(LabelPlacer& placer, const ChartDays& chart, const std::vector<HourLine>& lines,
                  const PolarFrame& frame) {
    for (const SkyDay& day : chart.days) {
        for (const auto& piece : day.pieces) {
            for (std::size_t i = 0; i < piece.size(); ++i) {
                const ChartPoint at = piece[i].at;
                const double r = onTheHour(piece[i]) ? L::kHourPointRadius : L::kPointRadius;
                placer.addBox({at.x - r, at.y - r, at.x + r, at.y + r});
                if (i > 0) placer.addLine(piece[i - 1].at, at, L::kPathWidth / 2.0);
            }
        }
        for (const HorizonCrossing& crossing : day.crossings) {
            const auto [inner, outer] = tickEnds(frame, crossing);
            placer.addLine(inner, outer, L::kCrossingWidth / 2.0);
        }
    }
    for (const HourLine& line : lines) {
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            placer.addLine(line.points[i - 1], line.points[i], L::kHourLineWidth / 2.0);
        }
    }
}

void placeCrossingLabels(LabelPlacer& placer, const ChartDays& chart, const PolarFrame& frame, Labels& labels) {
    for (const SkyDay& day : chart.days) {
        for (const HorizonCrossing& crossing : day.crossings) {
            std::vector<ChartPoint> places;
            for (const double gap : L::kCrossingLabelGaps) {
                const double zenith = kHorizonZenith * (frame.horizonRadius + gap) / frame.horizonRadius;
                for (const double turn : L::kCrossingLabelTurns) {
                    places.push_back(project(frame, crossing.bearing + turn, zenith));
                }
            }
            if (!placeFirst(placer, places, crossingLabel(crossing), L::kCrossingLabelSize, labels.crossings)) {
                ++labels.leftOut;
            }
        }
    }
}

// Each hour line is labelled once, beyond one of its ends (the one nearer
// the zenith first); an hour of a day that is on no hour line is labelled
// beside its point, on the side toward the zenith if there is room.
void placeHourLabels(LabelPlacer& placer, const ChartDays& chart, const std::vector<HourLine>& lines,
                     const PolarFrame& frame, Labels& labels) {
    std::set<std::pair<companion::ReportClock, int>> onLines;
    for (const HourLine& line : lines) {
        onLines.insert({line.clock, line.hour});
        const std::size_t last = line.points.size() - 1;
        std::vector<std::pair<ChartPoint, ChartPoint>> ends = {{line.points[0], line.points[1]},
                                                               {line.points[last], line.points[last - 1]}};
        const auto fromCentre = [&](ChartPoint p) { return std::hypot(p.x - frame.centreX, p.y - frame.centreY); };
        if (fromCentre(ends[1].first) < fromCentre(ends[0].first)) std::swap(ends[0], ends[1]);
        std::vector<ChartPoint> places;
        for (const auto& [end, neighbour] : ends) {
            const ChartPoint outward = unit({end.x - neighbour.x, end.y - neighbour.y}, {0.0, -1.0});
            for (const ChartPoint& at : placesAround(end, outward)) places.push_back(at);
        }
        if (!placeFirst(placer, places, std::to_string(line.hour), L::kHourLabelSize, labels.hours)) ++labels.leftOut;
    }
    for (const SkyDay& day : chart.days) {
        for (const auto& piece : day.pieces) {
            for (std::size_t i = 0; i < piece.size(); ++i) {
                if (!onTheHour(piece[i]) || onLines.contains({day.clock, *piece[i].hour})) continue;
                const auto places = placesAround(piece[i].at, labelDirection(piece, i, frame));
                if (!placeFirst(placer, places, std::to_string(*piece[i].hour), L::kHourLabelSize, labels.hours)) {
                    ++labels.leftOut;
                }
            }
        }
    }
}

void drawDay(SvgDocument& svg, const SkyDay& day, std::size_t index) {
    const DayStyle style = dayStyle(index);
    for (const auto& piece : day.pieces) {
        std::string points;
        for (const PathPoint& point : piece) {
            if (!points.empty()) points += ' ';
            points += number(point.at.x) + "," + number(point.at.y);
        }
        svg.empty("polyline", {{"class", "sun-path"},
                               {"data-day", dayNumber(index)},
                               {"points", points},
                               {"fill", "none"},
                               {"stroke", style.colour},
                               {"stroke-width", number(L::kPathWidth)},
                               {"stroke-dasharray", style.dash.empty() ? "none" : style.dash},
                               {"stroke-linejoin", "round"}});
        for (const PathPoint& point : piece) {
            svg.open("circle", {{"class", "sun"},
                                {"data-day", dayNumber(index)},
                                {"cx", number(point.at.x)},
                                {"cy", number(point.at.y)},
                                {"r", number(onTheHour(point) ? L::kHourPointRadius : L::kPointRadius)},
                                {"fill", style.colour}});
            svg.withText("title", {}, pointTitle(point));
            svg.close("circle");
        }
    }
}

void drawCrossings(SvgDocument& svg, const SkyDay& day, std::size_t index, const PolarFrame& frame) {
    const DayStyle style = dayStyle(index);
    for (const HorizonCrossing& crossing : day.crossings) {
        const auto [inner, outer] = tickEnds(frame, crossing);
        svg.open("line", {{"class", crossing.rising ? "crossing sunrise" : "crossing sunset"},
                          {"data-day", dayNumber(index)},
                          {"x1", number(inner.x)},
                          {"y1", number(inner.y)},
                          {"x2", number(outer.x)},
                          {"y2", number(outer.y)},
                          {"stroke", style.colour},
                          {"stroke-width", number(L::kCrossingWidth)}});
        svg.withText("title", {}, crossingTitle(crossing, day));
        svg.close("line");
    }
}

void drawHourLines(SvgDocument& svg, const std::vector<HourLine>& lines) {
    svg.open("g", {{"class", "hour-lines"},
                   {"fill", "none"},
                   {"stroke", std::string(L::kHourLine)},
                   {"stroke-width", number(L::kHourLineWidth)},
                   {"stroke-dasharray", std::string(L::kHourLineDash)}});
    for (const HourLine& line : lines) {
        std::string points;
        for (const ChartPoint& point : line.points) {
            if (!points.empty()) points += ' ';
            points += number(point.x) + "," + number(point.y);
        }
        svg.empty("polyline", {{"class", "hour-line"}, {"data-hour", std::to_string(line.hour)}, {"points", points}});
    }
    svg.close("g");
}

void drawPlaced(SvgDocument& svg, std::string_view group, std::string_view each, double fontSize,
                std::string_view ink, const std::vector<Placed>& labels) {
    svg.open("g", {{"class", std::string(group)},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(fontSize)},
                   {"fill", std::string(ink)},
                   {"text-anchor", "middle"}});
    for (const Placed& label : labels) {
        svg.withText("text",
                     {{"class", std::string(each)},
                      {"x", number(label.at.x)},
                      {"y", number(label.at.y)},
                      {"dy", std::string(L::kCentredTextShift)}},
                     label.text);
    }
    svg.close("g");
}

void drawTitle(SvgDocument& svg, const ChartDays& chart) {
    svg.withText("text",
                 {{"class", "title"},
                  {"x", number(L::kMargin)},
                  {"y", number(L::kTitleBaseline)},
                  {"font-family", std::string(L::kFont)},
                  {"font-size", number(L::kTitleSize)},
                  {"font-weight", "bold"},
                  {"fill", std::string(L::kInk)}},
                 chartTitle(chart.heading));
    svg.withText("text",
                 {{"class", "subtitle"},
                  {"x", number(L::kMargin)},
                  {"y", number(L::kSubtitleBaseline)},
                  {"font-family", std::string(L::kFont)},
                  {"font-size", number(L::kSubtitleSize)},
                  {"fill", std::string(L::kInk)}},
                 chartSubtitle(chart.heading, chart.days.size()));
}

void drawLegend(SvgDocument& svg, const std::vector<SkyDay>& days) {
    svg.open("g", {{"class", "legend"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kLegendSize)},
                   {"fill", std::string(L::kInk)}});
    for (std::size_t i = 0; i < days.size(); ++i) {
        const double y = L::kLegendTop + static_cast<double>(i) * L::kLegendLineHeight;
        const DayStyle style = dayStyle(i);
        svg.empty("line", {{"x1", number(L::kMargin)},
                           {"y1", number(y)},
                           {"x2", number(L::kMargin + L::kSwatchLength)},
                           {"y2", number(y)},
                           {"stroke", style.colour},
                           {"stroke-width", number(L::kPathWidth * 1.5)},
                           {"stroke-dasharray", style.dash.empty() ? "none" : style.dash}});
        svg.withText("text",
                     {{"class", "legend"},
                      {"data-day", dayNumber(i)},
                      {"x", number(L::kMargin + L::kSwatchLength + L::kSwatchGap)},
                      {"y", number(y)},
                      {"dy", std::string(L::kCentredTextShift)}},
                     days[i].name);
    }
    svg.close("g");
}

void drawNotes(SvgDocument& svg, const std::vector<std::string>& lines, double top) {
    svg.open("g", {{"class", "notes"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kNoteSize)},
                   {"fill", std::string(L::kFaintInk)}});
    double baseline = top;
    for (const std::string& line : lines) {
        svg.withText("text", {{"class", "note"}, {"x", number(L::kMargin)}, {"y", number(baseline)}}, line);
        baseline += L::kNoteLineHeight;
    }
    svg.close("g");
}

bool anyCrossing(const std::vector<SkyDay>& days) {
    for (const SkyDay& day : days) {
        if (!day.crossings.empty()) return true;
    }
    return false;
}

}  // namespace

PolarFrame chartFrame() { return {L::kCentreX, L::kCentreY, L::kHorizonRadius}; }

std::string drawSunPathChart(const ChartDays& chart) {
    const PolarFrame frame = chartFrame();
    const report::AzimuthConvention convention = report::azimuthConvention(chart.heading.latitude);
    const std::vector<HourLine> lines = hourLines(chart.days);

    LabelPlacer placer({kEdge, L::kLabelTop, L::kWidth - kEdge, L::kLegendTop - L::kLegendLineHeight});
    addObstacles(placer, chart, lines, frame);
    Labels labels;
    labels.bearings = placeBearingLabels(frame, placer);
    labels.rings =
        placeRingLabels(frame, convention.origin == report::AzimuthOrigin::north ? kNorth : kSouth, placer);
    labels.leftOut += kRingLabels - static_cast<int>(labels.rings.size());
    placeCrossingLabels(placer, chart, frame, labels);
    placeHourLabels(placer, chart, lines, frame, labels);

    NoteFacts facts;
    facts.convention = convention;
    facts.heading = &chart.heading;
    facts.reports = chart.reports;
    facts.days = &chart.days;
    facts.counts = chart.counts;
    facts.hourLines = !lines.empty();
    facts.crossings = anyCrossing(chart.days);
    facts.labelsLeftOut = labels.leftOut;
    const std::vector<std::string> notes = noteLines(chartNotes(facts), L::kNoteLineCharacters);
    const double legendLines = chart.days.empty() ? 0.0 : static_cast<double>(chart.days.size() - 1);
    const double notesTop = L::kLegendTop + legendLines * L::kLegendLineHeight + L::kNotesGap;
    const double height = notesTop + static_cast<double>(notes.size()) * L::kNoteLineHeight + L::kBottomMargin;

    SvgDocument svg(L::kWidth, height,
                    chartTitle(chart.heading) + ", " + chartSubtitle(chart.heading, chart.days.size()));
    svg.empty("rect",
              {{"width", number(L::kWidth)}, {"height", number(height)}, {"fill", std::string(L::kBackground)}});
    drawTitle(svg, chart);
    drawSpokesAndRings(svg, frame);
    drawHourLines(svg, lines);
    svg.open("g", {{"class", "days"}});
    for (std::size_t i = 0; i < chart.days.size(); ++i) drawDay(svg, chart.days[i], i);
    for (std::size_t i = 0; i < chart.days.size(); ++i) drawCrossings(svg, chart.days[i], i, frame);
    svg.close("g");
    drawRingLabels(svg, labels.rings);
    drawBearingLabels(svg, labels.bearings);
    drawPlaced(svg, "crossing-labels", "crossing-label", L::kCrossingLabelSize, L::kInk, labels.crossings);
    drawPlaced(svg, "hour-labels", "hour-label", L::kHourLabelSize, L::kInk, labels.hours);
    drawLegend(svg, chart.days);
    drawNotes(svg, notes, notesTop);
    return svg.finish();
}

std::string drawSunPathChart(const report::SolarReport& report) {
    DayCollector collector(chartFrame());
    collector.beginReport(report.heading);
    for (const report::ReportRow& row : report.rows) {
        if (!collector.add(row)) break;
    }
    collector.finish();
    ChartDays chart;
    chart.heading = report.heading;
    chart.days = collector.days();
    chart.counts = collector.counts();
    return drawSunPathChart(chart);
}

}  // namespace chart
