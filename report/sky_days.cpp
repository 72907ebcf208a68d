#include "report/sky_days.h"

#include <algorithm>
#include <cmath>

#include "companion/direct_sun.h"
#include "report/calendar.h"
#include "report/skyline_crossing.h"

namespace report {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;

// The part of a pair's spans between `from` and `to` on the day's clock,
// added to the day's minutes; `plane` null: the day's plane is not counted.
void addPairWithin(SkyDay& day, const SunSpan& spanned, const PairSun& sun, const PairSun* plane, double from,
                   double to) {
    day.spannedMinutes += minutesWithin(spanned, from, to);
    day.aboveMinutes += minutesWithin(sun.above, from, to);
    day.directMinutes += minutesWithin(sun.direct, from, to);
    if (!plane) return;
    day.plane.minutes += minutesWithin(plane->above, from, to);
    day.plane.directMinutes += minutesWithin(plane->direct, from, to);
}

}  // namespace

bool sunStaysDown(const SkyDay& day) { return day.placedSteps > 0 && day.aboveSteps == 0 && day.sunrises.empty(); }

namespace {

bool upAtEveryStep(const SkyDay& day) {
    return day.placedSteps > 0 && day.aboveSteps == day.placedSteps && day.sunrises.empty();
}

}  // namespace

bool sunStaysUpAllItsHours(const SkyDay& day) {
    const bool wholeDay = day.firstMinute && *day.firstMinute < kMinutesPerHour && day.lastMinute &&
                          *day.lastMinute >= kMinutesPerDay - kMinutesPerHour;
    return wholeDay && upAtEveryStep(day);
}

bool onlyEndsTheDayBefore(const SkyDay& day) {
    const bool atMidnightOnly = day.firstMinute == 0 && day.lastMinute == 0;
    return day.pairedFromDayBefore && atMidnightOnly && day.spannedMinutes <= 0.0;
}

bool sunStaysUp(const SkyDay& day) { return sunStaysUpAllItsHours(day) || (day.inWholeTurn && upAtEveryStep(day)); }

double minutesOfSun(const SkyDay& day, bool direct) { return direct ? day.directMinutes : day.aboveMinutes; }

std::string dayName(const ReportHeading& heading, int later) {
    if (!heading.dayOfYear) return "day unknown";
    if (!heading.year) {
        return later == 0
                   ? "day " + std::to_string(*heading.dayOfYear) + ", year unknown"
                   : "day " + std::to_string(*heading.dayOfYear) + " + " + std::to_string(later) + ", year unknown";
    }
    const CalendarDay day = calendarDay(*heading.year, *heading.dayOfYear, later);
    return longDate(day) + ", day " + std::to_string(day.dayOfYear);
}

void DayCollector::beginReport(const ReportHeading& heading) {
    finish();
    last_.reset();
    heading_ = heading;
    origin_ = azimuthConvention(heading.latitude).origin;
    dayLater_.reset();
    upRun_.reset();
    reportSteps_ = 0;
    reached_.reset();
    forward_ = true;
}

void DayCollector::endPiece() {
    if (!piece_.empty() && !days_.empty()) days_.back().pieces.push_back(std::move(piece_));
    piece_.clear();
}

void DayCollector::finish() {
    closeTurn();
    endPiece();
}

void DayCollector::beginDay(int later) {
    endPiece();
    // The last step of the day before stays, on this day's clock, so that a
    // crossing between the two days is found; steps further apart do not bracket one.
    if (last_ && dayLater_ && later == *dayLater_ + 1) {
        last_->minuteOfDay -= kMinutesPerDay;
    } else {
        last_.reset();
        upRun_.reset();
    }
    dayLater_ = later;
    SkyDay day;
    day.name = dayName(heading_, later);
    day.clock = heading_.clock;
    day.later = later;
    if (heading_.dayOfYear && heading_.year) {
        const CalendarDay calendar = calendarDay(*heading_.year, *heading_.dayOfYear, later);
        day.dayOfYear = calendar.dayOfYear;
        day.year = calendar.year;
    } else if (heading_.dayOfYear && later == 0) {
        day.dayOfYear = heading_.dayOfYear;
    }
    days_.push_back(std::move(day));
}

// A crossing between the last step of one day and the first of the next
// belongs to the day on whose clock it falls, by the minute it is shown at:
// one shown as 0:00 (midnight exactly, or less than half a minute before it)
// belongs to the new day, as its first minute.
void DayCollector::addCrossing(HorizonCrossing crossing, std::vector<HorizonCrossing> SkyDay::*list) {
    if (crossing.minuteOfDay < 0.0 && days_.size() > 1) {
        const double dayBefore = crossing.minuteOfDay + kMinutesPerDay;
        if (std::lround(dayBefore) < kMinutesPerDay) {
            crossing.minuteOfDay = dayBefore;
            (days_[days_.size() - 2].*list).push_back(crossing);
            return;
        }
        crossing.minuteOfDay = 0.0;
    }
    (days_.back().*list).push_back(crossing);
}

