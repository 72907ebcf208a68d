#pragma once
// The table's two forms of output.
//
// CSV: a header line of the column names, then one line a row, each line
// ended by LF alone (RFC 4180's quoting, but not its CR LF line ends); a
// field holding a comma, a double quote, a CR or an LF is put between double
// quotes, with each double quote in it doubled. A field without a value is
// empty.
//
// JSON Lines: one JSON object a row, on one line, the columns as its members
// in their order; numbers as JSON numbers, texts as JSON strings, a column
// without a value as null. Control characters, U+2028 and U+2029 are
// written as \u escapes.
//
// Both are well-formed UTF-8: a site's name is whatever bytes the user typed
// (an 8-bit code page, or a character cut in half where solargeom kept 128
// bytes of it), and each byte of it that is not part of a well-formed UTF-8
// character becomes U+FFFD, in CSV as its UTF-8 bytes EF BF BD, in JSON as
// \ufffd.
//
//   site,year,day_of_year,date,hour,minute,clock,zenith,elevation,azimuth,bearing
//   Sample Farm,1996,172,1996-06-20,12,0,SUMMER TIME,21.05,68.95,137.26,137.26
//   {"site":"Sample Farm","year":1996,...,"azimuth":137.26,"bearing":137.26}

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "table/table_row.h"

namespace table {

enum class Format { csv, json };

// The line before the rows, with its line end; empty for JSON Lines.
// `horizon`: with the horizon's columns after the bearing; `plane`: with the
// plane's column after those (plane_cell.h).
std::string headerLine(Format format, bool horizon = false, bool plane = false);

// Appends the row's line, with its line end, to `out`; `horizon`, when not
// null, gives the horizon's columns after the bearing, and `incidence`, when
// not null, the plane's column after those.
void appendRowLine(Format format, const TableRow& row, std::string& out, const HorizonCells* horizon = nullptr,
                   const Cell* incidence = nullptr);

// The parts a line is made of, in their order: every cell with what stands
// before it (in CSV the comma before every field but the first; in JSON the
// brace before the first member or the comma before any other, then the
// member's name and colon), then the line's end (in JSON the closing brace,
// then LF). `column` counts the columns of kColumns, then those of
// kHorizonColumns, then the plane's (kIncidenceColumn, plane_cell.h).
void appendCellOfLine(Format format, std::size_t column, const Cell& cell, std::string& out);
void appendLineEnd(Format format, std::string& out);

}  // namespace table

namespace table {

// The tables of other columns than the rows' (a line a day, a line a
// month: summary_table.h), in the same two forms, quoted and escaped alike:
// the header line of `names` (empty for JSON Lines), and one line of
// `cells`, one cell a name.
std::string headerLineOf(std::span<const std::string_view> names, Format format);
void appendLineOf(Format format, std::span<const std::string_view> names, std::span<const Cell> cells,
                  std::string& out);

}  // namespace table
