#pragma once
// The record that one write statement is building on a connection: owed
// blanks, the column, the buffer, and the two kinds of record end.
//
// Disk file (formatted sequential): records are collected in the 1024-byte
// buffer, each followed by CR LF, and the buffer goes to the file whenever a
// byte finds it full (and when the unit is closed). Nothing is interpreted.
//
// Console type: each record is written at its own end, or in pieces of the
// 132-byte buffer as it fills, with no line end between pieces. The first
// piece of a record has its first character c taken as carriage control and
// replaced by control bytes, which depend on whether the last record's line
// is still open (ConsoleLine::pending, console_line.h):
//
//   c      line pending           line ended
//   '+'    CR                     CR
//   '0'    CR LF CR LF            CR LF
//   '1'    CR LF FF BS SP CR      CR LF FF BS SP CR
//   other  CR LF                  (nothing)
//
// A record's own line end is never written at its end: the line stays
// pending instead, and the next record, a console read (beginConsoleRead) or
// the closing of the unit ends it.

#include <cstring>
#include <string_view>

#include "textio/field_edit.h"
#include "textio/run_state.h"

namespace textio {

// The end of a record on a disk file.
inline constexpr std::string_view kFileRecordEnd = "\r\n";

// A whole record of `chars` with its end, placed straight into the buffer of
// a disk-file connection when the two fit the buffer's room: the bytes and
// the state RecordOutput(run, connection).placeRecord(chars) leaves there,
// without the statement's set-up. False, and nothing placed, on a console
// or when the buffer has not the room; the caller then takes placeRecord.
// Inline: a program that writes many rows places each one so.
inline bool placeRecordInRoom(UnitConnection& connection, std::string_view chars) {
    const int count = static_cast<int>(chars.size());
    const int recordEnd = static_cast<int>(kFileRecordEnd.size());
    if (connection.recordKind == RecordKind::console ||
        connection.position + count + recordEnd > connection.bufferBytes)
        return false;
    char* out = connection.buffer.data() + connection.position;
    std::memcpy(out, chars.data(), chars.size());
    std::memcpy(out + count, kFileRecordEnd.data(), kFileRecordEnd.size());
    connection.position += count + recordEnd;
    connection.outputBuffered = true;
    return true;
}

class RecordOutput {
public:
    RecordOutput(RunState& run, UnitConnection& connection);

    // Blanks owed before the next character placed; dropped at a record end.
    void owe(int blanks) { owedBlanks_ += blanks; }
    int owed() const { return owedBlanks_; }

    // The owed blanks, then `chars`. Placing no character leaves the blanks owed.
    void place(std::string_view chars) {
        if (chars.empty()) return;
        if (!placeInRoom(chars)) placeCrossing(chars);
    }
    void placeField(const EditedField& field);

    // Ends the current record (the owed blanks are dropped) and begins the next.
    void endRecord();

    // place(chars), then endRecord(): a whole record, as a row of fields is.
    void placeRecord(std::string_view chars);

private:
    // The common case, a field that fits the buffer's room: no write-out.
    bool placeInRoom(std::string_view chars) {
        const int count = static_cast<int>(chars.size());
        if (connection_.position + owedBlanks_ + count > capacity_) return false;
        char* out = connection_.buffer.data() + connection_.position;
        std::memset(out, ' ', static_cast<std::size_t>(owedBlanks_));
        std::memcpy(out + owedBlanks_, chars.data(), chars.size());
        connection_.position += owedBlanks_ + count;
        column_ += owedBlanks_ + count;
        owedBlanks_ = 0;
        markWritten();
        return true;
    }
    void markWritten() { connection_.outputBuffered = true; }
    void placeCrossing(std::string_view chars);
    void placeOwed();
    void putBytes(const char* bytes, int count);
    void putRepeated(char byte, int count);
    int roomForBytes();
    void writeConsolePiece();

    RunState& run_;
    UnitConnection& connection_;
    const bool console_;
    const int capacity_;  // bytes of the buffer a record may fill
    int owedBlanks_ = 0;
    int column_ = 0;
};

}  // namespace textio
