/*
 * Turns the records of how profiles were read into sentences for the chart. For each source up to
 * three parts are built, on the origin, the closing point and a skyline below the horizontal; a
 * part with nothing to tell is empty, and a source with no parts gets no note. With several
 * sources, a last note says that they were joined.
 */
#include "companion/horizon_source.h"

#include <charconv>

namespace companion {
namespace {

constexpr std::string_view kDegreeSign = "\xC2\xB0";

std::string degrees(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr) + std::string(kDegreeSign);
}

std::string formName(HorizonForm form) {
    switch (form) {
        case HorizonForm::pvgisText: return " (PVGIS's text output)";
        case HorizonForm::pvgisJson: return " (PVGIS's JSON output)";
        case HorizonForm::columns:
        case HorizonForm::oneColumn: break;
    }
    return {};
}

// Empty for a file that said nothing and was read without the option, so plain bearings from north
// pass without remark.
std::string originPart(const HorizonSource& source) {
    const std::string counted = source.origin == HorizonOrigin::south
                                    ? "azimuths counted from south (0 = S, 90 = W, -90 = E)"
                                    : "azimuths counted from north (0 = N, 90 = E)";
    const std::string turned = source.origin == HorizonOrigin::south ? ", turned to bearings from north" : "";
    switch (source.reason) {
        case OriginReason::option:
            return counted + ", as --horizon-origin " + std::string(originName(source.origin)) + " says" + turned;
        case OriginReason::pvgisColumns: return counted + ", as its column names A and H_hor say" + turned;
        case OriginReason::pvgisFooter: return counted + ", as its footer says" + turned;
        case OriginReason::pvgisJson: return counted + ", as PVGIS's always are" + turned;
        case OriginReason::unsaid: break;
    }
    return {};
}

std::string closingPart(const HorizonSource& source) {
    if (!source.closingTakenOnce) return {};
    if (source.form == HorizonForm::oneColumn) {
        // `heights` is the file's own count, the repeated height included: 49 gives 48 points, 7.5
        // degrees apart.
        const std::size_t points = source.heights - 1;
        char step[32];
        const auto end = std::to_chars(step, step + sizeof step, 360.0 / static_cast<double>(points));
        return "its " + std::to_string(source.heights) +
               " heights close the circle, the last repeating the first: read as " + std::to_string(points) +
               " points " + std::string(step, end.ptr) + std::string(kDegreeSign) + " apart, clockwise from " +
               std::string(originName(source.origin));
    }
    return "its last point is the direction of its first again, with the same elevation: taken once";
}

std::string belowPart(const HorizonSource& source) {
    // A lowest elevation of exactly 0 gives no remark.
    if (!(source.lowest < 0.0)) return {};
    return "its skyline lies below the horizontal at some bearings (down to " + degrees(source.lowest) +
           "): drawn on the horizon there, where the sun is in direct sun once it is above the horizontal";
}

// Two names give "a and b", three "a, b and c".
std::string joined(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) list += i + 1 == names.size() ? " and " : ", ";
        list += names[i];
    }
    return list;
}

}  // namespace

std::vector<std::string> horizonNotes(const std::vector<HorizonSource>& sources) {
    std::vector<std::string> notes;
    std::vector<std::string> names;
    for (const HorizonSource& source : sources) {
        // Collected before the `continue` below, so that a profile with no note of its own is
        // still named in the envelope's.
        names.push_back(source.name);
        std::vector<std::string> parts;
        // The parts are copied out by value because the elements of a braced list are const and
        // could not be moved from. Their order here is their order in the note.
        for (std::string part : {originPart(source), closingPart(source), belowPart(source)}) {
            if (!part.empty()) parts.push_back(std::move(part));
        }
        if (parts.empty()) continue;
        std::string note = "Horizon profile " + source.name + formName(source.form) + ": ";
        for (std::size_t i = 0; i < parts.size(); ++i) note += (i > 0 ? "; " : "") + parts[i];
        notes.push_back(note + ".");
    }
    if (sources.size() > 1) {
        notes.push_back("The skyline is the upper envelope of the horizon profiles " + joined(names) +
                        ": at each bearing the highest of them.");
    }
    return notes;
}

}  // namespace companion
