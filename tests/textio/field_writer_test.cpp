// Write statements through the in-memory operating system: the records they
// make, how records end on a disk file (CR LF, 1024-byte buffer) and on the
// console (carriage control, late line ends, pieces of 132 bytes), and the
// write failures. Every expected byte string is worked out by hand from the
// editing rules; lengths are spelled out with std::string(n, ' ').

#include "textio/field_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/failure_table.h"
#include "tests/support/fake_os.h"
#include "tests/support/run_harness.h"
#include "textio/connection_io.h"
#include "textio/field_row.h"
#include "textio/units.h"

// Every allocation of this test program is counted, so that a test can show
// that a write statement makes none.
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// GCC pairs the replaced operator new with its built-in meaning when it
// inlines the delete below, and takes the free for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace textio {
namespace {

using testsupport::endStatusOf;
using testsupport::FakeOs;
using testsupport::ioReport;
namespace failure = testsupport::failures;

constexpr int kReportUnit = 55;
const char* const kReportName = "report.txt";

std::string blanks(std::size_t count) { return std::string(count, ' '); }

std::string siteName(const std::string& name) {
    std::string field = name;
    field.resize(128, ' ');
    return field;
}

// The report's two layouts, as the driver lays them out.
const EditItem kHeadingLayout[] = {
    layout::literal(" Solar geometry at "),
    layout::text(),
    layout::recordBreak(),
    layout::literal(" lat="),
    layout::fixed(6, 2),
    layout::literal(" long="),
    layout::fixed(6, 2),
    layout::literal(" DOY="),
    layout::integer(3),
    layout::literal(" Year="),
    layout::integer(4),
    layout::recordBreak(),
    layout::literal(" the time is "),
    layout::text(),
    layout::literal(" TIME"),
    layout::recordBreak(),
    layout::literal(" hour   min   sza      az"),
};
constexpr std::array kRowLayout{layout::integer(4), layout::integer(5), layout::fixed(8, 2, 2)};

class WriterTest : public ::testing::Test {
protected:
    // A console redirected both ways unless the test says otherwise.
    void start(bool terminal = false) {
        fake.keyboardIsTerminal = terminal;
        fake.screenIsTerminal = terminal;
        run = std::make_unique<RunState>(fake);
    }
    void openReport() { openUnit(*run, kReportUnit, kReportName, OpenStatus::unknown, textio::Direction::write); }
    void writeRow(std::int32_t hour, std::int32_t minute, float sza, float az) {
        const std::array row{OutputValue::ofInteger(hour), OutputValue::ofInteger(minute), OutputValue::ofReal32(sza),
                             OutputValue::ofReal32(az)};
        writeFieldRow<kRowLayout>(*run, kReportUnit, row);  // as the driver writes its rows
    }
    void writeConsoleRecord(std::string_view record) {
        const EditItem items[] = {layout::literal(record)};
        writeFormatted(*run, kConsoleUnit, items, {});
    }
    void prompt(std::string_view text) {
        const OutputValue values[] = {OutputValue::ofText(text)};
        writeFreeForm(*run, kConsoleUnit, values);
    }

    FakeOs fake;
    std::unique_ptr<RunState> run;
};

// --- The echo of the site parameters: one free-form statement -----------

std::vector<OutputValue> echoValues(const std::string& name) {
    return {OutputValue::ofText(name),     OutputValue::ofReal64(1996.0), OutputValue::ofReal64(172.0),
            OutputValue::ofReal64(-5.0),   OutputValue::ofReal64(1.0),    OutputValue::ofReal64(35.5),
            OutputValue::ofReal64(-97.25), OutputValue::ofInteger(6),     OutputValue::ofInteger(18),
            OutputValue::ofInteger(15)};
}

// The five records, by hand: the name's first 79 characters after the record's
// blank; its other 49 (blanks) and the year (24 wide: 4 blanks and 20
// characters), which leaves 6 columns of the 79; the day cannot have its 25
// (24 and a separator) there, so it starts the third record with only its own
// 6 blanks, then the time zone and the indicator (25 each); the latitude does
// not fit the 4 columns left, so the fourth record holds it, the longitude and
// the two hours (12 each: 11 and a separator); the interval needs 12 of the 5
// left and stands alone.
// The parts one after another (built by appending: GCC 12 warns falsely,
// -Wrestrict, of + on strings at -O3).
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

std::vector<std::string> echoRecords(const std::string& name) {
    return {
        joined({" ", name.substr(0, 79)}), joined({" ", name.substr(79), blanks(4), "1996.000000000000000"}),
        joined({blanks(6), "172.000000000000000", blanks(7), "-5.000000000000000", blanks(8), "1.000000000000000"}),
        joined({blanks(7), "35.500000000000000", blanks(6), "-97.250000000000000", blanks(11), "6", blanks(10), "18"}),
        joined({blanks(10), "15"})};
}

TEST_F(WriterTest, EchoMakesFiveRecordsOfTheirExactLengths) {
    start();
    openReport();
    const std::string name = siteName("Sample Farm");
    const std::vector<OutputValue> values = echoValues(name);
    writeFreeForm(*run, kReportUnit, values);
    closeAllUnits(*run);

    const std::vector<std::string> records = echoRecords(name);
    const std::size_t lengths[] = {80, 74, 75, 74, 12};
    std::string file;
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].size(), lengths[i]) << "record " << i + 1;
        file += records[i] + "\r\n";
    }
    EXPECT_EQ(records[1], blanks(54) + "1996.000000000000000");
    EXPECT_EQ(fake.contentsOf(kReportName), file);
}

