#pragma once
// What every horizon profile file, whatever its bytes, must come to
// (companion/horizon_profile.h), checked by the fuzz target and, over its
// seed corpus, by a test:
//
//   - either a profile: at least two points, bearings strictly increasing
//     within 0 to 360 and not both 0 and 360, elevations within 0 to 90; the
//     skyline passes through each point, lies within 0 to 90 at every
//     bearing tried (any turn, either way), and between two points within
//     their two elevations; and its own text reads back to the same points;
//   - or one line naming the file and a line of it, "NAME: line N: reason",
//     N from 1 to one past the file's last line, and no profile.

#include <string>
#include <string_view>

namespace horizonfuzz {

struct Verdict {
    std::string outcome;  // "profile" or "refused"
    std::string problem;  // empty when every rule holds
};

Verdict checkHorizonFile(std::string_view bytes);

}  // namespace horizonfuzz
