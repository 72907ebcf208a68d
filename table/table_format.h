#pragma once
// The table's two forms of output.
//
// CSV (RFC 4180, with LF line ends): a header line of the column names, then
// one line a row; a field holding a comma, a double quote, a CR or an LF is
// put between double quotes, with each double quote in it doubled. A field
// without a value is empty. The bytes of a site's name pass unchanged.
//
// JSON Lines: one JSON object a row, on one line, the columns as its members
// in their order; numbers as JSON numbers, texts as JSON strings, a column
// without a value as null. A name's bytes that are not well-formed UTF-8
// become U+FFFD, so every line is valid JSON.
//
//   site,year,day_of_year,date,hour,minute,clock,zenith,elevation,azimuth,bearing
//   Sample Farm,1996,172,1996-06-20,12,0,SUMMER TIME,21.05,68.95,137.26,137.26
//   {"site":"Sample Farm","year":1996,...,"azimuth":137.26,"bearing":137.26}

#include <string>

#include "table/table_row.h"

namespace table {

enum class Format { csv, json };

// The line before the rows, with its line end; empty for JSON Lines.
std::string headerLine(Format format);

// Appends the row's line, with its line end, to `out`.
void appendRowLine(Format format, const TableRow& row, std::string& out);

}  // namespace table
