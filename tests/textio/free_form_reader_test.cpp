// Read statements on the fake operating system: the scanning rules of
// free-form values, the conversions by kind, whole-line reads, the refilling
// of the buffer, the console's line conventions, and the exact failure
// reports. Most tables run on three sources: the data file (unit 50), the
// console with redirected input, and the console at a terminal.

#include "textio/free_form_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/failure_table.h"
#include "tests/support/fake_os.h"
#include "tests/support/run_harness.h"
#include "textio/field_writer.h"
#include "textio/input_scanner.h"
#include "textio/run_end.h"
#include "textio/units.h"

namespace {

using testsupport::endStatusOf;
using testsupport::FakeFile;
using testsupport::FakeOs;
using testsupport::ioReport;
using textio::InputItem;
using textio::RunState;
namespace f = testsupport::failures;

// The tests choose this number when they open a file unit; it must differ from the console's unit,
// because Reading tells the two apart by number when it reads and looks up connections.
constexpr int kDataUnit = 50;
// The width of the text items in these tests. Several inputs are measured against it: a text of
// 200 must lose its last 72 characters, while a terminal line of 131 characters still holds a
// whole item.
constexpr int kText = 128;
using testsupport::kRead;

// A data file is opened on a unit before it is read, while both console sources go through the
// console unit without an open. The two console sources differ in whether keyboard and screen
// count as a terminal, and with that in the limit on a line's length, the treatment of Ctrl-Z and
// the sharing of one connection for input and output.
enum class Source { dataFile, pipedConsole, terminal };
constexpr std::array kAllSources{Source::dataFile, Source::pipedConsole, Source::terminal};

const char* nameOf(Source source) {
    switch (source) {
        case Source::dataFile: return "data file";
        case Source::pipedConsole: return "redirected console";
        case Source::terminal: return "terminal";
    }
    // Reached only by a value that is no enumerator, as the three cases above return; without it
    // such a value would run off the end of a function that must return something.
    return "";
}

// One run whose reads take `input` from `source`.
class Reading {
public:
    // Sets up the fake system first, then the run on top of it, then the unit. keyboardChunkLimit
    // is passed on for the console sources alone; with a data file it has no effect.
    Reading(Source source, const std::string& input, int keyboardChunkLimit = 0) {
        if (source == Source::dataFile) {
            fake.addFile("site.dat", input);
        } else {
            // Keyboard and screen become a terminal together, so the mixed case of one being a
            // terminal and the other redirected does not arise here. The tests below find
            // consoleShared set for a terminal and clear for redirected input.
            fake.keyboardInput = input;
            fake.keyboardIsTerminal = source == Source::terminal;
            fake.screenIsTerminal = source == Source::terminal;
            fake.keyboardChunkLimit = keyboardChunkLimit;
        }
        // The run is built here and not among the member initialisers, so that it starts on a fake
        // that already has its file, its keyboard input and its terminal settings.
        run.emplace(fake);
        if (source == Source::dataFile) {
            // Opening is part of the set-up and runs outside endStatusOf, so the statuses that
            // read and readLine return speak of the read statement alone.
            textio::openUnit(*run, kDataUnit, "site.dat", textio::OpenStatus::old, textio::Direction::read);
        }
        // The unit and the name belong together: a failure report names the file for the data unit
        // and CON for both console sources, and the tables build their expected reports from this
        // name.
        unit = source == Source::dataFile ? kDataUnit : textio::kConsoleUnit;
        name = source == Source::dataFile ? "site.dat" : "CON";
    }

    // Runs one free-form read statement. The result is empty when the statement completes, and
    // holds the exit status when a failure ends the run; the failures tested here give 1. The
    // items refer to the caller's variables, so values stored before a failure can still be
    // inspected afterwards.
    std::optional<int> read(std::vector<InputItem> items) {
        return endStatusOf([&] { textio::readFreeForm(*run, unit, items); });
    }
    // The whole-line counterpart of read, with the same result convention. It wraps the caller's
    // array in a single text item, so what the line gives lands directly in that array.
    std::optional<int> readLine(std::array<char, kText>& text) {
        InputItem item = InputItem::text(text);
        return endStatusOf([&] { textio::readTextLine(*run, unit, item); });
    }
    // Looks the connection up anew at each call and dereferences the result unchecked, so the unit
    // must still be connected. After a failed read the run has closed its units; a test that wants
    // to look at the connection then must take the reference beforehand.
    textio::UnitConnection& connection() { return *textio::findUnit(*run, unit, textio::Direction::read); }

