/*
 * Judges what readHorizonText makes of a file's bytes and answers with the first broken rule as
 * text, empty when none is. checkHorizonFile reads the bytes and splits on the result: a refusal
 * has its message taken apart, while a profile goes through its points, its round trip, its JSON
 * list and its half turn, in that order. A check runs only while those before it found nothing, so
 * the later ones may lean on what the earlier ones proved. Nothing is kept between calls; a check
 * that needs another reading calls the reader again.
 */
#include "tests/fuzz_horizon/horizon_rules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "companion/horizon_profile.h"

namespace horizonfuzz {
namespace {

// The reader is given this name and must put it at the front of its failures. The prefixes below
// are built from it, but one message in checkFailure spells it out, so change both together.
constexpr std::string_view kName = "p.txt";
constexpr double kTriedStep = 0.37;  // degrees between the bearings tried, off every round number
// Two whole turns either way, so elevationAt is also asked for bearings below 0 and past 360.
constexpr double kTriedFrom = -720.0;
constexpr double kTriedTo = 720.0;

std::size_t linesOf(std::string_view bytes) {
    // A last line without its newline still counts: "a\nb" and "a\nb\n" are both two lines, and no
    // bytes are none.
    const std::size_t ends = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    return ends + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
}

// A JSON file's failure may point at its list of points rather than a line.
bool pointsAtTheJsonList(const std::string& failure) {
    const std::string prefix = std::string(kName) + ": outputs.horizon_profile";
    // rfind from position 0 only tests the beginning. The last search starts after the prefix, so
    // an index such as [3] may stand before the reason.
    return failure.rfind(prefix, 0) == 0 && failure.find('\n') == std::string::npos &&
           failure.find(": ", prefix.size()) != std::string::npos;
}

std::string checkFailure(std::string_view bytes, const std::string& failure) {
    if (pointsAtTheJsonList(failure)) {
        // JSON with an outputs member needs a brace, so bytes without one cannot have such a list
        // to point at.
        if (bytes.find('{') == std::string_view::npos) return "a text file's failure naming a JSON list: " + failure;
        return {};
    }
    const std::string prefix = std::string(kName) + ": line ";
    if (failure.rfind(prefix, 0) != 0) return "a failure that does not begin \"p.txt: line \": " + failure;
    if (failure.find('\n') != std::string::npos) return "a failure of more than one line";
    std::size_t at = prefix.size();
    std::size_t line = 0;
    while (at < failure.size() && failure[at] >= '0' && failure[at] <= '9') {
        line = line * 10 + static_cast<std::size_t>(failure[at] - '0');
        // Tested after each digit, so a long run of digits returns here before the number can
        // overflow.
        if (line > companion::kMostHorizonLines + 1) return "a line number past the longest profile: " + failure;
        ++at;
    }
    // An unmoved position means no digit was read. At the very end of the text compare sees an
    // empty rest and differs, it does not throw.
    if (at == prefix.size() || failure.compare(at, 2, ": ") != 0) return "no line number and reason: " + failure;
    if (line < 1 || line > std::max<std::size_t>(linesOf(bytes), 1) + 1) return "a line the file has not: " + failure;
    return {};
}

std::string checkPoints(const companion::HorizonProfile& profile) {
    const auto& points = profile.points();
    if (points.size() < 2) return "a profile of fewer than two points";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const companion::HorizonPoint& p = points[i];
        // Written as a negated range so that a NaN, which fails both comparisons, is reported too.
        if (!(p.bearing >= 0.0 && p.bearing <= 360.0)) return "a bearing outside 0 to 360";
        if (!(p.elevation >= -90.0 && p.elevation <= 90.0)) return "an elevation outside -90 to 90";
        if (i > 0 && !(points[i - 1].bearing < p.bearing)) return "bearings that do not increase";
        // Compared exactly: at a point's own bearing the skyline must give the stored number,
        // without rounding from interpolation.
        if (profile.elevationAt(p.bearing) != p.elevation) return "a skyline that misses one of its points";
        const companion::HorizonPoint& next = points[(i + 1) % points.size()];
        // The last point's neighbour is the first, a turn further on: 350 and 10 give (350 + 10 +
        // 360) / 2 = 360, due north. The middle may pass 360, as 300 and 100 give 380.
        const double middle =
            i + 1 < points.size() ? (p.bearing + next.bearing) / 2.0 : (p.bearing + next.bearing + 360.0) / 2.0;
        const double between = profile.elevationAt(middle);
        if (between < std::min(p.elevation, next.elevation) || between > std::max(p.elevation, next.elevation)) {
            return "a skyline outside its two points' elevations between them";
        }
    }
    // 0 and 360 are one direction. The bearings are known to increase by now, so looking at the
    // two ends is enough.
    if (points.front().bearing == 0.0 && points.back().bearing == 360.0) return "both 0 and 360";
    for (double bearing = kTriedFrom; bearing <= kTriedTo; bearing += kTriedStep) {
        const double elevation = profile.elevationAt(bearing);
        if (!(elevation >= -90.0 && elevation <= 90.0)) return "a skyline outside -90 to 90";
    }
    return {};
}

std::string checkRoundTrip(const companion::HorizonProfile& profile) {
    // The comparisons below allow no tolerance, so horizonText must write enough digits to give
    // back the very same doubles.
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

// A JSON profile: each of its points, A from south, is on the skyline at
// A + 180 from north with its own H_hor (the repeated direction too, whose
// H_hor must be the first's). The document is parsed again here, apart.
std::string checkJsonPoints(std::string_view bytes, const companion::HorizonProfile& profile) {
    // With exceptions turned off, bad JSON comes back as a discarded value. The at() and get()
    // calls further down do throw, and rely on the reader having accepted this structure.
    const nlohmann::json document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (document.is_discarded()) return "a profile of a file that is no JSON to the library";
    const nlohmann::json& points = document.at("outputs").at("horizon_profile");
    for (const nlohmann::json& point : points) {
        // fmod keeps the sign: A = 90 gives 270, but A = -200 gives -20, which the next line turns
        // to 340. Adding 360 to a remainder barely below 0 can round to 360 itself, hence the last
        // step to 0.
        double bearing = std::fmod(point.at("A").get<double>() + 180.0, 360.0);
        if (bearing < 0.0) bearing += 360.0;
        if (bearing >= 360.0) bearing = 0.0;
        if (profile.elevationAt(bearing) != point.at("H_hor").get<double>()) {
            return "a JSON point off the skyline at A + 180";
        }
    }
    // The list may be longer than the profile, since A = -180 and A = 180 both come to bearing 0
    // and make one point, but never shorter.
    if (points.size() < profile.points().size()) return "a JSON profile with more points than its list";
    return {};
}

// A file that says nothing of its origin reads under --horizon-origin south
// as under north turned half a turn: each point of the one at its bearing
// + 180 in the other (or a refusal that two azimuths come to one bearing,
// which only rounding past 360 gives).
std::string checkTurnedSouth(std::string_view bytes, const companion::HorizonReading& north) {
    if (north.source.reason != companion::OriginReason::unsaid) return {};
    const companion::HorizonReading south = companion::readHorizonText(kName, bytes, {companion::HorizonOrigin::south});
    if (!south.profile) {
        // This refusal is known only by its wording, so a change to the reader's message must be
        // followed here.
        if (south.failure.find("come to one bearing") != std::string::npos) return {};
        return "a file read from north that --horizon-origin south refuses: " + south.failure;
    }
    if (south.profile->points().size() != north.profile->points().size()) {
        return "another number of points under --horizon-origin south";
    }
    for (const companion::HorizonPoint& point : north.profile->points()) {
        // 90 turns to 270, and 270 to 450 and so 90. No negative case is needed, as checkPoints
        // has held the bearings within 0 to 360.
        double turned = std::fmod(point.bearing + 180.0, 360.0);
        if (turned >= 360.0) turned = 0.0;
        if (south.profile->elevationAt(turned) != point.elevation) return "a point not turned by half a turn";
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
    if (problem.empty() && reading.source.form == companion::HorizonForm::pvgisJson) {
        problem = checkJsonPoints(bytes, *reading.profile);
    }
    if (problem.empty()) problem = checkTurnedSouth(bytes, reading);
    // The outcome says which way the reader went, even when a rule is broken; only the problem
    // tells of that.
    return {"profile", problem};
}

}  // namespace horizonfuzz
