#pragma once
// A plane in the open (a solar panel, a sensor, a wall) and the angle the
// sun makes with it: pure geometry, from the report's zenith angle and the
// sun's true-north bearing.
//
// The plane is given as the companions' --plane TILT,AZIMUTH takes it:
//
//   TILT     degrees from the horizontal, 0 to 180: 0 faces the sky, 90 is
//            upright (a wall), past 90 it leans over and faces downward, and
//            180 faces the ground (the underside of an overhang)
//   AZIMUTH  the bearing its face looks toward, degrees from true north,
//            clockwise, 0 to 360 (360 is north again): 90 faces east, 180
//            south. Below 0 is refused rather than read as counted back from
//            north: PVGIS counts a plane's aspect from south with east
//            negative (0 = S, -90 = E), and "-90" would mean east there and
//            west here. With tilt 0 the azimuth says nothing, but is still
//            held to its range.
//
// The plane's unit normal, in east, north and up components:
//
//   n = (sin t sin a, sin t cos a, cos t)
//
// and the sun's direction from zenith angle z and bearing b likewise, so the
// cosine of the angle of incidence (the sun's angle from the normal) is their
// dot product:
//
//   cos i = cos z cos t + sin z sin t cos(b - a)
//
// The sun is in front of the plane when the incidence is below 90 degrees
// (cos i > 0); exactly edge-on (incidence 90) is not in front, as a sun
// exactly on the skyline is not in direct sun (direct_sun.h). The
// incidence is geometric, as the report's zenith angles are: no
// refraction, and it says nothing of whether the sun is up (a sun below
// the horizon has an incidence too; the summaries count only the sun above
// it).

#include <optional>
#include <string>
#include <string_view>

namespace companion {

inline constexpr double kLeastTilt = 0.0;      // degrees: facing the sky
inline constexpr double kMostTilt = 180.0;     // degrees: facing the ground
inline constexpr double kLeastAzimuth = 0.0;   // degrees from true north: north
inline constexpr double kMostAzimuth = 360.0;  // north again
inline constexpr double kEdgeOn = 90.0;        // degrees of incidence: the sun in the plane itself

struct Plane {
    double tilt = 0.0;     // degrees from the horizontal, [0, 180]
    double azimuth = 0.0;  // degrees from true north, clockwise, [0, 360]
};

// "TILT,AZIMUTH": two decimals apart by one comma ("30,180", "90,247.5",
// "1.5e1,180"; blanks around either number are let be). The plane, or the
// reason it is none, worded to follow "--plane takes TILT,AZIMUTH, not "...": ".
struct PlaneReading {
    std::optional<Plane> plane;
    std::string failure;
};
PlaneReading readPlane(std::string_view text);

// A direction as components along east, north and up.
struct SkyVector {
    double east = 0.0;
    double north = 0.0;
    double up = 0.0;
};

// The plane's unit normal, the way its face looks.
SkyVector planeNormal(const Plane& plane);

// cos i for the sun at `zenith` degrees and `bearing` degrees from true
// north, clockwise; -1 to 1.
double cosIncidence(const Plane& plane, double zenith, double bearing);

// The angle of incidence in degrees, 0 to 180, from its cosine (clamped into
// -1 to 1 first, so that a rounding past 1 is 0 degrees, not a failure).
double incidenceDegrees(double cosine);

// Whether the sun at `incidence` degrees is in front of the plane.
constexpr bool inFront(double incidence) { return incidence < kEdgeOn; }

// One step of a report as the plane sees it: when it was and the incidence there.
struct PlaneStep {
    double minuteOfDay = 0.0;  // clock minutes after 0:00 of a day the pair shares
    double incidence = 0.0;    // degrees, at the step
};

// The stretch of a pair of successive steps with the sun in front of the
// plane, in clock minutes; empty (`to` not after `from`) when it is never in
// front. Between the two steps the incidence is taken as straight in time,
// as the zenith angle is for sunrise and sunset: where the sun goes from one
// side of the plane to the other, it crosses the plane where that straight
// line reaches 90 degrees. So for a horizontal plane, whose incidence is the
// zenith angle, the sun comes in front of it where it rises. A pair that
// does not go forward in time (a report edited by hand) spans nothing.
struct PlaneSpan {
    double from = 0.0;
    double to = 0.0;

    double minutes() const { return to > from ? to - from : 0.0; }
};
PlaneSpan frontSpan(const PlaneStep& before, const PlaneStep& after);

}  // namespace companion