    // Declared ahead of run on purpose: members are destroyed in reverse order, so the fake system
    // outlives the run that was built on it.
    FakeOs fake;
    std::optional<RunState> run;
    int unit = 0;
    std::string name;
};

// Gives the exact content a text item should have. Cutting comes first and filling second, so a
// text of 200 becomes its first 128 characters and resize adds nothing, while "c" becomes one
// letter and 127 blanks.
std::string padded(const std::string& text, char fill = ' ') {
    std::string field = text.substr(0, kText);
    field.resize(kText, fill);
    return field;
}

// Takes the length from the array and not from a terminator: an item filled to its last character
// has no NUL after it, and the padding must take part in the comparison.
std::string view(const std::array<char, kText>& field) { return {field.data(), field.size()}; }

// A terminal line holds at most 131 characters and its LF; longer ones are
// F6407, tested on their own.
bool typeable(Source source, const std::string& input) {
    // The limit belongs to the terminal; the data file and redirected input take lines of whatever
    // length, so their long rows are kept.
    if (source != Source::terminal) return true;
    std::size_t start = 0;
    // Checks each line that ends in an LF. end - start counts the characters without the LF, so
    // with a buffer of 132 bytes 131 passes and 132 fails, which leaves the LF its byte. start has
    // already moved past the LF when the next search begins.
    for (std::size_t end = input.find('\n'); end != std::string::npos; end = input.find('\n', start)) {
        if (end - start >= textio::kConsoleBufferBytes) return false;
        start = end + 1;
    }
    // What is left after the last LF follows the same strict bound, because some callers pass a
    // row before they append its LF. For input that ends in an LF the rest is empty and passes.
    return input.size() - start < textio::kConsoleBufferBytes;
}

// Text items start out full of a visible character so that an untouched item can be told from one
// that was set to blanks.
std::array<char, kText> filled(char c) {
    std::array<char, kText> field;
    field.fill(c);
    return field;
}

// ---------------------------------------------------------------- separators, nulls, repeats

// Three integer items that start as kA, kB, kC; a row that expects one of
// them back means the item was left unchanged.
constexpr std::int32_t kA = -101, kB = -102, kC = -103;

// One row of the scanning table: the input, which may span several lines, and the three items as
// they must stand after one statement has read them.
struct ScanCase {
    std::string input;
    std::array<std::int32_t, 3> expected;
    const char* why;
};

// In "5 ,, 6" the blank and the first comma make one separator after 5; the second comma then
// finds no value before it, so the second item stays at -102 and 6 goes to the third. In "1 2\n3 4
// 5" the third item takes 3 from the second line, and "4 5" must then be skipped with that line.
const ScanCase kScanCases[] = {
    {"1,,3\n", {1, kB, 3}, "two commas make a null value"},
    {"5 , 6 7\n", {5, 6, 7}, "blank-and-comma is one separator"},
    {"5 ,, 6\n", {5, kB, 6}, "the second comma after a blank makes a null"},
    {",5,6\n", {kA, 5, 6}, "a comma before the first value gives it a null"},
    {"1,2,\n3\n", {1, 2, 3}, "a comma that ends a line makes no null"},
    {"1, ,3\n", {1, kB, 3}, "a blank between two commas does not join them"},
    {"1 ,\n 2 3\n", {1, 2, 3}, "blank-and-comma at a line end, then the next line"},
    {"4\t5\t6\n", {4, 5, 6}, "tabs are blanks"},
    {"\n   \n1 2 3\n", {1, 2, 3}, "empty and blank lines are passed over"},
    {"1\r\n2\r\n3\r\n", {1, 2, 3}, "CR LF line ends"},
    {"1\r2 3\n4 5\n", {1, 4, 5}, "a CR ends the value and the rest of its line is passed over"},
    {"+1 -2 #A\n", {1, -2, 10}, "signs and a radix form"},
    {"3*7\n", {7, 7, 7}, "a repeat count gives three items one value"},
    {"2*5 6\n", {5, 5, 6}, "a repeat, then a plain value"},
    {"1*5 6 7\n", {5, 6, 7}, "a count of one"},
    {"2* 9\n", {kA, kB, 9}, "r* then a blank: r null values"},
    {"2*,9\n", {kA, kB, 9}, "r* then a comma: r null values"},
    {"12 2*,30\n", {12, kB, kC}, "after a blank, r* then a comma: the comma ends the nulls, not a separator"},
    {"1 2*\n", {1, kB, kC}, "a null value ended by the line end: the statement is done with that line"},
    {"/\n", {kA, kB, kC}, "a slash alone keeps every item"},
    {"1,2/3\n", {1, 2, kC}, "a slash ends the list; 3 is never read"},
    {"1 / 5\n", {1, kB, kC}, "a slash after a blank ends a null value and the list"},
    {"2*/\n", {kA, kB, kC}, "a repeated null ended by a slash"},
    {"1 2 3 4\n", {1, 2, 3}, "values after the last item are never read"},
    {"1 2 3,\n", {1, 2, 3}, "a comma after the last value"},
    {"1 2 3 \n", {1, 2, 3}, "a blank after the last value"},
    {"1 2\n3 4 5\n", {1, 2, 3}, "the last line touched is passed over whole"},
};

// Checks two things for each row: what the statement stored, and where it left the input. The
// second matters because a reader can deliver the right values and still stop too early or too
// late for the next statement.
TEST(ReadFreeFormScanning, SeparatorsNullsRepeatsAndSlashOnEverySource) {
    for (Source source : kAllSources) {
        for (const ScanCase& row : kScanCases) {
            SCOPED_TRACE(std::string(nameOf(source)) + ": " + row.why);
            // Every row is followed by a line "99": the next statement must start there.
            Reading reading(source, row.input + "99\n");
            std::array<std::int32_t, 3> v{kA, kB, kC};
            // This must be an ASSERT: if the read ended the run, the second read below would act
            // on a run that is already closed.
            ASSERT_EQ(reading.read({InputItem::integer(v[0]), InputItem::integer(v[1]), InputItem::integer(v[2])}),
                      std::nullopt)
                << reading.fake.errors;
            EXPECT_EQ(v, row.expected);
            // If the statement left part of its last line unread, this read would see that
            // instead: for "1 2 3 4" it would give 4, not 99. If it had skipped a line too many,
            // the input would be at its end and the read would fail.
            std::int32_t next = 0;
            ASSERT_EQ(reading.read({InputItem::integer(next)}), std::nullopt) << reading.fake.errors;
            EXPECT_EQ(next, 99) << "the next statement begins on the next untouched line";
        }
    }
}

// An array is passed as one item, yet its elements take values as separate items do: the count in
// "3*7" covers elements 0 to 2, and 8 goes to element 3.
TEST(ReadFreeFormScanning, ArrayElementsAreItemsInStorageOrder) {
    Reading reading(Source::dataFile, "3*7 8\n");
    std::array<std::int32_t, 4> values{0, 0, 0, 0};
    ASSERT_EQ(reading.read({InputItem::integers(values)}), std::nullopt);
    EXPECT_EQ(values, (std::array<std::int32_t, 4>{7, 7, 7, 8}));
}

// A row that must fail: the number of its report, and the three items as they stand afterwards.
// Items filled before the failure are not rolled back, so "1 x 3" leaves 1 in the first and the
// start values in the other two.
struct ScanFailure {
    std::string input;
    int number;
    std::array<std::int32_t, 3> after;
    const char* why;
};

// The number is merely 7, so its size cannot be the reason for refusing it; the 261 characters
// are. The same value with 259 zeros, 260 characters in all, is accepted in a test of its own
// below.
const std::string k261Digits = std::string(260, '0') + "7";

// The text before a star is read as an integer itself, which is why "x*7" has the same number as a
// bad word, and "-1*7" parses but falls below one. "2*3*4" fails before an item is stored, so all
// three keep their start values.
const ScanFailure kScanFailures[] = {
    {"1 x 3\n", f::kIntegerBadCharacter, {1, kB, kC}, "a word; the item before it keeps its new value"},
    {"1 2\n", f::kEndOfInput, {1, 2, kC}, "the input ends before the last item"},
    {"0*7\n", f::kRepeatBelowOne, {kA, kB, kC}, "a repeat count of zero"},
    {"*7\n", f::kRepeatBelowOne, {kA, kB, kC}, "an empty repeat count is zero"},
    {"-1*7\n", f::kRepeatBelowOne, {kA, kB, kC}, "a negative repeat count"},
    {"x*7\n", f::kIntegerBadCharacter, {kA, kB, kC}, "a repeat count that is no integer"},
    {"2*3*4\n", f::kSecondRepeat, {kA, kB, kC}, "two repeat counts in one value"},
    {"5 '12'\n", f::kQuotedNumber, {5, kB, kC}, "a quoted number; the item keeps its old value"},
    {"(1,2)\n", f::kQuotedNumber, {kA, kB, kC}, "a parenthesised value"},
    {"2*'ab'\n", f::kQuotedNumber, {kA, kB, kC}, "a repeated quoted value"},
    {"1 99999999999\n", f::kIntegerTooLarge, {1, kB, kC}, "beyond 2147483647"},
    {k261Digits + "\n", f::kIntegerTooLarge, {kA, kB, kC}, "a value longer than the value text"},
    {"(" + k261Digits + ")\n", f::kQuotedNumber, {kA, kB, kC}, "the same inside parentheses"},
    {"1 'never closed\n", f::kEndOfInput, {1, kB, kC}, "a quoted text open at the end of the input"},
};

// Unlike the scanning test, this one appends no further line: "1 2" must run out of input at its
// third item, and a following "99" would fill that item instead.
TEST(ReadFreeFormScanning, FailuresReportTheirNumberAndKeepEarlierItems) {
    for (Source source : kAllSources) {
        for (const ScanFailure& row : kScanFailures) {
            // The rows of 261 digits do not fit a terminal line. There they would fail with the
            // report for a line that is too long, before the scanner could judge the value.
            if (!typeable(source, row.input)) continue;
            SCOPED_TRACE(std::string(nameOf(source)) + ": " + row.why);
            Reading reading(source, row.input);
            std::array<std::int32_t, 3> v{kA, kB, kC};
            EXPECT_EQ(reading.read({InputItem::integer(v[0]), InputItem::integer(v[1]), InputItem::integer(v[2])}), 1);
            // Compares the whole error output, not a part of it, so additional text or a second
            // report would fail the test as well.
            EXPECT_EQ(reading.fake.errors, ioReport(row.number, kRead, reading.name));
            EXPECT_EQ(v, row.after);
        }
    }
}

// The accepted side of the length limit; 261 characters are refused in the failure table above. It
// uses the data file, since a line this long cannot be entered at a terminal.
TEST(ReadFreeFormScanning, ValueTextOf260CharactersIsEnough) {
    Reading reading(Source::dataFile, std::string(259, '0') + "7\n");
    std::int32_t value = 0;
    ASSERT_EQ(reading.read({InputItem::integer(value)}), std::nullopt) << reading.fake.errors;
    EXPECT_EQ(value, 7);
}

// ---------------------------------------------------------------- one answer at a time

// A read that should succeed (number 0) or fail with `number`'s report.
void expectEnd(const Reading& reading, std::optional<int> status, int number) {
    // Zero serves as "no failure" in the answer tables. In that case the error output is merely
    // shown to explain an unexpected end; with another number it must match the report exactly.
    // The item's value is left for the caller to check.
    if (number == 0) {
        EXPECT_EQ(status, std::nullopt) << reading.fake.errors;
    } else {
        EXPECT_EQ(status, 1);
        EXPECT_EQ(reading.fake.errors, ioReport(number, kRead, reading.name));
    }
}

// One line typed as the answer to a prompt for a single integer. The line is stored without its
// LF, which the test adds.
struct IntegerAnswer {
    std::string line;
    std::int32_t value;  // the item starts as kA; a failure leaves it so
    int number;
    const char* why;
};

// "16#FF" is 15 * 16 + 15 = 255 and "2#101" is 4 + 1 = 5. "-2147483648" is refused although a
// 32-bit integer can hold it, since the digits are measured against 2147483647 without regard to
// the sign.
const IntegerAnswer kIntegerAnswers[] = {
    {"+12", 12, 0, "plus sign"},
    {"-", 0, 0, "a lone sign is zero"},
    {"2147483647", 2147483647, 0, "the largest integer"},
    {"16#FF", 255, 0, "radix 16"},
    {"#ff", 255, 0, "radix 16 by default, lower case"},
    {"2#101", 5, 0, "radix 2"},
    {",", kA, 0, "a comma alone leaves the item"},
    {"/", kA, 0, "a slash alone leaves the item"},
    {"8.5", kA, f::kIntegerBadCharacter, "a decimal point"},
    {"1E2", kA, f::kIntegerBadCharacter, "an exponent"},
    {"abc", kA, f::kIntegerBadCharacter, "letters at an integer prompt"},
    {"-2147483648", kA, f::kIntegerTooLarge, "the magnitude limit holds for negatives"},
    {"37#1", kA, f::kIntegerBadRadix, "radix above 36"},
    {"2#1#1", kA, f::kIntegerSecondHash, "a second radix mark"},
};

TEST(ReadFreeFormAnswers, IntegersOnEverySource) {
    for (Source source : kAllSources) {
        for (const IntegerAnswer& row : kIntegerAnswers) {
            SCOPED_TRACE(std::string(nameOf(source)) + ": " + row.line + " (" + row.why + ")");
            Reading reading(source, row.line + "\n");
            std::int32_t value = kA;
            // The read runs while the arguments are being evaluated, so by the time the body of
            // expectEnd looks at reading, any report is already in its error output.
            expectEnd(reading, reading.read({InputItem::integer(value)}), row.number);
            EXPECT_EQ(value, row.value);
        }
    }
}

// Marks a real item that nothing was stored in. It is a whole number, hence exact in binary, and
// can be compared with ==; none of the expected values in the tables equals it.
constexpr double kUnset = -999.0;

// The real-number counterpart of IntegerAnswer; a failure or a null value leaves value at kUnset.
struct RealAnswer {
    std::string line;
    double value;
    int number;
    const char* why;
};

// In "1.5+2" the sign alone starts the exponent: 1.5 * 10^2 = 150. The number reported for a
// second point depends on whether a digit came before it. The two long rows are 10^100 and 10^300,
// both within the range of a 64-bit real, so it is their length of 101 and 301 characters that
// refuses them and not their size.
const RealAnswer kRealAnswers[] = {
    {"1996", 1996.0, 0, "a whole number"},
    {"-.5E-3", -0.0005, 0, "leading point and exponent"},
    {"1.5D2", 150.0, 0, "exponent letter D"},
    {"1.5d+2", 150.0, 0, "lower case with a signed exponent"},
    {"1.5+2", 150.0, 0, "exponent without a letter"},
    {".", 0.0, 0, "a point alone is zero"},
    {"1E-400", 0.0, 0, "underflow is zero, no failure"},
    {"  52.25  ", 52.25, 0, "blanks around the value"},
    {",", kUnset, 0, "a comma alone leaves the item"},
    {"/", kUnset, 0, "a slash alone leaves the item"},
    {"1.5E", kUnset, f::kRealBadForm, "exponent letter without digits"},
    {"1.5.2", kUnset, f::kRealBadForm, "a second point after digits"},
    {"..", kUnset, f::kRealSecondPoint, "a second point before any digit"},
    {"1E400", kUnset, f::kRealTooLarge, "overflow"},
    {"'1.5'", kUnset, f::kQuotedNumber, "a quoted real"},
    {"1" + std::string(100, '0'), kUnset, f::kRealBadForm, "more than 100 characters"},
    {"1" + std::string(300, '0'), kUnset, f::kRealBadForm, "longer than the value text: no overrun"},
};

TEST(ReadFreeFormAnswers, RealsOnEverySource) {
    for (Source source : kAllSources) {
        for (const RealAnswer& row : kRealAnswers) {
            // Drops the row of 301 characters at a terminal; the one of 101 still fits the line
            // and runs on all three sources.
            if (!typeable(source, row.line)) continue;
            SCOPED_TRACE(std::string(nameOf(source)) + ": " + row.line.substr(0, 20) + " (" + row.why + ")");
            Reading reading(source, row.line + "\n");
            double value = kUnset;
            expectEnd(reading, reading.read({InputItem::real64(value)}), row.number);
            // Exact equality is intended: the decimal text must give the same 64-bit value as the
            // literal in the table, and a failed conversion must leave kUnset untouched.
            EXPECT_EQ(value, row.value);
        }
    }
}

// 0.1 must arrive as the nearest 32-bit value, and 3.402823466385289E38 as the largest finite one.
// 3.5E38 would be an ordinary 64-bit real but lies above the 32-bit limit of about 3.4028E38, so
// it is refused and the item stays at -1.
TEST(ReadFreeFormAnswers, A32BitRealHasItsOwnLimitAndRounding) {
    Reading reading(Source::dataFile, "0.1 3.402823466385289E38\n3.5E38\n");
    float tenth = 0, largest = 0, tooLarge = -1;
    ASSERT_EQ(reading.read({InputItem::real32(tenth), InputItem::real32(largest)}), std::nullopt);
    EXPECT_EQ(tenth, 0x1.99999ap-4f);
    EXPECT_EQ(largest, 0x1.fffffep127f);
    EXPECT_EQ(reading.read({InputItem::real32(tooLarge)}), 1);
    EXPECT_EQ(tooLarge, -1.0f);
    EXPECT_EQ(reading.fake.errors, ioReport(f::kRealTooLarge, kRead, "site.dat"));
}

// Two statements, as for two prompts in a row. Had the reader kept the rest of the first line,
// flag would come out as 1; flag starts at kUnset so that a null value cannot pass for the
// expected 0.
TEST(ReadFreeFormAnswers, TheRestOfAnAnswerLineIsNeverRead) {
    for (Source source : kAllSources) {
        SCOPED_TRACE(nameOf(source));
        Reading reading(source, "1996 1\n0\n");
        double year = 0, flag = kUnset;
        ASSERT_EQ(reading.read({InputItem::real64(year)}), std::nullopt);
        ASSERT_EQ(reading.read({InputItem::real64(flag)}), std::nullopt);
        EXPECT_EQ(year, 1996.0);
        EXPECT_EQ(flag, 0.0) << "the 1 after 1996 was passed over with its line";
    }
}

// ---------------------------------------------------------------- texts

struct TextCase {
    // The input carries its own line ends, because a quoted text may run over several lines.
    std::string input;
    std::string expected;  // the 128-character item, which starts as 128 'x'
    const char* why;
};

// The cut at 128 falls among the a's, so a b in the item would show that the wrong part of the
// text was kept.
const std::string k200 = std::string(150, 'a') + std::string(50, 'b');

// In 'it''s''' the first two of the three closing apostrophes give one character and the third
// ends the text. In 'North\nXField' the X is dropped as the first character of the continued line.
// The literals with \x1a are split before "Farm" because F and a are hexadecimal digits and would
// otherwise be taken into the escape.
const TextCase kTextCases[] = {
    {"'North Field, Plot 3'\n", padded("North Field, Plot 3"), "blanks and commas belong to the text"},
    {"'Miller''s Farm'\n", padded("Miller's Farm"), "a doubled apostrophe"},
    {"'it''s'''\n", padded("it's'"), "a doubled apostrophe just before the closing one"},
    {"''\n", std::string(kText, 'x'), "an empty text leaves the item"},
    {"'" + k200 + "'\n", std::string(128, 'a'), "a text of 200 keeps its first 128"},
    {"'North\nXField'\n", padded("NorthField"), "across a line end, without the next line's first character"},
    {"'North \r\nXField'\n", padded("North Field"), "the same after CR LF"},
    {"'North\n\nXField'\n", padded("NorthField"), "an empty line inside a text adds nothing"},
    {"  'Sample Farm'  \n", padded("Sample Farm"), "blanks around the text"},
    {"'Sample\x1a"
     "Farm'\n",
     padded("Sample\x1a"
            "Farm"),
     "a Ctrl-Z inside a line is an ordinary character"},
};

TEST(ReadFreeFormTexts, QuotedTextsOnEverySource) {
    for (Source source : kAllSources) {
        for (const TextCase& row : kTextCases) {
            // The text of 200 is 202 characters with its apostrophes, more than a terminal line
            // can hold.
            if (!typeable(source, row.input)) continue;
            SCOPED_TRACE(std::string(nameOf(source)) + ": " + row.why);
            Reading reading(source, row.input);
            std::array<char, kText> text = filled('x');
            ASSERT_EQ(reading.read({InputItem::text(text)}), std::nullopt) << reading.fake.errors;
            EXPECT_EQ(view(text), row.expected);
        }
    }
}

// Text must stand between apostrophes; parentheses do not serve instead. The run of 300 letters is
// longer than the value text, yet it must give the same report as a short word. The item must stay
// full of x, with no part of the refused text copied into it.
TEST(ReadFreeFormTexts, UnquotedTextsAreRefused) {
    const std::string inputs[] = {"Field\n", "Sample Farm\n", std::string(300, 'w') + "\n", "(abc)\n"};
    for (Source source : kAllSources) {
        for (const std::string& input : inputs) {
            if (!typeable(source, input)) continue;
            SCOPED_TRACE(std::string(nameOf(source)) + ": " + input.substr(0, 20));
            Reading reading(source, input);
            std::array<char, kText> text = filled('x');
            EXPECT_EQ(reading.read({InputItem::text(text)}), 1);
            EXPECT_EQ(reading.fake.errors, ioReport(f::kTextNotQuoted, kRead, reading.name));
            EXPECT_EQ(view(text), std::string(kText, 'x'));
        }
    }
}

// The closing apostrophe ends the text without needing a separator, so the scanner must treat the
// next character properly: as the start of a value, as a separator, as a slash or as a line end.
// The two reals after the text show which of these it took it for.
TEST(ReadFreeFormTexts, WhatFollowsAClosingApostrophe) {
    struct Case {
        std::string input;
        std::string text;
        double first, second;
        const char* why;
    };
    // In "'A',,2" the first comma ends the text and the second finds no value before it, so first
    // keeps kUnset and 2 goes to second. In "'A'/ 7 8" the slash ends the list, and both reals
    // stay unset although numbers follow.
    const Case cases[] = {
        {"'Sample Farm'-5 6\n", "Sample Farm", -5.0, 6.0, "a value right after the apostrophe begins the next value"},
        {"'A'1.5 2\n", "A", 1.5, 2.0, "a digit right after the apostrophe"},
        {"'A',,2\n", "A", kUnset, 2.0, "a comma terminator, then a null"},
        {"'A' ,,2\n", "A", kUnset, 2.0, "blank-and-comma, then a null"},
        {"'A'/ 7 8\n", "A", kUnset, kUnset, "a slash right after the apostrophe"},
        {"'A'\n3 4\n", "A", 3.0, 4.0, "a line end right after the apostrophe"},
        {"'A')3 4\n", "A", 3.0, 4.0, "a closing parenthesis is a blank"},
    };
    for (Source source : kAllSources) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(source)) + ": " + c.why);
            Reading reading(source, c.input);
            std::array<char, kText> text = filled('x');
            double first = kUnset, second = kUnset;
            ASSERT_EQ(reading.read({InputItem::text(text), InputItem::real64(first), InputItem::real64(second)}),
                      std::nullopt)
                << reading.fake.errors;
            EXPECT_EQ(view(text), padded(c.text));
            EXPECT_EQ(first, c.first);
            EXPECT_EQ(second, c.second);
        }
    }
}

