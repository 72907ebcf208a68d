/*
 * Turns a ReportClock into its heading word, its heading phrase or its reader's name, and turns
 * the heading word back into the clock.
 */
#include "companion/report_clock.h"

namespace companion {

std::string_view clockWord(ReportClock clock) { return clock == ReportClock::summer ? "SUMMER" : "WINTER"; }

std::string_view clockHeadingText(ReportClock clock) {
    return clock == ReportClock::summer ? "SUMMER TIME" : "WINTER TIME";
}

std::string_view clockName(ReportClock clock) { return clock == ReportClock::summer ? "summer time" : "winter time"; }

std::optional<ReportClock> clockOfWord(std::string_view word) {
    for (const ReportClock clock : {ReportClock::winter, ReportClock::summer}) {
        // The match is exact, case included: "SUMMER" gives summer, while "summer" gives nothing.
        if (word == clockWord(clock)) return clock;
    }
    return std::nullopt;
}

}  // namespace companion
