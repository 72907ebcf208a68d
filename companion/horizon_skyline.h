#pragma once
// The skyline of one or several horizon profiles, as the companions' --horizon
// gives them: each file read (horizon_profile.h), the same --horizon-origin
// for every file that does not say its own, and several profiles joined as
// their upper envelope: at each bearing the highest of them, so that the
// terrain from a terrain service and the near objects surveyed on site
// (a barn, a row of trees) hide the sun wherever either does.

#include <optional>
#include <string>
#include <vector>

#include "companion/horizon_origin.h"
#include "companion/horizon_profile.h"
#include "companion/horizon_source.h"

namespace companion {

// The upper envelope of `profiles` (at least one): a profile whose skyline is
// at every bearing the highest of theirs. Its points are every profile's
// points and every bearing between them where two of them cross, so that it
// is exact, straight between its points as theirs are. One profile is itself.
HorizonProfile upperEnvelope(const std::vector<HorizonProfile>& profiles);

struct SkylineReading {
    std::optional<HorizonProfile> skyline;  // none without files, or on a failure
    std::vector<HorizonSource> sources;     // how each file was read, in their order
    std::string failure;                    // the first file's failure line, or empty
};

// Reads the files `names` (in order; the first that is no profile is the failure) and joins them.
SkylineReading readSkyline(const std::vector<std::string>& names, const HorizonReadOptions& options);

}  // namespace companion