// The repeated text is longer than an item, so the copy given to the second item must be cut just
// as the first one was. The following 'c' shows that the count ended after two items. At 208
// characters the line suits the data file but not a terminal.
TEST(ReadFreeFormTexts, ARepeatedTextFillsEveryItem) {
    Reading reading(Source::dataFile, "2*'" + k200 + "' 'c'\n");
    std::array<std::array<char, kText>, 3> texts{filled('x'), filled('x'), filled('x')};
    ASSERT_EQ(reading.read({InputItem::text(texts[0]), InputItem::text(texts[1]), InputItem::text(texts[2])}),
              std::nullopt);
    EXPECT_EQ(view(texts[0]), std::string(128, 'a'));
    EXPECT_EQ(view(texts[1]), std::string(128, 'a')) << "the repeat copies the text, cut to the item";
    EXPECT_EQ(view(texts[2]), padded("c"));
}

// ---------------------------------------------------------------- the data file record

struct Record {
    // The ten values of one data record. The start values differ from those in the sample, so a
    // member the read passed over shows up in expectSampleRecord.
    double year = kUnset, flag = kUnset;
    std::array<char, kText> site = filled('x');
    double zone = kUnset, latitude = kUnset, longitude = kUnset, day = kUnset;
    std::int32_t begin = kA, end = kB, interval = kC;

