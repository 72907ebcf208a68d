#pragma once
// One connection of a unit to a file or device, and the small fixed text that
// holds its name. Everything here is plain data; units.h says how it is made
// and unmade, the reader and the writer how its buffer is used.

#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "textio/console_line.h"
#include "textio/os_services.h"

namespace textio {

// Console-type records are shown with carriage control and late line ends;
// formatted sequential records (disk files) are written as built with CR LF.
enum class RecordKind { console, formattedSequential };

inline constexpr int kConsoleBufferBytes = 132;
inline constexpr int kFileBufferBytes = 1024;
// The longest file name the system takes: its limit for a path, less the
// zero byte that ends a path. A name is used whole or not at all: cut to
// some shorter length it would name another file.
inline constexpr int kFileNameLimit = PATH_MAX - 1;

// A file or device name, held whole. A name too long to use keeps one
// character more than the longest, so that it is still seen to be too long
// (and refused by openUnit), never taken for the shorter name it begins with.
// Only a name of more than a few characters takes memory of its own, when
// it is read or connected: never while the time steps run.
class ConnectionName {
public:
    // `name`, or its first kFileNameLimit + 1 characters.
    void assign(std::string_view name);
    // One character more at the end, unless kFileNameLimit + 1 are held.
    void append(char c);

    std::string_view view() const { return text_; }
    bool empty() const { return text_.empty(); }
    bool tooLong() const { return text_.size() > static_cast<std::size_t>(kFileNameLimit); }

private:
    std::string text_;
};

struct UnitConnection {
    ConnectionName name;
    // The handles it reads and writes on, fixed when it is made: one and the
    // same but for the console that a terminal's keyboard (0) and screen (1)
    // share. Reads, moves of the position and the close take `handle`;
    // writes and cuts take `outputHandle`.
    Handle handle = -1;
    Handle outputHandle = -1;
    RecordKind recordKind = RecordKind::console;
    AccessMode mode = AccessMode::readWrite;

    // The buffer: console-type connections use its first kConsoleBufferBytes.
    // On input, `position` is the next byte to take and `lastValid` the index
    // of the last byte delivered (-1 when empty). On output, `position` is the
    // next free byte of the record or records being built.
    std::array<char, kFileBufferBytes> buffer{};
    int bufferBytes = kConsoleBufferBytes;
    int position = 0;
    int lastValid = -1;
    // Ctrl-Z and NUL bytes that ended the last chunk read from a pipe or a
    // device: they wait just after lastValid, and the next chunk begins with
    // them (a regular file moves its position back over them instead).
    int heldEndMarks = 0;
    // Offset in the file that follows the data last read into, or written
    // from, the buffer. 64-bit, so reports beyond 4 GiB stay correct.
    std::int64_t filePosition = 0;

    // The line of a console-type connection: writing, reading and the close
    // move it on (console_line.h). A file has none.
    ConsoleLine line;
    bool atEndOfFile = false;
    bool consoleAlias = false;      // opened on a console device name; served by the console
    bool outputBuffered = false;    // the buffer holds bytes written and not yet passed on
    bool writtenSinceOpen = false;  // the first write cuts the file at its position
    bool inputIsTerminal = false;   // input comes from a terminal, one typed line per read
    bool regularFile = false;       // an ordinary file: a short read is its last chunk
};

}  // namespace textio
