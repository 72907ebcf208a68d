#include "textio/units.h"

#include "textio/connection_io.h"
#include "textio/device_names.h"
#include "textio/failure_numbers.h"
#include "textio/name_text.h"
#include "textio/run_end.h"

namespace textio {
namespace {

UnitConnection& consoleFor(RunState& run, Direction direction) {
    return direction == Direction::read ? run.consoleForRead() : run.consoleForWrite();
}

void attachHandle(UnitConnection& connection, Handle handle) { connection.handle = connection.outputHandle = handle; }

UnitSlot* slotOf(RunState& run, int unit) {
    for (UnitSlot& slot : run.unitTable) {
        if (slot.unit == unit) return &slot;
    }
    return nullptr;
}

// A second connection to a file already connected would let the report
// overwrite the data it was computed from: refuse it by name (any letter
// case) and, once opened, by the file's identity on disk.
bool connectedByName(RunState& run, std::string_view name) {
    for (const UnitSlot& slot : run.unitTable) {
        if (slot.unit != kFreeSlot && sameNameIgnoringCase(slot.connection.name.view(), name)) return true;
    }
    return false;
}

bool connectedByIdentity(RunState& run, const FileIdentity& identity) {
    if (!identity.known) return false;
    for (const UnitSlot& slot : run.unitTable) {
        if (slot.unit == kFreeSlot || slot.connection.consoleAlias || slot.connection.handle < kFirstOpenedHandle) {
            continue;
        }
        if (run.os.identity(slot.connection.handle) == identity) return true;
    }
    return false;
}

int openFailureNumber(OsError error) {
    switch (error) {
        case OsError::accessDenied: return failure::kOpenAccessDenied;
        case OsError::notFound: return failure::kOpenNotFound;
        case OsError::tooManyFiles: return failure::kOpenTooManyFiles;
        case OsError::invalid:
        case OsError::diskFull:
        case OsError::fileTooLarge:
        case OsError::other:
        case OsError::none: break;
    }
    return failure::kOpenInvalid;
}

// Opens an existing file: for reading and writing, else for reading only,
// else for writing only. The connection's mode records which try served.
OpenResult openExisting(RunState& run, std::string_view osName, AccessMode& mode) {
    OpenResult result;
    for (AccessMode tryMode : {AccessMode::readWrite, AccessMode::readOnly, AccessMode::writeOnly}) {
        result = run.os.open(osName, tryMode);
        if (result.error == OsError::none) {
            mode = tryMode;
            return result;
        }
    }
    return result;
}

// A name that is not a regular file (a FIFO, a pipe such as /dev/stdin, a
// device reached by its path) is opened only the way its unit goes. Opened
// both ways, a data pipe would have the run as a writer of its own, so its
// end would never come; a report FIFO would have the run as its reader, and
// take the rows itself when the real reader leaves or never comes. One try,
// its failure numbered as the tries of a file are.
OpenResult openStream(RunState& run, std::string_view osName, Direction use, AccessMode& mode) {
    mode = use == Direction::read ? AccessMode::readOnly : AccessMode::writeOnly;
    return run.os.open(osName, mode);
}

OpenResult openByStatus(RunState& run, std::string_view osName, OpenStatus status, Direction use, AccessMode& mode) {
    const FileKind kind = run.os.kindOf(osName);
    if (kind == FileKind::pipe || kind == FileKind::device) return openStream(run, osName, use, mode);
    if (status == OpenStatus::unknown && !run.os.exists(osName)) {
        mode = AccessMode::readWrite;
        return run.os.create(osName);
    }
    return openExisting(run, osName, mode);
}

// A unit written must not be the file or pipe that the dialogue comes from or
// goes to, or that the failure reports go to (`solargeom day.dat both.txt >
// both.txt`, or `2> both.txt`): the closing message would land among its
// rows, the report overwrite the answers, or a failure report be overwritten
// by the report it ended. A device (a terminal, /dev/null) is shared by
// nature and may be named.
bool isStandardStreamFile(RunState& run, const FileIdentity& identity) {
    if (!identity.known || identity.kind == FileKind::device) return false;
    for (const Handle standard : {kKeyboardHandle, kScreenHandle, kErrorHandle}) {
        if (run.os.identity(standard) == identity) return true;
    }
    return false;
}

void resetConnection(UnitConnection& connection, std::string_view name, RecordKind kind) {
    connection = UnitConnection{};
    connection.name.assign(name);
    connection.recordKind = kind;
    connection.bufferBytes = kind == RecordKind::console ? kConsoleBufferBytes : kFileBufferBytes;
}

// Connects a device of the console system: those with a fixed handle need no
// open at all; the null device and the serial port are opened by the system.
void connectDevice(RunState& run, UnitConnection& connection, const DeviceName& device) {
    switch (device.kind) {
        case DeviceKind::console: connection.consoleAlias = true; return;
        case DeviceKind::printer: attachHandle(connection, kPrinterHandle); return;
        case DeviceKind::errorOutput: attachHandle(connection, kErrorHandle); return;
        case DeviceKind::nullDevice:
        case DeviceKind::serialPort:
        case DeviceKind::none: break;
    }
    AccessMode mode = AccessMode::readWrite;
    const OpenResult result = openExisting(run, device.osName, mode);
    if (result.error != OsError::none) reportIoFailure(run, openFailureNumber(result.error));
    attachHandle(connection, result.handle);
    connection.mode = mode;
    connection.inputIsTerminal = run.os.isTerminal(result.handle);
}

void connectFile(RunState& run, UnitConnection& connection, std::string_view name, OpenStatus status, Direction use) {
    AccessMode mode = AccessMode::readWrite;
    const OpenResult result = openByStatus(run, name, status, use, mode);
    if (result.error != OsError::none) reportIoFailure(run, openFailureNumber(result.error));
    const FileIdentity identity = run.os.identity(result.handle);
    if (connectedByIdentity(run, identity) || (use == Direction::write && isStandardStreamFile(run, identity))) {
        run.os.close(result.handle);
        reportIoFailure(run, failure::kAlreadyConnected);
    }
    attachHandle(connection, result.handle);
    connection.mode = mode;
    connection.regularFile = identity.kind == FileKind::regular;
}

failure::IoFailure writeLineEnd(RunState& run, UnitConnection& connection) {
    connection.buffer[0] = '\r';
    connection.buffer[1] = '\n';
    connection.position = 2;
    return flushBuffer(run, connection);
}

// A failure the closing meets, kept if the run's ending still reports it.
failure::IoFailure toReport(const RunState& run, const UnitConnection& connection, failure::IoFailure failed) {
    return failed && run.ending.reportsCloseFailure(connection.recordKind) ? failed : failure::IoFailure{};
}

// Ends what a connection owes before it goes: buffered records reach the
// file, and a console line left pending is ended. Each step is taken even
// when one before it failed unseen; the first failure to report is returned
// at once, the current statement still naming it. What was owed is owed no
// more either way, so a closing that goes on after the report skips it.
failure::IoFailure finishConnection(RunState& run, UnitConnection& connection) {
    beginStatement(run, Statement::close, &connection);
    if (connection.consoleAlias) return {};
    if (connection.recordKind == RecordKind::formattedSequential) {
        if (!connection.outputBuffered) return {};
        return toReport(run, connection, flushBuffer(run, connection));
    }
    if (!connection.line.endLine()) return {};
    if (connection.position > 0) {
        if (const failure::IoFailure failed = toReport(run, connection, flushBuffer(run, connection))) return failed;
    }
    return toReport(run, connection, writeLineEnd(run, connection));
}

// Closes the unit of a slot and frees the slot; stops at a failure to report.
failure::IoFailure closeSlot(RunState& run, UnitSlot& slot) {
    if (const failure::IoFailure failed = finishConnection(run, slot.connection)) return failed;
    if (slot.connection.handle >= kFirstOpenedHandle) {
        if (const failure::IoFailure failed = toReport(run, slot.connection, closeHandle(run, slot.connection))) {
            return failed;
        }
    }
    slot.unit = kFreeSlot;
    return {};
}

}  // namespace

void openUnit(RunState& run, int unit, std::string_view fileName, OpenStatus status, Direction use) {
    ConnectionName name;
    name.assign(trimBlanks(fileName));
    if (name.empty()) name = askFileName(run, unit);
    beginStatement(run, Statement::open, nullptr, name.view());
    // Longer than any path the system takes: refused before anything is made.
    if (name.tooLong()) reportIoFailure(run, failure::kOpenInvalid);

    const DeviceName device = recogniseDevice(name.view());
    if (device.kind != DeviceKind::none) name.assign(device.connectionName);
    // The console's own slot bears the name "CON", so that name is met there
    // first and is never refused; its other names ("USER") are not.
    const bool exempt = device.kind == DeviceKind::nullDevice ||
                        (device.kind == DeviceKind::console && sameNameIgnoringCase(device.connectionName, "CON"));
    if (!exempt && connectedByName(run, name.view())) reportIoFailure(run, failure::kAlreadyConnected);

    UnitSlot* slot = slotOf(run, kFreeSlot);
    if (slot == nullptr) reportIoFailure(run, failure::kOpenTooManyFiles);
    UnitConnection& connection = slot->connection;
    resetConnection(connection, name.view(),
                    device.kind == DeviceKind::none ? RecordKind::formattedSequential : RecordKind::console);
    if (device.kind == DeviceKind::none) {
        connectFile(run, connection, name.view(), status, use);
    } else {
        connectDevice(run, connection, device);
    }
    slot->unit = unit;
}

void closeUnit(RunState& run, int unit) {
    UnitSlot* slot = slotOf(run, unit);
    if (slot == nullptr) return;
    if (const failure::IoFailure failed = closeSlot(run, *slot)) reportIoFailure(run, failed);
}

failure::IoFailure closeAllUnits(RunState& run) {
    for (UnitSlot& slot : run.unitTable) {
        if (slot.unit == kFreeSlot) continue;
        if (const failure::IoFailure failed = closeSlot(run, slot)) return failed;
    }
    return finishConnection(run, consoleFor(run, Direction::write));
}

}  // namespace textio
