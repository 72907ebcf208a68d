// The program's table of failure numbers and texts against the tests' own,
// written out from the rules in tests/support/failure_table.h: the same
// numbers, each with the same text, and no number besides.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/failure_table.h"
#include "textio/failure_numbers.h"

namespace {

namespace expected = testsupport::failures;
namespace product = textio::failure;

// Walks the tests' own table, so a number the program has dropped or reworded shows up here. The
// reverse direction, a number the program has in excess, is left to NoOtherNumberHasAText.
TEST(FailureTable, EveryNumberHasItsOwnText) {
    for (const testsupport::IoFailure& failure : testsupport::kIoFailures) {
        EXPECT_EQ(product::failureText(failure.number), failure.text) << "F" << failure.number;
    }
}

// This text is looked up with a cause besides the number, so the loop over the plain lookup does
// not reach it.
TEST(FailureTable, AFileTooLargeHasItsOwnText) {
    const testsupport::IoFailure& tooLarge = testsupport::kWriteFileTooLarge;
    EXPECT_EQ(product::failureText(tooLarge.number, product::Cause::fileTooLarge), tooLarge.text);
}

// Tries the 10000 numbers from 0 to 9999 in both forms of the lookup; an empty text means that the
// number is unknown.
TEST(FailureTable, NoOtherNumberHasAText) {
    constexpr int kLargestFourDigits = 9999;
    for (int number = 0; number <= kLargestFourDigits; ++number) {
        // The exemption covers the lookup with the cause alone. The same number still goes on to
        // the plain lookup below.
        if (number != testsupport::kWriteFileTooLarge.number) {
            EXPECT_EQ(product::failureText(number, product::Cause::fileTooLarge), "")
                << "F" << number << " has no text for a file too large";
        }
        // Numbers in the tests' table do have a text, and EveryNumberHasItsOwnText compares it.
        if (testsupport::findIoFailure(number) != nullptr) continue;
        EXPECT_EQ(product::failureText(number), "") << "F" << number << " is no failure of ours";
    }
}

// Checks which condition owns which number. If two constants had their values swapped, the numbers
// and texts would still agree and the other tests would pass; this one would fail.
TEST(FailureTable, EveryConditionHasItsNumber) {
    // The condition is there for the failure message, since two differing integers would not say
    // which rule is broken.
    struct Case {
        int product;
        int expected;
        const char* condition;
    };
    const Case cases[] = {
        {product::kIntegerTooLarge, expected::kIntegerTooLarge, "integer beyond 2147483647"},
        {product::kIntegerBadCharacter, expected::kIntegerBadCharacter, "character outside an integer"},
        {product::kRealSecondPoint, expected::kRealSecondPoint, "second point before any digit"},
        {product::kRealBadForm, expected::kRealBadForm, "real with characters left over"},
        {product::kRealTooLarge, expected::kRealTooLarge, "real beyond its item"},
        {product::kIntegerSecondHash, expected::kIntegerSecondHash, "second radix mark"},
        {product::kIntegerBadRadix, expected::kIntegerBadRadix, "radix outside 2 to 36"},
        {product::kConsoleLineTooLong, expected::kConsoleLineTooLong, "terminal line without a line end"},
        {product::kReadFailed, expected::kReadFailed, "read refused"},
        {product::kEndOfInput, expected::kEndOfInput, "end of input"},
        {product::kRepeatBelowOne, expected::kRepeatBelowOne, "repeat count below 1"},
        {product::kSecondRepeat, expected::kSecondRepeat, "second repeat count"},
        {product::kQuotedNumber, expected::kQuotedNumber, "number quoted or in parentheses"},
        {product::kTextNotQuoted, expected::kTextNotQuoted, "text not between apostrophes"},
        {product::kOpenInvalid, expected::kOpenInvalid, "open: invalid request"},
        {product::kAlreadyConnected, expected::kAlreadyConnected, "open: already connected"},
        {product::kOpenAccessDenied, expected::kOpenAccessDenied, "open: access denied"},
        {product::kOpenNotFound, expected::kOpenNotFound, "open: not found"},
        {product::kOpenTooManyFiles, expected::kOpenTooManyFiles, "open: too many files"},
        {product::kWriteAccessDenied, expected::kWriteAccessDenied, "write refused"},
        {product::kWriteNoSpace, expected::kWriteNoSpace, "write: no space"},
    };
    // Non-fatal, so one run lists every constant that differs.
    for (const Case& c : cases) EXPECT_EQ(c.product, c.expected) << c.condition;
}

}  // namespace
