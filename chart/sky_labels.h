#pragma once
// Where the sky's labels stand: the bearings round the rim and the rings'
// elevations (each projection's own, sky_projection.h), then each sunrise's and sunset's clock time
// and bearing beyond the rim, then the hours, each label at the first of its
// places that overprints no line and no label placed before it
// (label_placer.h). The drawing (sun_path_chart.h) only writes them where
// they were put; labels that found no room are counted for the notes.
//
// A sunrise or sunset label stands beyond the rim (under the cartesian
// diagram's horizon line) at its crossing's bearing, or a few degrees either
// side, or farther out, in its day's colour; read
// round the rim, the sunrises' labels (and the sunsets') stand in the order
// of their bearings, so each is found beside its own tick. An hour line is labelled
// once, beyond one of its ends (the one nearer the zenith first); an hour of
// a day that is on no hour line is labelled beside its point, on the side
// toward the zenith (the centre, or up in the cartesian diagram) if there is
// room.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/drawn_sky.h"
#include "chart/hour_lines.h"
#include "chart/sky_backdrop.h"
#include "chart/sky_model.h"
#include "chart/sky_projection.h"
#include "report/sky_direction.h"

namespace chart {

// A label of one day's, drawn in its colour.
struct DayText {
    ChartPoint at;  // centre
    std::string text;
    std::size_t day = 0;  // index into the chart's days
};

// An hour label: of one day when it stands beside that day's point, of no
// single day when it names an hour line.
struct HourText {
    ChartPoint at;  // centre
    std::string text;
    std::optional<std::size_t> day;
};

struct SkyLabels {
    std::vector<PlacedText> bearings;
    std::vector<PlacedText> rings;
    std::vector<DayText> crossings;  // the sunrises in bearing order, then the sunsets
    std::vector<HourText> hours;
    std::vector<PlacedText> axisTitle;  // the cartesian diagram's, under its bearings
    int leftOut = 0;                    // labels with no free place
};

// `drawn`: the days and hour lines placed on `sky`.
// `origin`: where the report's azimuths count from, which tells the site's own pole.
// `skyline`: the pieces of a horizon profile's top edge that labels keep off (empty: none).
SkyLabels placeSkyLabels(const std::vector<SkyDay>& days, const std::vector<HourLine>& lines, const DrawnSky& drawn,
                         const SkyProjection& sky, report::AzimuthOrigin origin,
                         const std::vector<std::pair<ChartPoint, ChartPoint>>& skyline = {});

// The ends of a sunrise or sunset tick, across the horizon at its bearing.
std::pair<ChartPoint, ChartPoint> tickEnds(const SkyProjection& sky, const HorizonCrossing& crossing);

// A point on the hour is drawn larger and carries its hour's label.
bool onTheHour(const PathPoint& point);

}  // namespace chart
