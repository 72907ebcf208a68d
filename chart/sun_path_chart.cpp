/*
 * Turns days of sun positions into one SVG chart, returned as a string. A single report is first
 * gathered into days by a collector and then takes the same path as a chart of several days. The
 * work runs in two stages: the projection, the drawn points, the labels, the notes and the key are
 * settled first, because together they fix the height of the page, and then the elements are
 * written from back to front. A day's index ties the stages together: it picks the day's style and
 * its drawn pieces, and it is written, counted from 1, as data-day. The helpers append to the one
 * SvgDocument they are handed, so the order of the calls decides what covers what.
 */
#include "chart/sun_path_chart.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/cartesian_sky.h"
#include "chart/chart_layout.h"
#include "chart/chart_notes.h"
#include "chart/chart_title.h"
#include "chart/crossing_key.h"
#include "chart/day_styles.h"
#include "chart/drawn_sky.h"
#include "chart/hour_lines.h"
#include "chart/note_lines.h"
#include "chart/polar_sky.h"
#include "chart/sky_backdrop.h"
#include "chart/sky_labels.h"
#include "chart/svg_document.h"
#include "chart/title_lines.h"
#include "companion/bearings.h"
#include "companion/code_points.h"
#include "report/day_summary.h"
#include "report/sky_direction.h"

