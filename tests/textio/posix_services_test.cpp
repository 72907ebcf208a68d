/*
 * Exercises PosixServices on real files, devices, pipes and terminals, then looks at the outcome
 * through direct system calls or by reading the files back. Fixture tests share one services
 * object, built before the change into the temporary directory. Checks that give up rights, close
 * low descriptors, set limits or reset signals go through statusInChild, where a small number
 * stands for the failed step, because a test failure recorded in a forked copy would not reach the
 * parent. Parent and child still share the directory, so the parent can inspect files the child
 * wrote.
 */
#include "textio/posix_services.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

#include <fcntl.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/machine.h"
#include "tests/support/process_runner.h"

namespace {

using testsupport::readFile;
using testsupport::writeFile;
using textio::AccessMode;
using textio::Handle;
using textio::OsError;
using textio::PosixServices;

// setuid and setgid take bare numbers, so no account entry has to exist for these ids.
constexpr uid_t kOrdinaryUser = 65534;
constexpr gid_t kOrdinaryGroup = 65534;
// A child that cannot drop root's rights says so with this status; the test is then skipped.
constexpr int kCannotDropRoot = 77;

// Shaped like main's argv: the null pointer ends the list and is not counted, while the empty
// string at index 2 is a real argument that is.
const char* const kArguments[] = {"solargeom", "DATA.TXT", "", nullptr};
constexpr int kArgumentCount = 3;

// Everything the services read as a name is relative to the current
// directory; each test runs inside its own temporary directory.
class PosixServicesTest : public ::testing::Test {
protected:
    // The old directory has to be recorded before the change, or TearDown would have nowhere to
    // return to. A failed assertion here keeps the test body from running in the wrong directory.
    void SetUp() override {
        ASSERT_NE(::getcwd(previous_, sizeof previous_), nullptr);
        ASSERT_EQ(::chdir(dir_.path().c_str()), 0);
        writeFile("data.txt", "abc");
    }
    // This runs before the fixture's members are destroyed, so the process has already left the
    // directory when dir_ goes.
    void TearDown() override { ASSERT_EQ(::chdir(previous_), 0); }

    // Reads from the current position until a count of 0 or an error, and drops the error: a
    // refused read and an empty file both give "". With "abc" from the start, the reads bring
    // "ab", then "c", then nothing.
    std::string readAll(Handle handle) {
        std::string contents;
        char chunk[2];  // small, so that reads continue where the last one stopped
        for (;;) {
            const textio::TransferResult result = os_.read(handle, chunk);
            if (result.error != OsError::none || result.count == 0) return contents;
            contents.append(chunk, static_cast<std::size_t>(result.count));
        }
    }

    // The length travels with the pointer, so "xy" sends exactly two bytes and no terminating
    // zero.
    textio::TransferResult write(Handle handle, std::string_view bytes) {
        return os_.write(handle, std::span<const char>(bytes.data(), bytes.size()));
    }

    // A failed stat gives -1, which no real size can equal, so a missing file cannot pass for an
    // empty one.
    static off_t sizeOf(const char* path) {
        struct stat status {};
        return ::stat(path, &status) == 0 ? status.st_size : -1;
    }

