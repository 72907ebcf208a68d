#pragma once
// The four heading lines of a solargeom report:
//
//    Solar geometry at <site name, 128 characters>
//    lat= 40.00 long=-75.00 DOY=172 Year=1996
//    the time is SUMMER TIME
//    hour   min   sza      az
//
// Line 2 is " lat=" F6.2 " long=" F6.2 " DOY=" I3 " Year=" I4, 41 characters.
// The name's trailing blanks may have been lost to an editor, so line 1 only
// has to begin with its literal; the other lines must be exactly as written.

#include <span>
#include <string>
#include <string_view>

#include "report/solar_report.h"

namespace report {

inline constexpr int kHeadingLines = 4;
inline constexpr std::string_view kTitleLiteral = " Solar geometry at ";

struct HeadingOutcome {
    ReportHeading heading;
    std::string failure;  // empty when the heading was read
};

// `lines` are the file's lines from the first; fewer than four is a truncated
// heading.
HeadingOutcome readHeading(std::span<const std::string_view> lines);

// The heading lines there are (none, or up to four), each read as far as it
// goes; fewer than four is no failure here. readHeading's first step, for a
// reader that has its own word for why the lines stop.
HeadingOutcome readHeadingLines(std::span<const std::string_view> lines);

// "truncated heading: the file ends after N of the 4 heading lines".
std::string tooFewHeadingLines(std::size_t lines);

}  // namespace report
