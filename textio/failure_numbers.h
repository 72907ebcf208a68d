#pragma once
// The numbers of every input or output failure (shown as F and four digits),
// and the one-line text that each failure report shows.

#include <string_view>

namespace textio::failure {

// Reading values
inline constexpr int kIntegerTooLarge = 6100;
inline constexpr int kIntegerBadCharacter = 6101;
inline constexpr int kRealSecondPoint = 6102;
inline constexpr int kRealBadForm = 6103;
inline constexpr int kRealTooLarge = 6104;
inline constexpr int kIntegerSecondHash = 6302;
inline constexpr int kIntegerBadRadix = 6303;
inline constexpr int kConsoleLineTooLong = 6407;
inline constexpr int kReadFailed = 6500;
inline constexpr int kEndOfInput = 6501;
inline constexpr int kRepeatBelowOne = 6502;
inline constexpr int kSecondRepeat = 6503;
inline constexpr int kQuotedNumber = 6504;
inline constexpr int kTextNotQuoted = 6505;

// Opening
inline constexpr int kOpenInvalid = 6412;
inline constexpr int kAlreadyConnected = 6413;
inline constexpr int kOpenAccessDenied = 6414;
inline constexpr int kOpenNotFound = 6416;
inline constexpr int kOpenTooManyFiles = 6417;

// Writing a buffer out
inline constexpr int kWriteAccessDenied = 6421;
inline constexpr int kWriteNoSpace = 6422;

// A number that covers more than one cause names the cause in its text:
// F6422, a buffer the system cannot take, is a full disk as a rule, and a
// file grown to the size limit of the process (ulimit -f) when so told.
enum class Cause { usual, fileTooLarge };

// A failure met and not yet reported: its number (none when 0) and cause.
// The closing of units returns one instead of reporting it, so that the run
// end reports it once.
struct IoFailure {
    int number = 0;
    Cause cause = Cause::usual;
    explicit operator bool() const { return number != 0; }
};

// The text a report shows for `number` and its cause; empty for a number we
// do not know.
std::string_view failureText(int number, Cause cause = Cause::usual);

}  // namespace textio::failure