    // Lists the members in the order in which the file gives them; the reader matches values to
    // items by position alone. The items refer to this object, so it must stay alive and in place
    // until the read is over.
    std::vector<InputItem> items() {
        return {InputItem::real64(year),     InputItem::real64(flag),     InputItem::text(site),
                InputItem::real64(zone),     InputItem::real64(latitude), InputItem::real64(longitude),
                InputItem::real64(day),      InputItem::integer(begin),   InputItem::integer(end),
                InputItem::integer(interval)};
    }
};

// Compares the ten members with the sample's values one by one, so a value shifted by one position
// shows up as several mismatches.
void expectSampleRecord(const Record& r) {
    EXPECT_EQ(r.year, 1996.0);
    EXPECT_EQ(r.flag, 1.0);
    EXPECT_EQ(view(r.site), padded("Sample Farm"));
    EXPECT_EQ(r.zone, 2.0);
    EXPECT_EQ(r.latitude, 52.0);
    EXPECT_EQ(r.longitude, -5.5);
    EXPECT_EQ(r.day, 172.0);
    EXPECT_EQ(r.begin, 6);
    EXPECT_EQ(r.end, 18);
    EXPECT_EQ(r.interval, 30);
}

// Has no line end, so that the rows using it can put a line end, further text or an end mark
// directly after the last value.
const std::string kOneLine = "1996 1 'Sample Farm' 2 52.0 -5.5 172 6 18 30";