// Nothing pairs across a row whose place or time is unknown: the path
// breaks, no crossing is found and no time is counted over it.
void DayCollector::breakTime() {
    endPiece();
    last_.reset();
    upRun_.reset();
}

// The crossings between the previous step and this one, and the time
// between them counted in their days.
void DayCollector::addPair(const SkyStep& step, double skyline) {
    if (last_) {
        const std::optional<HorizonCrossing> sunrise = horizonCrossing(*last_, step);
        const std::optional<HorizonCrossing> change =
            horizon_ ? skylineCrossing(*last_, lastSkyline_, step, skyline) : sunrise;
        if (sunrise) {
            if (!horizon_) addCrossing(*sunrise, &SkyDay::crossings);
            addCrossing(*sunrise, &SkyDay::sunrises);
        }
        if (horizon_ && change) addCrossing(*change, &SkyDay::crossings);
        const StepSun before{aboveHorizon(last_->zenith), companion::inDirectSun(last_->zenith, lastSkyline_)};
        const StepSun after{aboveHorizon(step.zenith), companion::inDirectSun(step.zenith, skyline)};
        if (step.minuteOfDay <= last_->minuteOfDay) forward_ = false;
        const PairSun sun = pairSun(*last_, before, step, after, sunrise, change);
        countPair(sun, plane_ ? planePair(sun, *last_, step, *plane_) : PairSun{}, step);
    }
    last_ = step;
    lastSkyline_ = skyline;
}

// On this day's clock a pair from the day before begins before 0:00: that
// part is the day before's. Only time after the latest already counted is
// counted: a report edited by hand may step back in time (hour 12, 11, 12),
// and a day's hours must not count the same stretch twice. The pair's whole
// stretch, the sun up or not, is counted the same way in the days' spanned
// minutes.
void DayCollector::countPair(PairSun sun, PairSun plane, const SkyStep& step) {
    const double offset = static_cast<double>(*dayLater_) * kMinutesPerDay;
    SunSpan spanned{last_->minuteOfDay, step.minuteOfDay};
    // Without a plane its spans stay empty: left out, they add nothing, and
    // every pair of every day of a chart is spared their sums.
    const PairSun* counted = plane_ ? &plane : nullptr;
    if (reached_) {
        const double from = *reached_ - offset;
        for (SunSpan* span : {&spanned, &sun.above, &sun.direct}) span->from = std::max(span->from, from);
        if (counted) {
            for (SunSpan* span : {&plane.above, &plane.direct}) span->from = std::max(span->from, from);
        }
    }
    const double end = offset + step.minuteOfDay;
    reached_ = reached_ ? std::max(*reached_, end) : end;
    SkyDay& today = days_.back();
    if (last_->minuteOfDay < 0.0) today.pairedFromDayBefore = true;
    addPairWithin(today, spanned, sun, counted, 0.0, kMinutesPerDay);
    if (days_.size() < 2) return;
    addPairWithin(days_[days_.size() - 2], spanned, sun, counted, -kMinutesPerDay, 0.0);
}

// The days of a run through every hour of the clock are marked, each once
// the run spans some of its time: a day that holds only the run's last step
// at 0:00 (hours 0 to 24) has no time of it, and says nothing of that day.
void DayCollector::markWholeTurn(std::size_t firstDay) {
    for (std::size_t i = firstDay; i < days_.size(); ++i) {
        if (days_[i].aboveMinutes > 0.0) days_[i].inWholeTurn = true;
    }
}

// A run of paired steps above the horizon whose hours (the report's, not
// reduced to a day) reach 23 past its first has a step in every hour of the
// clock.
void DayCollector::extendRun(int hour, const SkyStep& step, double skyline) {
    if (!aboveHorizon(step.zenith)) {
        upRun_.reset();
        return;
    }
    if (!upRun_) {
        const double minute = static_cast<double>(*dayLater_) * kMinutesPerDay + step.minuteOfDay;
        upRun_ = UpRun{hour, days_.size() - 1, step, skyline, minute, false, reportSteps_ == 1};
    }
    if (static_cast<long long>(hour) - upRun_->firstHour < kHoursPerDay - 1) return;
    upRun_->wholeTurn = true;
    markWholeTurn(upRun_->firstDay);
}

