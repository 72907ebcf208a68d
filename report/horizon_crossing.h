#pragma once
// Sunrise and sunset between two steps of a report.
//
// The report gives the sun's place at each step only. Where one step has the
// sun on or below the horizon (zenith angle 90 degrees or more) and the next
// above it, the sun rose between them; the other way round, it set. The
// crossing is put where the straight line between the two steps reaches a
// zenith angle of 90 degrees, in time and in bearing alike (the bearing
// taken the short way round). So it is geometric, as the report's zenith
// angles are (no refraction: the sun seen through the air rises a few
// minutes earlier), and it is as precise as the step: with 15-minute steps
// within about a minute of time and a few tenths of a degree of bearing.

#include <optional>
#include <string>

namespace report {

struct SkyStep {
    double zenith = 0.0;       // degrees
    double bearing = 0.0;      // degrees from north through east
    double minuteOfDay = 0.0;  // clock minutes after 0:00 of the step's day
};

struct HorizonCrossing {
    bool rising = true;
    double bearing = 0.0;      // degrees from north through east, [0, 360)
    double minuteOfDay = 0.0;  // clock minutes after 0:00
};

// The crossing between two successive steps, if the sun crosses the horizon between them.
std::optional<HorizonCrossing> horizonCrossing(const SkyStep& before, const SkyStep& after);

// The place `fraction` (0 to 1) of the way in time from `before` to `after`,
// the bearing taken the short way round: the crossing there.
HorizonCrossing crossingBetween(const SkyStep& before, const SkyStep& after, double fraction, bool rising);

// The clock minute a crossing is shown at: the nearest whole minute,
// reduced to a day, so that one less than half a minute before midnight
// shows 0:00 (0 to 1439).
int shownMinute(double minuteOfDay);

// "5:33": the clock time of a crossing, to the nearest minute (shownMinute).
std::string clockText(double minuteOfDay);

}  // namespace report
