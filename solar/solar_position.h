#pragma once
// SolarPosition: where the sun stands in the sky, seen from one site at one
// instant, by the low-precision solar-position method.
//
// Given (read, never changed):
//   year              year in full, e.g. 1996; any real, fractions and years
//                     before 1980 included
//   dayOfYear         day of the year, 1 = 1 January; any real
//   hour              local clock hour; not reduced to 0-23 (note 2)
//   minute            local clock minute
//   second            local clock second
//   hoursToGreenwich  hours added to the clock time to give Greenwich time:
//                     minus the time zone, so positive west of Greenwich
//   summerTimeHours   hours subtracted from the clock time (0 winter, 1 summer)
//   latitude          site latitude, degrees, north positive, -90 to 90
//   westLongitude     site longitude, degrees, west positive
//
// Returned (values on entry are ignored):
//   azimuth           solar azimuth, degrees, in (-180, 180]; origin and
//                     direction in note 1
//   elevation         solar elevation above the horizon, degrees, negative
//                     below it; geometric: no atmospheric refraction
//   sinDeclination    sine of the sun's declination (no unit)
//
// Notes:
// 1. The azimuth is positive toward east, and its origin turns over at the
//    equator. North of it (latitude > 0) it is measured from south: south 0,
//    east +90, west -90, north 180. South of it (latitude < 0) it is measured
//    from north: north 0, east +90, west -90, south 180. So the same sun
//    seen from latitudes +1e-7 and -1e-7 has azimuths A and 180 - A (179.0749
//    and 0.9251 at noon on day 172 of 1996 on the Greenwich meridian). On the
//    equator itself the northern convention holds. -180 is not produced,
//    except when rounding leaves the sun within about 3e-14 degrees of the
//    meridian on the reflected side.
// 2. The clock time is not reduced to one day: hour 25 of day 100 is hour 1 of
//    day 101, to within 1e-4 degrees (24 clock hours turn the sky by 360
//    degrees times the 32-bit degree factor, about 5e-8 radians short of a
//    true full turn).
// 3. Time: days since 0 h Greenwich time on 2 January 1980, every year whose
//    distance from 1980 is a multiple of 4 counted as a leap year, 1900 and
//    2100 included (solar/day_count.h).
// 4. The degree-to-radian factor, the full turn and the method's eleven
//    coefficients are 32-bit reals used in 64-bit arithmetic, as the method
//    was first run (solar/method_constants.h); the sine of the azimuth is
//    rounded to a 32-bit real. With the true pi/180 and 2 pi, azimuths move
//    in the fourth decimal.
// 5. Nothing is checked. The sun at the zenith or the nadir gives an
//    elevation of +-90 (the arc sine's argument is held to [-1, 1]) and, if
//    the cosine of the elevation comes out zero, an azimuth of 0 or 180.
//    No latitude, day or clock time of a real site ends the run.
// 6. Failures end the run through solar's own failure reports
//    (solar/failure_reports.h), which must be connected (the program
//    connects them to the run's): a sine or cosine of 2^31 radians or more,
//    reached by years more than about 1.7e8 from 1980, gives
//    "sin: TLOSS error"; an overflow, such as the day count of a year of
//    1e306, gives "floating-point error: overflow". The floating-point
//    fault flags are tested on the rare path of a math function call (an
//    argument outside the function's common range, or a NaN), before any
//    failure is reported there, so that a fault that came first is reported
//    first; and once at the end, before the results are stored. Nothing is
//    written in between, so no fault is missed or reported out of order
//    (solar/checked_math.h). Underflow and inexact results pass silently.
// 7. Pure: nothing is kept from one call to the next, nothing is allocated.
//
// Reference: Walraven, R., 1978, "Calculating the position of the sun",
// Solar Energy 20, 393-397.

#include "solar/method_constants.h"

namespace solar {

void SolarPosition(const double& year, const double& dayOfYear, const double& hour, const double& minute,
                   const double& second, const double& hoursToGreenwich, const double& summerTimeHours,
                   const double& latitude, const double& westLongitude, double& azimuth, double& elevation,
                   double& sinDeclination);

}  // namespace solar
