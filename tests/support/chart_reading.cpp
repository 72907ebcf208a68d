/*
 * Turns a chart's SVG text back into numbers and labels, then page positions back into places in
 * the sky. readChart parses the text once, settles the projection from the horizon it finds, and
 * gathers elements by class into one ChartReading. skyPlace depends on that reading, since the
 * axes, or the centre and horizon radius, give the scale it inverts.
 */
#include "tests/support/chart_reading.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace charttest {
namespace {

// Reads "x,y x,y ..." left to right: "10,20 30,40" gives two spots, and an empty string gives
// none. Blanks are skipped only after a pair, because std::from_chars does not skip leading white
// space; a blank before the first number or around a comma therefore throws.
std::vector<Spot> polylinePoints(const std::string& points) {
    std::vector<Spot> spots;
    const char* at = points.data();
    const char* const end = points.data() + points.size();
    while (at < end) {
        Spot spot;
        auto parsed = std::from_chars(at, end, spot.x);
        if (parsed.ec != std::errc{} || parsed.ptr == end || *parsed.ptr != ',')
            throw XmlError("bad points: " + points);
        parsed = std::from_chars(parsed.ptr + 1, end, spot.y);
        if (parsed.ec != std::errc{}) throw XmlError("bad points: " + points);
        spots.push_back(spot);
        at = parsed.ptr;
        while (at < end && *at == ' ') ++at;
    }
    return spots;
}

Label label(const XmlElement& text) { return {text.text, {text.number("x"), text.number("y")}}; }

// An attribute of the element or, failing that, of the nearest group around it.
std::string inherited(const XmlDocument& document, const XmlElement& element, const std::string& name) {
    // The loop ends at the first element that carries the attribute, so the nearest value wins. A
    // negative parent marks the top and is tested before the step upward, which keeps it from
    // being used as an index; the result is then empty.
    for (const XmlElement* at = &element;; at = &document.elements[static_cast<std::size_t>(at->parent)]) {
        if (const auto found = at->attributes.find(name); found != at->attributes.end()) return found->second;
        if (at->parent < 0) return {};
    }
}

int dayOf(const XmlElement& element) { return static_cast<int>(element.number("data-day")); }

}  // namespace