namespace chart {
namespace {

namespace L = layout;

constexpr std::size_t kTimeDigits = 2;  // minutes in "12:05"
// Room for a point's title (at most some 70 bytes: three angles of up to
// seven characters) and the note of one behind the skyline after it.
constexpr std::size_t kPointTitleBytes = 96;
constexpr double kNorth = 0.0;  // bearings, degrees
constexpr double kSouth = 180.0;
constexpr double kFullTurn = 360.0;
constexpr long kMinutesPerHour = 60;
using companion::kDegreeSign;

std::string number(double value) { return svgNumber(value); }
std::string degrees(report::Hundredths angle) { return number(angle.degrees()); }

// A crossing's bearing, [0, 360), as its title gives it, to 2 decimals: one
// within 0.005 degrees west of north rounds to north itself, 0.00, as its
// label's whole degrees give 0, never a full turn.
std::string bearingText(double bearing) {
    // The comparison is made on the text, after rounding: 359.996 is written just as 360 is, so it
    // becomes the text of 0, while 359.98 keeps its own. Comparing the values themselves would
    // miss the first case, since 359.996 is not 360.
    const std::string shown = number(bearing);
    return shown == number(kFullTurn) ? number(kNorth) : shown;
}

// Days are indexed from 0 in the code and counted from 1 in the document's data-day, so every
// element of a day must get its number here to match the others.
std::string dayNumber(std::size_t index) { return std::to_string(index + 1); }

// "12:05"; "**" for an hour or minute the report shows as asterisks.
void appendClockTime(std::string& text, const PathPoint& point) {
    // The hour is written as the report has it, without padding; the minute alone is filled to two
    // digits.
    text += point.hour ? std::to_string(*point.hour) : "**";
    text += ':';
    const std::string minute = point.minute ? std::to_string(*point.minute) : "**";
    // Minute 5 gives "5", one character short, so one zero goes in before it: "05". The "**" of an
    // absent minute is already two characters long and passes unchanged.
    if (minute.size() < kTimeDigits) text.append(kTimeDigits - minute.size(), '0');
    text += minute;
}

// Every point of every path has a title, tens of thousands in a month of
// minutes: it is appended piece by piece into one string reserved once.
std::string pointTitle(const PathPoint& point) {
    std::string title;
    title.reserve(kPointTitleBytes);
    appendClockTime(title, point);
    title += std::string_view("  zenith angle ");
    title += degrees(point.zenith);
    // The two escaped bytes are the degree sign in UTF-8. The space after them also ends the
    // escape: a hexadecimal escape takes in every hex digit that follows, so a letter from a to f
    // placed directly there would become part of it.
    title += std::string_view("\xC2\xB0  bearing ");
    title += degrees(point.bearing);
    title += std::string_view("\xC2\xB0 (report az ");
    title += degrees(point.reportAzimuth);
    title += ')';
    return title;
}

// `horizon` tells whether the chart has a skyline, not which way the sun crosses. With one, the
// crossing is where direct sun begins or ends, so the words sunrise and sunset are kept for a
// chart without one.
std::string crossingTitle(const HorizonCrossing& crossing, const SkyDay& day, bool horizon) {
    const std::string what = horizon ? (crossing.rising ? "direct sun from " : "direct sun until ")
                                     : (crossing.rising ? "sunrise " : "sunset ");
    return what + clockText(crossing.minuteOfDay) + ", bearing " + bearingText(crossing.bearing) +
           std::string(kDegreeSign) + ", " + day.name;
}

// Gives two class names in the case of a skyline as well as without: the shared "crossing", and
// one for the kind, chosen by the same flag as the words of crossingTitle so that the class and
// the title agree.
std::string crossingClass(const HorizonCrossing& crossing, bool horizon) {
    if (horizon) return crossing.rising ? "crossing comes-out" : "crossing goes-behind";
    return crossing.rising ? "crossing sunrise" : "crossing sunset";
}

// The bearings the silhouette has a vertex at: every sample step and every
// point of the profile, from north round to north again.
std::vector<double> skylineBearings(const companion::HorizonProfile& horizon) {
    std::vector<double> bearings;
    // The loop stops short of the full turn, which is added after it, so the list ends at exactly
    // 360 whatever the step adds up to. Both 0 and 360 stay in the list although they are the same
    // direction: the edge has to run the whole way round.
    for (double b = 0.0; b < companion::kFullTurn; b += L::kSkylineSampleStep) bearings.push_back(b);
    for (const companion::HorizonPoint& point : horizon.points()) bearings.push_back(point.bearing);
    bearings.push_back(companion::kFullTurn);
    std::sort(bearings.begin(), bearings.end());
    // std::unique drops equal neighbours only, so the sort must come first. It compares exactly: a
    // profile point that falls on a sample step is kept once, while one a hair away from it stays
    // as a vertex of its own.
    bearings.erase(std::unique(bearings.begin(), bearings.end()), bearings.end());
    return bearings;
}

// Gives "x,y" pairs parted by spaces, as a polyline's points attribute takes them: (1, 2) and (3,
// 4) become "1,2 3,4". An empty list gives an empty string.
std::string pointsText(const std::vector<ChartPoint>& points) {
    std::string text;
    for (const ChartPoint& point : points) {
        if (!text.empty()) text += ' ';
        text += number(point.x) + "," + number(point.y);
    }
    return text;
}

// The skyline's top edge, north round to north, as places of the sky.
std::vector<SkyPoint> skylinePlaces(const companion::HorizonProfile& horizon) {
    // Elevation is turned into zenith angle here: 12 degrees above the horizontal becomes 78, and
    // 3 degrees below it becomes 90. No place has a zenith angle beyond the horizon's, which the
    // test in skylineObstacles relies on to find the flat stretches.
    std::vector<SkyPoint> places;
    for (const double bearing : skylineBearings(horizon)) {
        // A skyline below the horizontal is drawn on the horizon: the sun must clear the horizontal anyway.
        places.push_back({bearing, kHorizonZenith - std::max(0.0, horizon.elevationAt(bearing))});
    }
    return places;
}

// The top edge as drawn: the pieces the projection cuts it into (a lone
// point left on a side edge, where the edge ends on the cartesian diagram's
// edge bearing, is no line).
Pieces skylineEdges(const std::vector<SkyPoint>& places, const SkyProjection& sky) {
    Pieces edges;
    // The pieces are a temporary that lives as long as the loop and that nothing else refers to,
    // so those worth keeping are moved out rather than copied.
    for (std::vector<ChartPoint>& piece : sky.cutPath(places)) {
        if (piece.size() > 1) edges.push_back(std::move(piece));
    }
    return edges;
}

// The pieces of the edge that labels keep off: those above the horizon. A
// piece on the horizon lies on its circle (or the cartesian diagram's
// horizon line), which labels are not kept off, so a skyline of 0 places
// every label where a chart without one does.
std::vector<std::pair<ChartPoint, ChartPoint>> skylineObstacles(const std::vector<SkyPoint>& places,
                                                                const SkyProjection& sky) {
    std::vector<std::pair<ChartPoint, ChartPoint>> pieces;
    // Each step between two places is cut by itself, so the front and back of a piece are the ends
    // of one short stretch of the edge. Cutting the whole path at once would leave only the far
    // ends of a long piece. With fewer than two places, as on a chart without a skyline, there is
    // nothing to keep off.
    for (std::size_t i = 1; i < places.size(); ++i) {
        // A stretch is passed over only when both its ends lie on the horizon; one that climbs
        // from the horizon to a hill still counts.
        if (places[i - 1].zenith >= kHorizonZenith && places[i].zenith >= kHorizonZenith) continue;
        for (const std::vector<ChartPoint>& piece : sky.cutPath({places[i - 1], places[i]})) {
            if (piece.size() > 1) pieces.emplace_back(piece.front(), piece.back());
        }
    }
    return pieces;
}

// The silhouette's outline as the d of a path: along the skyline, then back
// along the horizon, in the pieces the projection cuts it into, one closed
// subpath each.
std::string skylineOutline(const std::vector<SkyPoint>& places, const SkyProjection& sky) {
    // A triangle comes out as "M 1,2 L 3,4 L 5,6 Z": Z draws the line back to the start, so the
    // first vertex is not repeated. The code takes the front of every polygon unasked, so
    // cutSilhouette must give no empty ones.
    std::string outline;
    for (const std::vector<ChartPoint>& polygon : sky.cutSilhouette(places)) {
        if (!outline.empty()) outline += ' ';
        outline += "M " + pointsText({polygon.front()});
        for (std::size_t i = 1; i < polygon.size(); ++i) outline += " L " + pointsText({polygon[i]});
        outline += " Z";
    }
    return outline;
}

// The fill and the edge are separate elements because the outline also runs back along the
// horizon: a stroke on the filled path would draw that part too. The edge is written after the
// fill and so lies on top of it. With no edge to draw, the fill is left out as well.
void drawSkyline(SvgDocument& svg, const std::vector<SkyPoint>& places, const SkyProjection& sky) {
    const Pieces edges = skylineEdges(places, sky);
    if (edges.empty()) return;
    svg.empty("path", {{"class", "skyline"},
                       {"d", skylineOutline(places, sky)},
                       {"fill", std::string(L::kSkylineFill)},
                       {"fill-opacity", number(L::kSkylineOpacity)},
                       {"stroke", "none"}});
    for (const std::vector<ChartPoint>& edge : edges) {
        svg.empty("polyline", {{"class", "skyline-edge"},
                               {"points", pointsText(edge)},
                               {"fill", "none"},
                               {"stroke", std::string(L::kSkylineEdge)},
                               {"stroke-width", number(L::kSkylineEdgeWidth)},
                               {"stroke-linejoin", "round"}});
    }
}

// `day` and `drawn` run in parallel: piece p of one is piece p of the other, and point i of a
// piece has its place at shown.points[i]. Both must therefore come from the same days in the same
// order, since no sizes are compared here.
void drawDay(SvgDocument& svg, const SkyDay& day, const DrawnDay& drawn, std::size_t index) {
    const DayStyle style = dayStyle(index);
    // The same for every point of the day: made once, not once a point.
    const std::string dayText = dayNumber(index);
    const std::string colour(style.colour);
    const std::string pointRadius = number(L::kPointRadius);
    const std::string hourRadius = number(L::kHourPointRadius);
    for (std::size_t p = 0; p < day.pieces.size(); ++p) {
        const std::vector<PathPoint>& piece = day.pieces[p];
        const DrawnPiece& shown = drawn.pieces[p];
        // One polyline, or more where the projection cuts the piece at its edge.
        for (const std::vector<ChartPoint>& polyline : shown.polylines) {
            svg.empty("polyline", {{"class", "sun-path"},
                                   {"data-day", dayText},
                                   {"points", pointsText(polyline)},
                                   {"fill", "none"},
                                   {"stroke", colour},
                                   {"stroke-width", number(L::kPathWidth)},
                                   {"stroke-dasharray", dashArray(style)},
                                   {"stroke-linejoin", "round"}});
        }
        // The circles follow the piece's lines, so they lie on top of them. They are taken from
        // the piece and not from the polylines, whose points may include extra ones where the
        // projection cut the path.
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const PathPoint& point = piece[i];
            const ChartPoint at = shown.points[i];
            const std::string& radius = onTheHour(point) ? hourRadius : pointRadius;
            // A point behind the skyline is a ring filled with the background, which hides the
            // path line running through it. Its stroke is the same for every day, so the path
            // beneath and data-day are what tell whose point it is.
            if (point.shaded) {
                svg.open("circle", {{"class", "sun"},
                                    {"data-day", dayText},
                                    {"data-shaded", "true"},
                                    {"cx", number(at.x)},
                                    {"cy", number(at.y)},
                                    {"r", radius},
                                    {"fill", std::string(L::kBackground)},
                                    {"stroke", std::string(L::kShadedPoint)},
                                    {"stroke-width", number(L::kShadedPointWidth)}});
                svg.withText("title", {}, pointTitle(point) + ", behind the skyline");
                svg.close("circle");
                continue;
            }
            svg.open("circle", {{"class", "sun"},
                                {"data-day", dayText},
                                {"cx", number(at.x)},
                                {"cy", number(at.y)},
                                {"r", radius},
                                {"fill", colour}});
            // The title is written between open and close, which makes it a child of the circle;
            // SVG viewers show such a title when the pointer rests on the shape.
            svg.withText("title", {}, pointTitle(point));
            svg.close("circle");
        }
    }
}

// A tick is a line: dashed in its day's dash, where the day has one.
void drawCrossings(SvgDocument& svg, const SkyDay& day, std::size_t index, const SkyProjection& sky, bool horizon) {
    // Every crossing of a day shares this style, found by index, so a tick matches its day's path
    // and legend swatch.
    const DayStyle style = dayStyle(index);
    for (const HorizonCrossing& crossing : day.crossings) {
        const auto [inner, outer] = tickEnds(sky, crossing);
        const std::string kind = crossingClass(crossing, horizon);
        // The two branches differ in the dash attribute alone. Both leave the line element open,
        // for the title and the one close after them, so a change to either branch must keep that
        // pairing.
        if (style.dash.empty()) {
            svg.open("line", {{"class", kind},
                              {"data-day", dayNumber(index)},
                              {"x1", number(inner.x)},
                              {"y1", number(inner.y)},
                              {"x2", number(outer.x)},
                              {"y2", number(outer.y)},
                              {"stroke", std::string(style.colour)},
                              {"stroke-width", number(L::kCrossingWidth)}});
        } else {
            svg.open("line", {{"class", kind},
                              {"data-day", dayNumber(index)},
                              {"x1", number(inner.x)},
                              {"y1", number(inner.y)},
                              {"x2", number(outer.x)},
                              {"y2", number(outer.y)},
                              {"stroke", std::string(style.colour)},
                              {"stroke-width", number(L::kCrossingWidth)},
                              {"stroke-dasharray", dashArray(style)}});
        }
        svg.withText("title", {}, crossingTitle(crossing, day, horizon));
        svg.close("line");
    }
}

// The look is set once on the group and inherited by the lines in it. `lines` must be the very
// list that `drawn` was made from, since hour line k takes its polylines from drawn.hourLines[k].
void drawHourLines(SvgDocument& svg, const std::vector<HourLine>& lines, const DrawnSky& drawn) {
    svg.open("g", {{"class", "hour-lines"},
                   {"fill", "none"},
                   {"stroke", std::string(L::kHourLine)},
                   {"stroke-width", number(L::kHourLineWidth)},
                   {"stroke-dasharray", std::string(L::kHourLineDash)}});
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const HourLine& line = lines[k];
        for (const std::vector<ChartPoint>& polyline : drawn.hourLines[k].polylines) {
            svg.empty(
                "polyline",
                {{"class", "hour-line"}, {"data-hour", std::to_string(line.hour)}, {"points", pointsText(polyline)}});
        }
    }
    svg.close("g");
}

