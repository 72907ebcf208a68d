#pragma once
// Everything that lives for the whole run on the text side: the unit table,
// the console connections, the command-line cursor and the statement that is
// running (which failure reports name). One RunState is made by main (or by a
// test) and passed explicitly to every operation.

#include <array>

#include "textio/os_services.h"
#include "textio/run_ending.h"
#include "textio/unit_connection.h"

namespace textio {

inline constexpr int kNumberedUnitSlots = 20;
// A free slot holds a number that no unit can have.
inline constexpr int kFreeSlot = -32768;
// The console, written `*` in read and write statements.
inline constexpr int kConsoleUnit = -1;

struct UnitSlot {
    int unit = kFreeSlot;
    UnitConnection connection;
};

// The statement that is running; an I/O failure report names it.
enum class Statement { none, read, write, open, close };

struct RunState {
    // Makes the console connections: one shared connection when the keyboard
    // and the screen are both terminals, else one for input and one for output.
    explicit RunState(OsServices& services);

    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    OsServices& os;
    std::array<UnitSlot, kNumberedUnitSlots> unitTable{};

    bool consoleShared = false;
    UnitConnection consoleInput;  // also the output connection when shared
    UnitConnection consoleOutputOwn;

    UnitConnection& consoleForRead() { return consoleInput; }
    UnitConnection& consoleForWrite() { return consoleShared ? consoleInput : consoleOutputOwn; }

    int nextArgument = 1;  // next command-line argument that may serve as a file name

    Statement statement = Statement::none;
    UnitConnection* statementConnection = nullptr;
    ConnectionName statementName;  // the name an open statement is opening

    // How far the run has come towards its end; exitRun moves it on.
    RunEnding ending;
};

}  // namespace textio
