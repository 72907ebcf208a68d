/*
 * Starts a program as a child process, on pipes and files or on a pseudo-terminal, and gathers
 * what it writes and how it ends. Both kinds of run fill a ChildPlan, fork, and let becomeProgram
 * turn the child into the program, while confirmStart learns over a report pipe whether that
 * worked. The runner then exchanges bytes until the streams close or the deadline passes, and reap
 * collects or kills the child. Its own copies of the child's descriptors must be closed before
 * confirmStart, or the ends of the streams would never be seen.
 */
#include "tests/support/process_runner.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace testsupport {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The user and group "nobody" of Linux systems.
constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;
// The child's descriptors wait at this number or above while they are put in
// place, so that no source is overwritten by another's target.
constexpr int kParkingBase = 64;
constexpr int kFirstExtraDescriptor = 3;
constexpr unsigned short kTerminalColumns = 80;
constexpr unsigned short kTerminalRows = 25;
constexpr std::size_t kReadChunk = 4096;
// The runner does not look at this number: confirmStart hears of a failed start over the report
// pipe and throws.
constexpr int kStartFailedStatus = 127;
constexpr auto kReapPause = std::chrono::milliseconds(1);
// The umask of the test process still takes bits away from this.
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kEveryoneMayEnter = 0777;
constexpr mode_t kEveryoneMayRun = 0755;

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

// A descriptor that is closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { reset(); }
    // The source is left with -1, so exactly one of the two closes the number.
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // Without this test a self-assignment would close the descriptor it is meant to keep.
        if (this != &other) {
            reset();
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }

    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }
    void reset() {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_ = -1;
};

struct Pipe {
    Descriptor readEnd;
    Descriptor writeEnd;
};

// Close-on-exec keeps these ends out of the started program; dup2 makes copies without the flag
// for the descriptors it is meant to have. On the report pipe the flag is also the signal: a
// successful exec closes the write end.
Pipe makePipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) fail("pipe");
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

Descriptor openOrFail(const std::string& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, kNewFileMode);
    if (descriptor < 0) fail("open " + path);
    return Descriptor(descriptor);
}

// Holds for the whole test process from the first run on. A write to a program that has stopped
// reading then fails with EPIPE, which the writing loops handle, instead of killing the tests.
void ignoreBrokenPipes() {
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGPIPE, &action, nullptr);
}

// Rounds down, so 0.4 ms left gives 0. Callers take 0 as the deadline having passed and do not
// poll with it.
int millisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

// ---- The child: everything it needs is made before the fork; after it, the
// child makes system calls only, no allocation.

enum class ChildStep : int { place, directory, user, terminal, limits, exec };

// Crosses the report pipe as raw bytes. Both sides are the same forked image, so they agree on its
// layout.
struct ChildFailure {
    ChildStep step;
    int error;
};

// One descriptor on its way into the child; `parked` is its intermediate copy, made only after the
// fork.
struct Placement {
    int source;  // the descriptor in the runner
    int target;  // its number in the program
    int parked = -1;
};

struct ChildPlan {
    std::vector<std::string> words;  // the program's path and its arguments
    // Points into `words`, so `words` must not change once this is filled. Moving the plan keeps
    // the pointers good, since a moved vector keeps its elements in place; a copy of the plan
    // would still point into the original.
    std::vector<char*> argv;
    std::string directory;
    std::vector<Placement> placements;
    bool closeInput = false;
    bool ordinaryUser = false;
    bool ignoreHangUp = false;
    std::vector<std::pair<int, long>> limits;
    bool terminalOutputAsWritten = false;
    int report = -1;  // where a failure to start is told

    bool isTarget(int descriptor) const {
        for (const Placement& placement : placements) {
            if (placement.target == descriptor) return true;
        }
        return false;
    }
};

ChildPlan planFor(const std::string& program, const std::vector<std::string>& arguments, const std::string& directory) {
    ChildPlan plan;
    plan.words.push_back(program);
    plan.words.insert(plan.words.end(), arguments.begin(), arguments.end());
    for (std::string& word : plan.words) plan.argv.push_back(word.data());
    // execv finds the end of the arguments by this null pointer.
    plan.argv.push_back(nullptr);
    plan.directory = directory;
    return plan;
}