// The labels come with their places already chosen, so nothing is moved or dropped here. Each
// place is the middle of its text: the group anchors text at the middle, and dy shifts it
// vertically.
void drawCrossingLabels(SvgDocument& svg, const std::vector<DayText>& labels) {
    svg.open("g", {{"class", "crossing-labels"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kCrossingLabelSize)},
                   {"text-anchor", "middle"}});
    for (const DayText& label : labels) {
        svg.withText("text",
                     {{"class", "crossing-label"},
                      {"data-day", dayNumber(label.day)},
                      {"x", number(label.at.x)},
                      {"y", number(label.at.y)},
                      {"dy", std::string(L::kCentredTextShift)},
                      {"fill", std::string(dayStyle(label.day).colour)}},
                     label.text);
    }
    svg.close("g");
}

// On a chart of more than one day an hour beside a day's point is in that
// day's colour; on a chart of two clocks the hours on summer time, of the
// points and of the hour lines alike, are in italics (hourStyleNote).
void drawHourLabels(SvgDocument& svg, const std::vector<HourText>& labels, bool days, bool clocks) {
    // `days` says that the chart has more than one day, `clocks` that its hours are on more than
    // one clock. The group's ink is the default colour, which a label overrides where it needs to.
    svg.open("g", {{"class", "hour-labels"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kHourLabelSize)},
                   {"fill", std::string(L::kInk)},
                   {"text-anchor", "middle"}});
    for (const HourText& label : labels) {
        const std::string x = number(label.at.x);
        const std::string y = number(label.at.y);
        const std::string shift(L::kCentredTextShift);
        // A label without a day keeps the ink even on a chart of several days, since it has no day
        // whose colour it could take.
        const std::string fill = days && label.day ? std::string(dayStyle(*label.day).colour) : std::string(L::kInk);
        // Two clocks come first in the choice because the slant is needed there for every label,
        // with or without a day. The upright ones state "normal" outright; the colour chosen above
        // still applies, so a label may show both its day and its clock.
        if (clocks) {
            const std::string_view slant = label.clock == companion::ReportClock::summer ? "italic" : "normal";
            svg.withText("text",
                         {{"class", "hour-label"},
                          {"x", x},
                          {"y", y},
                          {"dy", shift},
                          {"fill", fill},
                          {"font-style", std::string(slant)}},
                         label.text);
        } else if (days && label.day) {
            svg.withText("text", {{"class", "hour-label"}, {"x", x}, {"y", y}, {"dy", shift}, {"fill", fill}},
                         label.text);
        } else {
            svg.withText("text", {{"class", "hour-label"}, {"x", x}, {"y", y}, {"dy", shift}}, label.text);
        }
    }
    svg.close("g");
}