// The record's values spread so that the file is exactly `size` bytes, the
// last value ending at its last byte.
std::string spreadTo(std::size_t size) {
    // The blanks make up the difference: the head has 41 characters and the tail 3, so a size of
    // 1024 takes 980 blanks. size must be at least 44; below that the unsigned subtraction would
    // wrap round to a huge count.
    const std::string head = "1996 1 'Sample Farm' 2 52.0 -5.5 172 6 18";
    const std::string tail = " 30";
    return head + std::string(size - head.size() - tail.size(), ' ') + tail;
}

// The site name starts six bytes before the end of the first 1024-byte chunk.
std::string nameAcrossChunks() {
    // 6 characters and 1012 blanks put the opening apostrophe at offset 1018. The first chunk
    // therefore ends with 'Sampl, and the rest of the name, starting with e, comes from the
    // second.
    const std::string head = "1996 1";
    std::string text = head + std::string(1018 - head.size(), ' ') + "'Sample Farm' 2 52.0 -5.5 172 6 18 30\n";
    return text;
}

TEST(ReadFreeFormDataFile, EveryLayoutGivesTheSameRecord) {
    struct Case {
        std::string contents;
        const char* why;
    };
    // The sizes of 1023, 1024 and 2048 set the last value or its end mark against the edge of a
    // 1024-byte chunk, where the scanner must refill its buffer before it can tell whether the
    // value is complete. The comma at a line end in the mixed layout must not produce a null
    // value.
    const Case cases[] = {
        {kOneLine + "\n", "all ten values on one line"},
        {"1996\n1\n'Sample Farm'\n2\n52.0\n-5.5\n172\n6\n18\n30\n", "one value per line"},
        {"1996,1\r\n'Sample Farm' , 2,\r\n52.0\t-5.5\r\n\r\n172 6,18 30\r\n",
         "blanks, commas, tabs and line ends mixed"},
        {kOneLine + " 99 and more\nnever read\n", "nothing after the tenth value is read"},
        {kOneLine, "the last line without a line end"},
        {kOneLine + "\n\x1a", "a Ctrl-Z at the end"},
        {kOneLine + "\x1a", "a Ctrl-Z right after the last value"},
        {kOneLine + "\n\0\0\x1a" + std::string(1, '\0'), "NULs and Ctrl-Z at the end"},
        {spreadTo(1024), "exactly 1024 bytes, the last line without its line end"},
        {spreadTo(1024) + "\x1a", "1024 bytes, then a Ctrl-Z alone in the next chunk"},
        {spreadTo(1023) + "\x1a", "a Ctrl-Z as the 1024th byte"},
        {spreadTo(2048), "exactly two chunks"},
        {nameAcrossChunks(), "the quoted name goes on in the second chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Reading reading(Source::dataFile, c.contents);
        Record record;
        ASSERT_EQ(reading.read(record.items()), std::nullopt) << reading.fake.errors;
        expectSampleRecord(record);
    }
}

TEST(ReadFreeFormDataFile, ACtrlZEndingAChunkIsOrdinaryWhenMoreFollows) {
    // The Ctrl-Z is byte 1024, the last of the first chunk; the file goes on,
    // so the Ctrl-Z is met again at the start of the second chunk, before "b".
    const std::string contents = std::string(1000, ' ') + "'" + std::string(22, 'a') + "\x1a" + "b'\n";
    // Guards the layout: 1000 blanks, an apostrophe and 22 letters are 1023 bytes, so the Ctrl-Z
    // has index 1023. If the text were changed and the mark moved, the test could pass without
    // touching the chunk boundary.
    ASSERT_EQ(contents.find('\x1a'), 1023u);
    Reading reading(Source::dataFile, contents);
    std::array<char, kText> text = filled('x');
    ASSERT_EQ(reading.read({InputItem::text(text)}), std::nullopt) << reading.fake.errors;
    EXPECT_EQ(view(text), padded(std::string(22, 'a') + "\x1a" + "b"));
}

TEST(ReadFreeFormDataFile, FailuresNameTheDataFile) {
    struct Case {
        std::string contents;
        int number;
        const char* why;
    };
    // The unquoted name fails at its first word, in the third item. An empty file and one that
    // holds a single Ctrl-Z must be indistinguishable in their report.
    const Case cases[] = {
        {"1996 1 'Sample Farm' 2 52.0 -5.5 172 6 18\n", f::kEndOfInput, "only nine values"},
        {"1996 1 Sample Farm 2 52.0 -5.5 172 6 18 30\n", f::kTextNotQuoted, "the site name without apostrophes"},
        {"", f::kEndOfInput, "an empty file"},
        {"\x1a", f::kEndOfInput, "a file of one Ctrl-Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Reading reading(Source::dataFile, c.contents);
        // Kept before the read: the closing at the end of the run frees the slot.
        const textio::UnitConnection& connection = reading.connection();
        Record record;
        EXPECT_EQ(reading.read(record.items()), 1);
        EXPECT_EQ(reading.fake.errors, ioReport(c.number, kRead, "site.dat"));
        // An implication written as an "or": rows that fail at the end of the input must have left
        // atEndOfFile set, while the row that fails for another reason asks nothing of it.
        EXPECT_TRUE(c.number != f::kEndOfInput || connection.atEndOfFile) << "marked at its end";
    }
}

// The failure comes at the third of ten items. The two reals before it keep their new values, the
// name keeps its x's, and zone shows that the 2 behind the bad text was not read.
TEST(ReadFreeFormDataFile, ValuesBeforeTheFailureAreKept) {
    Reading reading(Source::dataFile, "1996 1 Sample Farm 2\n");
    Record record;
    EXPECT_EQ(reading.read(record.items()), 1);
    EXPECT_EQ(record.year, 1996.0);
    EXPECT_EQ(record.flag, 1.0);
    EXPECT_EQ(view(record.site), std::string(kText, 'x'));
    EXPECT_EQ(record.zone, kUnset);
}

// The handle is replaced after the open has succeeded, so the failure comes from the read itself
// and not from a missing file. The record on disk is complete, which leaves no other cause.
TEST(ReadFreeFormDataFile, ARefusedReadIsF6500) {
    Reading reading(Source::dataFile, kOneLine + "\n");
    reading.connection().handle = 99;  // a handle the system does not know
    Record record;
    EXPECT_EQ(reading.read(record.items()), 1);
    EXPECT_EQ(reading.fake.errors, ioReport(f::kReadFailed, kRead, "site.dat"));
}

// Sets up its own system because Reading works with a fixed file name. The name is opened with two
// blanks in front and one behind; the report must drop those and keep the blank inside, the
// directory and the capitals.
TEST(ReadFreeFormDataFile, TheReportNamesTheFileAsOpened) {
    FakeOs fake;
    fake.addFile("Data/Site One.DAT", "x\n");
    RunState run(fake);
    textio::openUnit(run, kDataUnit, "  Data/Site One.DAT ", textio::OpenStatus::old, textio::Direction::read);
    std::int32_t value = 0;
    std::vector<InputItem> items{InputItem::integer(value)};
    EXPECT_EQ(endStatusOf([&] { textio::readFreeForm(run, kDataUnit, items); }), 1);
    EXPECT_EQ(fake.errors, ioReport(f::kIntegerBadCharacter, kRead, "Data/Site One.DAT"));
}

// ---------------------------------------------------------------- whole lines

TEST(ReadTextLine, TakesTheLineUnchanged) {
    struct Case {
        std::string line;
        std::string expected;
        const char* why;
    };
    // An empty line sets the item to blanks, whereas an empty quoted text in a free-form read
    // leaves it alone. The fourth row is full of characters that would be quotes, separators, a
    // slash and a repeat mark to the free-form scanner, and must come back as they are.
    const Case cases[] = {
        {"  Sample Farm", padded("  Sample Farm"), "leading blanks are kept"},
        {"", std::string(kText, ' '), "an empty line gives blanks"},
        {k200, k200.substr(0, kText), "a long line keeps its first 128"},
        {"'a', b / c\t*", padded("'a', b / c\t*"), "nothing is interpreted"},
        {"name\r", padded("name"), "CR LF is no part of the line"},
    };
    for (Source source : kAllSources) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(source)) + ": " + c.why);
            // Skips the line of 200 characters at a terminal. The line is passed without its LF,
            // so it is the check of the remainder in typeable that decides.
            if (!typeable(source, c.line)) continue;
            Reading reading(source, c.line + "\nnext\n");
            std::array<char, kText> text = filled('x');
            ASSERT_EQ(reading.readLine(text), std::nullopt) << reading.fake.errors;
            EXPECT_EQ(view(text), c.expected);
            // The second read shows that the tail of a long line is discarded: with the line of
            // 200 it must give "next", not characters 129 to 200.
            ASSERT_EQ(reading.readLine(text), std::nullopt) << reading.fake.errors;
            EXPECT_EQ(view(text), padded("next")) << "the rest of the line was passed over";
        }
    }
}

