#pragma once
// How far a run has come towards its end: the one record of it. exitRun
// (run_end.h) moves it on, and the closing of units asks it which failures
// are still worth a report.
//
//   state                 entered                       a failure met while closing
//   running               when the run starts           (reported where it happens)
//   closing               exitRun after a normal end    returned, and reported once
//   closingAfterFailure   exitRun after a failure       the same on a file, whose records
//                         report                        would be lost unseen; none for a
//                                                       console line end that cannot be written
//   closingQuietly        exitRun, once the failure     none: the units left are closed
//                         the closing met is reported   with nothing more reported

#include "textio/unit_connection.h"

namespace textio {

class RunEnding {
public:
    enum class State { running, closing, closingAfterFailure, closingQuietly };

    State state() const { return state_; }
    bool running() const { return state_ == State::running; }

    // running -> closing, or closingAfterFailure when `afterFailure`.
    void beginClosing(bool afterFailure) { state_ = afterFailure ? State::closingAfterFailure : State::closing; }
    // closing or closingAfterFailure -> closingQuietly.
    void closeQuietly() { state_ = State::closingQuietly; }

    // Whether a failure that the closing meets on a connection of this kind
    // is to be reported.
    bool reportsCloseFailure(RecordKind kind) const {
        switch (state_) {
            case State::running:
            case State::closing: return true;
            case State::closingAfterFailure: return kind != RecordKind::console;
            case State::closingQuietly: break;
        }
        return false;
    }

private:
    State state_ = State::running;
};

}  // namespace textio