TEST_F(WriterTest, EchoOnTheConsoleShowsEachRecordWithoutItsFirstCharacter) {
    start();
    const std::string name = siteName("Sample Farm");
    const std::vector<OutputValue> values = echoValues(name);
    writeFreeForm(*run, kConsoleUnit, values);

    // The first record's blank needs no control bytes (no line is open yet);
    // every later one gives CR LF, ending the line before it. The last line
    // stays open until the run ends.
    const std::vector<std::string> records = echoRecords(name);
    std::string screen = records[0].substr(1);
    for (std::size_t i = 1; i < records.size(); ++i) screen += "\r\n" + records[i].substr(1);
    EXPECT_EQ(fake.screen, screen);
    closeAllUnits(*run);
    EXPECT_EQ(fake.screen, screen + "\r\n");
}

// --- Free-form texts and numbers ----------------------------------------

TEST_F(WriterTest, FreeFormRecordsOnAFile) {
    struct Case {
        const char* why;
        std::vector<OutputValue> values;
        std::string file;
    };
    const std::string text79(79, 'x');
    const std::string text80 = text79 + "y";
    const std::string text78(78, 'x');
    const Case cases[] = {
        {"79 characters fill the record; the statement's own end makes an empty one (its blank is dropped)",
         {OutputValue::ofText(text79)},
         " " + text79 + "\r\n\r\n"},
        {"80 characters: the 80th goes on in the next record, after its blank",
         {OutputValue::ofText(text80)},
         " " + text79 + "\r\n y\r\n"},
        {"78 characters leave the record open", {OutputValue::ofText(text78)}, " " + text78 + "\r\n"},
        {"a text between numbers: no blank before it, and no separator after it",
         {OutputValue::ofInteger(1), OutputValue::ofText("ab"), OutputValue::ofInteger(2)},
         blanks(11) + "1ab" + blanks(10) + "2\r\n"},
        {"a 32-bit real in its 15 columns, after the record's blank",
         {OutputValue::ofReal32(0.5f)},
         blanks(4) + "5.000000E-01\r\n"},
        {"the second number gets the separator: 24 + 1 columns",
         {OutputValue::ofReal64(0.5), OutputValue::ofReal64(-0.5)},
         blanks(3) + "5.000000000000000E-001" + blanks(2) + "-5.000000000000000E-001\r\n"},
        {"no values: an empty record, its first blank owed and never placed", {}, "\r\n"},
    };
    for (const Case& c : cases) {
        FakeOs os;
        RunState state(os);
        openUnit(state, kReportUnit, kReportName, OpenStatus::unknown, textio::Direction::write);
        writeFreeForm(state, kReportUnit, c.values);
        closeAllUnits(state);
        EXPECT_EQ(os.contentsOf(kReportName), c.file) << c.why;
    }
}

TEST_F(WriterTest, TextOfSeventyNineCharactersThenAnEmptyLineOnTheConsole) {
    start();
    const std::string text79(79, 'x');
    prompt(text79);
    prompt("next");
    // The record of one blank shows as an empty line between the two.
    EXPECT_EQ(fake.screen, text79 + "\r\n" + "\r\n" + "next");
}

// --- Carriage control on the console -------------------------------------