// The report is one run through every hour of the clock, from its first
// step, that spans less than a day: the rest of the turn, from its last step
// to its first step's time a day later, is one more pair, all of it the last
// day's (the part past that day's midnight is the same clock time as the
// part before its first step, which the report does not span). A run that
// begins later, after a sunrise, does not close: the turn would cross that
// sunrise again. Nor does a report that steps back in time.
void DayCollector::closeTurn() {
    if (!upRun_ || !upRun_->wholeTurn || !upRun_->fromReportStart || !forward_ || !last_ || !dayLater_) return;
    const double lastMinute = static_cast<double>(*dayLater_) * kMinutesPerDay + last_->minuteOfDay;
    const UpRun run = *upRun_;
    upRun_.reset();
    const double rest = run.firstMinute + kMinutesPerDay - lastMinute;
    if (rest <= 0.0) return;
    SkyStep next = run.first;
    next.minuteOfDay = last_->minuteOfDay + rest;
    const double nextSkyline = run.firstSkyline;
    const std::optional<HorizonCrossing> change =
        horizon_ ? skylineCrossing(*last_, lastSkyline_, next, nextSkyline) : std::nullopt;
    const PairSun sun = pairSun(*last_, {true, companion::inDirectSun(last_->zenith, lastSkyline_)}, next,
                                {true, companion::inDirectSun(next.zenith, nextSkyline)}, std::nullopt, change);
    SkyDay& day = days_.back();
    day.spannedMinutes += rest;
    day.aboveMinutes += minutesWithin(sun.above, sun.above.from, sun.above.to);
    day.directMinutes += minutesWithin(sun.direct, sun.direct.from, sun.direct.to);
    if (plane_) {
        const PairSun plane = planePair(sun, *last_, next, *plane_);
        day.plane.minutes += minutesWithin(plane.above, plane.above.from, plane.above.to);
        day.plane.directMinutes += minutesWithin(plane.direct, plane.direct.from, plane.direct.to);
    }
    markWholeTurn(run.firstDay);
    if (!change) return;
    HorizonCrossing crossing = *change;
    if (crossing.minuteOfDay >= kMinutesPerDay) crossing.minuteOfDay -= kMinutesPerDay;
    const auto at = std::upper_bound(day.crossings.begin(), day.crossings.end(), crossing.minuteOfDay,
                                     [](double minute, const HorizonCrossing& c) { return minute < c.minuteOfDay; });
    day.crossings.insert(at, crossing);
}

// A row without a clock time belongs to no day: counted, and the path breaks.
bool DayCollector::leaveOutUntimed() {
    ++counts_.withoutTime;
    breakTime();
    return true;
}

// The day of the report's hour begun if it is not the one being gathered;
// false when that would be a day past the collector's most days.
bool DayCollector::enterDayOf(int reportHour) {
    const int later = daysLater(reportHour);
    if (dayLater_ && later == *dayLater_) return true;
    if (days_.size() == mostDays_) return false;
    beginDay(later);
    return true;
}

// A row whose place is unknown is a step of its day, but the path breaks.
bool DayCollector::leaveOutUnplaced() {
    ++counts_.withoutPlace;
    breakTime();
    return true;
}

DayCollector::RowStep DayCollector::readStep(const ReportRow& row) const {
    const Hundredths bearing = trueBearing(*row.azimuth, origin_);
    const int hour = hourOfDay(*row.hour);
    const int minute = hour * kMinutesPerHour + *row.minute;
    return {SkyStep{row.zenith->degrees(), bearing.degrees(), static_cast<double>(minute)},
            *row.zenith,
            bearing,
            horizon_ ? horizon_->elevationAt(bearing.degrees()) : 0.0,
            hour,
            minute};
}

void DayCollector::noteStepTime(const RowStep& step) {
    SkyDay& today = days_.back();
    ++today.placedSteps;
    if (!today.firstMinute) today.firstMinute = step.minute;
    today.lastMinute = step.minute;
    if (!today.highest || step.zenith.count < today.highest->zenith.count) {
        today.highest = HighestStep{step.minute, step.zenith, step.bearing};
    }
}

// A step above the horizon is a point of the path; one on or below it ends the piece.
void DayCollector::addPoint(const ReportRow& row, const RowStep& step) {
    if (!aboveHorizon(step.sky.zenith)) {
        endPiece();
        return;
    }
    ++counts_.aboveHorizon;
    ++days_.back().aboveSteps;
    if (points_ == PathPoints::leftOut) return;
    const bool shaded = horizon_ && !companion::inDirectSun(step.sky.zenith, step.skyline);
    piece_.push_back({*row.zenith, *row.azimuth, step.bearing, step.hour, row.minute, shaded});
}

bool DayCollector::add(const ReportRow& row) {
    ++reportSteps_;
    if (!row.hour || !row.minute) return leaveOutUntimed();
    if (!enterDayOf(*row.hour)) return false;
    ++counts_.steps;
    if (!row.zenith || !row.azimuth) return leaveOutUnplaced();
    const RowStep step = readStep(row);
    noteStepTime(step);
    if (plane_) {
        const StepSun sun{aboveHorizon(step.sky.zenith), companion::inDirectSun(step.sky.zenith, step.skyline)};
        addPlaneStep(days_.back().plane, step.sky, sun, *plane_);
    }
    addPair(step.sky, step.skyline);
    extendRun(*row.hour, step.sky, step.skyline);
    addPoint(row, step);
    return true;
}

}  // namespace report
