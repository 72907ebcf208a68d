#include "chart/crossing_key.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_layout.h"
#include "chart/day_styles.h"
#include "chart/label_placer.h"
#include "chart/sky_projection.h"
#include "chart/svg_document.h"
#include "companion/bearings.h"
#include "companion/code_points.h"
#include "companion/report_clock.h"

namespace chart {
namespace {

namespace L = layout;

constexpr double kMarkerSize = 10.0;  // font size of a marker's number
constexpr double kKeySize = 11.0;     // font size of the key's lines
constexpr double kKeyLineHeight = 15.0;
constexpr double kKeyColumnGap = 16.0;  // drawing units between two columns
constexpr double kKeyNotesGap = 10.0;   // from the key's last line to the notes, more than a line
// Beyond the rim to a marker's centre: just past the tick first, then the
// crossing labels' rows and one more; last, inside the sky just above the
// tick (the brackets tell a number from an hour).
constexpr double kMarkerGaps[] = {10.0, 30.0, 44.0, 58.0, 72.0, -14.0, -26.0};
constexpr double kMarkerTurns[] = {0.0, -3.0, 3.0, -6.0, 6.0, -9.0, 9.0, -12.0, 12.0, -16.0, 16.0};  // degrees

std::string number(double value) { return svgNumber(value); }

std::string kindOf(const HorizonCrossing& crossing, bool horizon, const SkyDay& day) {
    if (!horizon) return crossing.rising ? "sunrise" : "sunset";
    // The first and last of the day's marked crossings are its first and last direct sun.
    const bool first = !day.crossings.empty() && &crossing == &day.crossings.front();
    const bool last = !day.crossings.empty() && &crossing == &day.crossings.back();
    if (crossing.rising) return first ? "first direct sun" : "out of the skyline";
    return last ? "last direct sun" : "behind the skyline";
}

// The day's own crossing that `entry` copies, so its place among the day's is known.
const HorizonCrossing& ownCrossing(const KeyedCrossing& entry, const SkyDay& day) {
    for (const HorizonCrossing& crossing : day.crossings) {
        if (crossing.minuteOfDay == entry.crossing.minuteOfDay && crossing.rising == entry.crossing.rising)
            return crossing;
    }
    return entry.crossing;
}

}  // namespace

// Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict, a false alarm)
// on a literal joined in front of a temporary, which stops a build whose
// warnings are errors.
std::string keyNumber(std::size_t index) {
    std::string text = "[";
    text += std::to_string(index + 1);
    text += ']';
    return text;
}

void placeKeyMarkers(LabelPlacer& placer, const SkyProjection& sky, std::vector<KeyedCrossing>& keyed) {
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        const std::string text = keyNumber(i);
        for (const double gap : kMarkerGaps) {
            for (const double turn : kMarkerTurns) {
                const ChartPoint at = sky.place(keyed[i].crossing.bearing + turn, sky.zenithBeyond(gap));
                if (!placer.place(textBox(at, text, kMarkerSize))) continue;
                keyed[i].marker = at;
                break;
            }
            if (keyed[i].marker) break;
        }
    }
}

std::string keyLine(std::size_t index, const KeyedCrossing& entry, const std::vector<SkyDay>& days, bool horizon,
                    bool clocks) {
    const SkyDay& day = days[entry.day];
    std::string name = day.name;
    if (clocks) name += ", " + std::string(companion::clockName(day.clock));
    const long degrees = companion::withinOneTurn(std::lround(entry.crossing.bearing), long{companion::kDegreesInTurn});
    return keyNumber(index) + " " + name + ": " + kindOf(ownCrossing(entry, day), horizon, day) + " " +
           clockText(entry.crossing.minuteOfDay) + ", " + std::to_string(degrees) + std::string(companion::kDegreeSign);
}

KeyLayout keyLayout(const std::vector<KeyedCrossing>& keyed, const std::vector<SkyDay>& days, bool horizon, bool clocks,
                    double top) {
    KeyLayout layout;
    if (keyed.empty()) return layout;
    double widest = 0.0;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        layout.lines.push_back(keyLine(i, keyed[i], days, horizon, clocks));
        const Box box = textBox({0.0, 0.0}, layout.lines.back(), kKeySize);
        widest = std::max(widest, box.right - box.left);
    }
    const double room = L::kWidth - 2.0 * L::kMargin;
    const auto fitting = static_cast<std::size_t>(std::floor((room + kKeyColumnGap) / (widest + kKeyColumnGap)));
    const std::size_t columns = std::clamp<std::size_t>(fitting, 1, kMostKeyColumns);
    const std::size_t rows = (keyed.size() + columns - 1) / columns;
    const double columnWidth = (room + kKeyColumnGap) / static_cast<double>(columns);
    layout.titleBaseline = top;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        const double x = L::kMargin + static_cast<double>(i / rows) * columnWidth;
        const double y = top + static_cast<double>(i % rows + 1) * kKeyLineHeight;
        layout.at.push_back({x, y});
    }
    layout.height = static_cast<double>(rows + 1) * kKeyLineHeight + kKeyNotesGap;
    return layout;
}

void drawCrossingKey(SvgDocument& svg, const KeyLayout& layout, const std::vector<KeyedCrossing>& keyed) {
    if (keyed.empty()) return;
    svg.open("g", {{"class", "crossing-key"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(kKeySize)},
                   {"fill", std::string(L::kInk)}});
    svg.withText("text", {{"class", "key-title"}, {"x", number(L::kMargin)}, {"y", number(layout.titleBaseline)}},
                 "Crossings with no room for their label, numbered beside their ticks where there is room:");
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        svg.withText("text",
                     {{"class", "key-line"},
                      {"data-day", std::to_string(keyed[i].day + 1)},
                      {"x", number(layout.at[i].x)},
                      {"y", number(layout.at[i].y)},
                      {"fill", std::string(dayStyle(keyed[i].day).colour)}},
                     layout.lines[i]);
    }
    svg.close("g");
}

void drawKeyMarkers(SvgDocument& svg, const std::vector<KeyedCrossing>& keyed) {
    if (keyed.empty()) return;
    svg.open("g", {{"class", "crossing-markers"},
                   {"font-family", std::string(L::kFont)},
                   {"font-size", number(kMarkerSize)},
                   {"text-anchor", "middle"}});
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (!keyed[i].marker) continue;
        svg.withText("text",
                     {{"class", "crossing-marker"},
                      {"data-day", std::to_string(keyed[i].day + 1)},
                      {"x", number(keyed[i].marker->x)},
                      {"y", number(keyed[i].marker->y)},
                      {"dy", std::string(L::kCentredTextShift)},
                      {"fill", std::string(dayStyle(keyed[i].day).colour)}},
                     keyNumber(i));
    }
    svg.close("g");
}

}  // namespace chart
