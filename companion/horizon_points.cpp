// The one rule that makes a profile of what a file wrote, whatever its form:
// the elevations' range, the origin of the azimuths (horizon_origin.h), their
// range and order, the closing point, the one column's steps, and the turn
// to bearings from north (horizon_profile.h says each rule).

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "companion/horizon_fields.h"
#include "companion/horizon_written.h"

namespace companion {
namespace {

constexpr std::size_t kLeastPoints = 2;
constexpr long long kTurnInTenths = 3600;  // tenths of a degree: a round step is a whole number of them
constexpr double kLowestAzimuth = -180.0;  // degrees: PVGIS's azimuths begin here
constexpr double kHighestAzimuth = 360.0;  // degrees: a bearing's end

// A refusal without the file's name: `where` is the place in the file, `reason` the rest of the
// line. The `failed` helper in profileOfWritten joins them as "NAME: where: reason".
struct Failure {
    std::string where;
    std::string reason;
};

std::string quoted(const WrittenPoint& point) { return echo(point.azimuthText); }

// The step of `count` equal steps round the turn, in degrees: "7.5".
std::string stepDegrees(std::size_t count) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, kFullTurn / static_cast<double>(count));
    return std::string(text, result.ptr);
}

// The origin: what the file says, else the option, else north for bearings
// within 0 to 360; a failure where they disagree or nothing says it.
std::optional<Failure> decideOrigin(const WrittenProfile& written, const HorizonReadOptions& options,
                                    HorizonSource& source) {
    // The file's own word comes first. An option that agrees with it is accepted but changes
    // nothing: the reason recorded stays the file's, and the chart's note cites that.
    if (written.saidOrigin) {
        if (options.origin && *options.origin != *written.saidOrigin) {
            return Failure{written.saidWhere,
                           "the file says its azimuths count from " + std::string(originName(*written.saidOrigin)) +
                               ", where --horizon-origin says " + std::string(originName(*options.origin))};
        }
        source.origin = *written.saidOrigin;
        source.reason = written.saidBy;
        return std::nullopt;
    }
    if (options.origin) {
        source.origin = *options.origin;
        source.reason = OriginReason::option;
        return std::nullopt;
    }
    // `unsaid` is more than a label: checkAzimuths reads it to choose the 0 to 360 range, and
    // turnToBearings to leave the bearings as written.
    source.origin = HorizonOrigin::north;
    source.reason = OriginReason::unsaid;
    // A single column gives no azimuths of its own: spreadOneColumn fills them in later, so there
    // is no sign to test here.
    if (written.form == HorizonForm::oneColumn) return std::nullopt;
    for (const WrittenPoint& point : written.points) {
        if (point.azimuth < 0.0) {
            return Failure{point.where, "azimuth " + quoted(point) +
                                            " is below 0: azimuths from -180 to 180 count from north or from "
                                            "south, and the file does not say which; say it with "
                                            "--horizon-origin north or --horizon-origin south"};
        }
    }
    return std::nullopt;
}

// One column: the azimuth of each height, equal steps round the turn from the
// origin; n heights that close the circle give n - 1 points.
std::optional<Failure> spreadOneColumn(WrittenProfile& written, HorizonSource& source) {
    std::vector<WrittenPoint>& points = written.points;
    const std::size_t heights = points.size();
    source.heights = heights;
    // On a level skyline the last height equals the first without closing anything, so a column of
    // equal heights is kept whole. Two equal heights count as level too, so a column that closes
    // has at least 3 and still has 2 after the drop.
    const bool alike = std::all_of(points.begin(), points.end(),
                                   [&](const WrittenPoint& p) { return p.elevation == points.front().elevation; });
    const bool closes = !alike && points.back().elevation == points.front().elevation;
    if (closes) {
        // A remainder of 0 means a step of whole tenths. With 49 heights, 3600 % 49 is 23 and 3600
        // % 48 is 0: the last is dropped and 48 points stand 7.5 degrees apart. With 36, 3600 % 36
        // is 0 and 3600 % 35 is 30: all 36 stay. With 25 both are 0, for steps of 14.4 or 15
        // degrees, and the file is refused. Where neither divides, all the heights stay.
        const bool stepsOfAll = kTurnInTenths % static_cast<long long>(heights) == 0;
        const bool stepsOfOneLess = kTurnInTenths % static_cast<long long>(heights - 1) == 0;
        if (stepsOfOneLess && stepsOfAll) {
            return Failure{points.back().where,
                           "the last of the " + std::to_string(heights) +
                               " heights is the first again: the circle closed in " + std::to_string(heights - 1) +
                               " steps of " + stepDegrees(heights - 1) + " degrees, or " + std::to_string(heights) +
                               " steps of " + stepDegrees(heights) +
                               "? Leave the last out, or give each height its bearing in a first column"};
        }
        if (stepsOfOneLess) {
            points.pop_back();
            source.closingTakenOnce = true;
        }
    }
    // Counted after the drop above, since the step depends on it. Each azimuth then comes from its
    // index, not from adding steps up, so rounding does not grow down the column: of 48 points the
    // fourth is at 3 * 360 / 48 = 22.5.
    const double count = static_cast<double>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].azimuth = static_cast<double>(i) * kFullTurn / count;
    }
    return std::nullopt;
}