void drawTitle(SvgDocument& svg, const ChartDays& chart) {
    // The title is fitted to the page width less a margin on either side, and titleLines settles
    // the font size and one baseline for each line. The subtitle has a fixed baseline, so the
    // title's lines have to fit above it.
    const TitleLines title = titleLines(chartTitle(chart.heading), L::kWidth - 2.0 * L::kMargin);
    for (std::size_t i = 0; i < title.lines.size(); ++i) {
        svg.withText("text",
                     {{"class", "title"},
                      {"x", number(L::kMargin)},
                      {"y", number(title.baselines[i])},
                      {"font-family", std::string(L::kFont)},
                      {"font-size", number(title.fontSize)},
                      {"font-weight", "bold"},
                      {"fill", std::string(L::kInk)}},
                     title.lines[i]);
    }
    svg.withText("text",
                 {{"class", "subtitle"},
                  {"x", number(L::kMargin)},
                  {"y", number(L::kSubtitleBaseline)},
                  {"font-family", std::string(L::kFont)},
                  {"font-size", number(L::kSubtitleSize)},
                  {"fill", std::string(L::kInk)}},
                 chartSubtitle(chart.heading, chart.days));
}

// How a chart of two clocks tells their hours apart, in the legend.
std::string_view clockHoursStyle(companion::ReportClock clock) {
    return clock == companion::ReportClock::summer ? " (hours in italics)" : " (hours upright)";
}