// The first read must succeed on the one line there is; the second finds nothing and must report
// the end of the input, not hand back a blank line.
TEST(ReadTextLine, EndOfInputIsF6501) {
    for (Source source : kAllSources) {
        SCOPED_TRACE(nameOf(source));
        Reading reading(source, "only\n");
        std::array<char, kText> text = filled('x');
        ASSERT_EQ(reading.readLine(text), std::nullopt);
        EXPECT_EQ(reading.readLine(text), 1);
        EXPECT_EQ(reading.fake.errors, ioReport(f::kEndOfInput, kRead, reading.name));
    }
}

// ---------------------------------------------------------------- the console

TEST(ReadConsole, ATerminalAnswerIsTypedBelowThePendingPrompt) {
    Reading reading(Source::terminal, "1996\n");
    ASSERT_TRUE(reading.run->consoleShared);
    // At a terminal prompt and answer share this one connection. Marking its line as written sets
    // the pending state without putting text on the screen, so the CR LF expected below can come
    // only from the read.
    textio::UnitConnection& console = reading.run->consoleInput;
    console.line.recordWritten();  // a prompt was written and its line is open
    double year = 0;
    ASSERT_EQ(reading.read({InputItem::real64(year)}), std::nullopt);
    EXPECT_EQ(year, 1996.0);
    EXPECT_EQ(reading.fake.screen, "\r\n") << "the prompt's line was ended before the read";
    EXPECT_FALSE(console.line.pending()) << "the read took its line";
    EXPECT_EQ(console.handle, textio::kKeyboardHandle);
    EXPECT_EQ(console.lastValid, -1) << "the rest of the typed line went with the buffer";
}

TEST(ReadConsole, APromptWrittenByTheWriterIsEndedOnceByTheRead) {
    Reading reading(Source::terminal, "1996\n0\n");
    double year = 0, flag = kUnset;
    const textio::OutputValue prompt[] = {textio::OutputValue::ofText("Year in full (eg. 1996) ?:")};
    textio::writeFreeForm(*reading.run, textio::kConsoleUnit, prompt);
    // The screen is saved after the prompt so that the checks below concern just what the reads
    // add, however the writer lays out its text.
    const std::string afterPrompt = reading.fake.screen;
    ASSERT_EQ(reading.read({InputItem::real64(year)}), std::nullopt);
    EXPECT_EQ(reading.fake.screen, afterPrompt + "\r\n");
    ASSERT_EQ(reading.read({InputItem::real64(flag)}), std::nullopt);
    EXPECT_EQ(reading.fake.screen, afterPrompt + "\r\n") << "a read after a read writes no line end";
    EXPECT_EQ(year, 1996.0);
    EXPECT_EQ(flag, 0.0);
}

