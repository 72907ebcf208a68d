/*
 * Puts the bytes through the companion reader and tests what comes back, with no second parser to
 * compare against. A refusal has its message taken apart and its line number held against the
 * lines counted here. A profile has its points and skyline checked first, and only when those hold
 * is it written out and read again. The checks return the first broken rule as text, empty when
 * there is none, and checkHorizonFile pairs that text with the outcome.
 */
#include "tests/fuzz_horizon/horizon_rules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "companion/horizon_profile.h"

namespace horizonfuzz {
namespace {

constexpr std::string_view kName = "p.txt";
constexpr double kTriedStep = 0.37;  // degrees between the bearings tried, off every round number
constexpr double kTriedFrom = -720.0;
constexpr double kTriedTo = 720.0;

// A last line without its line end counts too: "a\nb" gives 2, "a\n" gives 1 and no bytes give 0.
std::size_t linesOf(std::string_view bytes) {
    const std::size_t ends = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    return ends + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
}

std::string checkFailure(std::string_view bytes, const std::string& failure) {
    const std::string prefix = std::string(kName) + ": line ";
    if (failure.rfind(prefix, 0) != 0) return "a failure that does not begin \"p.txt: line \": " + failure;
    if (failure.find('\n') != std::string::npos) return "a failure of more than one line";
    std::size_t at = prefix.size();
    std::size_t line = 0;
    while (at < failure.size() && failure[at] >= '0' && failure[at] <= '9') {
        line = line * 10 + static_cast<std::size_t>(failure[at] - '0');
        // Tested after each digit, so a long run of digits is refused before the number can
        // overflow.
        if (line > companion::kMostHorizonLines + 1) return "a line number past the longest profile: " + failure;
        ++at;
    }
    if (at == prefix.size() || failure.compare(at, 2, ": ") != 0) return "no line number and reason: " + failure;
    if (line < 1 || line > std::max<std::size_t>(linesOf(bytes), 1) + 1) return "a line the file has not: " + failure;
    return {};
}

std::string checkPoints(const companion::HorizonProfile& profile) {
    const auto& points = profile.points();
    if (points.size() < 2) return "a profile of fewer than two points";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const companion::HorizonPoint& p = points[i];
        // Written as a negated range so that a NaN, which fails every such comparison, is reported
        // too.
        if (!(p.bearing >= 0.0 && p.bearing <= 360.0)) return "a bearing outside 0 to 360";
        if (!(p.elevation >= 0.0 && p.elevation <= 90.0)) return "an elevation outside 0 to 90";
        if (i > 0 && !(points[i - 1].bearing < p.bearing)) return "bearings that do not increase";
        if (profile.elevationAt(p.bearing) != p.elevation) return "a skyline that misses one of its points";
        // The last point's neighbour is the first one, a turn further on: for 350 and 10 the
        // middle is (350 + 10 + 360) / 2 = 360.
        const companion::HorizonPoint& next = points[(i + 1) % points.size()];
        const double middle =
            i + 1 < points.size() ? (p.bearing + next.bearing) / 2.0 : (p.bearing + next.bearing + 360.0) / 2.0;
        const double between = profile.elevationAt(middle);
        if (between < std::min(p.elevation, next.elevation) || between > std::max(p.elevation, next.elevation)) {
            return "a skyline outside its two points' elevations between them";
        }
    }
    if (points.front().bearing == 0.0 && points.back().bearing == 360.0) return "both 0 and 360";
    // Runs from two turns below north to two above, so elevationAt is also asked for bearings that
    // no point may have.
    for (double bearing = kTriedFrom; bearing <= kTriedTo; bearing += kTriedStep) {
        const double elevation = profile.elevationAt(bearing);
        if (!(elevation >= 0.0 && elevation <= 90.0)) return "a skyline outside 0 to 90";
    }
    return {};
}

// The values are compared exactly, without a tolerance, so horizonText must write enough digits
// for each one to come back unchanged.
std::string checkRoundTrip(const companion::HorizonProfile& profile) {
    const companion::HorizonReading again = companion::readHorizonText(kName, companion::horizonText(profile));
    if (!again.profile) return "its own text does not read back: " + again.failure;
    const auto& a = profile.points();
    const auto& b = again.profile->points();
    if (a.size() != b.size()) return "its own text reads back to another number of points";
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].bearing != b[i].bearing || a[i].elevation != b[i].elevation) {
            return "its own text reads back to another point";
        }
    }
    return {};
}

}  // namespace

Verdict checkHorizonFile(std::string_view bytes) {
    const companion::HorizonReading reading = companion::readHorizonText(kName, bytes);
    if (!reading.profile) {
        if (reading.failure.empty()) return {"refused", "no profile and no failure"};
        return {"refused", checkFailure(bytes, reading.failure)};
    }
    if (!reading.failure.empty()) return {"profile", "a profile with a failure: " + reading.failure};
    std::string problem = checkPoints(*reading.profile);
    if (problem.empty()) problem = checkRoundTrip(*reading.profile);
    return {"profile", problem};
}

}  // namespace horizonfuzz