// A legend line names its day, and its clock when the chart holds more
// than one; a day with nothing drawn has no swatch.
void drawLegend(SvgDocument& svg, const std::vector<SkyDay>& days, bool horizon) {
    svg.open("g", {{"class", "legend"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(L::kLegendSize)},
                   {"fill", std::string(L::kInk)}});
    // Asked once for all the days: either every line of the legend names its clock or none does.
    const bool clocks = mixedClocks(days);
    for (std::size_t i = 0; i < days.size(); ++i) {
        const double y = L::kLegendTop + static_cast<double>(i) * L::kLegendLineHeight;
        const DayStyle style = dayStyle(i);
        // The swatch may be missing, but the text begins at the same x either way, so the names
        // stay in one column.
        if (!sunStaysDown(days[i])) {
            svg.empty("line", {{"x1", number(L::kMargin)},
                               {"y1", number(y)},
                               {"x2", number(L::kMargin + L::kSwatchLength)},
                               {"y2", number(y)},
                               {"stroke", std::string(style.colour)},
                               {"stroke-width", number(L::kPathWidth * 1.5)},
                               {"stroke-dasharray", dashArray(style)}});
        }
        // The line is built up in a fixed order: name, clock, what the sun does all day, then
        // hours of direct sun. The last part needs a skyline; its two figures are the minutes of
        // direct sun and the minutes the sun is up.
        std::string name = days[i].name;
        if (clocks)
            name +=
                ", " + std::string(companion::clockName(days[i].clock)) + std::string(clockHoursStyle(days[i].clock));
        if (sunStaysDown(days[i])) name += " (the sun below the horizon at every step)";
        if (sunStaysUp(days[i])) name += " (the sun stays up)";
        if (horizon) {
            const report::DaySummary summary = report::summarizeDay(days[i]);
            name += ": direct sun " + hoursText(summary.directMinutes) + " of " + hoursText(summary.minutesUp);
        }
        svg.withText("text",
                     {{"class", "legend"},
                      {"data-day", dayNumber(i)},
                      {"x", number(L::kMargin + L::kSwatchLength + L::kSwatchGap)},
                      {"y", number(y)},
                      {"dy", std::string(L::kCentredTextShift)}},
                     name);
    }
    svg.close("g");
}

