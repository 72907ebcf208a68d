// Units: opening by status and by device name, the refusal of a second
// connection to one file, the failure numbers of opens, and what closing
// writes out.

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "tests/support/failure_table.h"
#include "tests/support/fake_os.h"
#include "tests/support/run_harness.h"
#include "textio/active_run.h"
#include "textio/connection_io.h"
#include "textio/device_names.h"
#include "textio/run_end.h"
#include "textio/units.h"

namespace {

using testsupport::endStatusOf;
using testsupport::FakeFile;
using testsupport::FakeOs;
using testsupport::ioReport;
using textio::AccessMode;
using textio::Direction;
using textio::OpenStatus;
using textio::RecordKind;
using textio::RunState;
namespace failure = testsupport::failures;

// Puts one finished record into a file connection's buffer, as the writer does.
void bufferRecord(RunState& run, int unit, std::string_view record) {
    // The unit must already be connected for writing, because the lookup's result is dereferenced
    // without a check.
    textio::UnitConnection& connection = *textio::findUnit(run, unit, Direction::write);
    textio::beginStatement(run, textio::Statement::write, &connection);
    // The position is both the next free index and, after the loop, one past the last character
    // stored. Nothing here checks it against the buffer's size, so records passed in must be
    // short. From position 0, " new\r\n" fills indexes 0 to 5 and leaves the position at 6.
    for (char c : record) connection.buffer[static_cast<std::size_t>(connection.position++)] = c;
    // The flag is set by hand because the characters went straight into the buffer. Tests that
    // expect a record to reach the file at closing rely on this helper for it.
    connection.outputBuffered = true;
}

// Each row gives a name, the kind expected and the connection name, which keeps the letter case of
// the name as typed but loses its extension: "lpt1.out" becomes "lpt1".
TEST(DeviceNames, RecognisedByStemInAnyCaseWithoutDirectory) {
    struct Case {
        std::string_view name;
        textio::DeviceKind kind;
        std::string_view connectionName;
        const char* why;
    };
    using K = textio::DeviceKind;
    const Case cases[] = {
        {"CON", K::console, "CON", "the console"},
        {"con.txt", K::console, "con", "extension dropped, letter case kept"},
        {"User", K::console, "User", "USER is the console too"},
        {"PRN", K::printer, "PRN", "printer"},
        {"lpt1.out", K::printer, "lpt1", "four-letter device with extension"},
        {"ERR", K::errorOutput, "ERR", "error output"},
        {"nul", K::nullDevice, "nul", "null device"},
        {"AUX", K::serialPort, "AUX", "serial port"},
        {"LINE.dat", K::serialPort, "LINE", "serial port by its third name"},
        {"COM1", K::serialPort, "COM1", "serial port by its own name"},
        {"./CON", K::none, "", "a directory makes it a file"},
        {"C:CON", K::none, "", "a drive makes it a file"},
        {"CONSOLE", K::none, "", "longer than four characters"},
        {"CO", K::none, "", "shorter than three"},
        {"con.txt.bak", K::none, "", "the stem is everything before the last period"},
        {"report.txt", K::none, "", "an ordinary file"},
    };
    for (const Case& c : cases) {
        const textio::DeviceName device = textio::recogniseDevice(c.name);
        EXPECT_EQ(device.kind, c.kind) << c.name << ": " << c.why;
        // Names that are not devices carry an empty placeholder in the table, so their connection
        // name is not compared.
        if (c.kind != K::none) {
            EXPECT_EQ(device.connectionName, c.connectionName) << c.name;
        }
    }
}

class UnitsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so counters, files and output start afresh.
    // Tests that loop over cases make a fake of their own per row instead, since one row's errors
    // and open tries would otherwise run into the next.
    FakeOs fake;
};

