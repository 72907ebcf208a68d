#pragma once
// A horizon profile: the skyline seen from the site, its elevation against
// bearing, as a surveyor writes it down (clinometer and compass) or a terrain
// service exports it.
//
// The forms it is read in (each told apart by its own content):
//
//   # Sample Farm, surveyed 1996-06-20       a comment: '#' to the line's end
//   bearing elevation                        an optional header line naming the columns
//   0      2.0                               two columns: bearing, elevation
//   90,    14.5                              fields apart by blanks, tabs or one comma
//
// Two columns: the bearing in degrees (from true north, clockwise, 0 to 360,
// unless the origin says otherwise: horizon_origin.h) and the skyline's
// elevation there in degrees above the horizontal, -90 to 90. The bearings
// increase strictly down the file. Bearing 360 is the direction of bearing 0:
// a file may give either, or both with one elevation (the circle closed, as
// a converted terrain export closes it), and the repeated direction is taken
// once; both with two elevations are refused, since they would say two things
// of one direction.
//
// A header line may name more columns than two, a survey's or a fisheye
// export's: bearing/azimuth/az/A/A_hor and elevation/altitude/height/H_hor,
// in any case, with a unit in parentheses or brackets, quoted, after a UTF-8
// byte-order mark ("Azimuth (deg),Elevation (deg)", "A_hor [deg],H_hor [deg]",
// "\"azimuth\",\"elevation\""). Then the two it names are read and the others
// ignored (a distance, say). A header that names neither reads as today: two
// columns, bearing then elevation.
//
// PVGIS's text output: lines "Latitude (deg.): 46.620" before the points
// (a name, a colon, a value: taken as the file's description and skipped),
// the column line "A  H_hor  A_sun(w)  H_sun(w)  A_sun(s)  H_sun(s)", its
// 49 rows from A = -180 to 180, and a footer of "Name: text" lines
// ("A: Azimuth (0 = S, 90 = W, -90 = E) (degree)"). The sun's columns are the
// solstices' paths, not the skyline: ignored. Its azimuths count from south.
//
// PVGIS's JSON output, {"outputs": {"horizon_profile": [{"A": -180.0,
// "H_hor": 16.8}, ...]}, ...}: read by a JSON library, the same rules after.
//
// One column: elevations at equally spaced bearings, the first at the
// origin (north unless told) and going clockwise, n points 360/n degrees
// apart (48 points at 7.5 degrees is a common export). n heights whose last
// is the first again, where 360 / (n - 1) is a whole number of tenths of a
// degree and 360 / n is not (49 heights at 7.5 degrees, PVGIS's count copied
// into a column),
// close the circle: n - 1 points, the last taken once (the chart says so).
// Where both n and n - 1 divide it, the file could be either: refused, saying
// why. Heights all alike read as n points, as they always have.
//
// Between points the skyline is linear in bearing, and it wraps through
// north: past the last point it runs straight to the first one, 360 degrees
// on. A profile has at least two points. A skyline below the horizontal (a
// hilltop's, a sea horizon's) is read as written: the direct-sun rule still
// needs the sun above the horizontal (direct_sun.h), and the chart draws
// such a skyline on the horizon.
//
// Numbers are decimals, a sign and an exponent allowed ("12", "12.5", ".5",
// "+3", "1.25e+01", as terrain exports write them); "inf" and "nan" are not
// numbers, "1e400" is out of range. A decimal comma is never read as a field
// apart: a field such as "14,5" beside blank-separated ones, or a file
// whose every point is "d,d" with no decimal point anywhere (one column with
// decimal commas, or two of whole numbers?), is refused naming the decimal
// comma. A line may end in CR LF. So that a file of any size is refused in
// bounded memory and time, a profile file has at most kMostHorizonLines
// lines of at most kMostHorizonLineBytes bytes each; a longer one is not a
// profile.
//
// A file that does not read as a profile is told in one line naming the file
// and the line:  "ridge.txt: line 7: elevation "95" is not within -90 to 90 degrees".
// A UTF-16 file, lines that end in CR alone and a byte-order mark past the
// file's start are named as such.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companion/bearings.h"
#include "companion/horizon_origin.h"
#include "companion/horizon_source.h"

namespace companion {

inline constexpr std::size_t kMostHorizonLines = 10000;    // lines of a profile file, comments included
inline constexpr std::size_t kMostHorizonLineBytes = 256;  // bytes of one line, its line end left out
inline constexpr double kHighestSkyline = 90.0;            // degrees of elevation: the zenith
inline constexpr double kLowestSkyline = -90.0;            // degrees of elevation: the nadir

struct HorizonPoint {
    double bearing = 0.0;    // degrees from true north, clockwise, [0, 360]
    double elevation = 0.0;  // degrees above the horizontal, [-90, 90]
};

class HorizonProfile {
public:
    // `points`: at least two, bearings strictly increasing within [0, 360], not both 0 and 360,
    // elevations within [-90, 90].
    explicit HorizonProfile(std::vector<HorizonPoint> points) : points_(std::move(points)) {}

    // The skyline's elevation at `bearing` (degrees, any value: reduced to one turn).
    double elevationAt(double bearing) const;
    const std::vector<HorizonPoint>& points() const { return points_; }

private:
    std::vector<HorizonPoint> points_;
};

struct HorizonReading {
    std::optional<HorizonProfile> profile;
    std::string failure;   // when there is no profile: "NAME: line N: reason", or "NAME: cannot read it: reason"
    HorizonSource source;  // with a profile: how it was read
};

// Reads the text of a profile file called `name` (for the failure line).
HorizonReading readHorizonText(std::string_view name, std::string_view text, const HorizonReadOptions& options = {});

// Opens and reads the profile file `name` (a regular file, a FIFO or a device, read to its end).
HorizonReading readHorizonFile(const std::string& name, const HorizonReadOptions& options = {});

// The profile as a two-column file that reads back to the same points, with a
// header line where the file's lines leave room for one.
std::string horizonText(const HorizonProfile& profile);

}  // namespace companion
