#pragma once
// Which way a horizon profile's azimuths count, and what said so.
//
// A bearing counts from true north, clockwise: 0 = N, 90 = E. PVGIS, the
// European Commission's terrain service, counts its azimuth A from south,
// westward positive: 0 = S, 90 = W, -90 = E, from -180 to 180; A + 180 is the
// bearing from north. A file's numbers alone cannot tell the two apart, so
// the origin is never guessed: it is
//
//   - what --horizon-origin north|south says, for every profile whose file
//     does not say it itself;
//   - south where the file is PVGIS's: its column line names A with H_hor,
//     its footer reads "A: Azimuth (0 = S, ...)", or it is PVGIS's JSON;
//   - north for a file of bearings within 0 to 360 that says nothing (a
//     survey, a one-column list of heights, PVGIS's own user horizon).
//
// Azimuths below 0 in a file that says nothing, without the option, are
// refused naming the option; a file that says one origin where the option
// says the other is refused too.

#include <optional>
#include <string>
#include <string_view>

namespace companion {

enum class HorizonOrigin { north, south };

// What decided the origin, for the chart's note.
enum class OriginReason {
    unsaid,        // a file of bearings within 0 to 360 that says nothing: from north, as always
    option,        // --horizon-origin
    pvgisColumns,  // PVGIS's column line: A with H_hor
    pvgisFooter,   // PVGIS's footer: "A: Azimuth (0 = S, 90 = W, -90 = E)"
    pvgisJson,     // PVGIS's JSON output
};

inline constexpr std::string_view kHorizonOriginOption = "--horizon-origin";

// "north" or "south"; nothing for anything else.
constexpr std::optional<HorizonOrigin> horizonOriginNamed(std::string_view name) {
    if (name == "north") return HorizonOrigin::north;
    if (name == "south") return HorizonOrigin::south;
    return std::nullopt;
}

constexpr std::string_view originName(HorizonOrigin origin) {
    return origin == HorizonOrigin::north ? "north" : "south";
}

// Degrees to add to an azimuth of this origin for the bearing from north.
constexpr double originOffset(HorizonOrigin origin) { return origin == HorizonOrigin::north ? 0.0 : 180.0; }

// How the companions read their profiles: the command line's word on the origin.
struct HorizonReadOptions {
    std::optional<HorizonOrigin> origin;  // --horizon-origin, when given
};

}  // namespace companion

namespace companion {

// The value of --horizon-origin into `origin`: the usage failure, or empty.
// `missing`: nothing followed the option. Given twice, it is refused even with
// the same word, as a slip that may hide which one was meant.
std::string readHorizonOrigin(bool missing, std::string_view value, std::optional<HorizonOrigin>& origin);

}  // namespace companion
