#include "textio/free_form_reader.h"

#include <algorithm>

#include "textio/connection_io.h"
#include "textio/failure_numbers.h"
#include "textio/free_form_statement.h"
#include "textio/input_scanner.h"
#include "textio/run_end.h"
#include "textio/units.h"

namespace textio {
namespace {

constexpr char kBlank = ' ';

void emptyBuffer(UnitConnection& connection) {
    connection.position = 0;
    connection.lastValid = -1;
}

// The start of every read statement: its connection, recorded for a failure
// report, and a buffer ready for input.
UnitConnection& beginRead(RunState& run, int unit) {
    UnitConnection* connection = findUnit(run, unit, Direction::read);
    beginStatement(run, Statement::read, connection);
    // The program connects its units before it reads them; should one not
    // be, the read cannot take place.
    if (connection == nullptr) reportIoFailure(run, failure::kReadFailed);

    if (run.consoleShared && connection == &run.consoleInput) {
        // The answer is typed on the line below the prompt; the buffer held
        // that prompt, so the read starts with a freshly typed line.
        if (connection->line.pending()) beginConsoleRead(run, *connection);
        emptyBuffer(*connection);
    } else if (connection->recordKind == RecordKind::console) {
        // A device written before: its line is left open, and what its
        // buffer holds goes out before reading starts.
        if (connection->line.pending()) {
            if (connection->outputBuffered) writeOutBuffer(run, *connection);
            connection->line.endLine();
            emptyBuffer(*connection);
        }
    } else if (connection->outputBuffered) {
        // A file last written: its records go out before reading starts.
        writeOutBuffer(run, *connection);
        emptyBuffer(*connection);
    }
    return *connection;
}

}  // namespace

void readFreeForm(RunState& run, int unit, std::span<InputItem> items) {
    UnitConnection& connection = beginRead(run, unit);
    InputScanner scanner(run, connection);
    FreeFormStatement statement(scanner);
    for (const InputItem& item : items) {
        for (int index = 0; index < item.count; ++index) statement.readElement(item, index);
    }
    statement.finish();
}

void readTextLine(RunState& run, int unit, InputItem& text) {
    UnitConnection& connection = beginRead(run, unit);
    InputScanner scanner(run, connection);
    // Nothing in the line is interpreted: blanks, apostrophes, commas and
    // slashes are all taken as they stand.
    char* field = text.kind == InputItem::Kind::text ? static_cast<char*>(text.place) : nullptr;
    const int length = field != nullptr ? text.length : 0;
    int taken = 0;
    while (taken < length) {
        const char c = scanner.peek();
        if (c == kCarriageReturn || c == kLineFeed) break;
        field[taken++] = c;
        scanner.advance();
    }
    if (field != nullptr) std::fill(field + taken, field + length, kBlank);
    scanner.passToNextLine();
    scanner.finishStatement();
}

void readNameLine(RunState& run, int unit, ConnectionName& name) {
    UnitConnection& connection = beginRead(run, unit);
    InputScanner scanner(run, connection);
    // Blanks before the name are passed over, and those after it dropped:
    // a blank is kept only once a character of the name follows it.
    name.assign({});
    std::size_t blanksOwed = 0;
    for (char c = scanner.peek(); c != kCarriageReturn && c != kLineFeed; c = scanner.peek()) {
        scanner.advance();
        if (c == kBlank) {
            if (!name.empty()) ++blanksOwed;
            continue;
        }
        for (; blanksOwed > 0; --blanksOwed) name.append(kBlank);
        name.append(c);
    }
    scanner.passToNextLine();
    scanner.finishStatement();
}

}  // namespace textio