// Two columns: the azimuths' range and order, and the closing point.
std::optional<Failure> checkAzimuths(WrittenProfile& written, HorizonSource& source) {
    std::vector<WrittenPoint>& points = written.points;
    const bool asAlways = source.reason == OriginReason::unsaid;
    const std::string word = asAlways ? "bearing " : "azimuth ";
    const double lowest = asAlways ? 0.0 : kLowestAzimuth;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const WrittenPoint& point = points[i];
        if (!(point.azimuth >= lowest && point.azimuth <= kHighestAzimuth)) {
            return Failure{point.where,
                           word + quoted(point) +
                               (asAlways ? " is not within 0 to 360 degrees" : " is not within -180 to 360 degrees")};
        }
        if (i == 0) continue;
        const WrittenPoint& before = points[i - 1];
        if (point.azimuth == before.azimuth) {
            return Failure{point.where, word + quoted(point) + " is the " + word + "of " + before.where + " again"};
        }
        if (point.azimuth < before.azimuth) {
            return Failure{point.where, word + quoted(point) + " is below the " + word + "of " + before.where +
                                            ": the " + (asAlways ? "bearings" : "azimuths") +
                                            " must increase down the file"};
        }
    }
    const WrittenPoint& first = points.front();
    const WrittenPoint& last = points.back();
    const double span = last.azimuth - first.azimuth;
    // Can happen where the lower limit is -180: azimuths -10 and 355 each pass the range test, but
    // 365 degrees apart they would cover one stretch of the skyline twice.
    if (span > kFullTurn) {
        return Failure{last.where, word + quoted(last) + " is more than a turn on from the " + word + quoted(first) +
                                       " of " + first.where};
    }
    // PVGIS's -180 and 180 differ by exactly 360, as 0 and 360 do. With equal elevations the
    // second is dropped, so 49 rows leave 48 points.
    if (span == kFullTurn) {
        if (last.elevation != first.elevation) {
            if (asAlways) {
                return Failure{last.where,
                               "bearing 360 is the direction of bearing 0 of " + first.where + ": give one of the two"};
            }
            return Failure{last.where, word + quoted(last) + " is the direction of " + word + quoted(first) + " of " +
                                           first.where + ", with another elevation: give one of the two"};
        }
        // `last` refers to the point removed here and must not be used after this line.
        points.pop_back();
        source.closingTakenOnce = true;
    }
    return std::nullopt;
}

// The bearings from north: as written for a file read as always (360 kept
// as 360), else turned by the origin into [0, 360) and begun at the lowest.
std::optional<Failure> turnToBearings(const WrittenProfile& written, const HorizonSource& source,
                                      std::vector<HorizonPoint>& points) {
    const bool asAlways = source.reason == OriginReason::unsaid && source.origin == HorizonOrigin::north;
    for (const WrittenPoint& point : written.points) {
        double bearing = point.azimuth;
        if (!asAlways) {
            // From south, -180 becomes 0, -90 becomes 90 and 90 becomes 270. From north the offset
            // is 0, so what changes is a negative azimuth, -90 to 270, or 360, to 0.
            bearing = withinOneTurn(point.azimuth + originOffset(source.origin));
        }
        points.push_back({bearing, point.elevation});
    }
    // The azimuths increase over less than one turn, so once turned they are in order but for one
    // fall at most, and a rotation to the lowest mends that without a sort: -90, 0, 90 from north
    // become 270, 0, 90 and then 0, 90, 270.
    const auto lowest =
        std::min_element(points.begin(), points.end(),
                         [](const HorizonPoint& a, const HorizonPoint& b) { return a.bearing < b.bearing; });
    std::rotate(points.begin(), lowest, points.end());
    // HorizonProfile's constructor does not test the order, and the binary search in elevationAt
    // rests on it, so the turned values are tested here.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!(points[i - 1].bearing < points[i].bearing)) {
            // Only rounding does this: two azimuths a hair apart, one each side of the turn.
            return Failure{written.points.back().where, "two azimuths of the file come to one bearing from north"};
        }
    }
    return std::nullopt;
}

}  // namespace

HorizonReading profileOfWritten(std::string_view name, WrittenProfile written, const HorizonReadOptions& options) {
    const auto failed = [&](const Failure& failure) {
        return HorizonReading{std::nullopt, std::string(name) + ": " + failure.where + ": " + failure.reason, {}};
    };
    std::vector<WrittenPoint>& points = written.points;
    // This comes before the other checks because later steps use the first and last points and
    // divide by one less than the count.
    if (points.size() < kLeastPoints) {
        return failed({written.end, "the file ends with " + std::to_string(points.size()) +
                                        (points.size() == 1 ? " point" : " points") +
                                        "; a horizon profile needs at least 2"});
    }
    for (const WrittenPoint& point : points) {
        if (!(point.elevation >= kLowestSkyline && point.elevation <= kHighestSkyline)) {
            return failed({point.where, "elevation " + echo(point.elevationText) + " is not within -90 to 90 degrees"});
        }
    }
    HorizonSource source;
    source.name = std::string(name);
    source.form = written.form;
    if (auto failure = decideOrigin(written, options, source)) return failed(*failure);
    if (written.form == HorizonForm::oneColumn) {
        if (auto failure = spreadOneColumn(written, source)) return failed(*failure);
    } else if (auto failure = checkAzimuths(written, source)) {
        return failed(*failure);
    }
    // Two columns can come down to one point: 0 and 360 with the same elevation pass the first
    // count, then lose the second.
    if (points.size() < kLeastPoints) {
        return failed({written.end,
                       "the file ends with 1 direction, its last point the first's again; a horizon "
                       "profile needs at least 2"});
    }
    std::vector<HorizonPoint> bearings;
    if (auto failure = turnToBearings(written, source, bearings)) return failed(*failure);
    // The lowest kept point is the lowest of the whole skyline, which runs straight between
    // points. belowPart reports it. It must be found before `bearings` is moved into the profile.
    source.lowest =
        std::min_element(bearings.begin(), bearings.end(), [](const HorizonPoint& a, const HorizonPoint& b) {
            return a.elevation < b.elevation;
        })->elevation;
    return HorizonReading{HorizonProfile(std::move(bearings)), {}, std::move(source)};
}

}  // namespace companion