TEST_F(WriterTest, CarriageControlOfTheFirstCharacter) {
    struct Case {
        const char* why;
        bool lineOpen;
        std::string_view record;
        std::string shown;
    };
    const Case cases[] = {
        {"'1' starts a new page: CR LF FF BS SP CR", false, "1Title", "\r\n\f\b \rTitle"},
        {"'1' the same after an open line", true, "1Title", "\r\n\f\b \rTitle"},
        {"'0' with no open line: one line down", false, "0Gap", "\r\nGap"},
        {"'0' after an open line: end it and leave an empty line", true, "0Gap", "\r\n\r\nGap"},
        {"'+' writes over the current line", false, "+Over", "\rOver"},
        {"'+' the same after an open line", true, "+Over", "\rOver"},
        {"a blank with no open line: nothing", false, " Text", "Text"},
        {"a blank after an open line ends it", true, " Text", "\r\nText"},
        {"any other character counts as a blank", true, "XText", "\r\nText"},
        {"an empty record is one blank: an empty line", true, "", "\r\n"},
    };
    for (const Case& c : cases) {
        FakeOs os;
        RunState state(os);
        const EditItem opening[] = {layout::literal(" a")};
        if (c.lineOpen) writeFormatted(state, kConsoleUnit, opening, {});
        const std::string before = os.screen;
        const EditItem items[] = {layout::literal(c.record)};
        writeFormatted(state, kConsoleUnit, items, {});
        EXPECT_EQ(os.screen, before + c.shown) << c.why;
    }
}

// A record longer than the 132-byte buffer goes out in pieces as the buffer
// fills: carriage control applies to the first piece only, so the '0' that
// begins the second piece (record character 133) is shown as it is.
TEST_F(WriterTest, LongConsoleRecordIsShownWhole) {
    start();
    const std::string record = joined({"1", std::string(131, 'a'), "0", std::string(167, 'b')});
    writeConsoleRecord(record);
    EXPECT_EQ(fake.screen, "\r\n\f\b \r" + record.substr(1));
    writeConsoleRecord(" next");
    EXPECT_EQ(fake.screen, "\r\n\f\b \r" + record.substr(1) + "\r\nnext");
}

TEST_F(WriterTest, RecordsOfExactlyOneBufferAndOneMoreOnTheConsole) {
    start();
    // Carriage control ' ' and 131 shown bytes: 132 bytes, one whole buffer.
    // (Built in place: GCC 12 at -O3 takes " " + std::string(131, 'c') for an
    // overlapping copy and warns -Wrestrict.)
    std::string full(132, 'c');
    full[0] = ' ';
    writeConsoleRecord(full);
    writeConsoleRecord(full + "d");
    EXPECT_EQ(fake.screen, std::string(131, 'c') + "\r\n" + std::string(131, 'c') + "d");
}

// --- Prompts and console reads -------------------------------------------

TEST_F(WriterTest, PromptsStandOnePerLineWhenTheOutputIsRedirected) {
    start(false);
    prompt("Year in full (eg. 1996) ?:");
    beginConsoleRead(*run, *findUnit(*run, kConsoleUnit, Direction::read));
    prompt("Day of the Year number ?:");
    beginConsoleRead(*run, *findUnit(*run, kConsoleUnit, Direction::read));
    // Reads are on their own connection and never end the output's line, so
    // the second prompt ends the first one's line itself.
    EXPECT_EQ(fake.screen, "Year in full (eg. 1996) ?:\r\nDay of the Year number ?:");
    closeAllUnits(*run);
    EXPECT_EQ(fake.screen, "Year in full (eg. 1996) ?:\r\nDay of the Year number ?:\r\n");
}

TEST_F(WriterTest, AReadAtTheTerminalEndsThePromptLine) {
    start(true);
    prompt("Year in full (eg. 1996) ?:");
    UnitConnection& console = *findUnit(*run, kConsoleUnit, Direction::read);
    beginConsoleRead(*run, console);
    EXPECT_EQ(fake.screen, "Year in full (eg. 1996) ?:\r\n");
    // The reader ends the pending line once it has the typed line; the next
    // prompt then starts where the cursor stands.
    console.line.endLine();
    prompt("Day of the Year number ?:");
    EXPECT_EQ(fake.screen, "Year in full (eg. 1996) ?:\r\nDay of the Year number ?:");
}

TEST_F(WriterTest, AReadWithNoOpenLineWritesNothing) {
    start(true);
    beginConsoleRead(*run, *findUnit(*run, kConsoleUnit, Direction::read));
    EXPECT_EQ(fake.screen, "");
}

// --- The report ----------------------------------------------------------