TEST_F(UnitsTest, OldStatusOpensAnExistingFileForReadingAndWriting) {
    fake.addFile("site.dat", "1996");
    RunState run(fake);
    textio::openUnit(run, 50, "  site.dat  ", OpenStatus::old, textio::Direction::read);
    textio::UnitConnection* connection = textio::findUnit(run, 50, Direction::read);
    // Stops the test here on a null result, since the lines below read through the pointer.
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->name.view(), "site.dat") << "blanks trimmed on both ends";
    EXPECT_EQ(connection->mode, AccessMode::readWrite);
    EXPECT_EQ(connection->recordKind, RecordKind::formattedSequential);
    EXPECT_EQ(connection->bufferBytes, textio::kFileBufferBytes);
    // A file that allows both reading and writing is settled by the first try, even though the
    // unit is opened for reading.
    EXPECT_EQ(fake.openTries, 1);
}

TEST_F(UnitsTest, ReadOnlyFileIsOpenedOnTheSecondTry) {
    // The fake hands back the new file by reference, so its attributes can be set in the same
    // statement.
    fake.addFile("site.dat", "1996").readOnly = true;
    RunState run(fake);
    textio::openUnit(run, 50, "site.dat", OpenStatus::old, textio::Direction::read);
    EXPECT_EQ(textio::findUnit(run, 50, Direction::read)->mode, AccessMode::readOnly);
    // The first try asks for reading and writing and is refused; the second asks for reading alone
    // and succeeds. A writable file needs one try, a missing one uses up three.
    EXPECT_EQ(fake.openTries, 2);
}

TEST_F(UnitsTest, UnknownStatusCreatesAMissingFile) {
    RunState run(fake);
    textio::openUnit(run, 55, "report.txt", OpenStatus::unknown, textio::Direction::write);
    // Looks in the fake's file table rather than at the connection, to show that the file exists
    // as soon as the open returns, before any record is written.
    ASSERT_NE(fake.file("report.txt"), nullptr);
    EXPECT_EQ(fake.openTries, 0) << "created, not opened";
}

TEST_F(UnitsTest, OpenFailuresReportTheirNumbersAfterThreeTries) {
    struct Case {
        const char* why;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // whatever they change is reached through the fake passed in.
        void (*prepare)(FakeOs&);
        OpenStatus status;
        int number;
        // Counts tries at opening an existing file. Creating is not counted, which is why the
        // refused create expects 0 where the failed opens expect 3.
        int tries;
    };
    const Case cases[] = {
        {"missing file with OLD", [](FakeOs&) {}, OpenStatus::old, failure::kOpenNotFound, 3},
        {"a directory is an invalid request", [](FakeOs& f) { f.addFile("site.dat").isDirectory = true; },
         OpenStatus::old, failure::kOpenInvalid, 3},
        {"no handle left",
         [](FakeOs& f) {
             f.addFile("site.dat");
             f.openFileLimit = 0;
         },
         OpenStatus::old, failure::kOpenTooManyFiles, 3},
        {"create refused for want of handles", [](FakeOs& f) { f.openFileLimit = 0; }, OpenStatus::unknown,
         failure::kOpenTooManyFiles, 0},
    };
    for (const Case& c : cases) {
        FakeOs os;
        // The fake is put into its failing state before the run is built on it, so the run meets
        // that state from the start.
        c.prepare(os);
        RunState run(os);
        // The helper gives the exit status if the run ended inside the call and an empty optional
        // if it did not, so comparing with 1 also fails when the open wrongly succeeds.
        EXPECT_EQ(endStatusOf([&] { textio::openUnit(run, 50, "site.dat", c.status, textio::Direction::read); }), 1)
            << c.why;
        EXPECT_EQ(os.errors, ioReport(c.number, ": OPEN(", "site.dat")) << c.why;
        EXPECT_EQ(os.openTries, c.tries) << c.why;
    }
}

