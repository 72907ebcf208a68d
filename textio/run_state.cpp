#include "textio/run_state.h"

namespace textio {
namespace {

constexpr std::string_view kConsoleName = "CON";

void makeConsoleConnection(UnitConnection& connection, Handle handle, bool inputIsTerminal) {
    connection.name.assign(kConsoleName);
    connection.handle = handle;
    connection.recordKind = RecordKind::console;
    connection.bufferBytes = kConsoleBufferBytes;
    connection.inputIsTerminal = inputIsTerminal;
}

}  // namespace

RunState::RunState(OsServices& services) : os(services) {
    const bool keyboardIsTerminal = os.isTerminal(kKeyboardHandle);
    consoleShared = keyboardIsTerminal && os.isTerminal(kScreenHandle);
    makeConsoleConnection(consoleInput, kKeyboardHandle, keyboardIsTerminal);
    makeConsoleConnection(consoleOutputOwn, kScreenHandle, keyboardIsTerminal);
    consoleInput.regularFile = os.identity(kKeyboardHandle).kind == FileKind::regular;
}

}  // namespace textio