// `top` is the baseline of the first line, not the upper edge of the block. The lines must arrive
// already broken to the page's width, since each is written as one text element.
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

// The highest elevation drawn (a path point, or the skyline's highest
// point), rounded up to the grid's step, at least one step.
double topElevation(const std::vector<SkyDay>& days, const companion::HorizonProfile* horizon) {
    // Starts at the horizon and only falls, so points on or below it leave the value untouched.
    // That makes the exact comparison further down a sound test for nothing having risen above the
    // horizon.
    double lowestZenith = kHorizonZenith;
    for (const SkyDay& day : days) {
        for (const auto& piece : day.pieces) {
            for (const PathPoint& point : piece) lowestZenith = std::min(lowestZenith, point.zenith.degrees());
        }
    }
    // The skyline is straight between its points, so its highest is one of them.
    if (horizon) {
        for (const companion::HorizonPoint& point : horizon->points()) {
            lowestZenith = std::min(lowestZenith, kHorizonZenith - point.elevation);
        }
    }
    if (lowestZenith == kHorizonZenith) return kHorizonZenith;  // nothing drawn: the whole sky
    const double steps = std::ceil((kHorizonZenith - lowestZenith) / L::kGridElevationStep);
    // Were the grid step 10, a lowest zenith angle of 37 would mean an elevation of 53, or 5.3
    // steps, rounded up to 6 and so a top of 60. The upper bound keeps the top at the zenith's 90
    // degrees at most, even for a step that does not divide 90 evenly.
    return std::clamp(steps, 1.0, kHorizonZenith / L::kGridElevationStep) * L::kGridElevationStep;
}

}  // namespace

