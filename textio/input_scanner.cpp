#include "textio/input_scanner.h"

#include <cstring>
#include <span>

#include "textio/failure_numbers.h"
#include "textio/run_end.h"

namespace textio {
namespace {

bool isEndMark(char c) { return c == kControlZ || c == '\0'; }

}  // namespace

InputScanner::InputScanner(RunState& run, UnitConnection& connection)
    : run_(run),
      connection_(connection),
      terminal_(connection.inputIsTerminal),
      regularFile_(connection.regularFile),
      lastChunkEndsLine_(regularFile_ && connection.recordKind == RecordKind::formattedSequential) {}

char InputScanner::peek() {
    while (connection_.position > connection_.lastValid) refill();
    return connection_.buffer[static_cast<std::size_t>(connection_.position)];
}

void InputScanner::passToNextLine() {
    char c = 0;
    do {
        c = peek();
        advance();
    } while (c != kLineFeed);
    if (terminal_) {
        connection_.position = 0;
        connection_.lastValid = -1;
    }
}

void InputScanner::finishStatement() {
    if (connection_.recordKind == RecordKind::console) connection_.line.endLine();
}

void InputScanner::fail(int number) {
    if (connection_.recordKind == RecordKind::console) {
        connection_.position = 0;
        connection_.lastValid = -1;
    }
    reportIoFailure(run_, number);
}

void InputScanner::refill() {
    if (connection_.atEndOfFile) fail(failure::kEndOfInput);
    const bool lineOpen =
        connection_.lastValid >= 0 && connection_.buffer[static_cast<std::size_t>(connection_.lastValid)] != kLineFeed;
    int came = 0;
    int count = 0;
    for (;;) {
        const int total = readChunk(came);
        // At a terminal a chunk is a typed line, or part of one: nothing in it ends the input.
        count = terminal_ ? total : dropTrailingEndMarks(total);
        if (count > 0) break;
        // Nothing but end marks: the end, unless they came from a pipe that
        // may bring more and had room to bring it in this chunk.
        const bool mayBringMore = !regularFile_ && came > 0 && total < connection_.bufferBytes;
        if (!mayBringMore) {
            connection_.heldEndMarks = 0;
            return endOfInput(lineOpen);
        }
    }
    connection_.filePosition += count;

    // Judged on what came: a full chunk whose end marks were dropped is not
    // the last, since the marks are read again next time.
    const bool lastChunk = lastChunkEndsLine_ && came < connection_.bufferBytes;
    if (lastChunk && connection_.buffer[static_cast<std::size_t>(count - 1)] != kLineFeed) {
        connection_.buffer[static_cast<std::size_t>(count++)] = kLineFeed;
    }
    connection_.position = 0;
    connection_.lastValid = count - 1;
    if (terminal_) watchTerminalLine(count);
}

// Reads the next chunk after the end marks held from the last one, which
// begin it. Returns how many bytes the buffer now holds; `came` is how many
// of them the system delivered.
int InputScanner::readChunk(int& came) {
    const int held = connection_.heldEndMarks;
    char* const start = connection_.buffer.data();
    if (held > 0 && connection_.lastValid >= 0) {
        std::memmove(start, start + connection_.lastValid + 1, static_cast<std::size_t>(held));
    }
    connection_.heldEndMarks = 0;
    connection_.lastValid = -1;
    std::span<char> room(start + held, static_cast<std::size_t>(connection_.bufferBytes - held));
    const TransferResult result = run_.os.read(connection_.handle, room);
    if (result.error != OsError::none) fail(failure::kReadFailed);
    came = static_cast<int>(result.count);
    return held + came;
}

// Drops the Ctrl-Z and NUL bytes that end the `count` bytes of the chunk. A
// regular file moves its position back over them, so that its next read
// begins with them; anything else (a pipe, a device) cannot, so they are held
// in the buffer and begin the next chunk. Either way a mark followed by more
// input is an ordinary character, and marks at the true end come to nothing.
int InputScanner::dropTrailingEndMarks(int count) {
    int kept = count;
    while (kept > 0 && isEndMark(connection_.buffer[static_cast<std::size_t>(kept - 1)])) --kept;
    connection_.heldEndMarks = regularFile_ ? 0 : count - kept;
    if (regularFile_ && kept < count && kept > 0) {
        // Left where it stands, the file would read on after marks that were
        // dropped, and lose them: a move that fails is a failed read.
        if (run_.os.seek(connection_.handle, connection_.filePosition + kept) != OsError::none) {
            fail(failure::kReadFailed);
        }
    }
    return kept;
}

// Nothing more to read. A last line without its LF still ends: the LF comes
// first, and the end of the input is met by the refill after it.
void InputScanner::endOfInput(bool lineOpen) {
    connection_.atEndOfFile = true;
    connection_.position = 0;
    if (!lineOpen) {
        connection_.lastValid = -1;
        fail(failure::kEndOfInput);
    }
    connection_.buffer[0] = kLineFeed;
    connection_.lastValid = 0;
}

void InputScanner::watchTerminalLine(int count) {
    for (int i = 0; i < count; ++i) {
        const char c = connection_.buffer[static_cast<std::size_t>(i)];
        if (c != kLineFeed) {
            ++lineBytes_;
            byteBeforeLast_ = lastByte_;
            lastByte_ = c;
            continue;
        }
        const bool endTyped = lastByte_ == kControlZ || (lastByte_ == kCarriageReturn && byteBeforeLast_ == kControlZ);
        if (endTyped) {
            connection_.atEndOfFile = true;
            fail(failure::kEndOfInput);
        }
        // Delivered in pieces, a line too long for the buffer ends all the same.
        if (lineBytes_ >= kConsoleBufferBytes) fail(failure::kConsoleLineTooLong);
        lineBytes_ = 0;
        lastByte_ = byteBeforeLast_ = 0;
    }
    if (lineBytes_ >= kConsoleBufferBytes) fail(failure::kConsoleLineTooLong);
}

}  // namespace textio
