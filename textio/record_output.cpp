#include "textio/record_output.h"

#include <algorithm>
#include <cstring>

#include "textio/connection_io.h"

namespace textio {
namespace {

// Carriage control bytes of a console record's first character.
constexpr char kOverprint = '+';
constexpr char kDoubleSpace = '0';
constexpr char kNewPage = '1';
constexpr std::string_view kReturn = "\r";
constexpr std::string_view kNewLine = "\r\n";
constexpr std::string_view kNewLineAndBlankLine = "\r\n\r\n";
constexpr std::string_view kNewPageBytes = "\r\n\f\b \r";  // CR LF FF BS SP CR
constexpr std::string_view kNothing = "";

std::string_view carriageControl(char first, bool linePending) {
    switch (first) {
        case kOverprint: return kReturn;
        case kNewPage: return kNewPageBytes;
        case kDoubleSpace: return linePending ? kNewLineAndBlankLine : kNewLine;
        default: return linePending ? kNewLine : kNothing;
    }
}

// The control bytes replace the record's first character in the buffer, so a
// console piece needs this much room beyond its own bytes.
constexpr int kControlGrowth = static_cast<int>(kNewPageBytes.size()) - 1;
static_assert(kConsoleBufferBytes + kControlGrowth <= kFileBufferBytes);

int capacityOf(const UnitConnection& connection) {
    if (connection.recordKind != RecordKind::console) return connection.bufferBytes;
    return std::min(connection.bufferBytes, kFileBufferBytes - kControlGrowth);
}

}  // namespace

RecordOutput::RecordOutput(RunState& run, UnitConnection& connection)
    : run_(run),
      connection_(connection),
      console_(connection.recordKind == RecordKind::console),
      capacity_(capacityOf(connection)) {
    if (console_) {
        // Records on a console are written whole at their ends, so the buffer
        // holds no output now; what a read left in it is of no further use.
        connection_.position = 0;
        connection_.lastValid = -1;
    }
}

void RecordOutput::placeCrossing(std::string_view chars) {
    placeOwed();
    putBytes(chars.data(), static_cast<int>(chars.size()));
}

void RecordOutput::placeField(const EditedField& field) {
    owe(field.leadingBlanks);
    if (field.asterisks > 0) {
        placeOwed();
        putRepeated('*', field.asterisks);
    }
    place(field.text);
}

void RecordOutput::endRecord() {
    owedBlanks_ = 0;
    if (console_) {
        if (column_ == 0) putRepeated(' ', 1);  // an empty record shows as an empty line
        writeConsolePiece();
        connection_.line.recordWritten();
    } else if (connection_.position + static_cast<int>(kFileRecordEnd.size()) <= capacity_) {
        for (char c : kFileRecordEnd) connection_.buffer[static_cast<std::size_t>(connection_.position++)] = c;
        markWritten();
    } else {
        putBytes(kFileRecordEnd.data(), static_cast<int>(kFileRecordEnd.size()));
    }
    column_ = 0;
}

namespace {

// Copies `count` characters without the start-up cost of a string
// instruction: counts up to kShortCopyBytes are two fixed-size copies that
// may overlap in the middle.
constexpr std::size_t kShortCopyBytes = 64;
constexpr std::size_t kHalfShortCopy = kShortCopyBytes / 2;
constexpr std::size_t kQuarterShortCopy = kShortCopyBytes / 4;

void copyShort(char* to, const char* from, std::size_t count) {
    if (count >= kQuarterShortCopy && count <= kHalfShortCopy) {
        std::memcpy(to, from, kQuarterShortCopy);
        std::memcpy(to + count - kQuarterShortCopy, from + count - kQuarterShortCopy, kQuarterShortCopy);
    } else if (count > kHalfShortCopy && count <= kShortCopyBytes) {
        std::memcpy(to, from, kHalfShortCopy);
        std::memcpy(to + count - kHalfShortCopy, from + count - kHalfShortCopy, kHalfShortCopy);
    } else {
        std::memcpy(to, from, count);
    }
}

}  // namespace

void RecordOutput::placeRecord(std::string_view chars) {
    const int count = static_cast<int>(chars.size());
    const int recordEnd = static_cast<int>(kFileRecordEnd.size());
    // The common case on a file: nothing owed, and the record with its end
    // fits the buffer's room.
    if (console_ || owedBlanks_ != 0 || count == 0 || connection_.position + count + recordEnd > capacity_) {
        place(chars);
        endRecord();
        return;
    }
    char* out = connection_.buffer.data() + connection_.position;
    copyShort(out, chars.data(), chars.size());
    std::memcpy(out + count, kFileRecordEnd.data(), kFileRecordEnd.size());
    connection_.position += count + recordEnd;
    column_ = 0;
    markWritten();
}

void RecordOutput::placeOwed() {
    const int blanks = owedBlanks_;
    owedBlanks_ = 0;
    putRepeated(' ', blanks);
}

// Room in the buffer, writing it out first when it is full.
int RecordOutput::roomForBytes() {
    if (connection_.position >= capacity_) {
        if (console_) {
            writeConsolePiece();
        } else {
            writeOutBuffer(run_, connection_);
        }
    }
    return capacity_ - connection_.position;
}

void RecordOutput::putBytes(const char* bytes, int count) {
    if (count <= 0) return;
    column_ += count;
    while (count > 0) {
        const int taken = std::min(roomForBytes(), count);
        std::memcpy(connection_.buffer.data() + connection_.position, bytes, static_cast<std::size_t>(taken));
        connection_.position += taken;
        bytes += taken;
        count -= taken;
    }
    markWritten();
}

void RecordOutput::putRepeated(char byte, int count) {
    if (count <= 0) return;
    column_ += count;
    while (count > 0) {
        const int taken = std::min(roomForBytes(), count);
        std::memset(connection_.buffer.data() + connection_.position, byte, static_cast<std::size_t>(taken));
        connection_.position += taken;
        count -= taken;
    }
    markWritten();
}

void RecordOutput::writeConsolePiece() {
    char* const buffer = connection_.buffer.data();
    if (!connection_.line.controlApplied() && connection_.position > 0) {
        const std::string_view control = carriageControl(buffer[0], connection_.line.pending());
        const int shift = static_cast<int>(control.size()) - 1;
        std::memmove(buffer + 1 + shift, buffer + 1, static_cast<std::size_t>(connection_.position - 1));
        std::memcpy(buffer, control.data(), control.size());
        connection_.position += shift;
        connection_.line.controlWritten();
    }
    if (connection_.position > 0) writeOutBuffer(run_, connection_);
}

}  // namespace textio
