#pragma once
// The method's time argument: the day count from its epoch, formed from a
// year, a day of the year and a local clock time.

#include <cmath>

#include "solar/method_constants.h"

namespace solar {

// The three quantities of the time argument that the rest of the method uses.
struct DayCount {
    double yearsSince1980;  // year - 1980, with any fraction the year has
    double greenwichHours;  // Greenwich time of day in hours, not reduced to 0-24
    double days;            // days, with fraction, since 0 h Greenwich time on 2 January 1980
};

// Given: the year in full (any real), the day of the year (1 = 1 January, any
// real), the local clock hour, minute and second (not reduced to one day),
// the hours added to clock time to give Greenwich time, and the summer-time
// hours subtracted from it.
// Returned: the day count and the two quantities it is built from.
//
// Notes:
// 1. Every year whose distance from 1980 is a whole multiple of 4 is a leap
//    year, 1900 and 2100 included: 1980 day 1 gives -1, 1981 day 1 gives 365,
//    1979 day 1 gives -366.
// 2. The leap count is (year - 1980) / 4 truncated toward zero. It is held as
//    a double: that is the 32-bit integer's value whenever the integer can
//    hold it, and beyond that range it goes on growing instead of turning
//    into an undefined conversion, so an absurd year overflows the day count
//    (a floating-point fault) rather than wrapping it.
// 3. Nothing is checked; the arithmetic is plain 64-bit, in the grouping the
//    method prescribes.
// 4. Inline: it runs at every call of SolarPosition, where the call and the
//    three results passed back through memory cost a fifth of its own work.
inline DayCount dayCount(double year, double dayOfYear, double hour, double minute, double second,
                         double hoursToGreenwich, double summerTimeHours) {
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
