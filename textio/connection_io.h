#pragma once
// Passing a connection's buffer, and the line end a console read owes, to
// its operating-system handle; closing that handle.

#include "textio/failure_numbers.h"
#include "textio/run_state.h"

namespace textio {

// Writes the bytes buffer[0, position) to the connection's handle and empties
// the buffer. The first write on a file connection since it was opened cuts
// the file at its position first. A write the system takes only in part is
// continued until every byte is taken. A write of which it takes nothing is
// F6422 (no space, or the file-size limit) or F6421 (refused, or a reader
// that has gone), and a cut that fails is numbered the same way by the cause
// the system gave: the buffer's bytes are then lost (the buffer is emptied
// all the same) and the failure is returned, for the caller to report.
[[nodiscard]] failure::IoFailure flushBuffer(RunState& run, UnitConnection& connection);

// flushBuffer, with a failure reported through the current statement.
void writeOutBuffer(RunState& run, UnitConnection& connection);

// Writes bytes straight to a handle (no buffer, no carriage control), every
// byte or a failure reported as writeOutBuffer does, through the current
// statement: the closing message.
void writeStraight(RunState& run, Handle handle, std::string_view bytes);

// Closes a connection's own handle (kFirstOpenedHandle or above). Some file
// systems (over a network, or under a quota) tell of written data they could
// not keep only when the file is closed, so a failing close of a connection
// that was written is a write failure of the current statement: F6422 for no
// space, F6421 for anything else, and is returned. Closing a file only read
// loses nothing, and a failure to do so is none. The connection has no
// handle afterwards.
[[nodiscard]] failure::IoFailure closeHandle(RunState& run, UnitConnection& connection);

// Called when a read statement begins on the console a terminal shares: ends
// a pending output line with CR LF unless carriage control has already been
// applied to it (ConsoleLine::endBeforeRead). The line's records are the
// writer's (record_output.h); the reader only asks for their end.
void beginConsoleRead(RunState& run, UnitConnection& connection);

// Writes bytes straight to a handle: the failure reports and the console
// question for a missing name. Errors are ignored, since there is nothing
// left to report them on.
void writeDirect(OsServices& os, Handle handle, std::string_view bytes);

}  // namespace textio
