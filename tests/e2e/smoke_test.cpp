// The harness that every end-to-end test stands on, tried on the shell
// (whose behaviour is known), and a first run of the built program.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/failure_table.h"
#include "tests/support/machine.h"
#include "tests/support/process_runner.h"

namespace {

using testsupport::answer;
using testsupport::OutputFile;
using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::runOnTerminal;
using testsupport::runProgram;
using testsupport::StandardInput;
using testsupport::StandardOutput;
using testsupport::TempDir;
using testsupport::TerminalOutcome;
using testsupport::TerminalRun;
using testsupport::writeFile;

// Runs short scripts whose results are known and compares them with what the runners report, so
// that a failure in another end-to-end test can be laid to the program under test. A script
// becomes a ProgramRun or a TerminalRun, the test sets the fields it is about (input, output,
// files, user, time limit), and the outcome brings back the exit status or signal and the captured
// text. No test depends on another. Two of them change the test process itself, its open
// descriptors and TMPDIR, and undo this in their own bodies. The last test runs the built program
// with no input.
constexpr const char* kShell = "/bin/sh";
// Time for the shell to start and print, yet far below the 30 seconds that the killed scripts
// sleep. The text "timed out after 1 s" expected below follows from this value, so the two change
// together.
constexpr std::chrono::seconds kShortTimeout{1};

// The script travels as one argument after -c, so its quotes, redirections and $ signs are for the
// shell to read. The other fields keep their defaults until a test sets them.
ProgramRun shell(const std::string& script) {
    ProgramRun run;
    run.program = kShell;
    run.arguments = {"-c", script};
    return run;
}

TerminalRun shellOnTerminal(const std::string& script) {
    TerminalRun run;
    run.program = kShell;
    run.arguments = {"-c", script};
    return run;
}

TEST(ProcessRunner, PassesBytesExactlyBothWays) {
    // CR, LF, a zero byte and bytes above 127 must survive unchanged.
    const std::string input("line 1\r\nline 2\n\0\xff end", 20);
    ProgramRun run = shell("cat; printf 'err\\r\\n\\000\\377' >&2");
    run.inputBytes = input;
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe();
    EXPECT_EQ(outcome.standardOutput, input);
    // The length 7 must be given: built from the literal alone, the string would end at the zero
    // byte and lose the last two bytes.
    EXPECT_EQ(outcome.standardError, std::string("err\r\n\0\xff", 7));
}

TEST(ProcessRunner, FeedsAndDrainsMoreThanAPipeHolds) {
    // Far beyond the pipe's 64 KiB in both directions at once: a runner that
    // wrote all input before reading any output would deadlock here.
    std::string input;
    // Numbered lines rather than one repeated byte, so that a block lost, doubled or out of place
    // changes the text even where the size stays right.
    for (int i = 0; input.size() < 2'000'000; ++i) input += std::to_string(i) + "\r\n";
    ProgramRun run = shell("cat; cat /dev/null >&2");
    run.inputBytes = input;
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe();
    EXPECT_EQ(outcome.standardOutput.size(), input.size());
    EXPECT_TRUE(outcome.standardOutput == input) << "(not shown: two megabytes)";
}

// The shell ends without reading, so the pipe cannot take the whole million bytes and a write to
// it fails once the reader is gone. The runner must neither die of SIGPIPE nor let that failure
// hide the program's own status 0.
TEST(ProcessRunner, AProgramThatLeavesItsInputUnreadDoesNotHurtTheRunner) {
    ProgramRun run = shell("exit 0");
    run.inputBytes = std::string(1'000'000, 'x');
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe();
}

// Exactly one of status and signal is set in each case. Comparing both optionals also catches a
// runner that fills in the two at once, or that turns a signal into a shell-style status such as
// 139 for SIGSEGV.
TEST(ProcessRunner, ToldHowTheProgramEnded) {
    struct Case {
        const char* script;
        std::optional<int> status;
        std::optional<int> signal;
        const char* why;
    };
    const Case cases[] = {
        {"exit 0", 0, std::nullopt, "the normal end"},
        {"exit 1", 1, std::nullopt, "an input or output failure"},
        {"exit 132", 132, std::nullopt, "a floating-point fault's status is a status, not a signal"},
        {"exit 255", 255, std::nullopt, "the integer division fault"},
        {"kill -SEGV $$", std::nullopt, SIGSEGV, "a crash must never pass for an exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ProgramOutcome outcome = runProgram(shell(c.script));
        EXPECT_EQ(outcome.exitStatus, c.status) << outcome.describe();
        EXPECT_EQ(outcome.signal, c.signal) << outcome.describe();
        EXPECT_FALSE(outcome.timedOut);
    }
}

TEST(ProcessRunner, StandardInputIsWhatWasAskedFor) {
    struct Case {
        StandardInput input;
        const char* shown;
        const char* why;
    };
    const Case cases[] = {
        {StandardInput::pipe, "pipe:", "piped answers"},
        {StandardInput::nullDevice, "/dev/null", "an input that ends at once"},
        {StandardInput::closed, "closed", "no input at all: reads fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The link behind descriptor 0 names what the program really got. With the descriptor
        // closed there is no link, readlink fails, and the echo supplies the word to compare.
        ProgramRun run = shell("readlink /proc/self/fd/0 2>/dev/null || echo closed");
        run.input = c.input;
        const ProgramOutcome outcome = runProgram(run);
        EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe();
        // Only the start is compared, because a pipe's link goes on with a number that differs
        // from run to run, as in "pipe:[1234]". rfind from position 0 can match nowhere but at the
        // start.
        EXPECT_EQ(outcome.standardOutput.rfind(c.shown, 0), 0u) << outcome.standardOutput;
    }
}

TEST(ProcessRunner, OnlyTheDescriptorsAskedForReachTheProgram) {
    // Descriptors the test process holds without close-on-exec must not reach
    // the program, where a 4 would be taken for the printer.
    constexpr int kHighStray = 40;
    const int lowStray = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowStray, 0);
    // F_DUPFD gives the lowest free descriptor that is at least 40, with close-on-exec off. It
    // stands for a stray far above the usual few, which a runner that closes only the first
    // descriptors would miss.
    const int highStray = ::fcntl(lowStray, F_DUPFD, kHighStray);
    ASSERT_GE(highStray, kHighStray);
    // $$ is the shell itself, so the loop looks at the descriptors that reached it and not at
    // those of a helper process. A last descriptor that is not open leaves the loop with status 1,
    // which is why the plain run is judged by its output and not by its status.
    const std::string listOpen =
        "for fd in 3 4 5 6 7 8 9 " + std::to_string(highStray) + "; do [ -e /proc/$$/fd/$fd ] && echo open $fd; done; ";

    const ProgramOutcome plain = runProgram(shell(listOpen));
    EXPECT_EQ(plain.standardOutput, "") << "only 0, 1 and 2";

    TempDir dir;
    ProgramRun run = shell(listOpen + "echo printed >&4; echo file >&5");
    run.outputFiles = {OutputFile{4, dir.file("printer.txt")}, OutputFile{5, dir.file("five.txt")}};
    const ProgramOutcome withFiles = runProgram(run);
    ::close(lowStray);
    ::close(highStray);
    EXPECT_TRUE(withFiles.exitedWith(0)) << withFiles.describe() << withFiles.standardError;
    EXPECT_EQ(withFiles.standardOutput, "open 4\nopen 5\n");
    EXPECT_EQ(readFile(dir.file("printer.txt")), "printed\n");
    EXPECT_EQ(readFile(dir.file("five.txt")), "file\n");
}

// Descriptor 1 goes to the device instead of the capture, so the captured output is empty. The
// script reports echo's status on the standard error, where the shell's own message may stand
// before it; hence only the end is compared.
TEST(ProcessRunner, AnOutputFileCanTakeTheStandardOutput) {
    if (const std::string reason = testsupport::withoutFullDevice(); !reason.empty()) GTEST_SKIP() << reason;
    ProgramRun run = shell("echo row; echo status $? >&2");
    run.outputFiles = {OutputFile{1, "/dev/full"}};
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_EQ(outcome.standardOutput, "");
    EXPECT_TRUE(outcome.standardError.ends_with("status 1\n"))
        << "the shell's echo must have failed for want of space: " << outcome.standardError;
}

TEST(ProcessRunner, ABrokenPipeOutputKillsAProgramThatKeepsTheDefault) {
    // The program gets SIGPIPE at its default although the runner ignores it:
    // the real program must ignore it by itself.
    ProgramRun run = shell("echo row; echo still here >&2");
    run.output = StandardOutput::brokenPipe;
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_EQ(outcome.signal, SIGPIPE) << outcome.describe();
    EXPECT_EQ(outcome.standardError, "");
}

TEST(ProcessRunner, RunsInTheWorkingDirectoryGiven) {
    TempDir dir;
    ProgramRun run = shell("pwd -P");
    run.workingDirectory = dir.path();
    const ProgramOutcome outcome = runProgram(run);
    // Both sides resolve symbolic links, pwd by its -P and the test by canonical(), so a temporary
    // folder reached through a link still compares equal.
    EXPECT_EQ(outcome.standardOutput, std::filesystem::canonical(dir.path()).string() + "\n");
}

// Root is turned into user 65534, while any other user keeps its own number, since only root can
// change to another user.
TEST(ProcessRunner, RunsAsAnOrdinaryUserWhenAsked) {
    ProgramRun run = shell("id -u");
    run.asOrdinaryUser = true;
    const ProgramOutcome outcome = runProgram(run);
    const std::string expected = ::geteuid() == 0 ? "65534" : std::to_string(::geteuid());
    EXPECT_EQ(outcome.standardOutput, expected + "\n") << outcome.describe() << outcome.standardError;
}

TEST(ProcessRunner, AnOrdinaryUserRunsAProgramOnlyRootCanReachFromACopy) {
    // The program in a folder of mode 0700, as a build in root's home folder:
    // the user nobody cannot enter it, so the runner starts a copy, under the
    // program's own file name.
    if (const auto why = testsupport::whyNoOrdinaryUserRuns()) GTEST_SKIP() << *why;
    TempDir closed;
    ProgramRun run;
    run.program = closed.file("who.sh");
    writeFile(run.program, "#!/bin/sh\nid -u\nbasename \"$0\"\n");
    // The script itself may be read and run by everyone, so the folder's mode 0700, set on the
    // next line, is the only thing that keeps the other user out.
    ASSERT_EQ(::chmod(run.program.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(closed.path().c_str(), 0700), 0);
    run.asOrdinaryUser = true;
    const ProgramOutcome outcome = runProgram(run);
    const std::string user = ::geteuid() == 0 ? "65534" : std::to_string(::geteuid());
    EXPECT_EQ(outcome.standardOutput, user + "\nwho.sh\n") << outcome.describe() << outcome.standardError;
}

TEST(ProcessRunner, OrdinaryUserRunsAreRefusedWithAReasonWhenTheTemporaryFolderIsClosed) {
    // $TMPDIR inside a folder of mode 0700: no folder made for the user
    // nobody can be entered by it; the tests that need one skip, saying why.
    TempDir closed;
    ASSERT_EQ(::chmod(closed.path().c_str(), 0700), 0);
    const char* before = std::getenv("TMPDIR");
    // Copied before setenv, which may make the pointer from getenv invalid. The pointer is
    // afterwards only compared with null, to tell a variable that was unset from one that was
    // empty.
    const std::string kept = before != nullptr ? before : "";
    ::setenv("TMPDIR", closed.path().c_str(), 1);
    // Asked while TMPDIR points into the closed folder, but judged only after the variable is
    // restored: a failing ASSERT leaves the test at once and would otherwise pass the changed
    // value on to later tests.
    const std::optional<std::string> why = testsupport::whyNoOrdinaryUserRuns();
    if (before != nullptr) {
        ::setenv("TMPDIR", kept.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    if (::geteuid() != 0) {
        EXPECT_FALSE(why.has_value()) << "a user who is not root runs as itself: nothing to enter";
        return;
    }
    ASSERT_TRUE(why.has_value());
    EXPECT_NE(why->find("cannot enter the temporary folder " + closed.path() + "/solargeom-"), std::string::npos)
        << *why;
}

TEST(ProcessRunner, KillsAProgramThatOutlivesItsTime) {
    // exec puts sleep in the shell's place, so the kill strikes the sleeper itself. As a child of
    // the shell it would live on after the kill and hold the output pipes open.
    ProgramRun run = shell("exec sleep 30");
    run.timeout = kShortTimeout;
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.timedOut);
    EXPECT_EQ(outcome.signal, SIGKILL);
    EXPECT_EQ(outcome.describe(), "timed out after 1 s and killed");
}

// A program or a working directory that does not exist must give an exception. An outcome with
// some status could be mistaken for an end of the program itself.
TEST(ProcessRunner, AProgramThatCannotStartFailsTheTest) {
    TempDir dir;
    ProgramRun missingProgram;
    missingProgram.program = dir.file("no-such-program");
    EXPECT_THROW(runProgram(missingProgram), std::runtime_error);
    ProgramRun missingDirectory = shell("exit 0");
    missingDirectory.workingDirectory = dir.file("no-such-directory");
    EXPECT_THROW(runProgram(missingDirectory), std::runtime_error);
}

TEST(TerminalRunner, TypesEachAnswerAfterItsPromptAndShowsTheEcho) {
    TerminalRun run = shellOnTerminal(
        "[ -t 0 ] && [ -t 1 ] && [ -t 2 ] && printf 'on a terminal\\r\\n'; "
        "printf 'First ?: '; read a; printf 'Second ?: '; read b; printf '[%s][%s]\\r\\n' \"$a\" \"$b\"");
    // The expected screen proves the order: each answer stands directly behind its own prompt.
    // Typed too early, both would be echoed ahead of the second prompt.
    run.steps = {answer("First ?: ", "1"), answer("Second ?: ", " b c ")};
    const TerminalOutcome outcome = runOnTerminal(run);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe();
    EXPECT_EQ(outcome.stepsDone, 2u);
    // The program's CR LF as written; each Enter echoed as LF; the shell's
    // read trims the blanks around the second answer.
    EXPECT_EQ(outcome.screen, "on a terminal\r\nFirst ?: 1\nSecond ?:  b c \n[1][b c]\r\n");
}

TEST(TerminalRunner, ControlDAtTheStartOfALineEndsTheInput) {
    TerminalRun run = shellOnTerminal("printf '?: '; read a || printf 'end of input'");
    // A bare step without Enter. The terminal turns Control-D at the start of a line into an end
    // of input and shows no character for it, so the script's words follow the prompt directly.
    run.steps = {{"?: ", "\x04"}};
    const TerminalOutcome outcome = runOnTerminal(run);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.describe();
    EXPECT_EQ(outcome.screen, "?: end of input");
}

// The awaited prompt can no longer come once the program has ended, so the runner must give up at
// once, type nothing and still report status 1 and the text shown so far.
TEST(TerminalRunner, StopsTypingWhenTheProgramEndsBeforeAPrompt) {
    TerminalRun run = shellOnTerminal("printf 'bye'; exit 1");
    run.steps = {answer("never shown", "1")};
    const TerminalOutcome outcome = runOnTerminal(run);
    EXPECT_TRUE(outcome.exitedWith(1)) << outcome.describe();
    EXPECT_EQ(outcome.stepsDone, 0u);
    EXPECT_EQ(outcome.screen, "bye");
}

// Here the program lives on without showing the prompt, so only the time limit can end the wait.
// What was on the screen before the kill is still reported.
TEST(TerminalRunner, KillsAProgramWhosePromptNeverComes) {
    TerminalRun run = shellOnTerminal("printf 'waiting'; exec sleep 30");
    run.steps = {answer("never shown", "1")};
    run.timeout = kShortTimeout;
    const TerminalOutcome outcome = runOnTerminal(run);
    EXPECT_TRUE(outcome.timedOut);
    EXPECT_EQ(outcome.signal, SIGKILL);
    EXPECT_EQ(outcome.stepsDone, 0u);
    EXPECT_EQ(outcome.screen, "waiting");
}

// The program itself, on an input that ends at once: it ends by itself, soon,
// with the end of input at its first read (the menu's choice) and status 1.
TEST(SolargeomSmoke, EndsByItselfOnEmptyInput) {
    TempDir dir;
    ProgramRun run;
    run.program = SOLARGEOM_BINARY;
    run.workingDirectory = dir.path();
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(testsupport::kIoFailureStatus)) << outcome.describe();
    EXPECT_EQ(outcome.standardError,
              testsupport::ioReport(testsupport::failures::kEndOfInput, testsupport::kRead, "CON"));
    // The menu is on the output although the run fails: it is written before the choice is read.
    EXPECT_TRUE(outcome.standardOutput.starts_with("Do you wish to:")) << outcome.standardOutput;
}

}  // namespace