TEST_F(WriterTest, HeadingAndRowsOfTheReport) {
    start();
    openReport();
    const std::string name = siteName("Sample Farm");
    const OutputValue heading[] = {OutputValue::ofText(name),    OutputValue::ofReal64(40.0),
                                   OutputValue::ofReal64(-75.0), OutputValue::ofInteger(172),
                                   OutputValue::ofInteger(1996), OutputValue::ofText("SUMMER")};
    writeFormatted(*run, kReportUnit, kHeadingLayout, heading);
    // 21.05f is 21.0499992370605469, 137.26f 137.259994506835938, 17.86f
    // 17.8600006103515625, 155.68f 155.679992675781250: all round to 2 decimals as written.
    writeRow(12, 0, 21.05f, 137.26f);
    writeRow(12, 30, 17.86f, 155.68f);
    closeAllUnits(*run);

    const std::string records[] = {" Solar geometry at " + name, " lat= 40.00 long=-75.00 DOY=172 Year=1996",
                                   " the time is SUMMER TIME", " hour   min   sza      az"};
    const std::size_t lengths[] = {147, 41, 24, 25};
    std::string file;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(records[i].size(), lengths[i]) << "heading record " << i + 1;
        file += records[i] + "\r\n";
    }
    file += "  12    0   21.05  137.26\r\n";
    file += "  12   30   17.86  155.68\r\n";
    EXPECT_EQ(fake.contentsOf(kReportName), file);
}

TEST_F(WriterTest, SecondHeadingRecordWithFieldsThatDoNotFit) {
    struct Case {
        const char* why;
        double latitude;
        double longitude;
        std::int32_t day;
        std::int32_t year;
        const char* record;
    };
    const Case cases[] = {
        {"longitude -105 needs 7 characters", 35.5, -105.0, 172, 1996, " lat= 35.50 long=****** DOY=172 Year=1996"},
        {"longitude 105 fits", 35.5, 105.0, 172, 1996, " lat= 35.50 long=105.00 DOY=172 Year=1996"},
        {"below one: no zero before the point", 0.5, -0.25, 5, 1996, " lat=   .50 long=  -.25 DOY=  5 Year=1996"},
        {"day 1000 and year 10000 do not fit", 0.0, -99.99, 1000, 10000, " lat=   .00 long=-99.99 DOY=*** Year=****"},
    };
    for (const Case& c : cases) {
        FakeOs os;
        RunState state(os);
        openUnit(state, kReportUnit, kReportName, OpenStatus::unknown, textio::Direction::write);
        const std::string name = siteName("");
        const OutputValue heading[] = {OutputValue::ofText(name),          OutputValue::ofReal64(c.latitude),
                                       OutputValue::ofReal64(c.longitude), OutputValue::ofInteger(c.day),
                                       OutputValue::ofInteger(c.year),     OutputValue::ofText("WINTER")};
        writeFormatted(state, kReportUnit, kHeadingLayout, heading);
        closeAllUnits(state);
        const std::string expected = " Solar geometry at " + blanks(128) + "\r\n" + c.record +
                                     "\r\n the time is WINTER TIME\r\n hour   min   sza      az\r\n";
        EXPECT_EQ(os.contentsOf(kReportName), expected) << c.why;
    }
}

TEST_F(WriterTest, ReportRowOfTwo32BitReals) {
    start();
    openReport();
    writeRow(6, 30, 0x1.5547aep6f, 0.5f);  // 85.31999969482421875 and 0.5
    writeRow(-1, 59, 112.5f, 0.0f);
    closeAllUnits(*run);
    EXPECT_EQ(fake.contentsOf(kReportName), "   6   30   85.32     .50\r\n  -1   59  112.50     .00\r\n");
}

// The report's rows and the console's echo allocate nothing: not in the
// decimal forms (both ways of finding the digits: 1e30 is beyond 2^64), the
// fields, the buffer, the record ends or the console's pieces. The fake's
// screen is given room first, so that it does not allocate either; 30 rows
// stay in the file buffer.
TEST_F(WriterTest, RowsAndTheEchoAllocateNothing) {
    start();
    openReport();
    fake.screen.reserve(4096);
    const std::string name = siteName("Sample Farm");
    const std::vector<OutputValue> echo = echoValues(name);
    // Two pieces. Built by appending: GCC 12 warns falsely (-Wrestrict) of
    // a literal + a string at -O3.
    std::string longRecord = "1";
    longRecord.append(200, 'p');
    const long before = gAllocations.load();
    for (int i = 0; i < 30; ++i) writeRow(i, 15, 0x1.5547aep6f, 1e30f);
    writeFreeForm(*run, kConsoleUnit, echo);
    writeConsoleRecord(longRecord);
    EXPECT_EQ(gAllocations.load() - before, 0);
    EXPECT_EQ(fake.screen.substr(0, 79), name.substr(0, 79));
}

// --- Layout walking ------------------------------------------------------

