#include "solar/day_count.h"

#include <cmath>

#include "solar/method_constants.h"

namespace solar {

DayCount dayCount(double year, double dayOfYear, double hour, double minute, double second, double hoursToGreenwich,
                  double summerTimeHours) {
    const double yearsSince1980 = year - kEpochYear;
    const double leapCount = std::trunc(yearsSince1980 / kYearsPerLeapCycle);

    const double greenwichHours =
        ((second / kSecondsPerMinute + minute) / kMinutesPerHour + hour) + hoursToGreenwich - summerTimeHours;

    double days = (((dayOfYear + yearsSince1980 * kDaysPerCommonYear) + greenwichHours / kHoursPerDay) + leapCount) -
                  kFirstDayOfYear;

    // With the epoch on 2 January 1980, the sum above is right for a year
    // after 1980 that is not a leap year: 1980's own leap day makes up for
    // the day by which the epoch lies past 1 January. A leap year has not had
    // its leap day yet when it begins, and a year before 1980 has no 1980
    // leap day to make up for the epoch: both count one day too many. The two
    // tests are separate; at most one of them applies.
    const bool isLeapYear = kYearsPerLeapCycle * leapCount == yearsSince1980;
    if (isLeapYear) days = days - kLeapDay;
    if (yearsSince1980 < 0.0 && !isLeapYear) days = days - kLeapDay;

    return {yearsSince1980, greenwichHours, days};
}

}  // namespace solar
