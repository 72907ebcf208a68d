#include "textio/input_scanner.h"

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
      diskFile_(connection.recordKind == RecordKind::formattedSequential) {}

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
    if (connection_.recordKind == RecordKind::console) connection_.linePending = false;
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

    std::span<char> room(connection_.buffer.data(), static_cast<std::size_t>(connection_.bufferBytes));
    const TransferResult result = run_.os.read(connection_.handle, room);
    if (result.error != OsError::none) fail(failure::kReadFailed);
    const int came = static_cast<int>(result.count);
    // At a terminal a chunk is a typed line, or part of one: nothing in it ends the input.
    int count = terminal_ ? came : dropTrailingEndMarks(came);
    if (count == 0) return endOfInput(lineOpen);
    connection_.filePosition += count;

    // Judged on what came: a full chunk whose end marks were dropped is not
    // the last, since the marks are read again next time.
    const bool lastChunk = diskFile_ && came < connection_.bufferBytes;
    if (lastChunk && connection_.buffer[static_cast<std::size_t>(count - 1)] != kLineFeed) {
        connection_.buffer[static_cast<std::size_t>(count++)] = kLineFeed;
    }
    connection_.position = 0;
    connection_.lastValid = count - 1;
    if (terminal_) watchTerminalLine(count);
}

// Drops the Ctrl-Z and NUL bytes that end the chunk and moves a disk file
// back over them. Only a disk file's position is ours alone to know; on
// redirected console input (which other reads share, and which may be a
// pipe) the marks are simply gone, and a read that brings nothing more still
// ends the input.
int InputScanner::dropTrailingEndMarks(int count) {
    int kept = count;
    while (kept > 0 && isEndMark(connection_.buffer[static_cast<std::size_t>(kept - 1)])) --kept;
    if (diskFile_ && kept < count && kept > 0) {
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