// The polar sky has a fixed frame and uses neither the origin nor the days. The cartesian one is
// fitted to what is drawn, so its scale changes with the days and the skyline. `horizon` may be
// null, and the caller owns the result.
std::unique_ptr<SkyProjection> chartSky(Projection projection, report::AzimuthOrigin origin,
                                        const std::vector<SkyDay>& days, const companion::HorizonProfile* horizon) {
    if (projection == Projection::polar)
        return std::make_unique<PolarSky>(PolarFrame{L::kCentreX, L::kCentreY, L::kHorizonRadius});
    CartesianFrame frame;
    frame.left = L::kPlotLeft;
    frame.right = L::kPlotRight;
    frame.topY = L::kPlotTop;
    frame.horizonY = L::kPlotHorizon;
    // Azimuths counted from north put south in the middle, which leaves north at the two side
    // edges; otherwise north is in the middle and south at the edges. A path is cut where it
    // crosses that edge bearing.
    frame.centreBearing = origin == report::AzimuthOrigin::north ? kSouth : kNorth;
    frame.topElevation = topElevation(days, horizon);
    return std::make_unique<CartesianSky>(frame);
}

std::string drawSunPathChart(const ChartDays& given) {
    const report::AzimuthConvention convention = report::azimuthConvention(given.heading.latitude);
    const std::unique_ptr<SkyProjection> sky = chartSky(given.projection, convention.origin, given.days, given.horizon);
    const ChartDays& chart = given;
    // Hour lines handed in with the chart are used as they are; otherwise they are worked out from
    // the days at hand. The same list then serves drawSky, the labels and drawHourLines, which
    // pair it by index.
    const std::vector<HourLine> lines = chart.hourLines ? *chart.hourLines : hourLines(chart.days);
    const DrawnSky drawn = drawSky(*sky, chart.days, lines);

    // Without a horizon profile this stays empty, and so do the obstacles made from it for the
    // labels.
    const std::vector<SkyPoint> skyline = chart.horizon ? skylinePlaces(*chart.horizon) : std::vector<SkyPoint>{};
    // Labels are placed before anything is written, because the notes tell how many were left out
    // and the key lists the crossings in labels.keyed. Both affect the height of the page.
    const SkyLabels labels =
        placeSkyLabels(chart.days, lines, drawn, *sky, convention.origin, skylineObstacles(skyline, *sky));

    // The facts hold pointers to the chart's own data and to the sky, so they must be used up
    // while those live, as they are within this call.
    NoteFacts facts;
    facts.convention = convention;
    facts.heading = &chart.heading;
    facts.reports = chart.reports;
    facts.days = &chart.days;
    facts.counts = chart.counts;
    facts.hourLines = !lines.empty();
    // The number of days given counts only beside hour lines that were handed in; when the lines
    // come from these days themselves it is set to 0.
    facts.daysGiven = chart.hourLines ? chart.daysGiven : 0;
    facts.crossings = anyCrossing(chart.days);
    facts.horizon = chart.horizon != nullptr;
    facts.horizonNotes = &chart.horizonNotes;
    facts.labelsLeftOut = labels.leftOut;
    facts.sky = sky.get();
    facts.edgeCrossed = crossesEdge(drawn);
    const std::vector<std::string> notes = noteLines(chartNotes(facts), L::kNoteLineCharacters);
    // The first legend line stands at kLegendTop itself, so three days add two line heights. The
    // size is unsigned: without the check for an empty chart, 0 - 1 would wrap round to a huge
    // number and so would the page height.
    const double legendLines = chart.days.empty() ? 0.0 : static_cast<double>(chart.days.size() - 1);
    const double belowLegend = L::kLegendTop + legendLines * L::kLegendLineHeight + L::kNotesGap;
    const KeyLayout key =
        keyLayout(labels.keyed, chart.days, chart.horizon != nullptr, mixedClocks(chart.days), belowLegend);
    // The blocks are stacked downward: legend, key, notes. Each one's top follows from the height
    // of the one before, and the page ends one line height per note and a bottom margin below the
    // notes' start.
    const double notesTop = belowLegend + key.height;
    const double height = notesTop + static_cast<double>(notes.size()) * L::kNoteLineHeight + L::kBottomMargin;

    SvgDocument svg(L::kWidth, height, chartTitle(chart.heading) + ", " + chartSubtitle(chart.heading, chart.days));
    // SVG paints elements in the order they are written, so the background has to come first or it
    // would cover the chart.
    svg.empty("rect",
              {{"width", number(L::kWidth)}, {"height", number(height)}, {"fill", std::string(L::kBackground)}});
    drawTitle(svg, chart);
    sky->drawBackdrop(svg);
    if (chart.horizon) drawSkyline(svg, skyline, *sky);
    drawHourLines(svg, lines, drawn);
    svg.open("g", {{"class", "days"}});
    // All the paths are drawn before any crossing, so a tick of the first day is not hidden under
    // the path of a later one.
    for (std::size_t i = 0; i < chart.days.size(); ++i) drawDay(svg, chart.days[i], drawn.days[i], i);
    for (std::size_t i = 0; i < chart.days.size(); ++i) {
        drawCrossings(svg, chart.days[i], i, *sky, chart.horizon != nullptr);
    }
    svg.close("g");
    // The labels come after the sky, the paths and the ticks, so that no line is painted over
    // their text.
    drawRingLabels(svg, labels.rings);
    drawBearingLabels(svg, labels.bearings);
    drawAxisTitle(svg, labels.axisTitle);
    drawCrossingLabels(svg, labels.crossings);
    drawKeyMarkers(svg, labels.keyed);
    drawHourLabels(svg, labels.hours, chart.days.size() > 1, mixedClocks(chart.days));
    drawLegend(svg, chart.days, chart.horizon != nullptr);
    drawCrossingKey(svg, key, labels.keyed);
    drawNotes(svg, notes, notesTop);
    return svg.finish();
}

