#pragma once
// A horizon profile: the skyline seen from the site, its elevation against
// bearing, as a surveyor writes it down (clinometer and compass) or a terrain
// service exports it.
//
// The file is plain text, one point a line:
//
//   # Sample Farm, surveyed 1996-06-20       a comment: '#' to the line's end
//   bearing elevation                        an optional header line of words
//   0      2.0                               two columns: bearing, elevation
//   90,    14.5                              fields apart by blanks, tabs or one comma
//
// Two columns: the bearing in degrees from true north, clockwise, 0 to 360,
// and the skyline's elevation there in degrees above the horizontal, 0 to
// 90. The bearings increase strictly down the file. Bearing 360 is the
// direction of bearing 0: a file may give either, and one that gives both is
// refused as a duplicate bearing, since the two points would say two things
// of one direction.
//
// One column: elevations at equally spaced bearings, the first at north and
// going clockwise, n points 360/n degrees apart (48 points at 7.5 degrees is
// a common export).
//
// Between points the skyline is linear in bearing, and it wraps through
// north: past the last point it runs straight to the first one, 360 degrees
// on. A profile has at least two points.
//
// Numbers are decimals, a sign and an exponent allowed ("12", "12.5", ".5",
// "+3", "1.25e+01", as terrain exports write them); "inf" and "nan" are not
// numbers. A line may end in CR LF. So that a file of any size is refused in
// bounded memory and time, a profile file has at most kMostHorizonLines
// lines of at most kMostHorizonLineBytes bytes each; a longer one is not a
// profile.
//
// A file that does not read as a profile is told in one line naming the file
// and the line:  "ridge.txt: line 7: elevation "95" is not within 0 to 90 degrees".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace companion {

inline constexpr std::size_t kMostHorizonLines = 10000;    // lines of a profile file, comments included
inline constexpr std::size_t kMostHorizonLineBytes = 256;  // bytes of one line, its line end left out
inline constexpr double kHorizonFullTurn = 360.0;          // degrees of bearing
inline constexpr double kHighestSkyline = 90.0;            // degrees of elevation: the zenith

struct HorizonPoint {
    double bearing = 0.0;    // degrees from true north, clockwise, [0, 360]
    double elevation = 0.0;  // degrees above the horizontal, [0, 90]
};

class HorizonProfile {
public:
    // `points`: at least two, bearings strictly increasing within [0, 360], not both 0 and 360.
    explicit HorizonProfile(std::vector<HorizonPoint> points) : points_(std::move(points)) {}

    // The skyline's elevation at `bearing` (degrees, any value: reduced to one turn).
    double elevationAt(double bearing) const;
    const std::vector<HorizonPoint>& points() const { return points_; }

private:
    std::vector<HorizonPoint> points_;
};

struct HorizonReading {
    std::optional<HorizonProfile> profile;
    std::string failure;  // when there is no profile: "NAME: line N: reason", or "NAME: cannot read it: reason"
};

// Reads the text of a profile file called `name` (for the failure line).
HorizonReading readHorizonText(std::string_view name, std::string_view text);

// Opens and reads the profile file `name` (a regular file, a FIFO or a device, read to its end).
HorizonReading readHorizonFile(const std::string& name);

// The profile as a two-column file that reads back to the same points, with a
// header line where the file's lines leave room for one.
std::string horizonText(const HorizonProfile& profile);

}  // namespace companion