TEST_F(UnitsTest, SameFileTwiceIsRefusedByNameInAnyCaseAndByIdentity) {
    struct Case {
        const char* second;
        const char* why;
    };
    const Case cases[] = {
        {"SITE.DAT", "the name in another letter case"},
        {"./site.dat", "the same file under a path"},
        {"alias.dat", "a link to the same file"},
    };
    for (const Case& c : cases) {
        FakeOs os;
        os.addFile("site.dat", "1996 data");
        // Both links lead to the one file under different names, so comparing names cannot match
        // them with "site.dat"; those rows need the file's identity. "SITE.DAT" gets no link, as
        // its row is about the comparison of names.
        os.link("./site.dat", "site.dat");
        os.link("alias.dat", "site.dat");
        RunState run(os);
        textio::openUnit(run, 50, "site.dat", OpenStatus::old, textio::Direction::read);
        // The second open goes the other way and with a status that may create a file, the
        // combination that could damage the data if it were let through.
        EXPECT_EQ(
            endStatusOf([&] { textio::openUnit(run, 55, c.second, OpenStatus::unknown, textio::Direction::write); }), 1)
            << c.why;
        EXPECT_EQ(os.errors, ioReport(failure::kAlreadyConnected, ": OPEN(", c.second)) << c.why;
        EXPECT_EQ(os.contentsOf("site.dat"), "1996 data") << "the data file is untouched: " << c.why;
        // The count includes the handle of unit 50, which was opened properly, so the refusal has
        // to close the earlier connection as well.
        EXPECT_EQ(os.openHandles(), 0) << "every handle closed at the end: " << c.why;
    }
}

TEST_F(UnitsTest, ConsoleAndNullDeviceMayBeConnectedTwice) {
    RunState run(fake);
    textio::openUnit(run, 50, "CON", OpenStatus::old, textio::Direction::read);
    textio::openUnit(run, 55, "con", OpenStatus::unknown, textio::Direction::write);
    // Compares addresses: the unit must lead to the run's own console connection, not to another
    // one with the same name.
    EXPECT_EQ(textio::findUnit(run, 50, Direction::read), &run.consoleForRead());
    EXPECT_EQ(textio::findUnit(run, 55, Direction::write), &run.consoleForWrite());
    textio::openUnit(run, 60, "NUL", OpenStatus::unknown, textio::Direction::write);
    textio::openUnit(run, 61, "nul.txt", OpenStatus::unknown, textio::Direction::write);
    // The two null device units hold a handle each, although their names share a stem, while the
    // two console units add nothing to the count.
    EXPECT_EQ(fake.openHandles(), 2);
}

// Only "CON" is met in the console's own slot; the console's other name and
// the other devices with fixed handles are refused a second time like files.
TEST_F(UnitsTest, ConsoleNamesOtherThanConFollowTheSameNameRule) {
    struct Case {
        const char* first;
        const char* second;
        bool refused;
        const char* why;
    };
    const Case cases[] = {
        {"USER", "USER", true, "the console's other name twice"},
        {"user.dat", "User", true, "with an extension and in other letters"},
        {"CON", "USER", false, "two names of the console are two names"},
        {"USER", "CON", false, "CON is never refused"},
        {"ERR", "err", true, "the error output twice"},
    };
    for (const Case& c : cases) {
        FakeOs os;
        RunState run(os);
        textio::openUnit(run, 50, c.first, OpenStatus::old, Direction::read);
        // The allowed rows are checked by the error text staying empty; the status and report
        // checks below apply to refused rows.
        if (!c.refused) {
            textio::openUnit(run, 55, c.second, OpenStatus::unknown, Direction::write);
            EXPECT_EQ(os.errors, "") << c.why;
            continue;
        }
        EXPECT_EQ(endStatusOf([&] { textio::openUnit(run, 55, c.second, OpenStatus::unknown, Direction::write); }), 1)
            << c.why;
        EXPECT_EQ(os.errors, ioReport(failure::kAlreadyConnected, ": OPEN(", c.second)) << c.why;
    }
}

