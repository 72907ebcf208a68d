#pragma once
// The days of the reports, gathered from their rows one at a time: the one
// day model that the chart draws (its paths, labels and legend) and the
// table sums (day_summary.h), so that the two cannot disagree.
//
// Each calendar day of each report is one day of the chart, with its own
// path, colour and line in the legend: a report whose hours run past 23 (or
// below 0) covers several days (report/calendar.h), and its hour 25 is drawn
// as 1 o'clock of the next day, not on top of the first day's 1 o'clock.
//
// Within a day, one point for every row with the sun above the horizon,
// joined in the order of the rows, which is time order. A row with the sun
// on or below the horizon ends a piece of the path, and so does a row whose
// zenith angle or azimuth is asterisks (its place is unknown). A row whose
// hour is asterisks (an hour too wide for the report's four places, as 10000
// is) has no clock time and no date: it belongs to no day and is left out,
// counted for a note, and the path breaks there. Where two
// successive rows bracket the horizon, the sunrise or sunset between them
// is interpolated (horizon_crossing.h), also between the last row of one day
// and the first of the next: the crossing then belongs to the day on whose
// clock it falls, and one shown as 0:00 (midnight exactly) to the new day.
//
// With a horizon profile (companion/horizon_profile.h), each point above the
// horizon is marked shaded when the sun there is behind the skyline, and the
// crossings the chart marks are where direct sun begins and ends
// (skyline_crossing.h): the first and last direct sun of the day and every
// going behind and coming out between. The sunrises and sunsets on the
// horizontal are kept beside them, for the hours above the horizon.
//
// Each day's hours above the horizon and of direct sun are counted over
// every pair of successive steps, the pair across midnight shared between
// the two days at the midnight instant (sun_hours.h). A report whose steps
// are all above the horizon, through every hour of the clock, spanning less
// than a day (hours 0 to 23, or 12 to 35), leaves the turn of the clock
// from its last step round to its first step's time: that is bridged as one
// more pair, the sun a day later taken to stand where it stood at the
// report's first step (as the sun staying up already takes it), and
// counted, with any direct-sun crossing in it, in the report's last day.
// So a polar day in sun at every step counts 24 h 0 min, and a polar day
// from noon to noon 12 h on each of its two days. A report whose run above
// the horizon begins after a sunrise is not closed: the rest of the turn
// would cross that sunrise again, and the day would count more than 24 h.
//
// The same pairs, the sun up or not, give each day its spanned minutes: the
// time of the day that its steps span at all (the closing pair above
// included), which holds its hours above the horizon. A report of hours 0
// to 24 ends with a lone step at 0:00 of the next day that only ends the
// pair from 23:00: that day spans none of its time, and all the report
// holds of it is its first instant (onlyEndsTheDayBefore). Such a day is
// drawn and has its line of days like any other, but a month does not count
// it as a day covered (month_summary.h).
//
// So that reports of any length are read in bounded memory, a collector may
// be given the most days it holds (the chart's bound), and told to keep no
// path points where only the day's numbers are wanted (the table): a day
// without its points is a few hundred bytes, and a report's hours (four
// places) reach a few hundred days at most.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "companion/horizon_profile.h"
#include "companion/report_clock.h"
#include "report/horizon_crossing.h"
#include "report/plane_sun.h"
#include "report/sky_direction.h"
#include "report/sky_point.h"
#include "report/solar_report.h"
#include "report/sun_hours.h"

namespace report {

// No bound on the days a collector holds.
inline constexpr std::size_t kAnyNumberOfDays = std::numeric_limits<std::size_t>::max();

// Whether the collector keeps each day's path points (SkyDay::pieces).
enum class PathPoints { kept, leftOut };

struct PathPoint {
    Hundredths zenith;
    Hundredths reportAzimuth;  // as the report shows it
    Hundredths bearing;        // from north through east
    std::optional<int> hour;   // of its own day, 0 to 23; absent when the report shows asterisks
    std::optional<int> minute;
    bool shaded = false;  // behind the skyline (with a horizon profile only)