std::string hoursText(double minutes) {
    // Rounding comes before the split into hours and minutes: 119.6 becomes 120 and reads "2 h 0
    // min". Splitting first and rounding the rest would give "1 h 60 min".
    const long whole = std::lround(minutes);
    return std::to_string(whole / kMinutesPerHour) + " h " + std::to_string(whole % kMinutesPerHour) + " min";
}

// The form for a single report: its rows are gathered into days and handed to the other overload.
// `horizon` may be null for a chart without a skyline; it is passed on as a pointer and not owned,
// so it must outlive the call.
std::string drawSunPathChart(const report::SolarReport& report, Projection projection,
                             const companion::HorizonProfile* horizon) {
    DayCollector collector(horizon);
    collector.beginReport(report.heading);
    for (const report::ReportRow& row : report.rows) {
        // The first row for which add gives false ends the reading: the rows after it are not
        // offered, and the chart is drawn from what was gathered up to then.
        if (!collector.add(row)) break;
    }
    // Called once the rows are over and before the days and counts are read, so that the collector
    // knows no more rows will follow.
    collector.finish();
    ChartDays chart;
    chart.heading = report.heading;
    chart.horizon = horizon;
    chart.days = collector.days();
    chart.counts = collector.counts();
    chart.projection = projection;
    return drawSunPathChart(chart);
}

}  // namespace chart
