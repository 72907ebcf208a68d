#pragma once
// The plane option the companions take: --plane TILT,AZIMUTH, once
// (plane.h for what the two numbers mean and their ranges).

#include <optional>
#include <string>
#include <string_view>

#include "companion/command_line.h"
#include "companion/plane.h"

namespace companion {

inline constexpr ValuedOption kPlaneOption{"--plane", {}};

// What the reader's argument was as the plane option.
struct PlaneOptionTaken {
    bool taken = false;   // it was --plane, with or without its value
    std::string failure;  // its usage error, or empty
};

// Takes the reader's argument into `plane` when it is --plane:
//   --plane needs TILT,AZIMUTH ...                      nothing followed it
//   --plane is given twice (it takes one value)         a second one
//   --plane takes TILT,AZIMUTH, not "30,-90": the azimuth is not within ...
PlaneOptionTaken takePlaneOption(ArgumentReader& reader, std::optional<Plane>& plane);

}  // namespace companion
