#pragma once
// Runs a built program as a child process, as a shell would start it, and
// tells exactly what it did: the bytes of its standard output and error (or,
// on a pseudo-terminal, everything the terminal showed) and how it ended.
// Also a temporary directory and whole-file helpers for the files a run uses.
//
// The child starts with no descriptors but 0, 1, 2 and those asked for in
// `outputFiles` (an accidental descriptor 4 would otherwise look like a
// printer to the program), with SIGPIPE at its default and the test's own
// environment. The runner itself ignores SIGPIPE from the first run on, so a
// program that stops reading its input cannot kill the test.
//
// A program that cannot be started (no such file, no such directory) makes
// the runner throw std::runtime_error, which fails the test that asked.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A fresh directory under $TMPDIR (else /tmp), removed with everything in it
// (read-only and unsearchable folders too) when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // The path of `name` inside the directory.
    std::string file(std::string_view name) const;
    // Lets every user enter the directory and make files in it, for a run
    // with `asOrdinaryUser`.
    void openToEveryone() const;

private:
    std::string path_;
};

// The whole contents of a file; throws std::runtime_error when it cannot be read.
std::string readFile(const std::string& path);
// Creates or replaces a file with exactly these bytes; throws on failure.
void writeFile(const std::string& path, std::string_view bytes);
bool fileExists(const std::string& path);

// What the program's standard input is.
enum class StandardInput {
    pipe,        // a pipe carrying `inputBytes`, closed after them (end of input)
    nullDevice,  // /dev/null: end of input at once
    closed,      // descriptor 0 not open at all
    file,        // the file `inputPath`, opened for reading (`< file` in a shell)
};

// What the program's standard output is.
enum class StandardOutput {
    captured,    // a pipe read into ProgramOutcome::standardOutput
    brokenPipe,  // a pipe whose reading end is closed before the start: every write fails
};

// A descriptor of the child opened for writing on a file, which is created
// or emptied first; e.g. {4, dir.file("printer.txt")} for `4>printer.txt`,
// or {1, "/dev/full"} for a full disk under the standard output (this one
// replaces the captured output).
struct OutputFile {
    int descriptor;
    std::string path;
};

// How a child process ended.
struct ProcessEnd {
    std::optional<int> exitStatus;    // when it exited
    std::optional<int> signal;        // when a signal ended it (SIGKILL after a timeout)
    bool timedOut = false;            // the runner killed it: it outlived its time
    std::chrono::seconds allowed{0};  // the timeout that applied

    bool exitedWith(int status) const { return exitStatus == status; }
    // "exit status 1", "signal 11 (Segmentation fault)", "timed out after 30 s
    // and killed": for failure messages.
    std::string describe() const;
};

struct ProgramRun {
    std::string program;                 // path of the binary
    std::vector<std::string> arguments;  // after the program's name
    std::string workingDirectory;        // empty: the test's own
    StandardInput input = StandardInput::pipe;
    std::string inputBytes;  // for StandardInput::pipe
    std::string inputPath;   // for StandardInput::file
    StandardOutput output = StandardOutput::captured;
    std::vector<OutputFile> outputFiles;
    // When the tests run as root, which passes every permission check, run
    // the program as the user "nobody" (65534) so that read-only and
    // unreadable files are refused as they would be for a user. No effect
    // otherwise. Files it must reach need TempDir::openToEveryone; a program
    // that user cannot reach (a build inside a folder only root may enter)
    // is started from a copy in a temporary folder open to everyone.
    bool asOrdinaryUser = false;
    // Limits the child takes on before it starts, as `prlimit` would set
    // them: e.g. {RLIMIT_FSIZE, 10000}. Soft and hard limit alike.
    std::vector<std::pair<int, long>> limits;
    // Called on a thread of its own once the program has started, with its
    // process id, while the runner feeds its input and gathers its output:
    // a writer of a FIFO the program reads, a reader of one it writes, a
    // signal sent at the right moment. It must bound its own waits; the
    // runner joins it before it returns.
    std::function<void(int pid)> whileRunning;
    std::chrono::seconds timeout{30};
};

struct ProgramOutcome : ProcessEnd {
    std::string standardOutput;
    std::string standardError;
};

ProgramOutcome runProgram(const ProgramRun& run);

// Why runs with `asOrdinaryUser` cannot be made here, or nothing when they
// can (always when the tests do not run as root): that user must be able to
// enter a TempDir opened to everyone, which fails only when $TMPDIR lies in
// a folder closed to other users. A test that needs such runs skips with it.
std::optional<std::string> whyNoOrdinaryUserRuns();

// The program on a pseudo-terminal (80 columns, 25 lines) that is its
// standard input, output and error and its controlling terminal, with the
// system's line editing as a user has it: input is canonical (a line reaches
// the program when Enter is typed), echoed, and the Enter key's CR arrives as
// LF. Output is passed through unchanged (no LF to CR LF translation), so
// the program's own bytes appear exactly as written.
//
// What the screen then holds: the program's bytes, and where a line was typed
// its echo, which is the typed characters followed by LF for the Enter key.
// Typing "1" CR after the prompt "?: " shows "?: 1" LF. Ctrl-D ("\x04") at
// the start of a line ends the input; it shows nothing.
struct TerminalStep {
    std::string awaited;  // text that must appear (after the previous step's) before typing
    std::string typed;    // bytes typed, exactly
};

// A step that answers the prompt `awaited` with `line` and the Enter key.
TerminalStep answer(std::string awaited, std::string_view line);

struct TerminalRun {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingDirectory;
    std::vector<TerminalStep> steps;
    std::vector<OutputFile> outputFiles;
    // When set: once every step is typed and the program has read it all,
    // the terminal goes away (its other side is closed, so the program's
    // writes to it fail), and then `afterHangUp` is called. The program
    // starts with SIGHUP ignored, as under nohup, so it lives on.
    bool hangUpAfterSteps = false;
    std::function<void()> afterHangUp;
    // For each awaited text, and once more for the end after the last step.
    std::chrono::seconds timeout{30};
};

struct TerminalOutcome : ProcessEnd {
    std::string screen;  // everything the terminal showed
    // Steps whose text appeared and whose bytes were typed; fewer than asked
    // when the program ended or stalled first.
    std::size_t stepsDone = 0;
};

TerminalOutcome runOnTerminal(const TerminalRun& run);

}  // namespace testsupport
