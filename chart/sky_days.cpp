#include "chart/sky_days.h"

#include <cmath>

#include "chart/skyline_crossing.h"
#include "companion/direct_sun.h"
#include "report/calendar.h"

namespace chart {
namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;

}  // namespace

bool sunStaysDown(const SkyDay& day) { return day.placedSteps > 0 && day.aboveSteps == 0 && day.sunrises.empty(); }

bool sunStaysUp(const SkyDay& day) {
    const bool wholeDay = day.firstMinute && *day.firstMinute < kMinutesPerHour && day.lastMinute &&
                          *day.lastMinute >= kMinutesPerDay - kMinutesPerHour;
    return wholeDay && day.aboveSteps == day.placedSteps && day.sunrises.empty();
}

// Up at the day's first step: the opposite of what its first crossing does,
// or, with no crossing, whether the sun was up at any step.
double minutesOfSun(const SkyDay& day, bool direct) {
    const std::vector<HorizonCrossing>& crossings = direct ? day.crossings : day.sunrises;
    if (!day.firstMinute || !day.lastMinute) return 0.0;
    const std::int64_t upSteps = direct ? day.directSteps : day.aboveSteps;
    bool up = crossings.empty() ? upSteps > 0 : !crossings.front().rising;
    double since = static_cast<double>(*day.firstMinute);
    if (!crossings.empty() && crossings.front().minuteOfDay < since) since = crossings.front().minuteOfDay;
    double minutes = 0.0;
    for (const HorizonCrossing& crossing : crossings) {
        if (crossing.rising) {
            since = crossing.minuteOfDay;
        } else if (up) {
            minutes += crossing.minuteOfDay - since;
        }
        up = crossing.rising;
    }
    if (up && *day.lastMinute > since) minutes += *day.lastMinute - since;
    return minutes;
}

std::string dayName(const report::ReportHeading& heading, int later) {
    if (!heading.dayOfYear) return "day unknown";
    if (!heading.year) {
        return later == 0
                   ? "day " + std::to_string(*heading.dayOfYear) + ", year unknown"
                   : "day " + std::to_string(*heading.dayOfYear) + " + " + std::to_string(later) + ", year unknown";
    }
    const report::CalendarDay day = report::calendarDay(*heading.year, *heading.dayOfYear, later);
    return report::longDate(day) + ", day " + std::to_string(day.dayOfYear);
}

void placePoints(std::vector<SkyDay>& days, const SkyFrame& frame) {
    for (SkyDay& day : days) {
        for (auto& piece : day.pieces) {
            for (PathPoint& point : piece) point.at = project(frame, point.bearing.degrees(), point.zenith.degrees());
        }
    }
}

void DayCollector::beginReport(const report::ReportHeading& heading) {
    finish();
    last_.reset();
    heading_ = heading;
    origin_ = report::azimuthConvention(heading.latitude).origin;
    dayLater_.reset();
}

void DayCollector::endPiece() {
    if (!piece_.empty() && !days_.empty()) days_.back().pieces.push_back(std::move(piece_));
    piece_.clear();
}

void DayCollector::finish() { endPiece(); }

void DayCollector::beginDay(int later) {
    endPiece();
    // The last step of the day before stays, on this day's clock, so that a
    // crossing between the two days is found; steps further apart do not bracket one.
    if (last_ && dayLater_ && later == *dayLater_ + 1) {
        last_->minuteOfDay -= kMinutesPerDay;
    } else {
        last_.reset();
    }
    dayLater_ = later;
    SkyDay day;
    day.name = dayName(heading_, later);
    day.clock = heading_.clock;
    day.later = later;
    if (heading_.dayOfYear && heading_.year) {
        const report::CalendarDay calendar = report::calendarDay(*heading_.year, *heading_.dayOfYear, later);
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

bool DayCollector::add(const report::ReportRow& row) {
    // A row whose hour is asterisks stays with the day before it.
    const int later = row.hour ? report::daysLater(*row.hour) : dayLater_.value_or(0);
    if (!dayLater_ || later != *dayLater_) {
        if (days_.size() == kMostDays) return false;
        beginDay(later);
    }
    ++counts_.steps;
    if (!row.zenith || !row.azimuth) {
        ++counts_.withoutPlace;
        endPiece();
        last_.reset();
        return true;
    }
    ++days_.back().placedSteps;
    const double zenith = row.zenith->degrees();
    const report::Hundredths bearing = report::trueBearing(*row.azimuth, origin_);
    const double skyline = horizon_ ? horizon_->elevationAt(bearing.degrees()) : 0.0;
    const std::optional<int> hour = row.hour ? std::optional<int>(report::hourOfDay(*row.hour)) : std::nullopt;
    if (hour && row.minute) {
        SkyDay& today = days_.back();
        const int minute = *hour * kMinutesPerHour + *row.minute;
        if (!today.firstMinute) today.firstMinute = minute;
        today.lastMinute = minute;
        const SkyStep step{zenith, bearing.degrees(), static_cast<double>(*hour * kMinutesPerHour + *row.minute)};
        if (last_) {
            if (const auto crossing = horizonCrossing(*last_, step)) {
                if (!horizon_) addCrossing(*crossing, &SkyDay::crossings);
                addCrossing(*crossing, &SkyDay::sunrises);
            }
            if (horizon_) {
                if (const auto crossing = skylineCrossing(*last_, lastSkyline_, step, skyline)) {
                    addCrossing(*crossing, &SkyDay::crossings);
                }
            }
        }
        last_ = step;
        lastSkyline_ = skyline;
    } else {
        last_.reset();
    }
    if (!aboveHorizon(zenith)) {
        endPiece();
        return true;
    }
    ++counts_.aboveHorizon;
    ++days_.back().aboveSteps;
    if (!hour) ++counts_.pointsWithoutHour;
    const bool shaded = horizon_ && !companion::inDirectSun(zenith, skyline);
    if (horizon_ && !shaded) ++days_.back().directSteps;
    piece_.push_back(
        {project(frame_, bearing.degrees(), zenith), *row.zenith, *row.azimuth, bearing, hour, row.minute, shaded});
    return true;
}

}  // namespace chart