    SkyPoint place() const { return {bearing.degrees(), zenith.degrees()}; }
};

// The step of a day with the sun highest: the least zenith angle of the
// day's placed steps, the first of equal ones.
struct HighestStep {
    int minute = 0;  // clock minutes after 0:00 of its day
    Hundredths zenith;
    Hundredths bearing;  // from north through east
};

struct SkyDay {
    std::string name;                                               // for the legend: "20 June 1996, day 172"
    companion::ReportClock clock = companion::ReportClock::winter;  // the clock of its hours
    std::optional<int> dayOfYear;                                   // of its own year, when known
    std::optional<int> year;                                        // its own, when known (day 366 of 1995 is in 1996)
    int later = 0;                                                  // days after its report's heading's day
    std::vector<std::vector<PathPoint>> pieces;                     // none empty (none kept: PathPoints)
    std::vector<HorizonCrossing> crossings;                         // in time order: the ones marked (see above)
    std::vector<HorizonCrossing> sunrises;  // in time order: sunrise and sunset on the horizontal
    std::int64_t placedSteps = 0;           // rows whose zenith angle and azimuth are known
    std::int64_t aboveSteps = 0;            // of those, with the sun above the horizon
    std::optional<int> firstMinute;         // clock minutes of the first and last of those steps
    std::optional<int> lastMinute;
    std::optional<HighestStep> highest;  // the sun's highest step of the day, when a step is placed
    double spannedMinutes = 0.0;         // of the day, spanned by its pairs of steps, the sun up or not
    bool pairedFromDayBefore = false;    // its first placed step ends a pair from the day before's last
    double aboveMinutes = 0.0;           // of those, with the sun above the horizon (sun_hours.h)
    double directMinutes = 0.0;          // of those, in direct sun (without a horizon profile: the same)
    PlaneDay plane;                      // the sun on the collector's plane, when it is given one (plane_sun.h)
    bool inWholeTurn = false;            // has time in a run above the horizon through every hour of the clock
};

// The clock minutes of the day with the sun above the horizon (`direct`:
// in direct sun), over the pairs of steps it spans (sun_hours.h): as
// precise as the crossings are.
double minutesOfSun(const SkyDay& day, bool direct);

// The sun below the horizon at every step of the day that could be placed,
// and no crossing: nothing of the day is drawn.
bool sunStaysDown(const SkyDay& day);
// The sun above the horizon at every step of the day and no crossing, with
// steps from the day's first hour to its last, or in a run of steps above
// the horizon that reaches every hour of the clock across midnight (hours 12
// to 35: noon to noon) and spans some of the day's time: the sun does not
// set that day (at the step's precision).
bool sunStaysUp(const SkyDay& day);
// The first of those: the day's own steps reach every hour of its clock.
bool sunStaysUpAllItsHours(const SkyDay& day);

// The report reaches the day only at 0:00, the end of the pair from the day
// before's last step: every placed step of the day is at 0:00, the first
// pairs with the day before, and no pair gives the day any time (a report
// of hours 0 to 24, on the day after). A day of one step that pairs with
// nothing (a report of one row) is not one: its step is of that day alone.
bool onlyEndsTheDayBefore(const SkyDay& day);

// What the chart's notes count, over every day.
struct StepCounts {
    std::int64_t steps = 0;
    std::int64_t aboveHorizon = 0;
    std::int64_t withoutPlace = 0;  // zenith angle or azimuth shown as asterisks
    std::int64_t withoutTime = 0;   // the hour shown as asterisks: left out, and not among the steps
};

class DayCollector {
public:
    // `horizon`: the skyline, or null for none; it must outlive the collector.
    // `mostDays`: the most days it holds. `points`: left out, every day's
    // pieces stay empty (its steps, crossings and hours are the same).
    explicit DayCollector(const companion::HorizonProfile* horizon = nullptr, std::size_t mostDays = kAnyNumberOfDays,
                          PathPoints points = PathPoints::kept)
        : horizon_(horizon),
          mostDays_(mostDays),
          points_(points) {}

    // Starts the rows of the next report; its heading names its first day.
    void beginReport(const ReportHeading& heading);
    // false, and the row not taken, when it would begin a day past `mostDays`.
    bool add(const ReportRow& row);
    // Ends the last piece of the path; call once after the last row.
    void finish();

    const std::vector<SkyDay>& days() const { return days_; }
    const StepCounts& counts() const { return counts_; }

    // Counts each day's sun on `plane` too (SkyDay::plane), from the next
    // row on (give it before the first); null for none. It must outlive the
    // collector.
    void setPlane(const companion::Plane* plane) { plane_ = plane; }

private:
    // A row's step, once its place and time are known.
    struct RowStep {
        SkyStep sky;           // on its day's clock
        Hundredths zenith;     // as the report shows it
        Hundredths bearing;    // from north through east
        double skyline = 0.0;  // the profile's elevation at its bearing (0 without one)
        int hour = 0;          // of its own day
        int minute = 0;        // clock minutes after 0:00 of its day
    };
    bool leaveOutUntimed();
    bool enterDayOf(int reportHour);
    bool leaveOutUnplaced();
    RowStep readStep(const ReportRow& row) const;
    void noteStepTime(const RowStep& step);
    void addPoint(const ReportRow& row, const RowStep& step);
    void beginDay(int later);
    void endPiece();
    void addCrossing(HorizonCrossing crossing, std::vector<HorizonCrossing> SkyDay::*list);
    void addPair(const SkyStep& step, double skyline);
    void countPair(PairSun sun, PairSun plane, const SkyStep& step);
    void markWholeTurn(std::size_t firstDay);
    void extendRun(int hour, const SkyStep& step, double skyline);
    void closeTurn();
    void breakTime();

    const companion::HorizonProfile* horizon_ = nullptr;
    std::size_t mostDays_ = kAnyNumberOfDays;
    PathPoints points_ = PathPoints::kept;
    double lastSkyline_ = 0.0;  // at the previous row's bearing
    ReportHeading heading_;
    AzimuthOrigin origin_ = AzimuthOrigin::north;
    std::vector<SkyDay> days_;
    std::vector<PathPoint> piece_;
    std::optional<int> dayLater_;  // the day being gathered, in days after the heading's day
    std::optional<SkyStep> last_;  // the previous row, when its place and time are known, on that day's clock
    // The run of paired steps above the horizon that the previous row ends:
    // its first step, with the report's hour of it and the day it is on.
    struct UpRun {
        int firstHour = 0;
        std::size_t firstDay = 0;
        SkyStep first;  // on its own day's clock
        double firstSkyline = 0.0;
        double firstMinute = 0.0;      // clock minutes from 0:00 of the heading's day
        bool wholeTurn = false;        // its steps reach every hour of the clock
        bool fromReportStart = false;  // it begins at the report's first row
    };
    std::optional<UpRun> upRun_;
    std::int64_t reportSteps_ = 0;   // rows of the report so far
    std::optional<double> reached_;  // the latest time counted in a day's hours, as firstMinute
    bool forward_ = true;            // each pair of the report's steps went forward in time
    StepCounts counts_;
    const companion::Plane* plane_ = nullptr;
};

// The legend's name of the day `later` days after the heading's day.
std::string dayName(const ReportHeading& heading, int later);

}  // namespace report
