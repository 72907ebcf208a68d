#pragma once
// What the companions must do with any bytes given as a report, checked from
// the outside: the report reader, the table in both forms and the chart,
// each driven from the same bytes in memory (no file is read or written).
// Shared by the fuzz target and by a test that replays the seed corpus
// under `make test`.
//
// The rules:
//   - the reader ends in one of its tabled outcomes: the whole report read,
//     "not a solargeom report", "truncated heading" or "line N ..." (never
//     "cannot read it", which needs a failing file), as one line of
//     well-formed UTF-8 text;
//     the same outcome, heading and rows whether the bytes come at once or
//     a few at a time, and from the whole-report reader as from the row
//     reader; every row's fields are within the ranges a report can hold,
//     and rows are numbered from line 5 on, one a line;
//   - for a report that reads, the CSV table read back by the RFC 4180
//     rules is one header of the eleven column names and one record of
//     eleven fields a row; every JSON line is one valid JSON object of those
//     eleven members in their order, texts as strings and the rest numbers
//     or null; both give back every value that is valid UTF-8 as it was; the
//     elevation is 90 less the zenith angle to the hundredth; an hour is 0
//     to 23; a date is a real calendar day whose year and day of the year are
//     the row's;
//   - the plane's incidence has a value exactly where the zenith angle and
//     the bearing have, an angle of 2 decimals from 0 to 180, and for a
//     horizontal plane it is the zenith angle (where that is 0 to 180);
//   - the chart of a report that reads (and holds no more days than a chart
//     can) is well-formed XML in UTF-8 with one horizon, one sun point for
//     every step above the horizon, each inside the horizon.
//   - the report's days summed under an open sky and behind a skyline, with
//     a tilted plane: each day's direct sun is 0 to its time up, and that at
//     most 24 h; the plane's direct sun at most its sun on it, that at most
//     the time up, and at most the direct sun; the share of direct sun and
//     the plane's access 0 to 1, present exactly where they are defined; a
//     day the sun stays up or down has no sunrise or sunset (and staying down,
//     no time up); every crossing is at a clock minute of its day and a
//     bearing of one turn, the noon at a minute of its day; under an open
//     sky direct sun is the time up (on the plane too, its access 1) and the
//     first and last direct sun are the sunrise and sunset;
//   - the month tally of those days: a month for every month a covered day
//     is in, its days those covered days, with its missing days the
//     month's length, and its sums exactly the sums of its days';
//   - the chart over that skyline ends each day's legend with its direct sun
//     and time up, "H h M min", the day's summary's minutes to the minute.

#include <string>
#include <string_view>

namespace companionfuzz {

struct Verdict {
    // How the reader ended: "read", "not-a-report", "truncated-heading" or "bad-line".
    std::string outcome;
    std::string problem;  // the first rule broken; empty when every rule holds
};

Verdict checkCompanions(std::string_view bytes);

}  // namespace companionfuzz
