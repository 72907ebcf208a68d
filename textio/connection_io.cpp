#include "textio/connection_io.h"

#include <span>

#include "textio/failure_numbers.h"
#include "textio/run_end.h"

namespace textio {
namespace {

constexpr std::string_view kConsoleLineEnd = "\r\n";

// F6422 when the system took nothing for want of space or because the file
// reached the size limit of the process, F6421 for a refusal and for anything
// else it reports.
failure::IoFailure writeFailure(OsError error) {
    const bool noRoom = error == OsError::diskFull || error == OsError::fileTooLarge || error == OsError::none;
    return {noRoom ? failure::kWriteNoSpace : failure::kWriteAccessDenied,
            error == OsError::fileTooLarge ? failure::Cause::fileTooLarge : failure::Cause::usual};
}

// The bytes of a buffer whose writing failed are lost: the buffer is emptied,
// so that nothing tries them again.
failure::IoFailure lostBuffer(UnitConnection& connection, OsError error) {
    connection.position = 0;
    connection.outputBuffered = false;
    return writeFailure(error);
}

// Every byte of `bytes`, in as many writes as the system wants; the error
// that stopped it, if any.
OsError writeAll(OsServices& os, Handle handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const TransferResult result = os.write(handle, std::span<const char>(bytes.data(), bytes.size()));
        if (result.error != OsError::none) return result.error;
        if (result.count <= 0) return OsError::diskFull;
        bytes.remove_prefix(static_cast<std::size_t>(result.count));
    }
    return OsError::none;
}

}  // namespace

failure::IoFailure flushBuffer(RunState& run, UnitConnection& connection) {
    if (connection.recordKind == RecordKind::formattedSequential && !connection.writtenSinceOpen) {
        // What the file held beyond this point belongs to an older report.
        connection.writtenSinceOpen = true;
        const OsError cutError = run.os.cut(connection.outputHandle, connection.filePosition);
        if (cutError != OsError::none) return lostBuffer(connection, cutError);
    }
    int taken = 0;
    while (taken < connection.position) {
        const std::span<const char> rest(connection.buffer.data() + taken,
                                         static_cast<std::size_t>(connection.position - taken));
        const TransferResult result = run.os.write(connection.outputHandle, rest);
        if (result.error != OsError::none || result.count <= 0) return lostBuffer(connection, result.error);
        taken += static_cast<int>(result.count);
        connection.filePosition += result.count;
    }
    connection.position = 0;
    connection.outputBuffered = false;
    return {};
}

void writeOutBuffer(RunState& run, UnitConnection& connection) {
    if (const failure::IoFailure failed = flushBuffer(run, connection)) reportIoFailure(run, failed);
}

void writeStraight(RunState& run, Handle handle, std::string_view bytes) {
    const OsError error = writeAll(run.os, handle, bytes);
    if (error != OsError::none) reportIoFailure(run, writeFailure(error));
}

failure::IoFailure closeHandle(RunState& run, UnitConnection& connection) {
    const OsError error = run.os.close(connection.handle);
    connection.handle = connection.outputHandle = -1;
    if (error != OsError::none && connection.writtenSinceOpen) return lostBuffer(connection, error);
    return {};
}

void writeDirect(OsServices& os, Handle handle, std::string_view bytes) { (void)writeAll(os, handle, bytes); }

void beginConsoleRead(RunState& run, UnitConnection& connection) {
    if (connection.line.endBeforeRead()) writeDirect(run.os, connection.outputHandle, kConsoleLineEnd);
}

}  // namespace textio