// A FIFO opened both ways would make the run its own writer or reader: one
// try, the way the unit goes, and its refusal numbered as for a file.
TEST_F(UnitsTest, AFifoIsOpenedOnlyTheWayItsUnitGoes) {
    fake.addFile("data.fifo").isPipe = true;
    fake.addFile("report.fifo").isPipe = true;
    RunState run(fake);
    textio::openUnit(run, 50, "data.fifo", OpenStatus::old, Direction::read);
    // A regular file that can be read and written would come out as readWrite here. For a FIFO the
    // direction given to the open decides the mode.
    EXPECT_EQ(textio::findUnit(run, 50, Direction::read)->mode, textio::AccessMode::readOnly);
    textio::openUnit(run, 55, "report.fifo", OpenStatus::unknown, Direction::write);
    EXPECT_EQ(textio::findUnit(run, 55, Direction::write)->mode, textio::AccessMode::writeOnly);
    // Two opens and two tries: neither FIFO was first tried for both reading and writing, as a
    // regular file is.
    EXPECT_EQ(fake.openTries, 2);

    // A second fake keeps the tries and errors of the refused open apart from the two successful
    // ones above.
    FakeOs os;
    FakeFile& locked = os.addFile("report.fifo");
    locked.isPipe = true;
    // With a regular file this attribute leads to a further try for reading alone. Here the unit
    // writes, so such a fallback would be useless and the single try must fail.
    locked.readOnly = true;
    RunState refused(os);
    EXPECT_EQ(endStatusOf([&] { textio::openUnit(refused, 55, "report.fifo", OpenStatus::unknown, Direction::write); }),
              1);
    EXPECT_EQ(os.errors, ioReport(failure::kOpenAccessDenied, ": OPEN(", "report.fifo"));
    EXPECT_EQ(os.openTries, 1);
}

TEST_F(UnitsTest, DevicesWithFixedHandlesNeedNoOpen) {
    RunState run(fake);
    textio::openUnit(run, 55, "PRN", OpenStatus::unknown, textio::Direction::write);
    // The extension does not matter: "err.log" has the stem "err" and so means the error output,
    // not a log file.
    textio::openUnit(run, 56, "err.log", OpenStatus::unknown, textio::Direction::write);
    EXPECT_EQ(textio::findUnit(run, 55, Direction::write)->handle, textio::kPrinterHandle);
    EXPECT_EQ(textio::findUnit(run, 56, Direction::write)->handle, textio::kErrorHandle);
    // Error output takes the console's kind of records, unlike a disk file, which is
    // formattedSequential.
    EXPECT_EQ(textio::findUnit(run, 56, Direction::write)->recordKind, RecordKind::console);
    EXPECT_EQ(fake.openTries, 0);
    EXPECT_EQ(fake.file("err.log"), nullptr) << "a device name creates no file";
}

TEST_F(UnitsTest, TerminalConsoleSharesOneConnectionWithFixedHandles) {
    // Both flags are set before the run is built. Sharing one connection depends on keyboard and
    // screen both being terminals; the next test sets just one of them and gets two connections.
    fake.keyboardIsTerminal = true;
    fake.screenIsTerminal = true;
    RunState run(fake);
    textio::UnitConnection* writing = textio::findUnit(run, textio::kConsoleUnit, Direction::write);
    textio::UnitConnection* reading = textio::findUnit(run, textio::kConsoleUnit, Direction::read);
    EXPECT_EQ(writing, reading);
    // Reads on the keyboard, writes on the screen, whichever lookup came last.
    EXPECT_EQ(reading->handle, textio::kKeyboardHandle);
    // The shared connection keeps the screen in a field of its own, so its main handle can stay on
    // the keyboard.
    EXPECT_EQ(reading->outputHandle, textio::kScreenHandle);
    // The result is dropped on purpose: the lookup is repeated for writing to show that it does
    // not switch the handle checked next.
    textio::findUnit(run, textio::kConsoleUnit, Direction::write);
    EXPECT_EQ(reading->handle, textio::kKeyboardHandle);
}

TEST_F(UnitsTest, RedirectedConsoleHasTwoConnections) {
    fake.keyboardIsTerminal = true;  // the screen is redirected
    RunState run(fake);
    EXPECT_NE(textio::findUnit(run, textio::kConsoleUnit, Direction::read),
              textio::findUnit(run, textio::kConsoleUnit, Direction::write));
    EXPECT_EQ(textio::findUnit(run, textio::kConsoleUnit, Direction::write)->name.view(), "CON");
}

