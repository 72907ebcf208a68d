/*
 * Turns one argument into a plane or a usage error, leaving arguments that are not the option to
 * the caller.
 */
#include "companion/plane_option.h"

namespace companion {

PlaneOptionTaken takePlaneOption(ArgumentReader& reader, std::optional<Plane>& plane) {
    using enum OptionValue;
    const OptionValue value = reader.valueOf(kPlaneOption);
    if (value == notThisOption) return {};
    if (value == missing) {
        return {true,
                "--plane needs TILT,AZIMUTH: the plane's tilt from the horizontal and the way it faces, "
                "from true north, clockwise, in degrees"};
    }
    // The caller's optional is what remembers an earlier plane, so the same one must be passed for
    // every argument; a repeat is refused before its value is read.
    if (plane) return {true, givenTwice(kPlaneOption)};
    PlaneReading reading = readPlane(reader.value());
    if (!reading.plane) {
        return {true, "--plane takes TILT,AZIMUTH, not " + quotedArgument(reader.value()) + ": " + reading.failure};
    }
    plane = reading.plane;
    return {true, {}};
}

}  // namespace companion