// One write statement, and the report file it gives on a run of its own.
struct LayoutCase {
    const char* why;
    std::vector<EditItem> items;
    std::vector<OutputValue> values;
    std::string file;
};
using Writer = void (*)(RunState&, int, std::span<const EditItem>, std::span<const OutputValue>);

std::string reportWrittenBy(Writer write, const LayoutCase& c) {
    FakeOs os;
    RunState state(os);
    openUnit(state, kReportUnit, kReportName, OpenStatus::unknown, textio::Direction::write);
    write(state, kReportUnit, c.items, c.values);
    closeAllUnits(state);
    return os.contentsOf(kReportName);
}

TEST_F(WriterTest, LayoutsWithRepeatsRestartsAndTrailingItems) {
    using V = OutputValue;
    const LayoutCase cases[] = {
        {"2F8.2 serves two values from one item",
         {layout::fixed(8, 2, 2)},
         {V::ofReal64(1.0), V::ofReal64(-2.5)},
         "    1.00   -2.50\r\n"},
        {"the layout ends while values wait: the record ends and the layout starts again",
         {layout::integer(3), layout::literal("|")},
         {V::ofInteger(1), V::ofInteger(2), V::ofInteger(3)},
         "  1|\r\n  2|\r\n  3|\r\n"},
        {"after the last value, literals and breaks up to the next data item are written",
         {layout::literal("<"), layout::integer(2), layout::literal(">"), layout::recordBreak(), layout::literal("="),
          layout::integer(2), layout::literal("never")},
         {V::ofInteger(7)},
         "< 7>\r\n=\r\n"},
        {"a repeat with values left counts as the next data item",
         {layout::literal("<"), layout::fixed(5, 1, 3), layout::literal(">")},
         {V::ofReal64(1.0), V::ofReal64(2.0)},
         "<  1.0  2.0\r\n"},
        {"record breaks with nothing between make empty records",
         {layout::literal("a"), layout::recordBreak(), layout::recordBreak(), layout::literal("b")},
         {},
         "a\r\n\r\nb\r\n"},
        {"a text field is as long as its value, trailing blanks included",
         {layout::literal("["), layout::text(), layout::literal("]")},
         {V::ofText("ab  ")},
         "[ab  ]\r\n"},
        {"a layout without data items takes no value", {layout::literal("only")}, {V::ofInteger(1)}, "only\r\n"},
        {"a value under an item of another kind gets asterisks", {layout::integer(3)}, {V::ofReal64(1.0)}, "***\r\n"},
    };
    for (const LayoutCase& c : cases) EXPECT_EQ(reportWrittenBy(writeFormatted, c), c.file) << c.why;
}

// A row of fields, edited in one pass, is the record the layout walk makes;
// what is no such row goes to the layout walk. Each file is worked by hand.
TEST_F(WriterTest, FieldRowsAreTheRecordsOfTheLayoutWalk) {
    using V = OutputValue;
    const LayoutCase cases[] = {
        {"the report's row: 85.32f is 85.31999969482421875",
         {layout::integer(4), layout::integer(5), layout::fixed(8, 2, 2)},
         {V::ofInteger(6), V::ofInteger(30), V::ofReal32(0x1.5547aep6f), V::ofReal32(0.5f)},
         "   6   30   85.32     .50\r\n"},
        {"texts too long for their fields, the leftmost too: asterisks, nothing spills",
         {layout::integer(3), layout::integer(2), layout::fixed(4, 1)},
         {V::ofInteger(INT32_MIN), V::ofInteger(123), V::ofReal32(-12.5f)},
         "*********\r\n"},
        {"a text too long for its field leaves nothing in the field on its left",
         {layout::integer(4), layout::integer(2), layout::fixed(6, 2), layout::fixed(2, 0)},
         {V::ofInteger(7), V::ofInteger(12345), V::ofReal64(1.5), V::ofReal32(-1234.0f)},
         "   7**  1.50**\r\n"},
        {"a field of width 0 shows nothing",
         {layout::integer(0), layout::integer(3)},
         {V::ofInteger(5), V::ofInteger(7)},
         "  7\r\n"},
        {"64-bit reals: 0.0005 is 0.00050000000000000001, its 5 rounds up",
         {layout::fixed(8, 3)},
         {V::ofReal64(-0.0005)},
         "   -.001\r\n"},
        {"32-bit reals the short road declines: 1e30f, and 123456.7890625 under the 7-digit cap",
         {layout::fixed(8, 2), layout::fixed(12, 2)},
         {V::ofReal32(1e30f), V::ofReal32(0x1.e240cap16f)},
         "********   123456.80\r\n"},
        {"a value under an item of another kind gets asterisks",
         {layout::integer(3), layout::fixed(4, 1)},
         {V::ofReal64(1.0), V::ofText("ab")},
         "*******\r\n"},
        {"a literal makes it no row: the layout walk writes it",
         {layout::literal("<"), layout::integer(2)},
         {V::ofInteger(7)},
         "< 7\r\n"},
        {"more values than fields: the layout starts again for each",
         {layout::integer(3)},
         {V::ofInteger(1), V::ofInteger(2), V::ofInteger(3)},
         "  1\r\n  2\r\n  3\r\n"},
        {"a row of 16 characters",
         {layout::integer(8), layout::fixed(8, 1)},
         {V::ofInteger(-42), V::ofReal32(2.25f)},
         "     -42     2.3\r\n"},
        {"a row of 33 characters",
         {layout::integer(11), layout::fixed(11, 3, 2)},
         {V::ofInteger(123456789), V::ofReal32(-0.5f), V::ofReal32(1000.0f)},
         "  123456789      -.500   1000.000\r\n"},
        {"a row of 64 characters, its first and last fields narrow",
         {layout::integer(2), layout::fixed(30, 2), layout::integer(30), layout::fixed(2, 0)},
         {V::ofInteger(7), V::ofReal32(85.32f), V::ofInteger(-1), V::ofReal32(3.0f)},
         " 7                         85.32                            -13.\r\n"},
        {"a row of 65 characters",
         {layout::integer(5), layout::integer(55), layout::fixed(5, 1)},
         {V::ofInteger(99), V::ofInteger(5), V::ofReal32(12.75f)},
         "   99                                                      5 12.8\r\n"},
        {"a row of 120 characters, asterisks at its left end",
         {layout::integer(1), layout::fixed(59, 4), layout::fixed(60, 0)},
         {V::ofInteger(10), V::ofReal32(0.0625f), V::ofReal32(-2.5f)},
         "*                                                      .0625                                                         -3.\r\n"},
    };
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(reportWrittenBy(writeFieldRow, c), c.file) << c.why << " (field row)";
        EXPECT_EQ(reportWrittenBy(writeFormatted, c), c.file) << c.why << " (layout walk)";
    }
}

