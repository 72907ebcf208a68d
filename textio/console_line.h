#pragma once
// The line of a console-type connection (the console, a device): whether the
// last record's line is still open, and whether the record being written has
// had its carriage control applied. A console record's own line end is never
// written at its end (record_output.h): the next record's carriage control,
// the next console read or the closing of the connection ends the line.
//
//   transition         when                               pending   control
//   recordWritten      a record has been written          yes       owed
//   controlWritten     its first piece went out           -         applied
//   endBeforeRead      a read begins on the terminal;     -         owed
//                      true when a CR LF is owed now
//   readTook           a read statement took its line     no        -
//   leftForRead        a read begins on a device written  no        -
//                      before: its open line stays so
//   endAtClose         the connection closes; true when   no        -
//                      a CR LF is owed now
//
// Files have no line of this kind: their records end with CR LF as built,
// and only their buffer's bytes wait (UnitConnection::outputBuffered).

#include <utility>

namespace textio {

class ConsoleLine {
public:
    bool pending() const { return pending_; }
    bool controlApplied() const { return controlApplied_; }

    void recordWritten() {
        pending_ = true;
        controlApplied_ = false;
    }
    void controlWritten() { controlApplied_ = true; }
    bool endBeforeRead() {
        const bool owed = pending_ && !controlApplied_;
        controlApplied_ = false;
        return owed;
    }
    void readTook() { pending_ = false; }
    void leftForRead() { pending_ = false; }
    bool endAtClose() { return std::exchange(pending_, false); }

private:
    bool pending_ = false;
    bool controlApplied_ = false;
};

}  // namespace textio
