#pragma once
// The operating-system services on Linux: the console system's handles and
// device names mapped to POSIX descriptors and paths.
//
//   handle 0, 1, 2   the standard input, output and error descriptors
//   handle 4         the printer: descriptor 4 when the caller opened one
//                    (`solargeom 4>printer.txt`); when it was not open as the
//                    run started, every operation on it fails
//   handle 3         not a handle of the console system: always fails
//   handles >= 5     files and devices opened by the run, each its own
//                    descriptor, which is moved to 5 or above so that an
//                    opened file never takes a standard handle's number
//
//   name "NUL"       /dev/null
//   name "COM1"      /dev/ttyS0 (opened without waiting for the line's carrier)
//   any other name   opened as given, relative to the current directory
//
// Only the exact names "NUL" and "COM1" are translated: the units have
// already recognised the device names in any letter case and with any
// extension and pass these two, while a name such as "./nul" means a file.
//
// Nothing here writes to the standard output or error on its own, and nothing
// is buffered: each write is one system write.

#include <span>
#include <string_view>

#include "textio/os_services.h"

namespace textio {

class PosixServices final : public OsServices {
public:
    // Keeps main's arguments (which outlive the run) and ignores SIGPIPE and
    // SIGXFSZ, so that a write to a closed pipe or past the file-size limit
    // fails and is reported instead of killing the process with the report's
    // buffered lines unwritten. Notes whether descriptor 4 is open, which
    // makes the printer.
    PosixServices(int argc, const char* const* argv);

    PosixServices(const PosixServices&) = delete;
    PosixServices& operator=(const PosixServices&) = delete;

    // Opens without creating; a directory is refused as an invalid request.
    OpenResult open(std::string_view name, AccessMode mode) override;
    // Creates a new file (never an existing one), mode 0666 less the umask.
    // A file it made but could not give a handle (no number at 5 or above
    // left) is removed again.
    OpenResult create(std::string_view name) override;
    // True for any name that is there, even a link whose target is missing
    // (an open of it then reports the file as not found).
    bool exists(std::string_view name) override;
    FileKind kindOf(std::string_view name) override;

    TransferResult read(Handle handle, std::span<char> into) override;
    TransferResult write(Handle handle, std::span<const char> bytes) override;
    // On a pipe or a terminal, which have no position, does nothing.
    OsError seek(Handle handle, std::int64_t position) override;
    // Shortens or lengthens a regular file to `position` bytes; a device, a
    // pipe or a terminal is left alone. A handle opened for reading only is
    // refused, as a zero-length write on it would be.
    OsError cut(Handle handle, std::int64_t position) override;
    OsError close(Handle handle) override;

    bool isTerminal(Handle handle) override;
    FileIdentity identity(Handle handle) override;

    int argumentCount() override;
    // An empty text for an index out of range.
    std::string_view argument(int index) override;

    // Ends at once with `status`: no exit handlers, no destructors.
    [[noreturn]] void endProcess(int status) override;

private:
    // The descriptor behind a handle, or -1 when the handle has none.
    int descriptorOf(Handle handle) const;

    int argc_;
    const char* const* argv_;
    bool printerOpen_;
};

}  // namespace textio