// A layout that is a constant of its writer, as the driver's row is, has a
// writer made for it (writeFieldRow<Layout>): its records are those above,
// worked by hand, and whatever is no row of fields goes to the layout walk.
constexpr std::array kNarrowRow{layout::integer(3), layout::integer(2), layout::fixed(4, 1)};
constexpr std::array kOverrunRow{layout::integer(4), layout::integer(2), layout::fixed(6, 2), layout::fixed(2, 0)};
constexpr std::array kZeroWidthRow{layout::integer(0), layout::integer(3)};
constexpr std::array kDeclinedRow{layout::fixed(8, 2), layout::fixed(12, 2)};
constexpr std::array kMismatchedRow{layout::integer(3), layout::fixed(4, 1)};
constexpr std::array kEightDecimalsRow{layout::fixed(13, 8)};
constexpr std::array kWideRow{layout::integer(1), layout::fixed(59, 4), layout::fixed(60, 0)};
constexpr std::array kLiteralRow{layout::literal("<"), layout::integer(2)};

template <const auto& Items, std::size_t Count>
std::string constantRowFile(const std::array<OutputValue, Count>& values) {
    FakeOs os;
    RunState state(os);
    openUnit(state, kReportUnit, kReportName, OpenStatus::unknown, textio::Direction::write);
    writeFieldRow<Items>(state, kReportUnit, values);
    closeAllUnits(state);
    return os.contentsOf(kReportName);
}

