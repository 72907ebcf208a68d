#pragma once
// The operating-system services that the text conventions rest on, by handle.
//
// The program was laid out for a console system with numbered handles: 0 the
// keyboard, 1 the screen, 2 the error output and 4 the printer. This interface
// keeps those handles and offers exactly the operations that units, reading,
// writing and the ends of a run need. PosixServices is the real one; tests use
// the in-memory fake in tests/support.
//
// Every operation reports its error as an OsError instead of throwing; the
// callers map errors to failure numbers.

#include <cstdint>
#include <span>
#include <string_view>

namespace textio {

using Handle = int;

inline constexpr Handle kKeyboardHandle = 0;
inline constexpr Handle kScreenHandle = 1;
inline constexpr Handle kErrorHandle = 2;
inline constexpr Handle kPrinterHandle = 4;
// Handles from here up were opened by the run; the standard ones below are never closed.
inline constexpr Handle kFirstOpenedHandle = 5;

enum class OsError {
    none,
    notFound,      // file or directory not found
    accessDenied,  // access denied or sharing conflict
    tooManyFiles,  // no handle left
    invalid,       // an invalid request (a bad name, a directory where a file is meant)
    diskFull,      // no space left on the device
    fileTooLarge,  // the file would pass the size the system allows this process
    other,         // anything else the system reports
};

// How a file is opened: the three access tries of an open, in the order tried.
enum class AccessMode { readWrite, readOnly, writeOnly };

struct OpenResult {
    Handle handle = -1;
    OsError error = OsError::none;
};

// A transfer: how many bytes were taken or delivered, or the error.
struct TransferResult {
    std::int64_t count = 0;
    OsError error = OsError::none;
};

// What a name or a handle leads to. `none`: nothing (a missing name), or a
// handle that cannot tell.
enum class FileKind {
    none,
    regular,  // an ordinary file: it has a size and a position of its own
    directory,
    pipe,    // a pipe, a FIFO or a socket: bytes arrive as a writer sends them
    device,  // a character or block device: a terminal, /dev/null, a serial line
};

// What makes two names the same file on disk. `known` is false for handles
// that have no such identity (the standard streams in the fake, for example).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool known = false;
    FileKind kind = FileKind::none;  // what it is; not part of which file it is

    friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
        return a.device == b.device && a.inode == b.inode && a.known == b.known;
    }
};

class OsServices {
public:
    virtual ~OsServices() = default;

    // Opens an existing file or device by name, without text translation.
    // No sharing mode is asked for: the system has none, and a file that two
    // units would share is refused by the units before it is opened again.
    virtual OpenResult open(std::string_view name, AccessMode mode) = 0;
    // Creates a new, empty ordinary file, open for reading and writing.
    virtual OpenResult create(std::string_view name) = 0;
    virtual bool exists(std::string_view name) = 0;
    // What the name leads to, following links; FileKind::none when nothing.
    virtual FileKind kindOf(std::string_view name) = 0;

    virtual TransferResult read(Handle handle, std::span<char> into) = 0;
    // May take fewer bytes than given; the caller decides what to do then.
    virtual TransferResult write(Handle handle, std::span<const char> bytes) = 0;
    // Moves the position of a file to `position` bytes from its start.
    virtual OsError seek(Handle handle, std::int64_t position) = 0;
    // Cuts a regular file at `position`; does nothing on a device or stream.
    virtual OsError cut(Handle handle, std::int64_t position) = 0;
    virtual OsError close(Handle handle) = 0;

    virtual bool isTerminal(Handle handle) = 0;
    virtual FileIdentity identity(Handle handle) = 0;

    // Command-line arguments; argument 0 is the program's name.
    virtual int argumentCount() = 0;
    virtual std::string_view argument(int index) = 0;

    [[noreturn]] virtual void endProcess(int status) = 0;
};

}  // namespace textio