ChartReading readChart(const std::string& svg) {
    const XmlDocument document = readXml(svg);
    ChartReading chart;
    const auto horizons = document.withClass("circle", "horizon");
    const auto frames = document.withClass("rect", "sky-frame");
    // The cartesian reading needs exactly one frame and no horizon circle. Every other mix falls
    // through to the polar branches, so two frames without a circle are reported as a missing
    // horizon circle.
    if (horizons.empty() && frames.size() == 1) {
        const auto lines = document.withClass("line", "horizon");
        if (lines.size() != 1) throw XmlError("expected one horizon line, found " + std::to_string(lines.size()));
        const XmlElement& frame = *frames[0];
        chart.cartesian = true;
        chart.axes = {frame.number("x"),
                      frame.number("x") + frame.number("width"),
                      frame.number("y"),
                      frame.number("y") + frame.number("height"),
                      frame.number("data-centre-bearing"),
                      frame.number("data-top-elevation")};
        // Compared exactly, without a tolerance: a frame with y 60 and height 400 needs both ends
        // of the line at 460. skyPlace measures elevation from this y, so a sloping or shifted
        // line would spoil its results.
        if (lines[0]->number("y1") != chart.axes.horizon || lines[0]->number("y2") != chart.axes.horizon)
            throw XmlError("the horizon line is not the frame's bottom");
    } else if (horizons.size() != 1) {
        throw XmlError("expected one horizon circle, found " + std::to_string(horizons.size()));
    } else {
        chart.centre = {horizons[0]->number("cx"), horizons[0]->number("cy")};
        chart.horizonRadius = horizons[0]->number("r");
    }
    for (const XmlElement* ring : document.withClass("circle", "ring")) chart.ringRadii.push_back(ring->number("r"));
    // The four sunPoint vectors run in parallel: each circle adds one entry to every one of them,
    // so an index means the same point in all.
    for (const XmlElement* point : document.withClass("circle", "sun")) {
        chart.sunPoints.push_back({point->number("cx"), point->number("cy")});
        chart.sunPointTitles.push_back(document.childText(*point, "title"));
        chart.sunPointDays.push_back(dayOf(*point));
        chart.sunPointShaded.push_back(point->attributes.contains("data-shaded") &&
                                       point->attributes.at("data-shaded") == "true");
    }
    for (const XmlElement* line : document.withClass("polyline", "hour-line")) {
        chart.hourLines.push_back(
            {static_cast<int>(line->number("data-hour")), polylinePoints(line->attributes.at("points"))});
    }
    for (const XmlElement* tick : document.withClass("line", "crossing")) {
        chart.crossings.push_back({tick->hasClass("sunrise") || tick->hasClass("comes-out"),
                                   dayOf(*tick),
                                   {tick->number("x1"), tick->number("y1")},
                                   {tick->number("x2"), tick->number("y2")},
                                   document.childText(*tick, "title")});
    }
    // Labels are grouped by class in this order, not by their place in the document. Hour labels
    // and cardinals are collected again below as plain text and position.
    for (const char* kind : {"ring-label", "cardinal", "bearing", "hour-label", "crossing-label"}) {
        for (const XmlElement* text : document.withClass("text", kind)) {
            // Font size, weight, anchor and fill may sit on a surrounding group, so they are
            // looked up through the parents. A size found nowhere comes back empty and makes
            // std::stod throw std::invalid_argument. Day 0 stands for a label without data-day.
            chart.skyLabels.push_back({kind,
                                       text->text,
                                       {text->number("x"), text->number("y")},
                                       std::stod(inherited(document, *text, "font-size")),
                                       inherited(document, *text, "font-weight") == "bold",
                                       inherited(document, *text, "text-anchor"),
                                       inherited(document, *text, "fill"),
                                       text->attributes.contains("data-day") ? dayOf(*text) : 0});
        }
    }
    for (const XmlElement* edge : document.withClass("polyline", "skyline-edge")) {
        chart.skylineEdges.push_back(polylinePoints(edge->attributes.at("points")));
    }
    for (const XmlElement* entry : document.withClass("text", "legend")) chart.legend.push_back(entry->text);
    // Points, days and colours stay parallel by index. The stroke is read from the polyline
    // itself, not from its group.
    for (const XmlElement* piece : document.withClass("polyline", "sun-path")) {
        chart.pathPieces.push_back(polylinePoints(piece->attributes.at("points")));
        chart.pathPieceDays.push_back(dayOf(*piece));
        chart.pathPieceColours.push_back(piece->attributes.at("stroke"));
    }
    for (const XmlElement* hour : document.withClass("text", "hour-label")) chart.hourLabels.push_back(label(*hour));
    for (const XmlElement* cardinal : document.withClass("text", "cardinal"))
        chart.cardinals.push_back(label(*cardinal));
    for (const XmlElement* title : document.withClass("text", "title")) {
        if (!chart.title.empty()) chart.title += ' ';  // a long title is drawn on several lines
        chart.title += title->text;
    }
    // With several subtitles the last one is kept, unlike titles and notes, which are joined.
    for (const XmlElement* subtitle : document.withClass("text", "subtitle")) chart.subtitle = subtitle->text;
    for (const XmlElement* title : document.withClass("text", "axis-title")) chart.axisTitles.push_back(title->text);
    for (const XmlElement* note : document.withClass("text", "note")) {
        if (!chart.notes.empty()) chart.notes += ' ';
        chart.notes += note->text;
    }
    return chart;
}

SkyPlace skyPlace(const ChartReading& chart, Spot point) {
    if (chart.cartesian) {
        const CartesianAxes& a = chart.axes;
        const double across = (point.x - a.left) / (a.right - a.left);  // 0 at the left edge, 1 at the right
        // The left edge lies 180 degrees before the centre bearing. With the centre at 180, a
        // point a quarter of the way across gives 180 + 180 + 90 = 450, which wraps to 90.
        // std::fmod keeps the sign of its first argument, hence the correction on return.
        const double bearing = std::fmod(a.centreBearing + 180.0 + across * 360.0, 360.0);
        // Linear from the horizon up: with the horizon at 460, the top at 60 and a top elevation
        // of 80, y 260 gives 200 / 400 * 80 = 40, a zenith angle of 50. Below the horizon the
        // angle passes 90.
        const double elevation = (a.horizon - point.y) / (a.horizon - a.top) * a.topElevation;
        return {90.0 - elevation, bearing < 0.0 ? bearing + 360.0 : bearing};
    }
    const double east = point.x - chart.centre.x;
    const double north = chart.centre.y - point.y;  // y grows downward on the page
    const double degrees = 180.0 / std::numbers::pi;
    // East comes first, so the angle starts at north and grows through east. Due west gives -90,
    // which becomes 270.
    double bearing = std::atan2(east, north) * degrees;
    if (bearing < 0.0) bearing += 360.0;
    // Zenith angle grows linearly with distance from the centre: 150 units out with a horizon
    // radius of 300 is 45 degrees.
    return {std::hypot(east, north) / chart.horizonRadius * 90.0, bearing};
}

}  // namespace charttest
