#include "textio/run_state.h"

namespace textio {
namespace {

constexpr std::string_view kConsoleName = "CON";

void makeConsoleConnection(UnitConnection& connection, Handle input, Handle output, bool inputIsTerminal) {
    connection.name.assign(kConsoleName);
    connection.handle = input;
    connection.outputHandle = output;
    connection.recordKind = RecordKind::console;
    connection.bufferBytes = kConsoleBufferBytes;
    connection.inputIsTerminal = inputIsTerminal;
}

}  // namespace

RunState::RunState(OsServices& services) : os(services) {
    const bool keyboardIsTerminal = os.isTerminal(kKeyboardHandle);
    consoleShared = keyboardIsTerminal && os.isTerminal(kScreenHandle);
    // The input connection writes on the screen: it does when it is the
    // terminal's shared connection, and is never written otherwise.
    makeConsoleConnection(consoleInput, kKeyboardHandle, kScreenHandle, keyboardIsTerminal);
    makeConsoleConnection(consoleOutputOwn, kScreenHandle, kScreenHandle, keyboardIsTerminal);
    consoleInput.regularFile = os.identity(kKeyboardHandle).kind == FileKind::regular;
}

}  // namespace textio
