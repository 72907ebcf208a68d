/*
 * Puts the facts gathered about a chart into the sentences printed under it. chartNotes begins
 * with the three notes that stand under each chart (azimuth convention, clock, steps) and appends
 * the others by condition, so the order of its statements is the order of the notes. The helpers
 * read only what they are handed and keep nothing between calls. The caller must have set the
 * heading, days and sky pointers of NoteFacts, which are followed without a test; horizonNotes may
 * stay null.
 */
#include "chart/chart_notes.h"

#include <algorithm>

#include "companion/report_clock.h"

namespace chart {
namespace {

using report::AzimuthConvention;
using report::AzimuthOrigin;
using report::OriginReason;

// Only a count of exactly one takes the singular: 1 gives "1 row", 2 gives "2 rows".
std::string rowsText(std::int64_t count) { return std::to_string(count) + (count == 1 ? " row" : " rows"); }

// The days the sun stays up (or down) at every step, named, when they are
// not the whole story already told by the steps' note.
std::string stayingDaysNote(const std::vector<SkyDay>& days, bool up) {
    // Points into the caller's vector instead of copying days; the pointers are used only within
    // this call, while that vector stands unchanged.
    std::vector<const SkyDay*> named;
    for (const SkyDay& day : days) {
        if (up ? sunStaysUp(day) : sunStaysDown(day)) named.push_back(&day);
    }
    // An empty text means there is nothing to say; chartNotes tests for it and adds no note.
    if (named.empty()) return {};
    std::string list;
    for (std::size_t i = 0; i < named.size(); ++i) {
        // The last name is joined with "and", the ones between with a semicolon: for A, B and C, i
        // = 1 gives "; " and i = 2 gives " and ", so the list reads "A; B and C". A single name
        // gets no separator.
        if (i > 0) list += i + 1 == named.size() ? " and " : "; ";
        list += named[i]->name;
    }
    if (up) {
        // One sentence speaks for all the named days, so the stronger wording, from the first hour
        // to the last, needs every one of them to qualify. A single day that stays up only in a
        // run across midnight turns the whole note to the other wording.
        const bool ownHours =
            std::all_of(named.begin(), named.end(), [](const SkyDay* day) { return sunStaysUpAllItsHours(*day); });
        // The day's name is left out only when the chart has a single day and that day stays up;
        // with two days of which one stays up, the reader must be told which.
        return (named.size() == days.size() && days.size() == 1 ? std::string("The sun stays up")
                                                                : "On " + list + " the sun stays up") +
               (ownHours ? ": it is above the horizon at every step from the first hour of the day to its last, "
                           "with no sunset between them."
                         : ": it is above the horizon at every step of a run that reaches every hour of the clock "
                           "across midnight, with no sunset in it.");
    }
    return "On " + list + " the sun stays below the horizon at every step: nothing is drawn of " +
           (named.size() == 1 ? "that day, and its legend line has no line."
                              : "those days, and their legend lines "
                                "have no line.");
}

std::string clockNote(const NoteFacts& facts) {
    std::string clock = "local clock";
    // A clock is named only when all the days share it. With mixed clocks the text stops at "local
    // clock", and chartNotes adds its own words on summer and winter time.
    if (!facts.days->empty() && !mixedClocks(*facts.days))
        clock += ", " + std::string(companion::clockName(facts.days->front().clock));
    // With no day collected there is no day to ask, so the heading's clock is named instead.
    if (facts.days->empty()) clock += ", " + std::string(companion::clockName(facts.heading->clock));
    return facts.sky->skyNote() + "; zenith angles are geometric (no refraction). Hour labels: " + clock + ".";
}

std::string stepsNote(const NoteFacts& facts) {
    const std::string whose = facts.reports == 1 ? "the report" : "the reports";
    // Must come before the plain test for no steps: a report whose rows all lack a clock time also
    // counts 0 steps, but it does have rows, and the note should say why none is drawn.
    if (facts.counts.steps == 0 && facts.counts.withoutTime > 0) {
        return "No row of " + whose + " has a clock time: there is no path to draw.";
    }
    if (facts.counts.steps == 0) {
        return facts.reports == 1 ? std::string(kNoStepsNote)
                                  : "The reports have no time steps: there is no path to draw.";
    }
    // Rows that could not be placed might have had the sun up, so "below the horizon at every
    // step" is claimed only when there are none. With 0 steps above and some rows unplaced, the
    // count below is given instead, as "0 of" the steps.
    if (facts.counts.aboveHorizon == 0 && facts.counts.withoutPlace == 0) {
        return facts.reports == 1 ? std::string(kSunBelowHorizonNote)
                                  : "The sun stays below the horizon at every step of the reports: there is no "
                                    "path to draw.";
    }
    return "The sun is above the horizon at " + std::to_string(facts.counts.aboveHorizon) + " of " +
           (facts.reports == 1 ? "the report's " : "the reports' ") + std::to_string(facts.counts.steps) +
           " steps; only those are drawn.";
}

// With --paths the hour lines are of every day given, not only of those drawn.
std::string hourLinesNote(const NoteFacts& facts) {
    if (facts.daysGiven == 0)
        return "Grey dashed lines join the points of the same clock hour on the days drawn (hour lines).";
    return "Grey dashed lines join the points of the same clock hour on every one of the " +
           std::to_string(facts.daysGiven) +
           " days of the reports (hour lines): each is the figure-of-eight the hour draws over the year, broken "
           "where the sun is down at that hour; the paths are of the " +
           std::to_string(facts.days->size()) + (facts.days->size() == 1 ? " day" : " days") + " chosen (--paths).";
}

}  // namespace

// Comparing each day with the first is enough, since any two that differ cannot both equal it. An
// empty list gives false without front() being reached, so a false result does not promise that
// there is a first day.
bool mixedClocks(const std::vector<SkyDay>& days) {
    for (const SkyDay& day : days) {
        if (day.clock != days.front().clock) return true;
    }
    return false;
}

std::string conventionNote(const AzimuthConvention& convention) {
    switch (convention.reason) {
        case OriginReason::northOfEquator:
            return "Site north of the equator: the report's azimuths count from north through east, as drawn.";
        case OriginReason::southOfEquator:
            return "Site south of the equator: the report's azimuths count from south through east; they are "
                   "turned to true north here.";
        case OriginReason::onEquator:
            // The note's 0.005 is half of the last decimal shown: a latitude of -0.004 rounds to
            // .00 and its side of the equator is lost. The escapes are the UTF-8 bytes of the
            // degree sign; a hex escape takes in every hex digit that follows, so the text after
            // it must not start with 0-9 or a-f.
            return "Latitude .00: taken as on the equator, where solargeom counts azimuths from north, as drawn. "
                   "A site entered up to 0.005\xC2\xB0 south of the equator would come out mirrored north to south.";
        case OriginReason::latitudeUnknown:
            return "The report shows the latitude as asterisks (no latitude on Earth does that): azimuths taken "
                   "as counted from north.";
        case OriginReason::latitudeBeyondPole:
            // This one reason covers both signs of latitude, so the side is taken from the origin
            // and not from the reason.
            return convention.origin == AzimuthOrigin::south
                       ? "The latitude lies beyond 90\xC2\xB0 (no place on Earth): azimuths taken as counted from "
                         "south, for its sign, and turned to true north."
                       : "The latitude lies beyond 90\xC2\xB0 (no place on Earth): azimuths taken as counted from "
                         "north, for its sign.";
    }
    // Reached only for a reason that no case matches. The switch has no default, so compilers that
    // warn of unhandled enumerators will point here when a reason is added.
    return {};
}

std::vector<std::string> chartNotes(const NoteFacts& facts) {
    std::vector<std::string> notes{conventionNote(facts.convention), clockNote(facts), stepsNote(facts)};
    // The words on mixed clocks appear once at most: as the tail of the hour lines' note when
    // there is one, where they also say which days are joined, or else as a note of their own.
    if (facts.hourLines) {
        notes.push_back(hourLinesNote(facts) + std::string(mixedClocks(*facts.days)
                                                               ? " Days on summer time and on winter time are on "
                                                                 "different clocks: only days on the same clock are "
                                                                 "joined. An hour beside a day's point is in that "
                                                                 "day's colour; hours on summer time are in "
                                                                 "italics, hours on winter time upright."
                                                               : ""));
    } else if (!facts.days->empty() && mixedClocks(*facts.days)) {
        notes.push_back(
            "Days on summer time and on winter time are on different clocks: the legend names each "
            "day's, and an hour beside a day's point is in that day's colour; hours on summer time are in "
            "italics, hours on winter time upright.");
    }
    if (facts.horizon) {
        notes.emplace_back(facts.sky->skylineNote());
        if (facts.horizonNotes) notes.insert(notes.end(), facts.horizonNotes->begin(), facts.horizonNotes->end());
    }
    if (facts.crossings) notes.emplace_back(facts.horizon ? kDirectSunNote : kCrossingNote);
    if (facts.edgeCrossed) notes.push_back(facts.sky->edgeNote());
    // With no step above the horizon the steps' note has already told the whole story, and naming
    // every day as sunless would repeat it.
    if (facts.counts.aboveHorizon > 0) {
        // Days the sun stays up come before days it stays down; a chart with both kinds gets two
        // notes.
        for (const bool up : {true, false}) {
            if (std::string note = stayingDaysNote(*facts.days, up); !note.empty()) notes.push_back(std::move(note));
        }
    }
    const StepCounts& counts = facts.counts;
    if (counts.withoutPlace > 0) {
        notes.push_back(rowsText(counts.withoutPlace) +
                        " with the zenith angle or azimuth shown as asterisks could not be placed and are left "
                        "out; the path breaks there.");
    }
    if (counts.withoutTime > 0) {
        notes.push_back(rowsText(counts.withoutTime) +
                        " with the hour shown as asterisks (too wide for its four places, as 10000 is): no clock time "
                        "and no date, so left out, and counted neither among the steps nor in any day's hours.");
    }
    if (!facts.heading->longitude) {
        notes.push_back(
            "The report shows the longitude as asterisks (100\xC2\xB0 or more west): unknown here; the "
            "drawing does not depend on it.");
    }
    if (facts.labelsLeftOut > 0) {
        notes.push_back(std::to_string(facts.labelsLeftOut) + (facts.labelsLeftOut == 1 ? " label" : " labels") +
                        " left out for want of room beside the lines and the other labels.");
    }
    return notes;
}

}  // namespace chart