TEST(ConstantFieldRowTest, RowsAreTheRecordsOfTheLayoutWalk) {
    using V = OutputValue;
    EXPECT_EQ(constantRowFile<kRowLayout>(
                  std::array{V::ofInteger(6), V::ofInteger(30), V::ofReal32(0x1.5547aep6f), V::ofReal32(0.5f)}),
              "   6   30   85.32     .50\r\n")
        << "the report's row: 85.32f is 85.31999969482421875";
    EXPECT_EQ(constantRowFile<kNarrowRow>(std::array{V::ofInteger(INT32_MIN), V::ofInteger(123), V::ofReal32(-12.5f)}),
              "*********\r\n")
        << "texts too long for their fields, the leftmost too";
    EXPECT_EQ(constantRowFile<kOverrunRow>(
                  std::array{V::ofInteger(7), V::ofInteger(12345), V::ofReal64(1.5), V::ofReal32(-1234.0f)}),
              "   7**  1.50**\r\n")
        << "a text too long for its field leaves nothing in the field on its left";
    EXPECT_EQ(constantRowFile<kZeroWidthRow>(std::array{V::ofInteger(5), V::ofInteger(7)}), "  7\r\n")
        << "a field of width 0 shows nothing";
    EXPECT_EQ(constantRowFile<kDeclinedRow>(std::array{V::ofReal32(1e30f), V::ofReal32(0x1.e240cap16f)}),
              "********   123456.80\r\n")
        << "32-bit reals the short road declines: 1e30f, and 123456.7890625 under the 7-digit cap";
    EXPECT_EQ(constantRowFile<kMismatchedRow>(std::array{V::ofReal64(1.0), V::ofText("ab")}), "*******\r\n")
        << "a value under an item of another kind gets asterisks";
    EXPECT_EQ(constantRowFile<kEightDecimalsRow>(std::array{V::ofReal32(0.03125f)}), "    .03125000\r\n")
        << "8 decimals, more than the short road serves";
    EXPECT_EQ(constantRowFile<kWideRow>(std::array{V::ofInteger(10), V::ofReal32(0.0625f), V::ofReal32(-2.5f)}),
              joined({"*", blanks(54), ".0625", blanks(57), "-3.\r\n"}))
        << "a row of 120 characters, asterisks at its left end";
    EXPECT_EQ(constantRowFile<kLiteralRow>(std::array{V::ofInteger(7)}), "< 7\r\n")
        << "a literal makes it no row: the layout walk writes it";
}

// The report's row swept over the edges of its fields, many rows to one
// file (so that rows also meet the buffer's end, and a row goes out in two
// pieces), then to a console on a terminal (where a row's first character is
// carriage control: the hour 1000 begins with "1", a new page): the bytes
// are the layout walk's.
TEST(ConstantFieldRowTest, ReportRowsSweptAreTheLayoutWalksRecords) {
    const std::int32_t hours[] = {INT32_MIN, -1000, -999, -1, 0, 9, 10, 99, 100, 999, 1000, 9999, 10000, INT32_MAX};
    const std::int32_t minutes[] = {0, 7, 59, -9999, -10000, 99999, 100000};
    std::vector<float> angles = {0.0f,
                                 -0.0f,
                                 0.004f,
                                 0.005f,
                                 -0.004f,
                                 -0.006f,
                                 0.125f,
                                 99.995f,
                                 359.995f,
                                 360.0f,
                                 9999.99f,
                                 99999.99f,
                                 99999.995f,
                                 100000.0f,
                                 -9999.99f,
                                 -9999.995f,
                                 0x1.e240cap16f,
                                 1e7f,
                                 1e30f,
                                 0x1p-149f,
                                 -0x1p-149f,
                                 0x1.5547aep6f,
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::quiet_NaN()};
    std::mt19937 random(1996);
    std::uniform_real_distribution<float> reportAngles(-1.0f, 361.0f);
    std::uniform_int_distribution<std::uint32_t> anyBits;
    for (int i = 0; i < 2000; ++i) {
        angles.push_back(reportAngles(random));
        angles.push_back(std::bit_cast<float>(anyBits(random)));
    }
    const auto rowOf = [&](std::size_t k) {
        return std::array{OutputValue::ofInteger(hours[k % std::size(hours)]),
                          OutputValue::ofInteger(minutes[k % std::size(minutes)]),
                          OutputValue::ofReal32(angles[k % angles.size()]),
                          OutputValue::ofReal32(angles[(7 * k + 3) % angles.size()])};
    };
    const auto writtenBoth = [&](int unit, std::size_t rows, auto&& output) {
        FakeOs constantRoad;
        FakeOs layoutWalk;
        constantRoad.screenIsTerminal = layoutWalk.screenIsTerminal = true;
        RunState constantState(constantRoad);
        RunState walkState(layoutWalk);
        openUnit(constantState, kReportUnit, kReportName, OpenStatus::unknown, textio::Direction::write);
        openUnit(walkState, kReportUnit, kReportName, OpenStatus::unknown, textio::Direction::write);
        for (std::size_t k = 0; k < rows; ++k) {
            writeFieldRow<kRowLayout>(constantState, unit, rowOf(k));
            writeFormatted(walkState, unit, kRowLayout, rowOf(k));
        }
        closeAllUnits(constantState);
        closeAllUnits(walkState);
        return std::pair{output(constantRoad), output(layoutWalk)};
    };
    const std::size_t rows = 4 * angles.size();
    const auto [file, walkFile] = writtenBoth(kReportUnit, rows, [](FakeOs& os) { return os.contentsOf(kReportName); });
    ASSERT_EQ(file.size(), rows * 27);
    EXPECT_TRUE(file == walkFile) << "the first difference at byte "
                                  << std::mismatch(file.begin(), file.end(), walkFile.begin()).first - file.begin();
    const auto [screen, walkScreen] = writtenBoth(kConsoleUnit, 200, [](FakeOs& os) { return os.screen; });
    EXPECT_NE(screen.find("\f"), std::string::npos) << "a row of the hour 1000 begins a new page";
    EXPECT_EQ(screen, walkScreen);
}