TEST_F(UnitsTest, FirstWriteCutsALongerExistingReport) {
    // The old report is far longer than the new record of 6 bytes. Without the cut, 4994 bytes of
    // 'x' would be left behind it.
    fake.addFile("report.txt", std::string(5000, 'x'));
    RunState run(fake);
    textio::openUnit(run, 55, "report.txt", OpenStatus::unknown, textio::Direction::write);
    bufferRecord(run, 55, " new\r\n");
    // Nothing before this writes the record out, so the file's contents below depend on closing to
    // empty the buffer.
    textio::closeAllUnits(run);
    EXPECT_EQ(fake.contentsOf("report.txt"), " new\r\n");
    EXPECT_EQ(fake.openHandles(), 0);
}

TEST_F(UnitsTest, PartialWritesAreContinuedUntilEveryByteIsTaken) {
    // The record is 27 characters long, so at three bytes a write it takes nine writes. Treating a
    // short write as complete would leave just " ho" in the file.
    fake.writeChunkLimit = 3;
    RunState run(fake);
    textio::openUnit(run, 55, "report.txt", OpenStatus::unknown, textio::Direction::write);
    bufferRecord(run, 55, " hour   min   sza      az\r\n");
    textio::closeAllUnits(run);
    EXPECT_EQ(fake.contentsOf("report.txt"), " hour   min   sza      az\r\n");
}

TEST_F(UnitsTest, WriteFailuresKeepWhatWasWrittenBefore) {
    struct Case {
        const char* why;
        void (*prepare)(FakeOs&);
        int number;
    };
    const Case cases[] = {
        {"disk full: nothing of the buffer taken", [](FakeOs& f) { f.diskBytesLeft = 0; }, failure::kWriteNoSpace},
        {"disk full after part of the buffer", [](FakeOs& f) { f.diskBytesLeft = 3; }, failure::kWriteNoSpace},
        {"write refused", [](FakeOs& f) { f.file("report.txt")->writeRefused = true; }, failure::kWriteAccessDenied},
    };
    for (const Case& c : cases) {
        FakeOs os;
        os.addFile("report.txt");
        RunState run(os);
        textio::openUnit(run, 55, "report.txt", OpenStatus::unknown, textio::Direction::write);
        bufferRecord(run, 55, "first\r\n");
        // Empties the buffer while the disk is still in order, so that the first record is in the
        // file before the failure is set up.
        textio::writeOutBuffer(run, *textio::findUnit(run, 55, Direction::write));
        // Runs after the first write, not before the run is built as in the open failures;
        // otherwise the first record would fail already. The refusing row also needs "report.txt"
        // to exist by now.
        c.prepare(os);
        bufferRecord(run, 55, "second\r\n");
        EXPECT_EQ(endStatusOf([&] { textio::writeOutBuffer(run, *textio::findUnit(run, 55, Direction::write)); }), 1)
            << c.why;
        EXPECT_EQ(os.errors, ioReport(c.number, ": WRITE(", "report.txt")) << c.why;
        // Compares just the 7 characters of "first\r\n", because the row with three bytes left may
        // have part of the second record after them.
        EXPECT_EQ(os.contentsOf("report.txt").substr(0, 7), "first\r\n") << c.why;
        EXPECT_EQ(os.openHandles(), 0) << c.why;
    }
}

TEST_F(UnitsTest, ReadOnlyReportFailsAtTheFirstWriteAndKeepsItsContents) {
    fake.addFile("report.txt", "old report").readOnly = true;
    RunState run(fake);
    // Opening succeeds because the open falls back to reading alone, so a unit meant for writing
    // can be connected to a file it cannot write.
    textio::openUnit(run, 55, "report.txt", OpenStatus::unknown, textio::Direction::write);
    bufferRecord(run, 55, " heading\r\n");
    EXPECT_EQ(endStatusOf([&] { textio::writeOutBuffer(run, *textio::findUnit(run, 55, Direction::write)); }), 1);
    EXPECT_EQ(fake.errors, ioReport(failure::kWriteAccessDenied, ": WRITE(", "report.txt"));
    // The old text must be whole, which also shows that the cut made at a first write did not take
    // place.
    EXPECT_EQ(fake.contentsOf("report.txt"), "old report");
}

