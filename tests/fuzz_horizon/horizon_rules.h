#pragma once
// What every horizon profile file, whatever its bytes, must come to
// (companion/horizon_profile.h), checked by the fuzz target and, over its
// seed corpus, by a test:
//
//   - either a profile: at least two points, bearings strictly increasing
//     within 0 to 360 and not both 0 and 360, elevations within -90 to 90;
//     the skyline passes through each point, lies within -90 to 90 at every
//     bearing tried (any turn, either way), and between two points within
//     their two elevations; its own text reads back to the same points; of
//     PVGIS's JSON, every point of its list lies on the skyline at A + 180
//     with its H_hor; and a file that does not say its origin reads under
//     --horizon-origin south as the same skyline turned by half a turn;
//   - or one line naming the file and a line of it, "NAME: line N: reason",
//     N from 1 to one past the file's last line (a JSON file's may name its
//     list of points instead, "NAME: outputs.horizon_profile[3]: reason"),
//     and no profile.

#include <string>
#include <string_view>

namespace horizonfuzz {

struct Verdict {
    std::string outcome;  // "profile" or "refused"
    std::string problem;  // empty when every rule holds
};

Verdict checkHorizonFile(std::string_view bytes);

}  // namespace horizonfuzz