// A layout measured once: its width is the sum of its fields' widths, each
// as many times as its repeat (a repeat below 1 counts once, a width below 0
// as none), when it holds fields only, serves exactly the values given and
// is at most 260 characters wide, the scratch area; otherwise no width, and
// the layout walk writes the record. Widths worked by hand.
TEST(FieldRowLayoutTest, MeasuresARowOfFieldsOnce) {
    struct Case {
        const char* why;
        std::vector<EditItem> items;
        std::size_t values;
        int width;
    };
    const Case cases[] = {
        {"the report's row: 4 + 5 + 2 x 8", {layout::integer(4), layout::integer(5), layout::fixed(8, 2, 2)}, 4, 25},
        {"one value too few", {layout::integer(4), layout::integer(5), layout::fixed(8, 2, 2)}, 3, -1},
        {"one value too many", {layout::integer(4), layout::integer(5), layout::fixed(8, 2, 2)}, 5, -1},
        {"a repeat of 0 serves one value", {layout::fixed(7, 1, 0)}, 1, 7},
        {"a width below 0 takes no room", {layout::integer(-3), layout::integer(2)}, 2, 2},
        {"260 characters: the scratch area, full", {layout::fixed(130, 2, 2)}, 2, 260},
        {"261 characters: wider than the scratch area", {layout::integer(1), layout::fixed(130, 2, 2)}, 3, -1},
        {"a literal", {layout::integer(2), layout::literal("x")}, 1, -1},
        {"a text field", {layout::text()}, 1, -1},
        {"a record break", {layout::integer(2), layout::recordBreak(), layout::integer(2)}, 2, -1},
        {"no item, no value: an empty row", {}, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FieldRowLayout(c.items).widthFor(c.values), c.width) << c.why;
}

// --- The disk buffer ------------------------------------------------------

// Rows are 27 bytes with their CR LF: 37 rows (999 bytes) stay in the buffer;
// the 38th fills it at 1024 and its last two bytes send the full buffer to
// the file; closing writes the rest.
TEST_F(WriterTest, DiskBufferGoesToTheFileWhenFull) {
    start();
    fake.addFile(kReportName, std::string(5000, 'o'));  // an older, longer report
    openReport();
    std::string rows;
    for (int i = 0; i < 38; ++i) {
        if (i == 37) {
            EXPECT_EQ(fake.contentsOf(kReportName), std::string(5000, 'o')) << "nothing written yet";
        }
        writeRow(i, 0, 1.0f, 2.0f);
        rows += (i < 10 ? "   " : "  ") + std::to_string(i) + "    0    1.00    2.00\r\n";
    }
    ASSERT_EQ(rows.size(), 38u * 27u);
    // The first write cut the older report at the start.
    EXPECT_EQ(fake.contentsOf(kReportName), rows.substr(0, 1024));
    closeAllUnits(*run);
    EXPECT_EQ(fake.contentsOf(kReportName), rows);
}

TEST_F(WriterTest, WriteFailuresEndTheRun) {
    struct Case {
        const char* why;
        bool diskFull;
        int number;
    };
    const Case cases[] = {
        {"no space on the disk", true, failure::kWriteNoSpace},
        {"writing refused", false, failure::kWriteAccessDenied},
    };
    for (const Case& c : cases) {
        FakeOs os;
        RunState state(os);
        openUnit(state, kReportUnit, kReportName, OpenStatus::unknown, textio::Direction::write);
        if (c.diskFull) os.diskBytesLeft = 0;
        if (!c.diskFull) os.file(kReportName)->writeRefused = true;
        const auto status = endStatusOf([&] {
            for (int i = 0; i < 38; ++i) {
                const OutputValue row[] = {OutputValue::ofInteger(i), OutputValue::ofInteger(0),
                                           OutputValue::ofReal32(1.0f), OutputValue::ofReal32(2.0f)};
                writeFormatted(state, kReportUnit, kRowLayout, row);
            }
        });
        EXPECT_EQ(status, 1) << c.why;
        EXPECT_EQ(os.errors, ioReport(c.number, ": WRITE(", kReportName)) << c.why;
        EXPECT_EQ(os.contentsOf(kReportName), "") << c.why;
    }
}

}  // namespace
}  // namespace textio
