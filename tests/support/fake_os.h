#pragma once
// An in-memory operating system for tests: named files with their contents and
// flags, a scripted keyboard that is a terminal or redirected, captured screen,
// error and printer output, command-line arguments, and an end of process that
// throws ProcessEnded so a whole run can be driven and inspected in-process.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "textio/os_services.h"

namespace testsupport {

// Thrown by FakeOs::endProcess.
struct ProcessEnded {
    int status;
};

struct FakeFile {
    std::string contents;
    bool readOnly = false;      // opens for writing are refused
    bool writeRefused = false;  // opens succeed, every write is refused for lack of access
    bool isDirectory = false;   // every open is an invalid request
    // What the system answers, on a handle of this file, to a move of the
    // position, a cut and a close (none: they succeed). A failing close
    // still closes the handle, as on Linux.
    textio::OsError seekError = textio::OsError::none;
    textio::OsError cutError = textio::OsError::none;
    textio::OsError closeError = textio::OsError::none;
    std::uint64_t inode = 0;

    // A FIFO: `contents` is what its writer sends, one stream for every
    // handle, with no position (seek and cut do nothing). Each read delivers
    // at most the next size of `pipeChunks` (taken in turn, over again; empty:
    // all there is), as a writer that pauses would. Bytes written to it go to
    // `piped`, for a reader elsewhere.
    bool isPipe = false;
    std::vector<int> pipeChunks;
    std::string piped;
    std::size_t pipeDelivered = 0;
    std::size_t pipeReads = 0;
};

class FakeOs : public textio::OsServices {
public:
    FakeOs();

    // Files, by exact name. `link` gives an existing file a second name.
    FakeFile& addFile(const std::string& name, const std::string& contents = {});
    void link(const std::string& newName, const std::string& existingName);
    FakeFile* file(const std::string& name);
    std::string contentsOf(const std::string& name);  // "" when missing

    // The console.
    std::string keyboardInput;  // bytes the keyboard delivers, in order
    bool keyboardIsTerminal = false;
    bool screenIsTerminal = false;
    // At most this many bytes per keyboard read (0: no limit); simulates a
    // slow pipe or a line typed in pieces.
    int keyboardChunkLimit = 0;

    std::string screen;      // everything written to handle 1
    std::string errors;      // everything written to handle 2
    std::string printer;     // everything written to handle 4
    std::string nullDevice;  // bytes sent to NUL (discarded by the real one)

    // Disk space: bytes still free for all files together (-1: unlimited).
    std::int64_t diskBytesLeft = -1;
    // How a full disk answers a write: with the error (false), or by taking
    // no byte and reporting nothing (true), as a system may.
    bool diskFullSilently = false;
    // Bytes the screen still takes (-1: unlimited); from then on every write
    // to it takes none and reports nothing, as a full disk under a
    // redirected standard output may answer.
    std::int64_t screenBytesLeft = -1;
    // At most this many bytes taken per write call (0: no limit).
    int writeChunkLimit = 0;
    // Handles that may be open at once, beyond the standard ones.
    int openFileLimit = 15;

    std::vector<std::string> arguments{"solargeom"};

    // Counts of calls, for tests of what was tried.
    int openTries = 0;
    int openHandles() const { return static_cast<int>(handles_.size()); }

    // OsServices
    textio::OpenResult open(std::string_view name, textio::AccessMode mode) override;
    textio::OpenResult create(std::string_view name) override;
    bool exists(std::string_view name) override;
    textio::FileKind kindOf(std::string_view name) override;
    textio::TransferResult read(textio::Handle handle, std::span<char> into) override;
    textio::TransferResult write(textio::Handle handle, std::span<const char> bytes) override;
    textio::OsError seek(textio::Handle handle, std::int64_t position) override;
    textio::OsError cut(textio::Handle handle, std::int64_t position) override;
    textio::OsError close(textio::Handle handle) override;
    bool isTerminal(textio::Handle handle) override;
    textio::FileIdentity identity(textio::Handle handle) override;
    int argumentCount() override;
    std::string_view argument(int index) override;
    [[noreturn]] void endProcess(int status) override;

private:
    struct OpenFile {
        std::shared_ptr<FakeFile> file;  // null for the null device
        textio::AccessMode mode;
        std::int64_t position = 0;
    };
    textio::OpenResult addHandle(std::shared_ptr<FakeFile> file, textio::AccessMode mode);

    std::map<std::string, std::shared_ptr<FakeFile>> files_;
    std::map<textio::Handle, OpenFile> handles_;
    std::size_t keyboardRead_ = 0;
    std::uint64_t nextInode_ = 100;
};

}  // namespace testsupport
