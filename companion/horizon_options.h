#pragma once
// The horizon options both companions take: --horizon FILE, any number of
// times (the skyline is the profiles' upper envelope, horizon_skyline.h),
// and --horizon-origin north|south, once (horizon_origin.h).

#include <optional>
#include <string>
#include <vector>

#include "companion/command_line.h"
#include "companion/horizon_origin.h"

namespace companion {

// What the reader's argument was as a horizon option.
struct HorizonOptionTaken {
    bool taken = false;   // it was --horizon or --horizon-origin, with its value
    std::string failure;  // its usage error, or empty
};

// Takes the reader's argument into `files` or `origin` when it is one of the
// two options.
HorizonOptionTaken takeHorizonOption(ArgumentReader& reader, std::vector<std::string>& files,
                                     std::optional<HorizonOrigin>& origin);

// The usage error of the options once the whole command is read, or empty:
// a profile named by the empty string, or an origin with no profile to count.
std::string horizonOptionsFailure(const std::vector<std::string>& files, const std::optional<HorizonOrigin>& origin);

}  // namespace companion
