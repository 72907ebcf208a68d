#pragma once
// The clock a report's hours are on, as its heading's third line names it:
//
//    the time is SUMMER TIME
//
// Summer time runs an hour ahead of winter (standard) time. The report/
// reader reads the word; everything after it works with the enum.

#include <optional>
#include <string_view>

namespace companion {

// Summer first, so that clocks sort as their words do.
enum class ReportClock { summer, winter };

// The heading's word: "WINTER" or "SUMMER".
std::string_view clockWord(ReportClock clock);

// The clock as the heading writes it: "WINTER TIME" or "SUMMER TIME".
std::string_view clockHeadingText(ReportClock clock);

// The clock for a reader: "winter time" or "summer time".
std::string_view clockName(ReportClock clock);

// The clock the heading's word names, absent for any other word.
std::optional<ReportClock> clockOfWord(std::string_view word);

}  // namespace companion
