#include "chart/chart_notes.h"

namespace chart {
namespace {

std::string rowsText(int count) { return std::to_string(count) + (count == 1 ? " row" : " rows"); }

std::string clockNote(const SolarReport& report) {
    const std::string& season = report.heading.seasonWord;
    const std::string clock = season == "SUMMER" ? "summer time" : "winter time";
    return "Rings every 10\xC2\xB0 of elevation, the horizon at the rim; zenith angles are geometric (no "
           "refraction). Hour labels: local clock, " +
           clock + ".";
}

std::string stepsNote(const SolarReport& report, const SunPath& path) {
    if (report.rows.empty()) return std::string(kNoStepsNote);
    if (path.rowsAboveHorizon == 0 && path.rowsWithoutPlace == 0) return std::string(kSunBelowHorizonNote);
    return "The sun is above the horizon at " + std::to_string(path.rowsAboveHorizon) + " of the report's " +
           std::to_string(report.rows.size()) + " steps; only those are drawn.";
}

}  // namespace

std::string conventionNote(const AzimuthConvention& convention) {
    switch (convention.reason) {
        case OriginReason::northOfEquator:
            return "Site north of the equator: the report's azimuths count from north through east, as drawn.";
        case OriginReason::southOfEquator:
            return "Site south of the equator: the report's azimuths count from south through east; they are "
                   "turned to true north here.";
        case OriginReason::onEquator:
            return "Latitude .00: taken as on the equator, where solargeom counts azimuths from north, as drawn. "
                   "A site entered up to 0.005\xC2\xB0 south of the equator would come out mirrored north to south.";
        case OriginReason::latitudeUnknown:
            return "The report shows the latitude as asterisks (no latitude on Earth does that): azimuths taken "
                   "as counted from north.";
        case OriginReason::latitudeBeyondPole:
            return convention.origin == AzimuthOrigin::south
                       ? "The latitude lies beyond 90\xC2\xB0 (no place on Earth): azimuths taken as counted from "
                         "south, for its sign, and turned to true north."
                       : "The latitude lies beyond 90\xC2\xB0 (no place on Earth): azimuths taken as counted from "
                         "north, for its sign.";
    }
    return {};
}

std::vector<std::string> chartNotes(const SolarReport& report, const AzimuthConvention& convention,
                                    const SunPath& path) {
    std::vector<std::string> notes{conventionNote(convention), clockNote(report), stepsNote(report, path)};
    if (path.rowsWithoutPlace > 0) {
        notes.push_back(rowsText(path.rowsWithoutPlace) +
                        " with the zenith angle or azimuth shown as asterisks could not be placed and are left "
                        "out; the path breaks there.");
    }
    if (path.pointsWithoutHour > 0) {
        notes.push_back(rowsText(path.pointsWithoutHour) +
                        " with the hour shown as asterisks: drawn without an hour label.");
    }
    if (!report.heading.longitude) {
        notes.push_back(
            "The report shows the longitude as asterisks (100\xC2\xB0 or more west): unknown here; the "
            "drawing does not depend on it.");
    }
    return notes;
}

}  // namespace chart
