#include "chart/sky_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "chart/chart_layout.h"
#include "chart/label_placer.h"
#include "companion/bearings.h"
#include "companion/code_points.h"

namespace chart {
namespace {

namespace L = layout;

constexpr double kEdge = 2.0;   // drawing units kept clear at the sides
constexpr int kDirections = 8;  // places tried round a point, a turn of 45 degrees apart
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr double kNorth = 0.0;  // bearings, degrees
constexpr double kSouth = 180.0;
using companion::kDegreeSign;

std::string crossingLabel(const HorizonCrossing& crossing) {
    return clockText(crossing.minuteOfDay) + " " +
           std::to_string(companion::withinOneTurn(std::lround(crossing.bearing), long{companion::kDegreesInTurn})) +
           std::string(kDegreeSign);
}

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
ChartPoint labelDirection(const std::vector<ChartPoint>& piece, std::size_t index, const SkyProjection& sky) {
    const ChartPoint& here = piece[index];
    const ChartPoint& before = piece[index == 0 ? 0 : index - 1];
    const ChartPoint& after = piece[index + 1 == piece.size() ? index : index + 1];
    const ChartPoint inward = sky.towardZenith(here);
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

bool placeFirst(LabelPlacer& placer, const std::vector<ChartPoint>& places, const std::string& text, double fontSize,
                std::vector<HourText>& into, companion::ReportClock clock,
                std::optional<std::size_t> day = std::nullopt) {
    for (const ChartPoint& at : places) {
        if (placer.place(textBox(at, text, fontSize))) {
            into.push_back({at, text, day, clock});
            return true;
        }
    }
    return false;
}

void addPolylines(LabelPlacer& placer, const Pieces& pieces, double halfWidth) {
    for (const auto& piece : pieces) {
        for (std::size_t i = 1; i < piece.size(); ++i) placer.addLine(piece[i - 1], piece[i], halfWidth);
    }
}

void addObstacles(LabelPlacer& placer, const std::vector<SkyDay>& days, const DrawnSky& drawn,
                  const SkyProjection& sky) {
    for (std::size_t d = 0; d < days.size(); ++d) {
        for (std::size_t p = 0; p < days[d].pieces.size(); ++p) {
            const std::vector<PathPoint>& piece = days[d].pieces[p];
            const DrawnPiece& shown = drawn.days[d].pieces[p];
            for (std::size_t i = 0; i < piece.size(); ++i) {
                const ChartPoint at = shown.points[i];
                const double r = onTheHour(piece[i]) ? L::kHourPointRadius : L::kPointRadius;
                placer.addBox({at.x - r, at.y - r, at.x + r, at.y + r});
            }
            addPolylines(placer, shown.polylines, L::kPathWidth / 2.0);
        }
        for (const HorizonCrossing& crossing : days[d].crossings) {
            const auto [inner, outer] = tickEnds(sky, crossing);
            placer.addLine(inner, outer, L::kCrossingWidth / 2.0);
        }
    }
    for (const DrawnHourLine& line : drawn.hourLines) addPolylines(placer, line.polylines, L::kHourLineWidth / 2.0);
}

struct DayCrossing {
    std::size_t day;
    const HorizonCrossing* crossing;
    double along;  // degrees of bearing from the middle of its kind's crossings, (-180, 180]
};

// The sunrises (or the sunsets) of every day, in bearing order: measured
// from their mean direction, so that a group across north sorts as it lies.
std::vector<DayCrossing> inBearingOrder(const std::vector<SkyDay>& days, bool rising) {
    std::vector<DayCrossing> group;
    double east = 0.0;
    double north = 0.0;
    for (std::size_t d = 0; d < days.size(); ++d) {
        for (const HorizonCrossing& crossing : days[d].crossings) {
            if (crossing.rising != rising) continue;
            group.push_back({d, &crossing, 0.0});
            east += std::sin(crossing.bearing * kRadiansPerDegree);
            north += std::cos(crossing.bearing * kRadiansPerDegree);
        }
    }
    const double middle = std::atan2(east, north) / kRadiansPerDegree;
    for (DayCrossing& entry : group) entry.along = companion::shortTurn(middle, entry.crossing->bearing);
    std::stable_sort(group.begin(), group.end(),
                     [](const DayCrossing& a, const DayCrossing& b) { return a.along < b.along; });
    return group;
}

// Each label beyond the rim at its crossing's bearing, or turned a little,
// or farther out; never turned back behind the label placed before it, so
// that read round the rim the labels keep their crossings' order.
// `reached`: the turn along the rim of the label placed before, moved on to
// this one's when it is placed.
std::optional<DayText> placeCrossingLabel(LabelPlacer& placer, const DayCrossing& entry, const SkyProjection& sky,
                                          double& reached) {
    const std::string text = crossingLabel(*entry.crossing);
    for (const double gap : L::kCrossingLabelGaps) {
        const double zenith = sky.zenithBeyond(gap);
        for (const double turn : L::kCrossingLabelTurns) {
            if (entry.along + turn < reached) continue;
            const ChartPoint at = sky.place(entry.crossing->bearing + turn, zenith);
            if (!placer.place(textBox(at, text, L::kCrossingLabelSize))) continue;
            reached = entry.along + turn;
            return DayText{at, text, entry.day};
        }
    }
    return std::nullopt;
}

void placeCrossingLabels(LabelPlacer& placer, const std::vector<SkyDay>& days, const SkyProjection& sky,
                         SkyLabels& labels) {
    for (const bool rising : {true, false}) {
        double reached = -companion::kFullTurn;  // before any label
        for (const DayCrossing& entry : inBearingOrder(days, rising)) {
            if (std::optional<DayText> label = placeCrossingLabel(placer, entry, sky, reached)) {
                labels.crossings.push_back(std::move(*label));
            } else {
                labels.keyed.push_back({entry.day, *entry.crossing, std::nullopt});
            }
        }
    }
    placeKeyMarkers(placer, sky, labels.keyed);
}

// The places whose label stays wholly inside the rim (or the cartesian
// diagram's frame): an hour is of the sky above the horizon, and outside it
// would stand among the bearings.
std::vector<ChartPoint> insideTheRim(const std::vector<ChartPoint>& places, const std::string& text,
                                     const SkyProjection& sky) {
    std::vector<ChartPoint> inside;
    for (const ChartPoint& at : places) {
        if (sky.holds(textBox(at, text, L::kHourLabelSize))) inside.push_back(at);
    }
    return inside;
}

// Each hour line is labelled once, beyond one of its ends (the one nearer
// the zenith first); an hour of a day that is on no hour line is labelled
// beside its point, on the side toward the zenith if there is room; every
// hour label inside the rim.
using ClockHours = std::set<std::pair<companion::ReportClock, int>>;

// The places beyond both ends of an hour line, the end nearer the zenith first.
std::vector<ChartPoint> hourLineEnds(const std::vector<ChartPoint>& points, const SkyProjection& sky) {
    const std::size_t last = points.size() - 1;
    std::vector<std::pair<ChartPoint, ChartPoint>> ends = {{points[0], points[1]}, {points[last], points[last - 1]}};
    if (sky.fromZenith(ends[1].first) < sky.fromZenith(ends[0].first)) std::swap(ends[0], ends[1]);
    std::vector<ChartPoint> places;
    for (const auto& [end, neighbour] : ends) {
        const ChartPoint outward = unit({end.x - neighbour.x, end.y - neighbour.y}, {0.0, -1.0});
        for (const ChartPoint& at : placesAround(end, outward)) places.push_back(at);
    }
    return places;
}

// A figure-of-eight's ends lie where the hour is low, among the ticks and
// the other lines' ends: past them, its label may also stand beyond the
// vertex farthest from the zenith (the winter side), then beside the one
// nearest it.
void addLoopPlaces(const std::vector<ChartPoint>& points, const SkyProjection& sky, std::vector<ChartPoint>& places) {
    const auto byDistance = [&](const ChartPoint& a, const ChartPoint& b) {
        return sky.fromZenith(a) < sky.fromZenith(b);
    };
    const ChartPoint lowest = *std::max_element(points.begin(), points.end(), byDistance);
    const ChartPoint highest = *std::min_element(points.begin(), points.end(), byDistance);
    const ChartPoint down = sky.towardZenith(lowest);
    for (const ChartPoint& at : placesAround(lowest, unit({-down.x, -down.y}, {0.0, 1.0}))) places.push_back(at);
    for (const ChartPoint& at : placesAround(highest, unit(sky.towardZenith(highest), {0.0, -1.0}))) {
        places.push_back(at);
    }
}

// Each hour line labelled once; the hours they label.
ClockHours placeHourLineLabels(LabelPlacer& placer, const std::vector<HourLine>& lines, const DrawnSky& drawn,
                               const SkyProjection& sky, SkyLabels& labels) {
    ClockHours onLines;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const HourLine& line = lines[k];
        onLines.insert({line.clock, line.hour});
        if (!line.labelled) continue;
        const std::string text = std::to_string(line.hour);
        std::vector<ChartPoint> places = hourLineEnds(drawn.hourLines[k].points, sky);
        if (line.overTheYear) addLoopPlaces(drawn.hourLines[k].points, sky, places);
        if (!placeFirst(placer, insideTheRim(places, text, sky), text, L::kHourLabelSize, labels.hours, line.clock)) {
            ++labels.leftOut;
        }
    }
    return onLines;
}

// Every point on the hour of an hour that no hour line labels, beside it.
void placePointHourLabels(LabelPlacer& placer, const std::vector<SkyDay>& days, const DrawnSky& drawn,
                          const SkyProjection& sky, const ClockHours& onLines, SkyLabels& labels) {
    for (std::size_t d = 0; d < days.size(); ++d) {
        const SkyDay& day = days[d];
        for (std::size_t p = 0; p < day.pieces.size(); ++p) {
            const std::vector<PathPoint>& piece = day.pieces[p];
            const std::vector<ChartPoint>& shown = drawn.days[d].pieces[p].points;
            for (std::size_t i = 0; i < piece.size(); ++i) {
                if (!onTheHour(piece[i]) || onLines.contains({day.clock, *piece[i].hour})) continue;
                const std::string text = std::to_string(*piece[i].hour);
                const auto places = insideTheRim(placesAround(shown[i], labelDirection(shown, i, sky)), text, sky);
                if (!placeFirst(placer, places, text, L::kHourLabelSize, labels.hours, day.clock, d)) {
                    ++labels.leftOut;
                }
            }
        }
    }
}

void placeHourLabels(LabelPlacer& placer, const std::vector<SkyDay>& days, const std::vector<HourLine>& lines,
                     const DrawnSky& drawn, const SkyProjection& sky, SkyLabels& labels) {
    const ClockHours onLines = placeHourLineLabels(placer, lines, drawn, sky, labels);
    placePointHourLabels(placer, days, drawn, sky, onLines, labels);
}

}  // namespace

std::pair<ChartPoint, ChartPoint> tickEnds(const SkyProjection& sky, const HorizonCrossing& crossing) {
    const double perUnit = sky.zenithPerUnit();
    return {sky.place(crossing.bearing, kHorizonZenith - L::kCrossingTickIn * perUnit),
            sky.place(crossing.bearing, kHorizonZenith + L::kCrossingTickOut * perUnit)};
}

bool onTheHour(const PathPoint& point) { return point.hour && point.minute == 0; }

SkyLabels placeSkyLabels(const std::vector<SkyDay>& days, const std::vector<HourLine>& lines, const DrawnSky& drawn,
                         const SkyProjection& sky, report::AzimuthOrigin origin,
                         const std::vector<std::pair<ChartPoint, ChartPoint>>& skyline) {
    LabelPlacer placer({kEdge, L::kLabelTop, L::kWidth - kEdge, L::kLegendTop - L::kLegendLineHeight});
    addObstacles(placer, days, drawn, sky);
    for (const auto& [from, to] : skyline) placer.addLine(from, to, L::kSkylineEdgeWidth / 2.0);
    SkyLabels labels;
    labels.bearings = sky.placeBearingLabels(placer);
    labels.rings = sky.placeRingLabels(origin == report::AzimuthOrigin::north ? kNorth : kSouth, placer);
    labels.leftOut += sky.ringLabelsWanted() - static_cast<int>(labels.rings.size());
    labels.axisTitle = sky.placeAxisTitle(placer);
    placeCrossingLabels(placer, days, sky, labels);
    placeHourLabels(placer, days, lines, drawn, sky, labels);
    return labels;
}

}  // namespace chart
