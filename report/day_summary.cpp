/*
 * Condenses one gathered day into a flat record. Sunrise and sunset are picked from the day's
 * horizon crossings, which hold both directions in one list, and direct sun from the two ends of a
 * separate list of crossings. The state of the sun comes from a ladder of tests where the first
 * match wins.
 */
#include "report/day_summary.h"

#include <algorithm>
#include <utility>

namespace report {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;

// The first crossing of `crossings` that is `rising` (or not), or the last.
std::optional<HorizonCrossing> firstOfKind(const std::vector<HorizonCrossing>& crossings, bool rising) {
    const auto at = std::find_if(crossings.begin(), crossings.end(),
                                 [rising](const HorizonCrossing& c) { return c.rising == rising; });
    if (at == crossings.end()) return std::nullopt;
    return *at;
}

std::optional<HorizonCrossing> lastOfKind(const std::vector<HorizonCrossing>& crossings, bool rising) {
    const auto at = std::find_if(crossings.rbegin(), crossings.rend(),
                                 [rising](const HorizonCrossing& c) { return c.rising == rising; });
    if (at == crossings.rend()) return std::nullopt;
    return *at;
}

// The steps below the horizon from the day's first hour to its last.
bool downAllItsHours(const SkyDay& day) {
    // The first step must fall before 1:00 (minute 59 or less) and the last at 23:00 or later
    // (minute 1380 or more). Each optional is tested before it is read, so a day with no placed
    // step gives false.
    return sunStaysDown(day) && day.firstMinute && *day.firstMinute < kMinutesPerHour && day.lastMinute &&
           *day.lastMinute >= kMinutesPerDay - kMinutesPerHour;
}

DaySun sunOf(const SkyDay& day) {
    // The order matters: a single crossing of either direction gives `rises`, and `down` is tried
    // only once no crossing is known.
    if (sunStaysUp(day)) return DaySun::up;
    if (!day.sunrises.empty()) return DaySun::rises;
    if (downAllItsHours(day)) return DaySun::down;
    return DaySun::unknown;
}

}  // namespace

Site siteOf(const ReportHeading& heading) { return {heading.siteName, heading.latitude, heading.longitude}; }

DaySummary summarizeDay(const SkyDay& day, Site site) {
    DaySummary summary;
    summary.site = std::move(site);
    summary.year = day.year;
    summary.dayOfYear = day.dayOfYear;
    summary.clock = day.clock;
    summary.sunrise = firstOfKind(day.sunrises, true);
    // Searched from the back: with sunsets at 0:10 and 23:50 the later one is kept.
    summary.sunset = lastOfKind(day.sunrises, false);
    summary.noon = day.highest;
    summary.minutesUp = minutesOfSun(day, false);
    summary.onlyMidnight = onlyEndsTheDayBefore(day);
    summary.sun = sunOf(day);
    if (!day.crossings.empty() && day.crossings.front().rising) summary.firstDirectSun = day.crossings.front();
    if (!day.crossings.empty() && !day.crossings.back().rising) summary.lastDirectSun = day.crossings.back();
    summary.directMinutes = minutesOfSun(day, true);
    summary.plane = day.plane;
    return summary;
}

std::optional<double> shareOf(double part, double whole) {
    if (whole <= 0.0) return std::nullopt;
    // The clamp keeps a part slightly larger than its whole at 1.
    return std::clamp(part / whole, 0.0, 1.0);
}

}  // namespace report
