#pragma once
// A horizon profile as its file wrote it, before its azimuths are turned to
// bearings: what each form's reader (text, JSON) gives the one rule that
// makes a profile of it (horizon_points.cpp), so that every form is held to
// the same ranges, order, origin and closing point.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companion/horizon_origin.h"
#include "companion/horizon_profile.h"
#include "companion/horizon_source.h"

namespace companion {

struct WrittenPoint {
    double azimuth = 0.0;       // degrees, from the file's origin (none in one column)
    double elevation = 0.0;     // degrees above the horizontal
    std::string where;          // "line 7" or "horizon_profile[6]": where the failure line points
    std::string azimuthText;    // as written, for the failure line
    std::string elevationText;  // as written
};

struct WrittenProfile {
    std::vector<WrittenPoint> points;
    HorizonForm form = HorizonForm::columns;
    std::optional<HorizonOrigin> saidOrigin;  // what the file says of itself
    OriginReason saidBy = OriginReason::unsaid;
    std::string saidWhere;  // "line 4": the line that says it
    std::string end;        // where the file ends: "line 12", for a failure there
};

// The profile `written` makes, read under `options`, or the failure line
// "NAME: WHERE: reason".
HorizonReading profileOfWritten(std::string_view name, WrittenProfile written, const HorizonReadOptions& options);

// The two forms' readers: the text form (a survey, one column, PVGIS's
// text output) and PVGIS's JSON output. Each gives the written profile or
// the failure line.
struct WrittenReading {
    std::optional<WrittenProfile> written;
    std::string failure;
};
WrittenReading readTextForm(std::string_view name, std::string_view text);
WrittenReading readJsonForm(std::string_view name, std::string_view text);

}  // namespace companion
