/*
 * Reads the named profile files and joins them into one skyline that is at each bearing the
 * highest of them. The join gathers the bearings of all the points, adds those where two profiles
 * cross between neighbouring bearings, and takes the highest elevation at each. Since the profiles
 * are straight between these bearings, the result is exact but for rounding.
 */
#include "companion/horizon_skyline.h"

#include <algorithm>
#include <cmath>

namespace companion {
namespace {

// Every profile's point bearings within [0, 360), sorted, once each.
std::vector<double> pointBearings(const std::vector<HorizonProfile>& profiles) {
    std::vector<double> bearings;
    for (const HorizonProfile& profile : profiles) {
        // Bearing 360 folds to 0 here, so that the two spellings of north merge into one.
        for (const HorizonPoint& point : profile.points()) bearings.push_back(withinOneTurn(point.bearing));
    }
    std::sort(bearings.begin(), bearings.end());
    bearings.erase(std::unique(bearings.begin(), bearings.end()), bearings.end());
    return bearings;
}

// The bearings strictly between `from` and `to` (to may pass 360) where two
// of the profiles cross: each is straight there, so their difference is too.
void addCrossings(const std::vector<HorizonProfile>& profiles, double from, double to, std::vector<double>& out) {
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        for (std::size_t j = i + 1; j < profiles.size(); ++j) {
            const double before = profiles[i].elevationAt(from) - profiles[j].elevationAt(from);
            const double after = profiles[i].elevationAt(to) - profiles[j].elevationAt(to);
            // Strictly opposite signs keep the divisor below from being 0. Profiles that meet at
            // an end of the stretch need no new point, as that bearing is already listed.
            if (!((before < 0.0 && after > 0.0) || (before > 0.0 && after < 0.0))) continue;
            // With a difference of 4 at bearing 10 and -2 at 40, the crossing is at 10 + 30 * 4 /
            // 6 = 30.
            const double at = from + (to - from) * before / (before - after);
            if (at > from && at < to) out.push_back(withinOneTurn(at));
        }
    }
}

double highestAt(const std::vector<HorizonProfile>& profiles, double bearing) {
    double highest = profiles.front().elevationAt(bearing);
    for (const HorizonProfile& profile : profiles) highest = std::max(highest, profile.elevationAt(bearing));
    return highest;
}

}  // namespace

HorizonProfile upperEnvelope(const std::vector<HorizonProfile>& profiles) {
    if (profiles.size() == 1) return profiles.front();
    std::vector<double> bearings = pointBearings(profiles);
    const std::size_t count = bearings.size();
    // `count` is fixed beforehand because addCrossings appends to the same vector: the loop must
    // walk the sorted point bearings, not the crossings behind them. The last stretch wraps to the
    // first bearing a turn on.
    for (std::size_t k = 0; k < count; ++k) {
        const double to = k + 1 < count ? bearings[k + 1] : bearings.front() + kFullTurn;
        addCrossings(profiles, bearings[k], to, bearings);
    }
    std::sort(bearings.begin(), bearings.end());
    bearings.erase(std::unique(bearings.begin(), bearings.end()), bearings.end());
    std::vector<HorizonPoint> points;
    points.reserve(bearings.size());
    for (const double bearing : bearings) points.push_back({bearing, highestAt(profiles, bearing)});
    return HorizonProfile(std::move(points));
}

SkylineReading readSkyline(const std::vector<std::string>& names, const HorizonReadOptions& options) {
    SkylineReading reading;
    std::vector<HorizonProfile> profiles;
    for (const std::string& name : names) {
        HorizonReading one = readHorizonFile(name, options);
        // One bad file fails the whole skyline; the sources read before it stay in the result.
        if (!one.profile) {
            reading.failure = std::move(one.failure);
            return reading;
        }
        profiles.push_back(std::move(*one.profile));
        reading.sources.push_back(std::move(one.source));
    }
    if (!profiles.empty()) reading.skyline = upperEnvelope(profiles);
    return reading;
}

}  // namespace companion