// The pending state is needed twice. The read ends the prompt's line and clears it; after the
// failure the closing of the run writes one more CR LF, which it would not do if the line counted
// as finished.
TEST(ReadConsole, AFailedTerminalReadLeavesTheLinePendingForTheExit) {
    Reading reading(Source::terminal, "abc\nmore typed ahead\n");
    reading.run->consoleInput.line.recordWritten();
    std::int32_t choice = kA;
    EXPECT_EQ(reading.read({InputItem::integer(choice)}), 1);
    // The report is spelled out here instead of being built by ioReport, which pins the exact
    // wording and line ends for one case.
    EXPECT_EQ(reading.fake.errors, "\r\nrun-time error F6101: READ(CON)\r\n- invalid character in integer\r\n");
    EXPECT_EQ(reading.fake.screen, "\r\n\r\n") << "one CR LF before the read, one more by the closing";
    EXPECT_EQ(reading.run->consoleInput.lastValid, -1) << "unread console input is thrown away";
}

// With redirected input, prompts and answers use separate connections, each with its own line
// state. Both are set to pending, and the read may clear that of the input alone; the output's
// must survive so that the next thing written starts on a new line.
TEST(ReadConsole, WithTwoConnectionsOnlyTheInputOneIsCleared) {
    Reading reading(Source::pipedConsole, "7\n");
    ASSERT_FALSE(reading.run->consoleShared);
    reading.run->consoleOutputOwn.line.recordWritten();
    reading.run->consoleInput.line.recordWritten();
    std::int32_t value = 0;
    ASSERT_EQ(reading.read({InputItem::integer(value)}), std::nullopt);
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(reading.run->consoleInput.line.pending());
    EXPECT_TRUE(reading.run->consoleOutputOwn.line.pending()) << "the next record ends the prompt's line";
    EXPECT_EQ(reading.fake.screen, "") << "no line end is written for a read on a separate input connection";
}

TEST(ReadConsole, CtrlZBeforeEnterEndsTheInput) {
    // The third line holds a complete 12 before the mark, and a "5" follows each of the lines. The
    // item must still be kA: neither what precedes the Ctrl-Z nor the line after it may be used.
    const std::string lines[] = {"\x1a\r\n", "\x1a\n", "12 \x1a\r\n"};
    for (const std::string& line : lines) {
        Reading reading(Source::terminal, line + "5\n");
        std::int32_t value = kA;
        EXPECT_EQ(reading.read({InputItem::integer(value)}), 1);
        EXPECT_EQ(reading.fake.errors, ioReport(f::kEndOfInput, kRead, "CON"));
        EXPECT_EQ(value, kA) << "whatever else the line holds";

        // A second run is needed, since the failure above ended the first one.
        Reading lineReading(Source::terminal, line + "5\n");
        std::array<char, kText> text = filled('x');
        EXPECT_EQ(lineReading.readLine(text), 1) << "a whole-line read too";
        EXPECT_EQ(lineReading.fake.errors, ioReport(f::kEndOfInput, kRead, "CON"));
    }
}

// A Ctrl-Z at the end of redirected input must neither add a value nor spoil the one before it;
// the second read simply meets the end of the input.
TEST(ReadConsole, RedirectedInputEndingInCtrlZReadsAsIfItWereNotThere) {
    Reading reading(Source::pipedConsole, "12\n\x1a");
    std::int32_t value = 0, more = kA;
    ASSERT_EQ(reading.read({InputItem::integer(value)}), std::nullopt);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(reading.read({InputItem::integer(more)}), 1);
    EXPECT_EQ(reading.fake.errors, ioReport(f::kEndOfInput, kRead, "CON"));
}

