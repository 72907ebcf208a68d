#pragma once
// Passing a connection's buffer to its operating-system handle.

#include "textio/run_state.h"

namespace textio {

// Writes the bytes buffer[0, position) to the connection's handle and empties
// the buffer. The first write on a file connection since it was opened cuts
// the file at its position first. A write the system takes only in part is
// continued until every byte is taken; a write of which it takes nothing
// reports F6422 (no space, or the file-size limit) or F6421 (refused, or a
// reader that has gone), through the current statement.
void writeOutBuffer(RunState& run, UnitConnection& connection);

// Writes bytes straight to a handle (no buffer, no carriage control), every
// byte or a failure reported as writeOutBuffer does, through the current
// statement: the closing message.
void writeStraight(RunState& run, Handle handle, std::string_view bytes);

// Writes bytes straight to a handle: the failure reports and the console
// question for a missing name. Errors are ignored, since there is nothing
// left to report them on.
void writeDirect(OsServices& os, Handle handle, std::string_view bytes);

}  // namespace textio
