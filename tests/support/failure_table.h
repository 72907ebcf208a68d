#pragma once
// Every end a run can have, written out for the tests on their own and never
// looked up in the program: the number of every input or output failure, the
// one-line text its report shows (as the README's table of failure numbers
// gives it to users), the statements that can meet it, and the exit status
// of each kind of end. The program's own table is checked against this one
// entry by entry (tests/textio/failure_table_test.cpp); every test that
// expects a failure report builds it from here.
//
//   I/O        CR LF "run-time error F" dddd keyword name ")" CR LF "- " text CR LF   status 1
//   math       CR LF "run-time error M620" n ": MATH" CR LF "- " function kind CR LF  status 1
//   fault      CR LF "run-time error M61" nn ": MATH" CR LF "- floating-point error: " text CR LF
//                                                                  status 128 + nn
//   division   CR LF "run-time error R6003" CR LF "- integer divide by 0" CR LF       status 255

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testsupport {

inline constexpr int kNormalEndStatus = 0;
inline constexpr int kIoFailureStatus = 1;
inline constexpr int kMathFailureStatus = 1;
inline constexpr int kDivisionFaultStatus = 255;

// The keywords of the statements an I/O failure report names.
inline constexpr std::string_view kRead = ": READ(";
inline constexpr std::string_view kWrite = ": WRITE(";
inline constexpr std::string_view kOpen = ": OPEN(";
inline constexpr std::string_view kClose = ": CLOSE(";

namespace failures {

// Reading a value, a line or a buffer.
inline constexpr int kIntegerTooLarge = 6100;      // beyond 2147483647 in magnitude
inline constexpr int kIntegerBadCharacter = 6101;  // a character outside an integer's form
inline constexpr int kRealSecondPoint = 6102;      // a second decimal point before any digit
inline constexpr int kRealBadForm = 6103;          // characters left over, an exponent without digits
inline constexpr int kRealTooLarge = 6104;         // beyond the largest value of the item
inline constexpr int kIntegerSecondHash = 6302;    // a second radix mark
inline constexpr int kIntegerBadRadix = 6303;      // a radix outside 2 to 36
inline constexpr int kConsoleLineTooLong = 6407;   // 132 bytes without a line end at a terminal
inline constexpr int kReadFailed = 6500;           // the system refuses the read
inline constexpr int kEndOfInput = 6501;           // nothing left to read
inline constexpr int kRepeatBelowOne = 6502;       // a repeat count below 1
inline constexpr int kSecondRepeat = 6503;         // a second "*" while a repeat is left
inline constexpr int kQuotedNumber = 6504;         // a number quoted or in parentheses
inline constexpr int kTextNotQuoted = 6505;        // a text value not between apostrophes

// Opening a file.
inline constexpr int kOpenInvalid = 6412;
inline constexpr int kAlreadyConnected = 6413;
inline constexpr int kOpenAccessDenied = 6414;
inline constexpr int kOpenNotFound = 6416;
inline constexpr int kOpenTooManyFiles = 6417;

// Passing a buffer to the system, on a write or on the close that writes the last one.
inline constexpr int kWriteAccessDenied = 6421;
inline constexpr int kWriteNoSpace = 6422;

}  // namespace failures

struct IoFailure {
    int number;
    std::string_view text;
    std::string_view statements;  // that may give it: R read, O open, W write and close
};

inline constexpr std::array<IoFailure, 21> kIoFailures{{
    {failures::kIntegerTooLarge, "integer value out of range", "R"},
    {failures::kIntegerBadCharacter, "invalid character in integer", "R"},
    {failures::kRealSecondPoint, "more than one decimal point in real", "R"},
    {failures::kRealBadForm, "invalid real number", "R"},
    {failures::kRealTooLarge, "real value out of range", "R"},
    {failures::kIntegerSecondHash, "more than one radix mark in integer", "R"},
    {failures::kIntegerBadRadix, "radix not between 2 and 36", "R"},
    {failures::kConsoleLineTooLong, "console input line too long", "R"},
    {failures::kOpenInvalid, "invalid file request", "O"},
    {failures::kAlreadyConnected, "file already connected to another unit", "O"},
    {failures::kOpenAccessDenied, "access to file denied", "O"},
    {failures::kOpenNotFound, "file not found", "O"},
    {failures::kOpenTooManyFiles, "too many open files", "O"},
    {failures::kWriteAccessDenied, "write refused: access denied", "W"},
    {failures::kWriteNoSpace, "write failed: no space left on device", "W"},
    {failures::kReadFailed, "read failed", "R"},
    {failures::kEndOfInput, "end of input reached", "R"},
    {failures::kRepeatBelowOne, "repeat count less than 1", "R"},
    {failures::kSecondRepeat, "more than one repeat count in value", "R"},
    {failures::kQuotedNumber, "number given in quotes or parentheses", "R"},
    {failures::kTextNotQuoted, "text value not between apostrophes", "R"},
}};

// F6422, a buffer the system cannot take, is a full disk as a rule; a buffer
// refused because the file would pass the size the system allows the process
// (ulimit -f) names that cause in its text instead.
inline constexpr IoFailure kWriteFileTooLarge{failures::kWriteNoSpace, "write failed: file too large", "W"};

// The entry of `number` with its usual text; nullptr when the table has none.
inline const IoFailure* findIoFailure(int number) {
    for (const IoFailure& failure : kIoFailures) {
        if (failure.number == number) return &failure;
    }
    return nullptr;
}

inline const IoFailure& ioFailure(int number) {
    const IoFailure* failure = findIoFailure(number);
    if (failure == nullptr) throw std::logic_error("no failure " + std::to_string(number) + " in the tests' table");
    return *failure;
}

// The exact bytes of the I/O failure report of `failure` on the statement of
// `keyword` (kRead, ...) and the connection `name`.
inline std::string ioReport(const IoFailure& failure, std::string_view keyword, std::string_view name) {
    return "\r\nrun-time error F" + std::to_string(failure.number) + std::string(keyword) + std::string(name) +
           ")\r\n- " + std::string(failure.text) + "\r\n";
}

// The same for `number` with its usual text.
inline std::string ioReport(int number, std::string_view keyword, std::string_view name) {
    return ioReport(ioFailure(number), keyword, name);
}

// The math-function, floating-point and division reports: everything after
// "run-time error ", and the status each ends with.
struct FixedReport {
    std::string_view code;
    std::string_view rest;  // everything after the code
    int status;
};

inline constexpr std::array<FixedReport, 8> kFixedReports{{
    {"M6201", ": MATH\r\n- asin: DOMAIN error\r\n", kMathFailureStatus},
    {"M6201", ": MATH\r\n- atan2: DOMAIN error\r\n", kMathFailureStatus},
    {"M6205", ": MATH\r\n- sin: TLOSS error\r\n", kMathFailureStatus},
    {"M6205", ": MATH\r\n- cos: TLOSS error\r\n", kMathFailureStatus},
    {"M6101", ": MATH\r\n- floating-point error: invalid\r\n", 128 + 1},
    {"M6103", ": MATH\r\n- floating-point error: divide by 0\r\n", 128 + 3},
    {"M6104", ": MATH\r\n- floating-point error: overflow\r\n", 128 + 4},
    {"R6003", "\r\n- integer divide by 0\r\n", kDivisionFaultStatus},
}};

}  // namespace testsupport
