#pragma once
// Where a solargeom data file holds its year and its day of the year, found
// as solargeom's own free-form reader finds its ten values, so that a copy can
// change the day and keep every other byte.
//
// The values are read in solargeom's order: year, summer-time flag, site name
// (between apostrophes), time zone, latitude, longitude, day of the year, then
// the first and last hour and the step, which are not looked at here. They are
// separated by blanks, tabs, commas (a blank and a comma together are one
// separator) and line ends (LF, or a CR, after which the rest of its line is
// passed over); two commas leave a null value; r*value gives r values; a slash
// ends the list; a quoted text goes on across a line end, where the next
// line's first character is passed over; after a closing apostrophe only a
// blank, a tab, a comma, a slash or a ')' is its separator.
//
// The day must be a number of its own, written in place, so that replacing
// its characters changes the day alone: a day that is a null value, that a
// repeat count gives to other values too, that comes after a slash or past
// the end of the file is refused, with the reason, as is a year or day that
// is not a number solargeom reads, a site name not between apostrophes and
// a NUL or Ctrl-Z byte before the day's end (solargeom reads those bytes by
// rules of its own at the end of a read).

#include <cstddef>
#include <string>
#include <string_view>

namespace days {

struct DataFileFields {
    std::string failure;        // why the file cannot be read; empty when it can
    double year = 0;            // as solargeom reads it (the heading shows it truncated)
    std::size_t dayBegins = 0;  // the day's characters, [dayBegins, dayEnds) of the file
    std::size_t dayEnds = 0;
};

DataFileFields findDataFileFields(std::string_view data);

// The file with its day of the year written as `day` (decimal digits in
// place of the day's characters), every other byte as it was.
std::string withDay(std::string_view data, const DataFileFields& fields, int day);

}  // namespace days