// Throws in the runner, before the fork. Targets stay below the parking numbers so that placing
// one cannot overwrite a parked copy. Of two placements with the same target the later wins: an
// output file for descriptor 1 replaces the pipe or terminal there.
void place(ChildPlan& plan, int source, int target) {
    if (target < 0 || target >= kParkingBase) throw std::invalid_argument("descriptor out of range");
    plan.placements.push_back({source, target});
}

[[noreturn]] void childFails(const ChildPlan& plan, ChildStep step) {
    // errno is taken first, before the write can change it.
    const ChildFailure failure{step, errno};
    [[maybe_unused]] const ssize_t told = ::write(plan.report, &failure, sizeof failure);
    ::_exit(kStartFailedStatus);
}

void closeRange(int first, int last) {
    if (first <= last) ::close_range(static_cast<unsigned>(first), static_cast<unsigned>(last), 0);
}

// Works in two passes. With placements 5 to 1 and 1 to 2, copying directly would overwrite 1
// before it had been copied to 2; here both sources are first duplicated to free numbers from 64
// up, and only then put on their targets. The report descriptor moves up before them, so that no
// target can overwrite it and later failures can still be told.
void placeDescriptors(ChildPlan& plan) {
    const int report = ::fcntl(plan.report, F_DUPFD_CLOEXEC, kParkingBase);
    if (report < 0) childFails(plan, ChildStep::place);
    plan.report = report;
    for (Placement& placement : plan.placements) {
        placement.parked = ::fcntl(placement.source, F_DUPFD_CLOEXEC, kParkingBase);
        if (placement.parked < 0) childFails(plan, ChildStep::place);
    }
    for (const Placement& placement : plan.placements) {
        // The parked number is always above the target, so dup2 makes a real copy, and that copy
        // stays open across the exec.
        if (::dup2(placement.parked, placement.target) < 0) childFails(plan, ChildStep::place);
    }
    if (plan.closeInput) ::close(STDIN_FILENO);
    // Whatever else the test process had open stays behind.
    for (int descriptor = kFirstExtraDescriptor; descriptor < kParkingBase; ++descriptor) {
        if (!plan.isTarget(descriptor)) ::close(descriptor);
    }
    // These two calls spare only the report descriptor: with report at 70 they close 64 to 69 and
    // everything from 71 up, parked copies included. With report at 64 the first range is empty
    // and is skipped.
    closeRange(kParkingBase, report - 1);
    closeRange(report + 1, INT_MAX);
}

// The order matters: once the user is changed, the process no longer has the right to change its
// groups. The supplementary groups go too, or root's would still open files to it.
bool becomeOrdinaryUserNow() {
    return ::setgroups(0, nullptr) == 0 && ::setgid(kOrdinaryGroup) == 0 && ::setuid(kOrdinaryUser) == 0;
}

// Without root there is no right to switch, and the program keeps the runner's own user.
void becomeOrdinaryUser(const ChildPlan& plan) {
    if (!plan.ordinaryUser || ::geteuid() != 0) return;
    if (!becomeOrdinaryUserNow()) childFails(plan, ChildStep::user);
}

void passTerminalOutputAsWritten(const ChildPlan& plan) {
    if (!plan.terminalOutputAsWritten) return;
    struct termios settings {};
    if (::tcgetattr(STDIN_FILENO, &settings) != 0) childFails(plan, ChildStep::terminal);
    // With output processing off, a line feed reaches the runner as "\n" and not as "\r\n", so the
    // screen text is what the program wrote.
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &settings) != 0) childFails(plan, ChildStep::terminal);
}

void applyLimits(const ChildPlan& plan) {
    for (const auto& [resource, value] : plan.limits) {
        // The soft and the hard limit are set alike, so a program without privileges cannot raise
        // its limit again.
        const rlimit limit{static_cast<rlim_t>(value), static_cast<rlim_t>(value)};
        if (::setrlimit(resource, &limit) != 0) childFails(plan, ChildStep::limits);
    }
}

