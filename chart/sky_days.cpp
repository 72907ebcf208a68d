#include "chart/sky_days.h"

#include "report/calendar.h"

namespace chart {
namespace {

constexpr int kMinutesPerHour = 60;

}  // namespace

std::string dayName(const report::ReportHeading& heading, int later) {
    if (!heading.dayOfYear) return "day unknown";
    if (!heading.year) {
        return later == 0 ? "day " + std::to_string(*heading.dayOfYear) + ", year unknown"
                          : "day " + std::to_string(*heading.dayOfYear) + " + " + std::to_string(later) +
                                ", year unknown";
    }
    const report::CalendarDay day = report::calendarDay(*heading.year, *heading.dayOfYear, later);
    return report::longDate(day) + ", day " + std::to_string(day.dayOfYear);
}

void DayCollector::beginReport(const report::ReportHeading& heading) {
    finish();
    heading_ = heading;
    origin_ = report::azimuthConvention(heading.latitude).origin;
    dayLater_.reset();
}

void DayCollector::endPiece() {
    if (!piece_.empty() && !days_.empty()) days_.back().pieces.push_back(std::move(piece_));
    piece_.clear();
}

void DayCollector::finish() {
    endPiece();
    last_.reset();
}

void DayCollector::beginDay(int later) {
    finish();
    dayLater_ = later;
    SkyDay day;
    day.name = dayName(heading_, later);
    day.clock = heading_.clock;
    if (heading_.dayOfYear && heading_.year) {
        day.dayOfYear = report::calendarDay(*heading_.year, *heading_.dayOfYear, later).dayOfYear;
    } else if (heading_.dayOfYear && later == 0) {
        day.dayOfYear = heading_.dayOfYear;
    }
    days_.push_back(std::move(day));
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
        finish();
        return true;
    }
    const double zenith = row.zenith->degrees();
    const report::Hundredths bearing = report::trueBearing(*row.azimuth, origin_);
    const std::optional<int> hour = row.hour ? std::optional<int>(report::hourOfDay(*row.hour)) : std::nullopt;
    if (hour && row.minute) {
        const SkyStep step{zenith, bearing.degrees(), static_cast<double>(*hour * kMinutesPerHour + *row.minute)};
        if (last_) {
            if (const auto crossing = horizonCrossing(*last_, step)) days_.back().crossings.push_back(*crossing);
        }
        last_ = step;
    } else {
        last_.reset();
    }
    if (!aboveHorizon(zenith)) {
        endPiece();
        return true;
    }
    ++counts_.aboveHorizon;
    if (!hour) ++counts_.pointsWithoutHour;
    piece_.push_back({project(frame_, bearing.degrees(), zenith), *row.zenith, *row.azimuth, bearing, hour,
                      row.minute});
    return true;
}

}  // namespace chart
