#pragma once
// The key of the crossings whose label found no room on the chart: no
// sunrise, sunset or first or last direct sun is left unnamed.
//
// A chart of many days has more crossings than the rim (or the cartesian
// diagram's rows under its horizon) has room for labels (31 days of June
// have 62 sunrises and sunsets). Each crossing whose label cannot be placed
// (sky_labels.h) is numbered, in the order the labels were tried (round the
// rim, the sunrises in bearing order, then the sunsets), and listed in a
// table under the legend: its number, its day, what it is, its clock time
// and bearing, in its day's colour. Its number, "[7]", stands beside its
// tick where there is room (tried as a crossing label is, nearer the tick
// first and farther round), so the reader finds the key's line from the
// tick; a crossing whose number finds no room is still named by its line.
// The picture grows by the key's height; a chart whose labels all fit has
// no key and is drawn as it was.
//
// The table's lines stand in as many columns as the width holds (at most
// kMostKeyColumns), filled column by column.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_point.h"
#include "chart/sky_model.h"

namespace chart {

class LabelPlacer;
class SkyProjection;
class SvgDocument;

inline constexpr std::size_t kMostKeyColumns = 3;

struct KeyedCrossing {
    std::size_t day = 0;  // index into the chart's days
    HorizonCrossing crossing;
    std::optional<ChartPoint> marker;  // where its number stands, if there was room
};

// The number of the key's entry `index` (from 0), as its marker and its line show it: "[1]".
std::string keyNumber(std::size_t index);

// Places each entry's number beside its tick, where there is room.
void placeKeyMarkers(LabelPlacer& placer, const SkyProjection& sky, std::vector<KeyedCrossing>& keyed);

// "[3] 21 June 1996, day 173: sunset 19:27, 301°" (with `horizon`: "last
// direct sun" for a sunset, "first direct sun" for a sunrise; each time the
// sun goes behind the skyline or comes out between is "behind the skyline"
// or "out of the skyline"); `clocks`: the day's clock after its name.
std::string keyLine(std::size_t index, const KeyedCrossing& entry, const std::vector<SkyDay>& days, bool horizon,
                    bool clocks);

struct KeyLayout {
    std::vector<std::string> lines;
    std::vector<ChartPoint> at;  // each line's start (text-anchor start) and baseline
    double titleBaseline = 0.0;
    double height = 0.0;  // from `top` to below the last line; 0 without a key
};

// The key's lines laid out from `top` down.
KeyLayout keyLayout(const std::vector<KeyedCrossing>& keyed, const std::vector<SkyDay>& days, bool horizon, bool clocks,
                    double top);

// The key under the legend, and the markers on the chart.
void drawCrossingKey(SvgDocument& svg, const KeyLayout& layout, const std::vector<KeyedCrossing>& keyed);
void drawKeyMarkers(SvgDocument& svg, const std::vector<KeyedCrossing>& keyed);

}  // namespace chart