TEST(ReadConsole, ATerminalLineOf132BytesWithoutLineEndIsF6407) {
    struct Case {
        std::size_t characters;
        int number;
        const char* why;
    };
    // The limit lies between the first two rows: 131 characters and an LF are 132 bytes, while 132
    // characters fill the buffer before the LF arrives. The item is too short to show the
    // difference, so the status and the report decide.
    const Case cases[] = {
        {131, 0, "131 characters and LF fill the 132 bytes exactly"},
        {132, f::kConsoleLineTooLong, "132 characters leave no room for the LF"},
        {300, f::kConsoleLineTooLong, "a much longer line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Reading reading(Source::terminal, std::string(c.characters, 'n') + "\n");
        std::array<char, kText> text = filled('x');
        const std::optional<int> status = reading.readLine(text);
        if (c.number == 0) {
            EXPECT_EQ(status, std::nullopt);
            EXPECT_EQ(view(text), std::string(kText, 'n'));
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_EQ(reading.fake.errors, ioReport(c.number, kRead, "CON"));
        }
    }
}

// The counterpart of the terminal limit: redirected input may refill the buffer within a line. The
// second read shows that the characters beyond the first 128 were passed over up to the LF.
TEST(ReadConsole, RedirectedLongLinesAreNoFailure) {
    Reading reading(Source::pipedConsole, std::string(300, 'n') + "\nnext\n");
    std::array<char, kText> text = filled('x');
    ASSERT_EQ(reading.readLine(text), std::nullopt);
    EXPECT_EQ(view(text), std::string(kText, 'n'));
    ASSERT_EQ(reading.readLine(text), std::nullopt);
    EXPECT_EQ(view(text), padded("next"));
}

// A pipe or a terminal may hand over a line in pieces; a piece is no line.
TEST(ReadConsole, PartialDeliveriesMakeOneLine) {
    // None of these piece sizes matches the lines, so values, line ends and the skipped rest of a
    // line get cut at various places. With pieces of one byte, the "1" after 1996 may still be
    // undelivered when the statement has its value, and the reader must go on asking until it has
    // passed the LF.
    for (Source source : {Source::pipedConsole, Source::terminal}) {
        for (int chunk : {1, 2, 3, 7}) {
            SCOPED_TRACE(std::string(nameOf(source)) + " in pieces of " + std::to_string(chunk));
            Reading reading(source, "Sample Farm\n1996 1\n0\n", chunk);
            std::array<char, kText> text = filled('x');
            ASSERT_EQ(reading.readLine(text), std::nullopt);
            EXPECT_EQ(view(text), padded("Sample Farm"));
            double year = 0, flag = kUnset;
            ASSERT_EQ(reading.read({InputItem::real64(year)}), std::nullopt);
            ASSERT_EQ(reading.read({InputItem::real64(flag)}), std::nullopt);
            EXPECT_EQ(year, 1996.0);
            EXPECT_EQ(flag, 0.0) << "the rest of the typed line was passed over, though not yet delivered";
        }
    }
}

TEST(ReadConsole, PartialDeliveriesStillSeeTheTerminalRules) {
    {
        // Ctrl-Z, CR and LF each arrive on their own, so the reader cannot recognise the end mark
        // by looking at a single delivery; it has to judge the line it has put together.
        Reading reading(Source::terminal, "5\x1a\r\n", 1);
        std::int32_t value = kA;
        EXPECT_EQ(reading.read({InputItem::integer(value)}), 1) << "Ctrl-Z then Enter, in separate pieces";
        EXPECT_EQ(reading.fake.errors, ioReport(f::kEndOfInput, kRead, "CON"));
    }
    {
        // No single piece comes near 132 bytes: the first two make 100, and the third takes the
        // line past the limit. The length must therefore be counted over the whole line.
        Reading reading(Source::terminal, std::string(140, 'n') + "\n", 50);
        std::array<char, kText> text = filled('x');
        EXPECT_EQ(reading.readLine(text), 1) << "a long line in pieces";
        EXPECT_EQ(reading.fake.errors, ioReport(f::kConsoleLineTooLong, kRead, "CON"));
    }
}

// The end of the input has to serve as the end of the line: 1996 is still a complete value, and it
// is the next statement that fails. In pieces of two, the value must also not be taken as finished
// after "19".
TEST(ReadConsole, InputEndingWithoutALineEndStillEndsItsLine) {
    for (Source source : {Source::pipedConsole, Source::terminal}) {
        for (int chunk : {0, 2}) {
            SCOPED_TRACE(std::string(nameOf(source)) + " in pieces of " + std::to_string(chunk));
            Reading reading(source, "1996", chunk);
            double year = 0, more = kUnset;
            ASSERT_EQ(reading.read({InputItem::real64(year)}), std::nullopt) << reading.fake.errors;
            EXPECT_EQ(year, 1996.0);
            EXPECT_EQ(reading.read({InputItem::real64(more)}), 1);
            EXPECT_EQ(reading.fake.errors, ioReport(f::kEndOfInput, kRead, "CON"));
        }
    }
}

// No file is added to the fake system, so the values can come only from the keyboard. The read
// still goes through unit 50, which shows that the name CON decides where its input comes from.
TEST(ReadConsole, AnInputFileNamedConReadsTheKeyboard) {
    FakeOs fake;
    fake.keyboardInput = "1996 1 'Sample Farm'\n2 52.0 -5.5 172 6 18 30\n";
    RunState run(fake);
    textio::openUnit(run, kDataUnit, "CON", textio::OpenStatus::old, textio::Direction::read);
    Record record;
    std::vector<InputItem> items = record.items();
    ASSERT_EQ(endStatusOf([&] { textio::readFreeForm(run, kDataUnit, items); }), std::nullopt) << fake.errors;
    expectSampleRecord(record);
}

// ---------------------------------------------------------------- a data file that is a pipe

// What one statement of the data file's ten values gives: its end, its report
// and the values, written out.
std::string readTenValues(FakeOs& fake) {
    // Each call starts a fresh run on the given system and uses the same start values, so two
    // results differ only if the reads went differently. Items that a failure left unread keep
    // their start values and take part in the comparison.
    RunState run(fake);
    double year = 0, flag = 0, zone = 0, latitude = 0, longitude = 0, day = 0;
    std::array<char, kText> name = filled('-');
    std::array<std::int32_t, 3> hours{};
    std::vector<InputItem> items{InputItem::real64(year), InputItem::real64(flag),     InputItem::text(name),
                                 InputItem::real64(zone), InputItem::real64(latitude), InputItem::real64(longitude),
                                 InputItem::real64(day),  InputItem::integers(hours)};
    // The open is inside the guarded call too, so if it failed, its status and report would become
    // part of the result.
    const std::optional<int> status = endStatusOf([&] {
        textio::openUnit(run, kDataUnit, "site.dat", textio::OpenStatus::old, textio::Direction::read);
        textio::readFreeForm(run, kDataUnit, items);
    });
    // -1 stands for a statement that completed, which keeps it apart from the status 1 of a
    // failure. The error text is included, so two runs that fail must also fail with the same
    // report.
    std::string told = std::to_string(status.value_or(-1)) + fake.errors + "|" + view(name) + "|";
    for (double v : {year, flag, zone, latitude, longitude, day}) told += std::to_string(v) + " ";
    for (std::int32_t v : hours) told += std::to_string(v) + " ";
    return told;
}

// A pipe delivers its bytes in whatever pieces its writer sends: the values,
// the end marks and the end of the input must read as from a regular file of
// the same bytes, however they are cut. The regular file is the reference.
TEST(ReadDataPipe, ReadsAsTheSameBytesFromARegularFileHoweverTheyAreCut) {
    const std::string sample = "1996 1 'Sample Farm' -5 40 -75 172 12 12 30";
    // Built from a count and a character: a "\0" literal would give an empty string, and a \x1a
    // inside a longer literal could take in hexadecimal digits that follow it.
    const std::string z(1, '\x1a');
    const std::string nul(1, '\0');
    // With 1019 blanks, five marks bring the data to 1024 bytes, so the sample begins with the
    // second chunk. A run of 1024 marks fills the first chunk completely; with 1023 the LF is its
    // last byte, and the chunk is no longer made of marks alone.
    const std::string cases[] = {
        sample + "\n",
        sample,                       // no line end: the end of the input ends the last value
        sample + z,                   // Ctrl-Z at the very end comes to nothing
        sample + "\n" + z + z + nul,  // and so do several marks
        "1996 1 'Sample" + z + " Farm' -5 40 -75 172 12 12 30\n",    // a mark inside the name is a character
        "1996 1 'Sample Farm' -5 40 -75 172 12 12 30" + z + "\n",    // inside a number: F6101
        std::string(1019, ' ') + z + z + z + z + z + sample + "\n",  // marks across the first chunk's end
        std::string(1024, '\x1a') + sample + "\n",                   // a whole chunk of marks is the end
        std::string(1023, '\x1a') + "\n" + sample + "\n",            // one short of it is not
        "1996 1 'Sample Farm' -5 40 -75 172 12 12",                  // nine values: the end of the input
    };
    // The small pieces cut through values, the name and the marks. The sizes 1023 and 1024 let a
    // delivery stop one byte short of a full chunk or exactly at its end, where a short read could
    // be mistaken for the end of the input.
    const std::vector<std::vector<int>> cuts{{1}, {2}, {7}, {3, 1, 11}, {1000, 1}, {1023}, {1024, 5}};
    for (const std::string& data : cases) {
        FakeOs regular;
        regular.addFile("site.dat", data);
        // The regular file's result is computed once for each set of data and is itself not
        // checked against fixed values; this test claims equality, also for the rows that fail.
        const std::string expected = readTenValues(regular);
        for (const std::vector<int>& pieces : cuts) {
            FakeOs piped;
            // addFile hands back the stored file by reference, so it can be turned into a pipe
            // with its own piece sizes before readTenValues opens it.
            FakeFile& pipe = piped.addFile("site.dat", data);
            pipe.isPipe = true;
            pipe.pipeChunks = pieces;
            EXPECT_EQ(readTenValues(piped), expected) << "data of " << data.size() << " bytes, pieces of " << pieces[0];
        }
    }
}

}  // namespace