TEST_F(UnitsTest, FullDiskAtTheFinalCloseIsACloseFailureAndTheRunEndsOnce) {
    fake.addFile("report.txt");
    fake.diskBytesLeft = 0;
    RunState run(fake);
    const textio::ActiveRun active(run);
    textio::openUnit(run, 55, "report.txt", OpenStatus::unknown, textio::Direction::write);
    bufferRecord(run, 55, " last rows\r\n");
    // A stop without trouble ends with status 0; the record that cannot be written during closing
    // turns it into 1.
    EXPECT_EQ(endStatusOf([&] { textio::stopRun(run); }), 1);
    // No console line was pending, so there is no line end before or after the message, unlike the
    // stops that follow a console record.
    EXPECT_EQ(fake.screen, "Stop - Program terminated.\r\n");
    // The report names CLOSE although writing the bytes is what failed, since the buffer was being
    // emptied by the close and not by a write statement.
    EXPECT_EQ(fake.errors, ioReport(failure::kWriteNoSpace, ": CLOSE(", "report.txt"));
    EXPECT_EQ(fake.openHandles(), 0);
}

TEST_F(UnitsTest, AConsoleLineEndThatFailsAfterAReportIsNotReportedAgain) {
    // The screen refuses every write: the failing write is reported, the
    // closing's line end fails too but the run keeps its one report, and the
    // report file still gets its buffered record.
    struct RefusingScreen : FakeOs {
        textio::TransferResult write(textio::Handle handle, std::span<const char> bytes) override {
            // Zero bytes taken together with an error stands for a flat refusal. Other handles go
            // on to the ordinary fake, so the report file can still be written.
            if (handle == textio::kScreenHandle) return {0, textio::OsError::other};
            return FakeOs::write(handle, bytes);
        }
    } os;
    RunState run(os);
    textio::openUnit(run, 55, "report.txt", OpenStatus::unknown, textio::Direction::write);
    bufferRecord(run, 55, " heading\r\n");
    textio::UnitConnection& screen = run.consoleForWrite();
    textio::beginStatement(run, textio::Statement::write, &screen);
    // The console's buffer is filled by hand with one character, and the position set to match, so
    // that the write below has something to send.
    screen.buffer[0] = 'x';
    screen.position = 1;
    // Marks a console line as pending. Closing then owes a line end, and that is the second write
    // the screen refuses.
    screen.line.recordWritten();
    EXPECT_EQ(endStatusOf([&] { textio::writeOutBuffer(run, screen); }), 1);
    EXPECT_EQ(os.errors, ioReport(failure::kWriteAccessDenied, ": WRITE(", "CON"));
    // The report's record was never written out explicitly; it gets here through the closing that
    // follows the console's failure.
    EXPECT_EQ(os.contentsOf("report.txt"), " heading\r\n");
}

TEST_F(UnitsTest, ReportRecordsLostWhileClosingAfterAReportAreReportedToo) {
    // The run fails for its own reason with the heading still in the
    // buffer, and the disk is full: losing the heading is a failure of its
    // own, reported after the first, with the status of a write failure.
    fake.addFile("report.txt");
    fake.diskBytesLeft = 0;
    RunState run(fake);
    textio::openUnit(run, 55, "report.txt", OpenStatus::unknown, textio::Direction::write);
    bufferRecord(run, 55, " heading\r\n");
    // The fault alone would end with 255, as the last test shows. The record lost while closing
    // replaces that with 1.
    EXPECT_EQ(endStatusOf([&] { textio::reportRuntimeFault(run); }), 1);
    EXPECT_EQ(fake.errors, "\r\nrun-time error R6003\r\n- integer divide by 0\r\n" +
                               ioReport(failure::kWriteNoSpace, ": CLOSE(", "report.txt"));
    EXPECT_EQ(fake.openHandles(), 0);
}

