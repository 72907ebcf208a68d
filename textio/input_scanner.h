#pragma once
// The characters of one read statement, taken straight from its connection's
// input buffer, which is refilled from the operating system as it runs out.
//
// Refilling, per chunk of at most `bufferBytes` bytes:
//   - a refused read is F6500, and so is a refused move of the position;
//   - Ctrl-Z and NUL bytes that end a chunk are held back: a regular file's
//     position is moved back over them, so the next read meets them again;
//     a pipe's are kept in the buffer to begin the next chunk. Followed by
//     more input they are ordinary characters; alone at the end they come to
//     nothing, so a file that ends in Ctrl-Z reads as if it did not;
//   - a read that brings nothing is the true end of the input: if the last
//     line delivered has no LF yet, an LF is delivered first so that the line
//     ends; after that, F6501, and the connection is marked at its end;
//   - on a regular data file a short chunk is the last one, and an LF is
//     added after it when it lacks one; a pipe, a FIFO or a terminal may
//     deliver part of a line in one read, so there the line goes on with the
//     next read, and the same bytes read the same however they are cut;
//   - at a terminal a line of kConsoleBufferBytes bytes or more without an LF
//     is F6407, and a line whose last byte before its (CR) LF is Ctrl-Z (the
//     last key before Enter) is the end of the input, F6501.
//
// A failure throws away the console's unread input and ends the run with the
// failure report of the read statement; none of these functions returns then.

#include "textio/run_state.h"

namespace textio {

inline constexpr char kLineFeed = '\n';
inline constexpr char kCarriageReturn = '\r';
inline constexpr char kControlZ = '\x1a';

class InputScanner {
public:
    InputScanner(RunState& run, UnitConnection& connection);

    // The next character, left unread; refills the buffer as needed.
    char peek();
    // Takes the character that peek gave.
    void advance() { ++connection_.position; }

    // Passes over everything up to and including the next LF. At a terminal
    // the rest of the typed line goes with the buffer, so the next character
    // comes from a newly typed line.
    void passToNextLine();

    // A console statement that ends well has taken its line: the output line
    // before it is no longer pending. One that fails leaves it pending, and
    // the closing of the console ends it.
    void finishStatement();

    [[noreturn]] void fail(int number);

private:
    void refill();
    int readChunk(int& came);
    int dropTrailingEndMarks(int count);
    void endOfInput(bool lineOpen);
    void watchTerminalLine(int count);

    RunState& run_;
    UnitConnection& connection_;
    const bool terminal_;
    const bool regularFile_;
    const bool lastChunkEndsLine_;  // a regular data file: its short chunk is its last
    // The typed line so far at a terminal: its length and its last two bytes.
    int lineBytes_ = 0;
    char lastByte_ = 0;
    char byteBeforeLast_ = 0;
};

}  // namespace textio
