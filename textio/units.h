#pragma once
// Units and their connections to files and devices.
//
// Every read and write statement names a unit: the console (kConsoleUnit,
// written `*`) or a unit number connected by openUnit. The unit table holds
// kNumberedUnitSlots numbered slots; the console connections live beside it
// in the RunState and are never closed before the run ends.

#include <string_view>

#include "textio/failure_numbers.h"
#include "textio/run_state.h"

namespace textio {

enum class Direction { read, write };
enum class OpenStatus {
    old,      // `OLD`: the file must exist; it is opened, never created
    unknown,  // `UNKNOWN`: opened if it exists, else created
};

// The connection a read or write statement on `unit` uses: the console
// connection for that direction for kConsoleUnit and for a unit opened on a
// console device name. Returns null for a unit that is not connected.
// Inline: every row of a report begins here.
inline UnitConnection* findUnit(RunState& run, int unit, Direction direction) {
    UnitConnection& console = direction == Direction::read ? run.consoleForRead() : run.consoleForWrite();
    if (unit == kConsoleUnit) return &console;
    for (UnitSlot& slot : run.unitTable) {
        if (slot.unit == unit) return slot.connection.consoleAlias ? &console : &slot.connection;
    }
    return nullptr;
}

// Connects `unit` to the file or device `fileName`, blanks trimmed on both
// ends, or ends the run with an open failure report. The name is used whole;
// one longer than kFileNameLimit is refused with F6412 (invalid request)
// before anything is opened or made. A blank name is askFileName's. `use` is
// the way the program uses the unit: a name that is not a regular file (a
// FIFO, a pipe, a device by its path) is opened that way only, and a unit
// written may not be the file or pipe of the standard input, output or error
// (F6413).
void openUnit(RunState& run, int unit, std::string_view fileName, OpenStatus status, Direction use);

// A non-empty file name, blanks trimmed: the next unused command-line
// argument, or else asked for at the console (readNameLine). Either is taken
// whole; a name too long to use comes back tooLong().
ConnectionName askFileName(RunState& run, int unit);

// Writes out what the unit's connection holds and disconnects it; a failure
// to do so is reported as the close statement's.
void closeUnit(RunState& run, int unit);
// Closes every numbered unit in slot order, then the console output
// connection, as the run's ending asks (run_ending.h): the first failure it
// is to report stops it and is returned, unreported, with the current
// statement naming its connection. Called again, it goes on from there.
failure::IoFailure closeAllUnits(RunState& run);

}  // namespace textio