TEST_F(UnitsTest, AFailureWhileClosingIsReportedOnceAndTheUnitsLeftAreClosedQuietly) {
    // Two reports whose last buffers both find the disk full: the first is
    // reported, as the close it is; the second is lost without a report of its
    // own; and the closing goes on to end the console's pending line.
    fake.addFile("a.txt");
    fake.addFile("b.txt");
    fake.diskBytesLeft = 0;
    RunState run(fake);
    textio::openUnit(run, 55, "a.txt", OpenStatus::unknown, textio::Direction::write);
    // The order of the opens matters to the expected report: unit 55 with "a.txt" is the one whose
    // failure is named.
    textio::openUnit(run, 56, "b.txt", OpenStatus::unknown, textio::Direction::write);
    bufferRecord(run, 55, " rows of a\r\n");
    bufferRecord(run, 56, " rows of b\r\n");
    // Leaves a console line pending without putting text in the buffer, so what reaches the screen
    // is the line ends and the stop message alone.
    run.consoleForWrite().line.recordWritten();
    EXPECT_EQ(endStatusOf([&] { textio::stopRun(run); }), 1);
    EXPECT_EQ(fake.errors, ioReport(failure::kWriteNoSpace, ": CLOSE(", "a.txt"));
    // The first line end finishes the pending line, then comes the message, and the last line end
    // is written during closing. Its presence proves that closing went on past both failed files.
    EXPECT_EQ(fake.screen, "\r\nStop - Program terminated.\r\n\r\n");
    EXPECT_EQ(fake.contentsOf("a.txt"), "");
    EXPECT_EQ(fake.contentsOf("b.txt"), "");
    EXPECT_EQ(fake.openHandles(), 0);
}

TEST_F(UnitsTest, StopRunEndsAPendingConsoleLineAndOwesOneMore) {
    RunState run(fake);  // redirected console: two connections
    run.consoleForWrite().line.recordWritten();
    EXPECT_EQ(endStatusOf([&] { textio::stopRun(run); }), 0);
    EXPECT_EQ(fake.screen, "\r\nStop - Program terminated.\r\n\r\n");
    EXPECT_EQ(fake.errors, "");
}

TEST_F(UnitsTest, BlankNameTakesTheNextArgumentThenAsks) {
    fake.addFile("DATA.TXT", "1996");
    // The first entry is the program's own name and is passed over, so the first blank file name
    // takes the second entry.
    fake.arguments = {"solargeom", "  DATA.TXT  "};
    // Three replies: an empty line, a line of blanks and a usable name. The first two make the
    // question come again, so it is shown three times in all.
    fake.keyboardInput = "\n   \nreport.txt\n";
    RunState run(fake);
    textio::openUnit(run, 50, "   ", OpenStatus::old, textio::Direction::read);
    EXPECT_EQ(textio::findUnit(run, 50, Direction::read)->name.view(), "DATA.TXT") << "argument trimmed";
    EXPECT_EQ(fake.screen, "") << "nothing is asked while arguments last";
    // The one argument was used up by unit 50, so this blank name has to be asked for at the
    // console.
    textio::openUnit(run, 55, "", OpenStatus::unknown, textio::Direction::write);
    const std::string question = "File name missing or blank - please enter file name\r\nUNIT 55? ";
    EXPECT_EQ(fake.screen, question + question + question) << "blank replies repeat the question";
    EXPECT_NE(fake.file("report.txt"), nullptr);
}

