#pragma once
// What the chart's writing needs of a file system, and nothing more: the
// seam between the rules of chart_target.h and chart_files.h and the
// system's calls. The real one is posixFileSystem(); the tests drive the
// same rules through an in-memory fake, where every kind of node (a FIFO, a
// device, a chain of links, a read-only file, a full disk, a stop in the
// middle of a write) can be set up without touching a real one.
//
// Every answer that can fail returns the system's error number (errno; 0
// when it did not fail), since the failure lines quote the system's own
// reason for it (strerror).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace chart {

enum class NodeType { regular, directory, symbolicLink, fifo, characterDevice, blockDevice, socket };

// What stands at a name, as far as the chart's rules ask.
struct NodeStatus {
    NodeType type = NodeType::regular;
    std::uint64_t device = 0;  // with the inode: which node it is
    std::uint64_t inode = 0;
    unsigned mode = 0;  // permission bits, with set-user-ID, set-group-ID and sticky
    unsigned owner = 0;
    unsigned group = 0;

    bool sameNode(const NodeStatus& other) const { return device == other.device && inode == other.inode; }
};

using FileHandle = int;
inline constexpr FileHandle kNoFileHandle = -1;

class ChartFileSystem {
public:
    virtual ~ChartFileSystem() = default;

    // What `path` leads to, every link followed (status) or the last one
    // not (linkStatus).
    virtual int status(const std::string& path, NodeStatus& node) = 0;
    virtual int linkStatus(const std::string& path, NodeStatus& node) = 0;
    // The text of the link at `path`, as it was written.
    virtual int linkText(const std::string& path, std::string& text) = 0;
    // The device of the table where the system shows each process's open
    // descriptors as links (/proc), if it has one.
    virtual std::optional<std::uint64_t> descriptorTableDevice() = 0;
    // Whether this user may write the file at `path` (0), or why not.
    virtual int mayWrite(const std::string& path) = 0;
    // The longest name, in bytes, that `folder`'s file system holds.
    virtual std::size_t nameLimit(const std::string& folder) = 0;
    // A fresh random number, for the temporary file's name.
    virtual unsigned randomNumber() = 0;

    // A new regular file at `path`, failing with EEXIST when the name is
    // taken; open for writing, mode 0666 less the umask.
    virtual int createNew(const std::string& path, FileHandle& handle) = 0;
    // An existing node opened for writing only: never created nor
    // truncated; at its end when `append`.
    virtual int openToWrite(const std::string& path, bool append, FileHandle& handle) = 0;
    // Writes some of `bytes` (at least one, unless it fails): how many in
    // `written`.
    virtual int write(FileHandle handle, std::string_view bytes, std::size_t& written) = 0;
    virtual int changeOwner(FileHandle handle, std::optional<unsigned> owner, unsigned group) = 0;
    virtual int changeMode(FileHandle handle, unsigned mode) = 0;
    // Closes the handle, even when it fails.
    virtual int close(FileHandle handle) = 0;
    virtual void remove(const std::string& path) = 0;

    // What a stop (SIGINT, SIGTERM, SIGHUP) would clean up
    // (interrupt_cleanup.h): the temporary file `path` exists from now on,
    // until releaseTemporary; the chart goes straight to its target.
    virtual void guardTemporary(const std::string& path) = 0;
    virtual void releaseTemporary() = 0;
    virtual void markWritingStraight() = 0;
    // The finished temporary file renamed onto `target` and marked in place,
    // as one step as far as a stop can see.
    virtual int putInPlace(const std::string& temporary, const std::string& target) = 0;
};

// The system's own file system, for the chart program.
ChartFileSystem& posixFileSystem();

}  // namespace chart
