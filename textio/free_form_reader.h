#pragma once
// Read statements: free-form values, and whole lines of text.
//
// A unit's text is a sequence of lines ended by LF; a CR also ends a value,
// so CR LF and LF alone read the same. Every read statement begins on a line
// that no earlier statement touched and leaves none of its line to a later
// one: whatever the last line it touched still holds is passed over.
//
// readFreeForm takes one value per element of the items, in order:
//   values are separated by blanks, tabs, a comma, or a blank-and-comma;
//   line ends count as blanks;                      5 , 6 7   -> 5, 6, 7
//   an empty value (two commas) leaves its element  1,,3      -> 1, kept, 3
//   r*value gives r elements the value; r* leaves   3*7       -> 7, 7, 7
//   r elements unchanged
//   a slash ends the list: the rest keep their content
//   texts stand between apostrophes, '' inside for one apostrophe; a text may
//   go on across a line end, where the next line's first character is passed over
//   numbers follow the forms of value_conversion.h
// readTextLine takes the next line unchanged into one text item, cut or
// blank-padded to the item's length; readNameLine takes a file name's line.
//
// Neither returns on a failure: a bad value, the end of the input or a
// refused read ends the run with the I/O failure report of the read statement
// (failure_numbers.h), naming the unit by its connection's name. Items
// assigned before the failing value keep their new content.
//
// At the console the connection's lines arrive one typed line at a time; at a
// terminal whatever a statement leaves of its typed line is thrown away, so
// every console read at a terminal waits for a new line.

#include <span>

#include "textio/input_item.h"
#include "textio/run_state.h"

namespace textio {

// One free-form read statement on `unit` (kConsoleUnit or a connected unit).
void readFreeForm(RunState& run, int unit, std::span<InputItem> items);

// One read statement with the layout "(A)": the next whole line into `text`,
// which must be a single text item.
void readTextLine(RunState& run, int unit, InputItem& text);

// The same read of a line that names a file: the line, blanks trimmed on
// both ends, into `name`. A name of any length is judged whole: one longer
// than kFileNameLimit keeps its first kFileNameLimit + 1 characters and is
// tooLong(), where a cut to the room would name another file.
void readNameLine(RunState& run, int unit, ConnectionName& name);

}  // namespace textio