// A name is used whole, however it comes: given to the open, from the
// command line or typed when asked for. The longest the system takes is its
// limit for a path less the zero byte that ends it; a longer name is refused
// (F6412) before anything is made, and its report shows it as far as the
// open holds it, one character past that limit. Blanks around a name are
// never part of it, however many. Files named by a cut of the name (at 80
// and 81 characters, and at the limit) must not be touched.
TEST_F(UnitsTest, FileNamesAreUsedWholeUpToTheSystemLimit) {
    constexpr std::size_t kLongest = PATH_MAX - 1;
    // Names made of one repeated letter make any cut of a long name equal to a shorter name of the
    // same kind, which is how the files set up below can catch a cut.
    const auto n = [](std::size_t count) { return std::string(count, 'n'); };
    enum class Way { given, argument, typed };
    struct Case {
        Way way;
        std::string name;    // as given, typed (one line) or on the command line
        std::string opened;  // the name used; empty when it is refused
        const char* why;
    };
    const Case cases[] = {
        {Way::given, "  " + n(kLongest) + "  ", n(kLongest), "the longest name, blanks around it"},
        {Way::given, n(kLongest + 1), "", "one character more is refused"},
        {Way::given, n(5000), "", "a much longer name too"},
        {Way::argument, n(150), n(150), "an argument of 150 characters"},
        {Way::argument, " " + n(kLongest), n(kLongest), "the longest argument"},
        {Way::argument, n(kLongest + 1), "", "an argument too long"},
        {Way::typed, n(150), n(150), "a reply of 150 characters"},
        {Way::typed, std::string(5000, ' ') + n(kLongest) + std::string(5000, ' '), n(kLongest),
         "the longest reply, among more blanks than it has characters"},
        {Way::typed, n(kLongest) + " x", "", "a reply whose name goes on past the limit after a blank"},
    };
    const std::string untouched = "an older file";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        FakeOs os;
        for (std::size_t cut : {std::size_t{80}, std::size_t{81}, kLongest}) os.addFile(n(cut), untouched);
        if (c.way == Way::argument) os.arguments = {"solargeom", c.name};
        if (c.way == Way::typed) os.keyboardInput = c.name + "\n";
        RunState run(os);
        // An empty name sends the open to the command line or, when no argument is there, to the
        // keyboard. The name itself is passed in just for the rows marked as given.
        const std::string given = c.way == Way::given ? c.name : "";
        const std::optional<int> status =
            endStatusOf([&] { textio::openUnit(run, 55, given, OpenStatus::unknown, Direction::write); });
        if (c.opened.empty()) {
            EXPECT_EQ(status, 1);
            // Leading blanks are removed here to get the name expected in the report. The refused
            // rows have none at the end, so nothing needs trimming there.
            const std::string trimmed = c.name.substr(c.name.find_first_not_of(' '));
            // With a PATH_MAX of 4096, the name of 5000 characters is reported as its first 4096.
            // For the typed row, the report shows 4095 letters and the blank after them, without
            // the "x".
            EXPECT_EQ(os.errors, ioReport(failure::kOpenInvalid, ": OPEN(", trimmed.substr(0, kLongest + 1)));
            EXPECT_EQ(os.file(trimmed), nullptr);
            // Looks for the name as cut for the report, in case the open had created a file under
            // that shortened form.
            EXPECT_EQ(os.file(trimmed.substr(0, kLongest + 1)), nullptr);
        } else {
            // An empty status means that the open returned normally; the error text is printed if
            // it did not.
            ASSERT_EQ(status, std::nullopt) << os.errors;
            EXPECT_EQ(textio::findUnit(run, 55, Direction::write)->name.view(), c.opened);
            bufferRecord(run, 55, " new\r\n");
            textio::closeAllUnits(run);
            EXPECT_EQ(os.contentsOf(c.opened), " new\r\n");
        }
        for (std::size_t cut : {std::size_t{80}, std::size_t{81}, kLongest}) {
            // In the rows that use the longest name, the file of that length is the one rightly
            // rewritten, so it is left out. For a name of 150 characters all three older files
            // must keep their text.
            if (n(cut) != c.opened) {
                EXPECT_EQ(os.contentsOf(n(cut)), untouched) << "cut at " << cut;
            }
        }
    }
}

TEST_F(UnitsTest, ConsoleInputEndingWhileANameIsAskedForIsTheEndOfInput) {
    // One blank reply and then nothing more: the question is repeated and the second read meets
    // the end of the input.
    fake.keyboardInput = "\n";
    RunState run(fake);
    EXPECT_EQ(endStatusOf([&] { textio::openUnit(run, 50, "", OpenStatus::old, textio::Direction::read); }), 1);
    // The report names a read from "CON", not an open of unit 50, because the failing operation is
    // the reading of the reply.
    EXPECT_EQ(fake.errors, ioReport(failure::kEndOfInput, ": READ(", "CON"));
}

TEST_F(UnitsTest, RuntimeFaultReportAndStatus) {
    RunState run(fake);
    // With no units opened and nothing left in a buffer, the fault keeps its own status of 255.
    EXPECT_EQ(endStatusOf([&] { textio::reportRuntimeFault(run); }), 255);
    EXPECT_EQ(fake.errors, "\r\nrun-time error R6003\r\n- integer divide by 0\r\n");
}

}  // namespace
