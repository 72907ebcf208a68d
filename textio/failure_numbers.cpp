/*
 * Finds the one-line text of a failure by a linear search of a constant table, in which number and
 * cause together form the key.
 */
#include "textio/failure_numbers.h"

#include <array>

namespace textio::failure {
namespace {

struct FailureText {
    int number;
    std::string_view text;
    // Left out in a row, this is the usual cause, so only a number's further texts need to name
    // one.
    Cause cause = Cause::usual;
};

// The first match wins, so a pair of number and cause must not stand twice; kWriteNoSpace has two
// rows, told apart by cause alone.
constexpr std::array kTexts{
    FailureText{kIntegerTooLarge, "integer value out of range"},
    FailureText{kIntegerBadCharacter, "invalid character in integer"},
    FailureText{kRealSecondPoint, "more than one decimal point in real"},
    FailureText{kRealBadForm, "invalid real number"},
    FailureText{kRealTooLarge, "real value out of range"},
    FailureText{kIntegerSecondHash, "more than one radix mark in integer"},
    FailureText{kIntegerBadRadix, "radix not between 2 and 36"},
    FailureText{kConsoleLineTooLong, "console input line too long"},
    FailureText{kOpenInvalid, "invalid file request"},
    FailureText{kAlreadyConnected, "file already connected to another unit"},
    FailureText{kOpenAccessDenied, "access to file denied"},
    FailureText{kOpenNotFound, "file not found"},
    FailureText{kOpenTooManyFiles, "too many open files"},
    FailureText{kWriteAccessDenied, "write refused: access denied"},
    FailureText{kWriteNoSpace, "write failed: no space left on device"},
    FailureText{kWriteNoSpace, "write failed: file too large", Cause::fileTooLarge},
    FailureText{kReadFailed, "read failed"},
    FailureText{kEndOfInput, "end of input reached"},
    FailureText{kRepeatBelowOne, "repeat count less than 1"},
    FailureText{kSecondRepeat, "more than one repeat count in value"},
    FailureText{kQuotedNumber, "number given in quotes or parentheses"},
    FailureText{kTextNotQuoted, "text value not between apostrophes"},
};

}  // namespace

std::string_view failureText(int number, Cause cause) {
    for (const FailureText& entry : kTexts) {
        // With 6422 and fileTooLarge, the "no space left" row is passed over and the next one
        // matches. There is no falling back to the usual cause: 6421 with fileTooLarge gets the
        // empty text.
        if (entry.number == number && entry.cause == cause) return entry.text;
    }
    return {};
}

}  // namespace textio::failure
