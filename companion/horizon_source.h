#pragma once
// How one horizon profile file was read: its form, the origin of its
// azimuths and what decided it, a closing point taken once, a skyline below
// the horizontal. The chart says these in its notes (horizonNotes), so that
// nothing the reading decided is hidden; a file read as always (bearings
// from north, within 0 to 360, nothing taken once, nothing below the
// horizontal) gives no note, and its chart is the chart it always was.

#include <cstddef>
#include <string>
#include <vector>

#include "companion/horizon_origin.h"

namespace companion {

enum class HorizonForm {
    columns,    // bearing and elevation, with or without a header naming them
    oneColumn,  // heights at equal steps, clockwise from the origin
    pvgisText,  // PVGIS's text output (its column line A, H_hor, ...)
    pvgisJson,  // PVGIS's JSON output
};

struct HorizonSource {
    std::string name;  // the file's name as given
    HorizonForm form = HorizonForm::columns;
    HorizonOrigin origin = HorizonOrigin::north;
    OriginReason reason = OriginReason::unsaid;
    bool closingTakenOnce = false;  // its last point repeats the direction of its first: taken once
    std::size_t heights = 0;        // one column: the heights read (one more than the points when closing)
    double lowest = 0.0;            // its lowest elevation, degrees; below 0: a skyline below the horizontal
};

// The chart's notes on its profiles, in the files' order: one for each file
// whose reading has something to say, then, for several files, one naming
// them all and how they are joined (their upper envelope). None for one file
// read as always.
std::vector<std::string> horizonNotes(const std::vector<HorizonSource>& sources);

}  // namespace companion