// Ignored signals and the signal mask survive an exec, so without this the program would inherit
// the runner's ignored SIGPIPE and whatever the test process had blocked.
void restoreSignals(const ChildPlan& plan) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGPIPE, &action, nullptr);
    ::sigaction(SIGXFSZ, &action, nullptr);
    // Closing a terminal sends SIGHUP to the program leading its session, which by default ends
    // it. Ignoring the signal lets the program live on and meet the closed terminal in its reads
    // and writes.
    action.sa_handler = plan.ignoreHangUp ? SIG_IGN : SIG_DFL;
    ::sigaction(SIGHUP, &action, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// Descriptors come first, since they put the report pipe where it survives the sweep. The
// directory is entered before the user changes, so the runner's rights decide that step; the
// limits come last, so the earlier steps run without them. A relative program path is looked up
// from the new directory.
[[noreturn]] void becomeProgram(ChildPlan& plan) {
    placeDescriptors(plan);
    restoreSignals(plan);
    passTerminalOutputAsWritten(plan);
    if (!plan.directory.empty() && ::chdir(plan.directory.c_str()) != 0) childFails(plan, ChildStep::directory);
    becomeOrdinaryUser(plan);
    applyLimits(plan);
    ::execv(plan.argv[0], plan.argv.data());
    // Reached only when execv fails, for it does not return otherwise.
    childFails(plan, ChildStep::exec);
}

// ---- The runner's side.

const char* stepName(ChildStep step) {
    switch (step) {
        case ChildStep::place: return "placing its descriptors";
        case ChildStep::directory: return "entering the working directory";
        case ChildStep::user: return "becoming an ordinary user";
        case ChildStep::terminal: return "setting up the terminal";
        case ChildStep::limits: return "taking on its limits";
        case ChildStep::exec: return "starting the program";
    }
    return "?";
}

void recordEnd(int status, ProcessEnd& end) {
    if (WIFEXITED(status)) end.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
}

int waitBlocking(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// The report pipe closes on a successful exec; a failure arrives on it instead.
void confirmStart(pid_t child, Descriptor& report, const std::string& program) {
    // Blocks until the child has either started the program or failed. A read of 0 bytes is the
    // pipe closed by the exec; a whole ChildFailure means the child is about to exit.
    ChildFailure failure{};
    ssize_t got = 0;
    do {
        got = ::read(report.get(), &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    report.reset();
    if (got != static_cast<ssize_t>(sizeof failure)) return;
    // Collects the failed child before throwing, so that no zombie is left.
    waitBlocking(child);
    // Put back because fail reads errno, which now holds the runner's own and not the child's.
    errno = failure.error;
    fail(std::string("cannot run ") + program + " (" + stepName(failure.step) + ")");
}

// Waits for the child to end until the deadline; past it, or when it was
// already missed, kills it.
void reap(pid_t child, bool inTime, Clock::time_point deadline, ProcessEnd& end) {
    // A program may close its outputs and still run on, so its end is polled for here. waitpid
    // gives 0 while it runs.
    while (inTime) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) return recordEnd(status, end);
        if (ended < 0 && errno != EINTR) fail("waitpid");
        if (Clock::now() >= deadline) break;
        std::this_thread::sleep_for(kReapPause);
    }
    ::kill(child, SIGKILL);
    // If the child ended by itself just before the kill, its real status is recorded here; the run
    // still counts as timed out.
    recordEnd(waitBlocking(child), end);
    end.timedOut = true;
}

// Reads what is there into `into`; false at the end of the stream.
bool readAvailable(Descriptor& from, std::string& into) {
    char chunk[kReadChunk];
    const ssize_t got = ::read(from.get(), chunk, sizeof chunk);
    if (got > 0) {
        into.append(chunk, static_cast<std::size_t>(got));
        return true;
    }
    // Nothing was read, but the stream is still open, so the caller is to try again.
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    from.reset();  // the end, or EIO from a terminal whose other side has closed
    return false;
}

// Used on the program's input. A blocking write into a full pipe could wait forever on a program
// that is itself blocked because nobody reads its output.
void setNonBlocking(const Descriptor& descriptor) {
    const int flags = ::fcntl(descriptor.get(), F_GETFL);
    if (flags < 0 || ::fcntl(descriptor.get(), F_SETFL, flags | O_NONBLOCK) < 0) fail("fcntl");
}

// Feeds the standard input and gathers the two outputs until both have
// ended. False when the deadline came first.
class PipeExchange {
public:
    PipeExchange(Descriptor& input, std::string_view bytes, Descriptor& output, Descriptor& error,
                 ProgramOutcome& outcome)
        : input_(input),
          bytes_(bytes),
          output_(output),
          error_(error),
          outcome_(outcome) {
        // With nothing to send, the program finds the end of its input at once. The descriptor may
        // also be closed already, when the input is not a pipe.
        if (bytes_.empty()) input_.reset();
        if (input_.isOpen()) setNonBlocking(input_);
    }

    bool run(Clock::time_point deadline) {
        // Only the outputs decide: input the program never reads does not hold the run up. A
        // process that inherited an output and keeps it open does, until the deadline.
        while (output_.isOpen() || error_.isOpen()) {
            pollfd watched[] = {watch(input_, POLLOUT), watch(output_, POLLIN), watch(error_, POLLIN)};
            const int timeout = millisecondsUntil(deadline);
            if (timeout == 0) return false;
            if (::poll(watched, std::size(watched), timeout) < 0) {
                if (errno == EINTR) continue;
                fail("poll");
            }
            // Tests for any event, not just the one asked for: a hang-up or an error may come
            // alone, and the read or write that follows then closes the descriptor. Passing over
            // it would make poll return at once, again and again.
            if (watched[0].revents != 0) feedInput();
            if (watched[1].revents != 0) readAvailable(output_, outcome_.standardOutput);
            if (watched[2].revents != 0) readAvailable(error_, outcome_.standardError);
        }
        input_.reset();
        return true;
    }

private:
    // A closed descriptor is -1 here, which poll skips, leaving revents at 0.
    static pollfd watch(const Descriptor& descriptor, short events) { return {descriptor.get(), events, 0}; }

    // Writes once per round and remembers how far it came. If the pipe takes 65536 of 100000
    // bytes, the remaining 34464 wait for a later round while the outputs are read in between.
    void feedInput() {
        const ssize_t taken = ::write(input_.get(), bytes_.data() + written_, bytes_.size() - written_);
        if (taken < 0 && (errno == EAGAIN || errno == EINTR)) return;
        // A program that stops reading its input ends the feeding.
        if (taken < 0) return input_.reset();
        written_ += static_cast<std::size_t>(taken);
        // The close is what tells the program that its input has ended.
        if (written_ == bytes_.size()) input_.reset();
    }

    Descriptor& input_;
    std::string_view bytes_;
    std::size_t written_ = 0;
    Descriptor& output_;
    Descriptor& error_;
    ProgramOutcome& outcome_;
};

// The plan holds bare numbers, so the returned descriptors must stay open until after the fork.
// The files are created and emptied with the runner's rights, even when the program will run as
// another user.
std::vector<Descriptor> openOutputFiles(const std::vector<OutputFile>& files, ChildPlan& plan) {
    std::vector<Descriptor> opened;
    for (const OutputFile& file : files) {
        opened.push_back(openOrFail(file.path, O_WRONLY | O_CREAT | O_TRUNC));
        place(plan, opened.back().get(), file.descriptor);
    }
    return opened;
}

// ---- The terminal: what it shows is read until a text appears or it closes.

enum class Wait { found, ended, timedOut };

// Gathers what the terminal shows into the outcome's text, which only grows, so positions found in
// it stay valid.
class TerminalScreen {
public:
    TerminalScreen(Descriptor& master, std::string& shown) : master_(master), shown_(shown) {}

    // Reads until `text` shows at or after `from`; `at` is where it begins.
    Wait awaitText(std::string_view text, std::size_t from, Clock::time_point deadline, std::size_t& at) {
        for (;;) {
            // Searches before reading, since the text may have arrived with an earlier one. Each
            // search starts again at `from`, so a text split over two reads is still found.
            at = shown_.find(text, from);
            if (at != std::string::npos) return Wait::found;
            const Wait more = readMore(deadline);
            if (more != Wait::found) return more;
        }
    }

    Wait awaitClose(Clock::time_point deadline) {
        for (;;) {
            const Wait more = readMore(deadline);
            if (more != Wait::found) return more;
        }
    }

    void type(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t taken = ::write(master_.get(), bytes.data(), bytes.size());
            if (taken < 0 && errno == EINTR) continue;
            if (taken < 0) return;  // the program has gone; what it showed tells the rest
            bytes.remove_prefix(static_cast<std::size_t>(taken));
        }
    }

private:
    // found: something was read (perhaps nothing new); ended: the terminal closed.
    Wait readMore(Clock::time_point deadline) {
        // After a hang-up the master is closed, and waiting for the close ends at once.
        if (!master_.isOpen()) return Wait::ended;
        pollfd watched{master_.get(), POLLIN, 0};
        const int timeout = millisecondsUntil(deadline);
        if (timeout == 0) return Wait::timedOut;
        const int ready = ::poll(&watched, 1, timeout);
        if (ready < 0 && errno != EINTR) fail("poll");
        // An interrupted poll counts as found, which only makes the callers look again.
        if (ready <= 0) return ready == 0 ? Wait::timedOut : Wait::found;
        return readAvailable(master_, shown_) ? Wait::found : Wait::ended;
    }

    Descriptor& master_;
    std::string& shown_;
};

bool runSteps(TerminalScreen& screen, const TerminalRun& run, TerminalOutcome& outcome) {
    std::size_t searchFrom = 0;
    for (const TerminalStep& step : run.steps) {
        std::size_t at = 0;
        // Every step gets the full timeout anew, so a run of three steps may take up to three
        // times as long.
        const Wait wait = screen.awaitText(step.awaited, searchFrom, Clock::now() + run.timeout, at);
        if (wait == Wait::timedOut) return false;
        // A program that ended early is no timeout; stepsDone shows how far it came.
        if (wait == Wait::ended) return true;
        // Moves past the matched text, so a prompt that appears again is matched at its next
        // showing. A 3-character text found at 10 makes the next search start at 13.
        searchFrom = at + step.awaited.size();
        screen.type(step.typed);
        ++outcome.stepsDone;
    }
    return true;
}

// The terminal takes typed bytes in on its own time; once it has echoed the
// last step's line, the line waits in its input for the program.
bool awaitEcho(TerminalScreen& screen, const TerminalRun& run, const TerminalOutcome& outcome,
               Clock::time_point deadline) {
    if (run.steps.empty()) return true;
    std::string echo = run.steps.back().typed;
    // The terminal turns a typed carriage return into a line feed and echoes that: "12\r" typed
    // shows as "12\n".
    if (echo.ends_with('\r')) echo.back() = '\n';
    // Starting at the last showing of the prompt keeps the same text further up the screen from
    // passing for the echo.
    const std::size_t from = outcome.screen.rfind(run.steps.back().awaited);
    std::size_t at = 0;
    return screen.awaitText(echo, from == std::string::npos ? 0 : from, deadline, at) == Wait::found;
}

// Waits until the program has read every byte typed on the terminal, so that
// closing it loses nothing typed. False when the deadline came first.
bool awaitInputTaken(const Descriptor& master, Clock::time_point deadline) {
    // The count of unread bytes is asked on the program's side of the terminal. This extra
    // descriptor closes on return; held longer, it would keep the terminal open after the program
    // had gone.
    Descriptor slave(::open(::ptsname(master.get()), O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!slave.isOpen()) fail("open the terminal's program side");
    for (;;) {
        int unread = 0;
        if (::ioctl(slave.get(), FIONREAD, &unread) != 0) fail("ioctl FIONREAD");
        if (unread == 0) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kReapPause);
    }
}

void makeRemovable(const fs::path& path) {
    std::error_code ignored;
    // symlink_status does not follow links, so a link to a folder elsewhere leaves that folder's
    // permissions alone.
    if (!fs::is_directory(fs::symlink_status(path, ignored))) return;
    // Comes before the listing, which a folder without read permission would refuse. Files need no
    // change, since removing them depends on their folder's permissions.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const fs::directory_entry& entry : fs::directory_iterator(path, ignored)) makeRemovable(entry.path());
}

// Whether the user "nobody" may reach `path` as `access` asks (X_OK: enter
// or run it), every folder above it included; asked of the system by a
// child that becomes that user. Only for a runner that is root.
bool ordinaryUserMay(const std::string& path, int access) {
    // A separate process is needed because giving up root cannot be undone. Failing to become the
    // user counts as a no.
    const pid_t child = ::fork();
    if (child < 0) fail("fork");
    if (child == 0) ::_exit(becomeOrdinaryUserNow() && ::access(path.c_str(), access) == 0 ? 0 : 1);
    const int status = waitBlocking(child);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Root's tests may be built inside a folder that only root may enter (root's
// home folder; a checkout in many containers): there the user "nobody" cannot
// start the program. It starts a copy instead, made once for each program in
// a folder of its own that every user may enter and removed when the tests
// end. The programs need nothing beside them but the system's libraries.
std::string programForOrdinaryUser(const std::string& program) {
    if (ordinaryUserMay(program, X_OK)) return program;
    static TempDir folder;
    static std::map<std::string, std::string> copies;
    const auto known = copies.find(program);
    if (known != copies.end()) return known->second;
    // Each copy in a folder of its own keeps the program's own file name.
    const std::string place = folder.file(std::to_string(copies.size()));
    const std::string copy = place + "/" + fs::path(program).filename().string();
    // The folders are named by the number of copies made so far: "0", then "1".
    fs::create_directory(place);
    fs::copy_file(program, copy);
    // A TempDir is open to its owner only, so the whole path down to the copy has to be opened;
    // others may enter and run, but not write.
    for (const std::string& path : {folder.path(), place, copy}) {
        if (::chmod(path.c_str(), kEveryoneMayRun) != 0) fail("chmod " + path);
    }
    return copies.emplace(program, copy).first->second;
}

}  // namespace

std::optional<std::string> whyNoOrdinaryUserRuns() {
    if (::geteuid() != 0) return std::nullopt;
    const TempDir probe;
    // Opened first, so that a refusal can only come from a folder above it.
    probe.openToEveryone();
    if (ordinaryUserMay(probe.path(), X_OK)) return std::nullopt;
    return "the user nobody cannot enter the temporary folder " + probe.path() +
           ": it lies inside a folder closed to other users (see TMPDIR)";
}

// ---- Temporary directory and files.

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/solargeom-XXXXXX";
    // mkdtemp replaces the X's in place, so afterwards `pattern` is the real path.
    if (::mkdtemp(pattern.data()) == nullptr) fail("mkdtemp " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // Tests may have closed folders to their owner, and remove_all would then fail inside them.
    makeRemovable(path_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempDir::file(std::string_view name) const { return path_ + "/" + std::string(name); }

void TempDir::openToEveryone() const {
    if (::chmod(path_.c_str(), kEveryoneMayEnter) != 0) fail("chmod " + path_);
}

std::string readFile(const std::string& path) {
    Descriptor file = openOrFail(path, O_RDONLY);
    std::string contents;
    while (readAvailable(file, contents)) {
    }
    return contents;
}

void writeFile(const std::string& path, std::string_view bytes) {
    Descriptor file = openOrFail(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t taken = ::write(file.get(), bytes.data(), bytes.size());
        if (taken < 0 && errno == EINTR) continue;
        if (taken < 0) fail("write " + path);
        bytes.remove_prefix(static_cast<std::size_t>(taken));
    }
}

// lstat looks at the name itself, so a link that points nowhere exists too.
bool fileExists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// ---- Runs.

std::string ProcessEnd::describe() const {
    // Comes first because a killed program has a signal recorded as well.
    if (timedOut) return "timed out after " + std::to_string(allowed.count()) + " s and killed";
    if (exitStatus) return "exit status " + std::to_string(*exitStatus);
    if (signal) return "signal " + std::to_string(*signal) + " (" + ::strsignal(*signal) + ")";
    return "no end recorded";
}

ProgramOutcome runProgram(const ProgramRun& run) {
    ignoreBrokenPipes();
    const bool ordinaryUser = run.asOrdinaryUser && ::geteuid() == 0;
    ChildPlan plan =
        planFor(ordinaryUser ? programForOrdinaryUser(run.program) : run.program, run.arguments, run.workingDirectory);
    plan.ordinaryUser = ordinaryUser;
    plan.limits = run.limits;

    Pipe input;
    Descriptor fileInput;
    if (run.input == StandardInput::pipe) {
        input = makePipe();
        place(plan, input.readEnd.get(), STDIN_FILENO);
    } else if (run.input == StandardInput::nullDevice || run.input == StandardInput::file) {
        fileInput = openOrFail(run.input == StandardInput::file ? run.inputPath : "/dev/null", O_RDONLY);
        place(plan, fileInput.get(), STDIN_FILENO);
    } else {
        plan.closeInput = true;
    }
    Pipe output = makePipe();
    // Closed before the fork, so no process holds a reading end and the program's first write to
    // its output finds the pipe broken.
    if (run.output == StandardOutput::brokenPipe) output.readEnd.reset();
    place(plan, output.writeEnd.get(), STDOUT_FILENO);
    Pipe error = makePipe();
    place(plan, error.writeEnd.get(), STDERR_FILENO);
    std::vector<Descriptor> files = openOutputFiles(run.outputFiles, plan);
    Pipe report = makePipe();
    plan.report = report.writeEnd.get();

    const pid_t child = ::fork();
    if (child < 0) fail("fork");
    if (child == 0) becomeProgram(plan);

    input.readEnd.reset();
    fileInput.reset();
    output.writeEnd.reset();
    error.writeEnd.reset();
    files.clear();
    report.writeEnd.reset();
    confirmStart(child, report.readEnd, run.program);

    ProgramOutcome outcome;
    outcome.allowed = run.timeout;
    // The time starts once the program is known to have started.
    const Clock::time_point deadline = Clock::now() + run.timeout;
    std::thread helper;
    if (run.whileRunning) helper = std::thread(run.whileRunning, static_cast<int>(child));
    PipeExchange exchange(input.writeEnd, run.inputBytes, output.readEnd, error.readEnd, outcome);
    const bool inTime = exchange.run(deadline);
    reap(child, inTime, deadline, outcome);
    // Joined after the child is collected; the deadline does not bound the helper, which has to
    // end by itself.
    if (helper.joinable()) helper.join();
    return outcome;
}

TerminalStep answer(std::string awaited, std::string_view line) {
    // The Enter key sends a carriage return, so the line "5" is typed as "5\r".
    return {std::move(awaited), std::string(line) + "\r"};
}

TerminalOutcome runOnTerminal(const TerminalRun& run) {
    ignoreBrokenPipes();
    ChildPlan plan = planFor(run.program, run.arguments, run.workingDirectory);
    plan.terminalOutputAsWritten = true;
    plan.ignoreHangUp = run.hangUpAfterSteps;
    std::vector<Descriptor> files = openOutputFiles(run.outputFiles, plan);
    Pipe report = makePipe();
    plan.report = report.writeEnd.get();

    winsize size{};
    size.ws_row = kTerminalRows;
    size.ws_col = kTerminalColumns;
    int masterDescriptor = -1;
    // The child gets the terminal as descriptors 0, 1 and 2, so the plan needs no placements for
    // them.
    const pid_t child = ::forkpty(&masterDescriptor, nullptr, nullptr, &size);
    if (child < 0) fail("forkpty");
    if (child == 0) becomeProgram(plan);

    Descriptor master(masterDescriptor);
    files.clear();
    report.writeEnd.reset();
    confirmStart(child, report.readEnd, run.program);

    TerminalOutcome outcome;
    outcome.allowed = run.timeout;
    TerminalScreen screen(master, outcome.screen);
    bool inTime = runSteps(screen, run, outcome);
    const Clock::time_point deadline = Clock::now() + run.timeout;
    if (inTime && run.hangUpAfterSteps) {
        // Both waits are needed: until the line is echoed, the terminal may not count it as
        // unread, and a count of 0 would come too early.
        inTime = awaitEcho(screen, run, outcome, deadline) && awaitInputTaken(master, deadline);
        master.reset();
        if (run.afterHangUp) run.afterHangUp();
    }
    // Keeps reading to the end, since a program whose output nobody takes would block and never
    // finish.
    if (inTime) inTime = screen.awaitClose(deadline) != Wait::timedOut;
    reap(child, inTime, deadline, outcome);
    return outcome;
}

}  // namespace testsupport
