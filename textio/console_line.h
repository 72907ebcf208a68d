#pragma once
// The line of a console-type connection (the console, a device): the one
// record of whether the last record's line is still open and whether the
// record being written has had its carriage control applied. A console
// record's own line end is never written at its end (record_output.h): the
// next record's carriage control, the next console read or the closing of
// the connection ends the line.
//
//   state            last line open   control of the record being written
//   ended            no               owed
//   open             yes              owed
//   begunAfterEnd    no               applied
//   begunOnOpen      yes              applied
//
//   transition       when                               from -> to
//   recordWritten    a record has been written          any -> open
//   controlWritten   its first piece went out           ended, begunAfterEnd -> begunAfterEnd;
//                                                       open, begunOnOpen -> begunOnOpen
//   endBeforeRead    a read begins on the terminal;     begunOnOpen -> open; begunAfterEnd -> ended;
//                    true (a CR LF owed now) in open    the others stay
//   endLine          a read statement took the line,    open -> ended; begunOnOpen -> begunAfterEnd;
//                    a read begins on a device written  the others stay
//                    before (its open line stays so),
//                    or the connection closes; true
//                    (at a close, a CR LF owed now)
//                    when the line was open
//
// Files have no line of this kind: their records end with CR LF as built,
// and only their buffer's bytes wait (UnitConnection::outputBuffered).

namespace textio {

class ConsoleLine {
public:
    enum class State { ended, open, begunAfterEnd, begunOnOpen };

    State state() const { return state_; }
    bool pending() const { return state_ == State::open || state_ == State::begunOnOpen; }
    bool controlApplied() const { return state_ == State::begunAfterEnd || state_ == State::begunOnOpen; }

    void recordWritten() { state_ = State::open; }
    void controlWritten() { state_ = pending() ? State::begunOnOpen : State::begunAfterEnd; }
    bool endBeforeRead() {
        switch (state_) {
            case State::open: return true;
            case State::begunOnOpen: state_ = State::open; break;
            case State::begunAfterEnd: state_ = State::ended; break;
            case State::ended: break;
        }
        return false;
    }
    bool endLine() {
        switch (state_) {
            case State::open: state_ = State::ended; return true;
            case State::begunOnOpen: state_ = State::begunAfterEnd; return true;
            case State::ended:
            case State::begunAfterEnd: break;
        }
        return false;
    }

private:
    State state_ = State::ended;
};

}  // namespace textio