    testsupport::TempDir dir_;
    PosixServices os_{kArgumentCount, kArguments};

private:
    char previous_[PATH_MAX]{};
};

// Runs `check` in a child process and gives the status it exits with (or 128
// plus the signal that ended it). The child may take rights away or close
// descriptors without harm to the test process.
int statusInChild(const std::function<int()>& check) {
    // The child gets copies of memory and descriptors, so what it closes or changes there leaves
    // the parent as it was. Files on disk are not copied.
    const pid_t child = ::fork();
    // _exit skips exit handlers and the flushing of stdio buffers inherited from the parent, which
    // would otherwise run or print a second time. Just the low 8 bits of the result reach the
    // parent, so checks must return 0 to 255.
    if (child == 0) ::_exit(check());
    int status = 0;
    ::waitpid(child, &status, 0);
    // The two outcomes share one number range: a child killed by signal 13 gives 141, which stays
    // clear of the small step numbers the checks return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Root passes every permission check; a refusal is only seen by an ordinary user.
bool becomeOrdinaryUser() {
    // A process that is not root is already subject to permission checks and needs no change.
    if (::geteuid() != 0) return true;
    // The group must change first: once setuid has given up root, the right to change the group is
    // gone. The step cannot be undone either, so this belongs in a child process.
    return ::setgid(kOrdinaryGroup) == 0 && ::setuid(kOrdinaryUser) == 0;
}

// Duplicates onto the lowest free number from kFirstOpenedHandle up, because the services refuse
// to close the numbers below it that are reserved as standard. The old descriptor is closed so
// that the result is the sole one left; a forgotten copy of a pipe's end would keep that end open.
Handle aboveStandardHandles(int descriptor) {
    const int moved = ::fcntl(descriptor, F_DUPFD_CLOEXEC, textio::kFirstOpenedHandle);
    ::close(descriptor);
    // Is -1 when the duplication failed; the original is closed in that case too.
    return moved;
}

TEST_F(PosixServicesTest, EachAccessModeAllowsOnlyItsTransfers) {
    struct Case {
        AccessMode mode;
        bool reads;
        bool writes;
        const char* fileAfter;
        const char* why;
    };
    const Case cases[] = {
        {AccessMode::readWrite, true, true, "abcZ", "the first try of every open; the write follows the read"},
        {AccessMode::readOnly, true, false, "abc", "a read-only data file is read after the second try"},
        {AccessMode::writeOnly, false, true, "Zbc", "the third try; nothing can be read from it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Restores the contents for each round, since the read-write case leaves "abcZ" behind.
        writeFile("data.txt", "abc");
        const textio::OpenResult opened = os_.open("data.txt", c.mode);
        ASSERT_EQ(opened.error, OsError::none);
        EXPECT_GE(opened.handle, textio::kFirstOpenedHandle);
        // The order matters for the expected contents. Reading first moves the position to 3, so Z
        // lands behind "abc"; in write-only mode the read is refused, the position stays at 0 and
        // Z replaces the a. The "" expected there comes from a failed read, not from an empty
        // file.
        EXPECT_EQ(readAll(opened.handle), c.reads ? "abc" : "");
        const textio::TransferResult written = write(opened.handle, "Z");
        EXPECT_EQ(written.error, c.writes ? OsError::none : OsError::accessDenied);
        EXPECT_EQ(written.count, c.writes ? 1 : 0);
        EXPECT_EQ(os_.close(opened.handle), OsError::none);
        EXPECT_EQ(readFile("data.txt"), c.fileAfter) << "no text translation, no truncation on open";
    }
}

TEST_F(PosixServicesTest, RefusedOpensGiveTheirCause) {
    ASSERT_EQ(::mkdir("folder", 0777), 0);
    ASSERT_EQ(::symlink("loop-b", "loop-a"), 0);
    ASSERT_EQ(::symlink("loop-a", "loop-b"), 0);
    struct Case {
        // A std::string keeps its length across a zero byte. A plain char pointer would end at
        // that byte and name data.txt, which exists, so the case would test nothing.
        std::string name;
        AccessMode mode;
        OsError error;
        const char* why;
    };
    // PATH_MAX counts the terminating zero, so a name of PATH_MAX characters is already one too
    // long.
    const Case cases[] = {
        {"missing.txt", AccessMode::readWrite, OsError::notFound, "no such file: F6416"},
        {"nowhere/data.txt", AccessMode::readOnly, OsError::notFound, "no such directory: F6416"},
        {"data.txt/inner", AccessMode::readOnly, OsError::notFound, "a file used as a directory"},
        {"folder", AccessMode::readWrite, OsError::invalid, "a directory is refused by the system"},
        {"folder", AccessMode::readOnly, OsError::invalid, "a directory opens for reading on Linux: refused by us"},
        {"folder", AccessMode::writeOnly, OsError::invalid, "the last try on a directory"},
        {"loop-a", AccessMode::readOnly, OsError::invalid, "links that lead round in a circle"},
        {std::string("data.txt\0.bak", 12), AccessMode::readOnly, OsError::invalid,
         "a zero byte inside must not shorten the name to one that exists"},
        {std::string(PATH_MAX, 'n'), AccessMode::readOnly, OsError::invalid, "too long for any path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const textio::OpenResult opened = os_.open(c.name, c.mode);
        EXPECT_EQ(opened.error, c.error);
        // A refused open must also give -1, so that a caller cannot go on with a number that
        // belongs to some other file.
        EXPECT_EQ(opened.handle, -1);
    }
}

TEST_F(PosixServicesTest, ReadOnlyFileIsRefusedForWritingButOpensForReading) {
    if (const auto why = testsupport::whyNoOrdinaryUserRuns()) GTEST_SKIP() << *why;
    ASSERT_EQ(::chmod("data.txt", 0444), 0);
    // A folder its user may enter and read but not write to. Made so by its
    // owner, before a test run as root becomes another user, who could not.
    constexpr mode_t kEnterAndReadOnly = 0555;
    ASSERT_EQ(::chmod(".", kEnterAndReadOnly), 0);
    // Results 1 to 4 name the step that failed. Handles left open here are closed by the system
    // when the child ends.
    const int status = statusInChild([this] {
        if (!becomeOrdinaryUser()) return kCannotDropRoot;
        if (os_.open("data.txt", AccessMode::readWrite).error != OsError::accessDenied) return 1;
        if (os_.open("data.txt", AccessMode::writeOnly).error != OsError::accessDenied) return 2;
        const textio::OpenResult opened = os_.open("data.txt", AccessMode::readOnly);
        if (opened.error != OsError::none || readAll(opened.handle) != "abc") return 3;
        // Creating in a folder the user may not write to is refused the same way.
        if (os_.create("new.txt").error != OsError::accessDenied) return 4;
        return 0;
    });
    // Must come before the skip below, which returns from the test at once.
    dir_.openToEveryone();  // so that the folder can be emptied and removed
    if (status == kCannotDropRoot) GTEST_SKIP() << "running as root without the right to become another user";
    EXPECT_EQ(status, 0) << "the check that failed";
}

TEST_F(PosixServicesTest, CreateMakesANewEmptyFileAndNeverReplacesOne) {
    // The umask belongs to the whole process, so the old one is put back before the first
    // assertion that could leave the test early and pass 027 on to later tests.
    const mode_t mask = ::umask(027);
    EXPECT_FALSE(os_.exists("new.txt"));
    const textio::OpenResult created = os_.create("new.txt");
    ::umask(mask);
    ASSERT_EQ(created.error, OsError::none);
    EXPECT_GE(created.handle, textio::kFirstOpenedHandle);
    EXPECT_TRUE(os_.exists("new.txt"));
    struct stat status {};
    ASSERT_EQ(::stat("new.txt", &status), 0);
    EXPECT_EQ(status.st_size, 0);
    // The mask clears bits: 0666 without 027 takes write from the group and everything from
    // others, giving 0640. The & 0777 removes the file type bits that st_mode also holds.
    EXPECT_EQ(status.st_mode & 0777, 0640u) << "0666 less the umask 027";
    // Created for reading and writing both.
    EXPECT_EQ(write(created.handle, "xy").count, 2);
    // After the write the position is 2, the end of the file; without going back the read would
    // find nothing.
    ASSERT_EQ(os_.seek(created.handle, 0), OsError::none);
    EXPECT_EQ(readAll(created.handle), "xy");
    os_.close(created.handle);

    // Which error comes back is left open here; what counts is that the call fails and the old
    // contents survive.
    const textio::OpenResult again = os_.create("data.txt");
    EXPECT_NE(again.error, OsError::none);
    EXPECT_EQ(readFile("data.txt"), "abc");
}

TEST_F(PosixServicesTest, ExistsForEveryKindOfName) {
    ASSERT_EQ(::mkdir("folder", 0777), 0);
    ASSERT_EQ(::symlink("gone.txt", "dangling"), 0);
    struct Case {
        std::string name;
        bool exists;
        const char* why;
    };
    const Case cases[] = {
        {"data.txt", true, "a file"},
        {"./data.txt", true, "the same by another path"},
        {"missing.txt", false, "an UNKNOWN open then creates it"},
        {"folder", true, "a directory: the open that follows reports it"},
        {"dangling", true, "a link to nothing: the open says not found instead of creating through it"},
        {"NUL", true, "the null device"},
        {std::string("data.txt\0x", 10), false, "a zero byte inside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(os_.exists(c.name), c.exists);
    }
    // The two calls differ on purpose for the dangling link: exists answers for the link itself,
    // while open follows it to gone.txt, which is not there.
    EXPECT_EQ(os_.open("dangling", AccessMode::readWrite).error, OsError::notFound);
}

TEST_F(PosixServicesTest, WriteSeekAndCutOnARegularFile) {
    const textio::OpenResult opened = os_.open("data.txt", AccessMode::readWrite);
    ASSERT_EQ(opened.error, OsError::none);
    const Handle file = opened.handle;
    // The first write starts at position 0 and covers the old "abc" while growing the file to 8
    // bytes.
    EXPECT_EQ(write(file, "abcdefgh").count, 8);
    ASSERT_EQ(os_.seek(file, 3), OsError::none);
    // The two bytes replace d and e at positions 3 and 4; the f at position 5 stays.
    EXPECT_EQ(write(file, "XY").count, 2);
    EXPECT_EQ(readFile("data.txt"), "abcXYfgh") << "the write after the seek overwrites in place";

    // The argument is the length to keep, so positions 0 to 4 remain.
    ASSERT_EQ(os_.cut(file, 5), OsError::none);
    EXPECT_EQ(readFile("data.txt"), "abcXY") << "what lay beyond the cut is gone";
    os_.close(file);
}

TEST_F(PosixServicesTest, PositionsBeyond32BitsOnASparseFile) {
    // The file grows sparse to just past 5 GB.
    constexpr std::int64_t kFarPosition = 5'000'000'000;
    // One byte written at kFarPosition makes the file kFarPosition + 1 long, which is the size the
    // file system must be able to hold.
    if (const std::string reason = testsupport::withoutSparseFile(dir_.path(), kFarPosition + 1); !reason.empty()) {
        GTEST_SKIP() << reason;
    }
    const textio::OpenResult opened = os_.open("data.txt", AccessMode::readWrite);
    ASSERT_EQ(opened.error, OsError::none);
    const Handle file = opened.handle;
    ASSERT_EQ(os_.seek(file, kFarPosition), OsError::none);
    EXPECT_EQ(write(file, "z").count, 1);
    // A position cut to 32 bits would be 5,000,000,000 - 4,294,967,296 = 705,032,704, and the size
    // would then come out as 705,032,705.
    EXPECT_EQ(sizeOf("data.txt"), kFarPosition + 1);
    ASSERT_EQ(os_.cut(file, 0), OsError::none);
    EXPECT_EQ(sizeOf("data.txt"), 0);
    os_.close(file);
}

TEST_F(PosixServicesTest, CutOnAReadOnlyHandleIsRefusedAndLeavesTheFile) {
    const textio::OpenResult opened = os_.open("data.txt", AccessMode::readOnly);
    ASSERT_EQ(opened.error, OsError::none);
    EXPECT_EQ(os_.cut(opened.handle, 0), OsError::accessDenied);
    EXPECT_EQ(readFile("data.txt"), "abc");
    os_.close(opened.handle);
}

TEST_F(PosixServicesTest, DevicesAndPipesHaveNothingToCutOrSeek) {
    const textio::OpenResult nul = os_.open("NUL", AccessMode::readWrite);
    ASSERT_EQ(nul.error, OsError::none);
    // Cutting or seeking where there is no length or position counts as success, so a caller need
    // not find out first what kind of handle it has.
    EXPECT_EQ(os_.cut(nul.handle, 0), OsError::none);
    os_.close(nul.handle);

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const Handle reader = aboveStandardHandles(ends[0]);
    const Handle writer = aboveStandardHandles(ends[1]);
    EXPECT_EQ(os_.cut(writer, 0), OsError::none);
    EXPECT_EQ(os_.seek(writer, 0), OsError::none);
    // The reader is still open, so the write is not refused, and the 11 bytes fit in the pipe's
    // buffer, so it does not wait although nobody reads.
    EXPECT_EQ(write(writer, "still works").count, 11);
    os_.close(reader);
    os_.close(writer);
}

TEST_F(PosixServicesTest, NulIsTheNullDeviceEvenBesideAFileOfThatName) {
    // A decoy: if the name were looked up in the directory, the write below would alter this file.
    writeFile("NUL", "a file named NUL");
    const textio::OpenResult nul = os_.open("NUL", AccessMode::readWrite);
    ASSERT_EQ(nul.error, OsError::none);
    EXPECT_GE(nul.handle, textio::kFirstOpenedHandle);
    EXPECT_EQ(write(nul.handle, "discarded!").count, 10) << "everything is taken";
    EXPECT_EQ(readAll(nul.handle), "") << "and nothing comes back";
    // The expected identity is taken from /dev/null by path, independently of the services, with
    // the last member marking it as known.
    struct stat device {};
    ASSERT_EQ(::stat("/dev/null", &device), 0);
    const textio::FileIdentity expected{static_cast<std::uint64_t>(device.st_dev),
                                        static_cast<std::uint64_t>(device.st_ino), true};
    EXPECT_EQ(os_.identity(nul.handle), expected);
    os_.close(nul.handle);
    EXPECT_EQ(readFile("NUL"), "a file named NUL") << "the file was not touched";

    // Only the exact name is the device: a path to the file opens the file.
    const textio::OpenResult file = os_.open("./NUL", AccessMode::readOnly);
    ASSERT_EQ(file.error, OsError::none);
    EXPECT_EQ(readAll(file.handle), "a file named NUL");
    os_.close(file.handle);
}

TEST_F(PosixServicesTest, Com1IsTheFirstSerialPort) {
    // The decoy would open without trouble, so a mistaken lookup in the directory shows up below.
    writeFile("COM1", "a file named COM1");
    const textio::OpenResult port = os_.open("COM1", AccessMode::readWrite);
    // The port may be missing, refused or present; whatever it is, COM1 must
    // be it and not the file of that name.
    const int direct = ::open("/dev/ttyS0", O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // The direct open uses O_NONBLOCK because opening a serial line may otherwise wait for a
    // carrier, and O_NOCTTY so that the line does not become the controlling terminal. If it
    // fails, the services must have failed as well; success would mean they opened the decoy.
    if (direct < 0) {
        EXPECT_NE(port.error, OsError::none) << "the port cannot be opened directly either";
        EXPECT_EQ(port.handle, -1);
        GTEST_SKIP() << "the port itself is not tried: " << testsupport::withoutSerialPort();
    }
    ASSERT_EQ(port.error, OsError::none);
    struct stat status {};
    ASSERT_EQ(::fstat(direct, &status), 0);
    ::close(direct);
    // The decoy has an inode of its own, so an equal number points to the port's device node.
    EXPECT_EQ(os_.identity(port.handle).inode, static_cast<std::uint64_t>(status.st_ino));
    EXPECT_EQ(fcntl(port.handle, F_GETFL) & O_NONBLOCK, 0) << "transfers wait as on any device";
    os_.close(port.handle);
}

TEST_F(PosixServicesTest, IdentityIsTheFileWhateverItsName) {
    ASSERT_EQ(::link("data.txt", "hard-link.txt"), 0);
    ASSERT_EQ(::symlink("data.txt", "soft-link.txt"), 0);
    writeFile("other.txt", "abc");
    const textio::OpenResult base = os_.open("data.txt", AccessMode::readOnly);
    ASSERT_EQ(base.error, OsError::none);
    const textio::FileIdentity identity = os_.identity(base.handle);
    EXPECT_TRUE(identity.known);
    // Takes the last part of the path: a directory /tmp/abc gives "abc", and the case below
    // becomes "../abc/data.txt", which leaves the directory and comes back in.
    const std::string folderName = dir_.path().substr(dir_.path().rfind('/') + 1);
    struct Case {
        std::string name;
        bool same;
        const char* why;
    };
    const Case cases[] = {
        {"./data.txt", true, "the same name with a directory in front"},
        {"../" + folderName + "/data.txt", true, "the same file by a longer way round"},
        {"hard-link.txt", true, "a second name for the same file"},
        {"soft-link.txt", true, "a link to it"},
        {"other.txt", false, "another file with the same contents"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.why) + ": " + c.name);
        const textio::OpenResult other = os_.open(c.name, AccessMode::readOnly);
        ASSERT_EQ(other.error, OsError::none);
        EXPECT_EQ(os_.identity(other.handle) == identity, c.same);
        os_.close(other.handle);
    }
    os_.close(base.handle);
    // No open may come between the close and this check, because the system would hand the freed
    // number to the next file.
    EXPECT_FALSE(os_.identity(base.handle).known) << "a closed handle has none";
}

TEST_F(PosixServicesTest, OpenedHandlesNeverTakeAStandardNumber) {
    // With the standard input and descriptors 3 and 4 closed, the system
    // gives the lowest free numbers to the next opens.
    const int status = statusInChild([this] {
        ::close(0);
        ::close(3);
        ::close(4);
        // The handles stay open on purpose, so that every round has to find another number while
        // the low ones are still free.
        for (int i = 0; i < 4; ++i) {
            const textio::OpenResult opened = os_.open("data.txt", AccessMode::readOnly);
            // The result tells which open went wrong: 1 to 4 for the rounds here, 10 for create,
            // 11 for the standard input.
            if (opened.error != OsError::none || opened.handle < textio::kFirstOpenedHandle) return 1 + i;
        }
        // A failed create is caught as well, since its -1 is also below the first allowed number.
        if (os_.create("new.txt").handle < textio::kFirstOpenedHandle) return 10;
        // A low number used on the way and not released would show here as an open descriptor 0.
        return ::fcntl(0, F_GETFD) == -1 ? 0 : 11;  // and the standard input stays closed
    });
    EXPECT_EQ(status, 0);
}

TEST_F(PosixServicesTest, RunningOutOfDescriptorsIsTooManyFiles) {
    const int status = statusInChild([this] {
        constexpr rlim_t kFewDescriptors = 12;
        // The second value is the hard limit, which an ordinary process cannot raise again; hence
        // the child.
        const rlimit limit{kFewDescriptors, kFewDescriptors};
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) return 20;
        // Nothing is closed in the loop, and descriptors must stay below 12, with the services
        // starting at kFirstOpenedHandle. Twelve opens therefore cannot all succeed, and reaching
        // result 2 means that the limit had no effect.
        for (rlim_t i = 0; i < kFewDescriptors; ++i) {
            const textio::OpenResult opened = os_.open("data.txt", AccessMode::readOnly);
            if (opened.error == OsError::tooManyFiles) return 0;
            if (opened.error != OsError::none) return 1;
        }
        return 2;
    });
    EXPECT_EQ(status, 0);
}

TEST_F(PosixServicesTest, ClosingLeavesTheStandardHandlesAlone) {
    for (Handle standard :
         {textio::kKeyboardHandle, textio::kScreenHandle, textio::kErrorHandle, 3, textio::kPrinterHandle}) {
        SCOPED_TRACE(standard);
        // Whether 3 and 4 are open depends on how the test was started, so the state before the
        // call is compared with the state after it.
        const bool wasOpen = ::fcntl(standard, F_GETFD) != -1;
        EXPECT_EQ(os_.close(standard), OsError::invalid);
        EXPECT_EQ(::fcntl(standard, F_GETFD) != -1, wasOpen);
    }
}

TEST_F(PosixServicesTest, TerminalsAreTold) {
    int master = -1;
    int slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    // The master end stays open until the checks are done, because closing it would hang up the
    // terminal. It never passes through the services and is closed directly.
    const Handle terminal = aboveStandardHandles(slave);
    const textio::OpenResult file = os_.open("data.txt", AccessMode::readOnly);
    const textio::OpenResult nul = os_.open("NUL", AccessMode::readOnly);
    EXPECT_TRUE(os_.isTerminal(terminal));
    EXPECT_FALSE(os_.isTerminal(file.handle));
    EXPECT_FALSE(os_.isTerminal(nul.handle)) << "a device that is not a terminal";
    EXPECT_FALSE(os_.isTerminal(3)) << "no such handle";
    os_.close(terminal);
    os_.close(file.handle);
    os_.close(nul.handle);
    ::close(master);
}

TEST_F(PosixServicesTest, AFullDeviceIsDiskFull) {
    if (const std::string reason = testsupport::withoutFullDevice(); !reason.empty()) GTEST_SKIP() << reason;
    // Every write to this device fails for lack of space, so the error can be had without filling
    // a disk.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const Handle handle = aboveStandardHandles(full);
    const textio::TransferResult result = write(handle, "row");
    EXPECT_EQ(result.error, OsError::diskFull);
    EXPECT_EQ(result.count, 0);
    os_.close(handle);
}

TEST_F(PosixServicesTest, APipeWithoutReaderFailsTheWriteInsteadOfKillingTheProcess) {
    const int status = statusInChild([] {
        // The disposition a shell gives a program; the services must change it.
        std::signal(SIGPIPE, SIG_DFL);
        // A new object is needed: os_ was built in the parent before the signal was reset, and the
        // change of disposition happens at construction.
        PosixServices os(kArgumentCount, kArguments);
        int ends[2];
        if (::pipe(ends) != 0) return 20;
        ::close(ends[0]);
        // The read end is closed by now and its number was never duplicated, so the pipe has no
        // reader left in this process.
        const Handle writer = aboveStandardHandles(ends[1]);
        const char row[] = "row";
        const textio::TransferResult result = os.write(writer, row);
        return result.error == OsError::other && result.count == 0 ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "128 + " << SIGPIPE << " would be death by SIGPIPE";
}

TEST_F(PosixServicesTest, AWritePastTheFileSizeLimitFailsInsteadOfKillingTheProcess) {
    constexpr rlim_t kLimit = 5;
    const int status = statusInChild([] {
        std::signal(SIGXFSZ, SIG_DFL);
        // Built after the reset for the same reason as in the pipe test: the constructor has to
        // replace the default action, which ends the process.
        PosixServices os(kArgumentCount, kArguments);
        const rlimit limit{kLimit, kLimit};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 20;
        const textio::OpenResult file = os.create("limited.txt");
        if (file.error != OsError::none) return 21;
        const char row[] = "a report row";
        // The limit falls inside the row, so this write is cut short without an error: 5 bytes, "a
        // rep", are taken.
        const textio::TransferResult first = os.write(file.handle, row);
        // Continues where the first write stopped, with "ort". The position is now exactly at the
        // limit, so not one byte fits, and this is the call that would raise SIGXFSZ.
        const textio::TransferResult second = os.write(file.handle, std::span<const char>(row + first.count, 3));
        // The system takes what fits below the limit, then refuses the rest.
        return first.count == kLimit && second.error == OsError::fileTooLarge ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "128 + " << SIGXFSZ << " would be death by SIGXFSZ";
    EXPECT_EQ(readFile("limited.txt"), "a rep");
}

TEST_F(PosixServicesTest, KindOfANameFollowsLinks) {
    ASSERT_EQ(::mkdir("folder", 0777), 0);
    // No process has the other end of this FIFO, so finding its kind by opening it for reading in
    // the ordinary way would wait without end.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    ASSERT_EQ(::symlink("pipe", "to-pipe"), 0);
    struct Case {
        std::string name;
        textio::FileKind kind;
        const char* why;
    };
    const Case cases[] = {
        {"data.txt", textio::FileKind::regular, "a file: opened both ways, as always"},
        {"folder", textio::FileKind::directory, "a directory"},
        {"pipe", textio::FileKind::pipe, "a FIFO"},
        {"to-pipe", textio::FileKind::pipe, "a link to one"},
        {"NUL", textio::FileKind::device, "the null device"},
        {"missing.txt", textio::FileKind::none, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(os_.kindOf(c.name), c.kind);
    }
    const textio::OpenResult opened = os_.open("data.txt", AccessMode::readOnly);
    ASSERT_EQ(opened.error, OsError::none);
    // An open handle must report the same kind as the name did.
    EXPECT_EQ(os_.identity(opened.handle).kind, textio::FileKind::regular);
    os_.close(opened.handle);
}

TEST_F(PosixServicesTest, ThePrinterIsDescriptor4OnlyWhenTheCallerOpenedIt) {
    const int status = statusInChild([] {
        ::close(textio::kPrinterHandle);
        // Descriptor 4 is closed when this object is built, and it keeps to that finding for as
        // long as it lives.
        PosixServices without(kArgumentCount, kArguments);
        const char page[] = "page";
        // The explicit 4 leaves out the array's terminating zero, which would otherwise go to the
        // printer as a fifth byte.
        const std::span<const char> bytes(page, 4);
        if (without.write(textio::kPrinterHandle, bytes).error != OsError::accessDenied) return 1;

        const int file = ::open("printer.txt", O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (file < 0 || ::dup2(file, textio::kPrinterHandle) != textio::kPrinterHandle) return 20;
        // The open may have landed on the printer's number by itself. dup2 then changes nothing,
        // and closing file would close the printer.
        if (file != textio::kPrinterHandle) ::close(file);
        // Opened after the start: still no printer for the run that began without one.
        if (without.write(textio::kPrinterHandle, bytes).error != OsError::accessDenied) return 2;
        PosixServices with(kArgumentCount, kArguments);
        if (with.write(textio::kPrinterHandle, bytes).count != 4) return 3;
        return 0;
    });
    EXPECT_EQ(status, 0);
    // One "page" also proves that the second refused write left nothing behind; otherwise the text
    // would stand there twice.
    EXPECT_EQ(readFile("printer.txt"), "page");
}

TEST_F(PosixServicesTest, ArgumentsAreMainsAndEmptyBeyondThem) {
    EXPECT_EQ(os_.argumentCount(), 3);
    EXPECT_EQ(os_.argument(0), "solargeom");
    EXPECT_EQ(os_.argument(1), "DATA.TXT");
    EXPECT_EQ(os_.argument(2), "") << "a blank argument given as such";
    // Index 3 is where the list holds its null pointer, which must not be turned into text; -1
    // lies before the list.
    EXPECT_EQ(os_.argument(3), "");
    EXPECT_EQ(os_.argument(-1), "");
}

// Writes straight to descriptor 2, so that the text would show even if the process ended without
// flushing its stdio buffers.
void exitHandlerThatMustNotRun() {
    const char text[] = "exit handler ran";
    [[maybe_unused]] const ssize_t written = ::write(2, text, sizeof text - 1);
}

TEST(PosixServicesEndTest, EndProcessEndsAtOnceWithTheStatus) {
    // An exit status has 8 bits: 255 is the highest that arrives unchanged, and 128 + 4 = 132
    // shows that values with the top bit set do too.
    for (int status : {0, 1, 128 + 4, 255}) {
        SCOPED_TRACE(status);
        // The block runs in a process of its own, where the handler is registered. The pattern
        // "^$" demands an empty error output, so a single run of the handler fails the test even
        // when the status is right.
        EXPECT_EXIT(
            {
                PosixServices os(kArgumentCount, kArguments);
                std::atexit(exitHandlerThatMustNotRun);
                os.endProcess(status);
            },
            ::testing::ExitedWithCode(status), "^$");
    }
}

}  // namespace
