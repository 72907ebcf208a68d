#include "textio/free_form_statement.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "textio/failure_numbers.h"
#include "textio/value_conversion.h"

namespace textio {
namespace {

constexpr char kApostrophe = '\'';
constexpr char kBlank = ' ';
// A quoted text is counted only this far; its characters beyond the room of
// the item and of the value text are passed over anyway.
constexpr int kQuotedLengthCap = std::numeric_limits<int>::max() / 2;

bool isLineEnd(char c) { return c == kCarriageReturn || c == kLineFeed; }

char* textElement(const InputItem& item, int index) {
    return static_cast<char*>(item.place) + static_cast<std::ptrdiff_t>(index) * item.length;
}

template <typename T>
T* element(const InputItem& item, int index) {
    return static_cast<T*>(item.place) + index;
}

}  // namespace

void FreeFormStatement::readElement(const InputItem& item, int index) {
    if (lastTerminator_ == Terminator::slash && repeatLeft_ == 0) return;
    if (repeatLeft_ > 0) {
        --repeatLeft_;
    } else {
        scanValue(item, index);
    }
    assign(item, index);
}

void FreeFormStatement::finish() {
    if (!lineFinished_) scanner_.passToNextLine();
    scanner_.finishStatement();
}

// ---------------------------------------------------------------- scanning

void FreeFormStatement::startValue(const InputItem& item, int index) {
    valueLength_ = 0;
    quotedLength_ = 0;
    mode_ = Mode::plain;
    lineFinished_ = false;
    const bool text = item.kind == InputItem::Kind::text;
    quotedInto_ = text ? textElement(item, index) : nullptr;
    quotedRoom_ = text ? item.length : 0;
}

void FreeFormStatement::scanValue(const InputItem& item, int index) {
    startValue(item, index);
    for (;;) {
        const char c = scanner_.peek();
        Step step = Step::goOn;
        if (isLineEnd(c)) {
            step = onLineEnd();
        } else if (mode_ == Mode::quoted) {
            step = onQuotedCharacter(c);
        } else {
            step = onCharacter(c, item);
        }
        if (step == Step::valueEnds) return;
    }
}

// A line end is left unread, and the reader passes to the next line. A quoted
// text goes on there, after that line's first character; anywhere else the
// line end is a blank, and a value it ends leaves the reader at the start of
// the next line.
FreeFormStatement::Step FreeFormStatement::onLineEnd() {
    scanner_.passToNextLine();
    if (mode_ == Mode::quoted) {
        // An empty line has no first character to lose; its own line end
        // comes next.
        if (!isLineEnd(scanner_.peek())) scanner_.advance();
        return Step::goOn;
    }
    const Step step = onBlank();
    if (step == Step::valueEnds) lineFinished_ = true;
    return step;
}

FreeFormStatement::Step FreeFormStatement::onCharacter(char c, const InputItem& item) {
    scanner_.advance();
    switch (c) {
        case kBlank:
        case '\t': return onBlank();
        case ',': return onComma(item);
        case '/': lastTerminator_ = Terminator::slash; return Step::valueEnds;
        case '*': onRepeatMark(); return Step::goOn;
        case '(':
            if (valueLength_ != 0) break;
            mode_ = Mode::parenthesised;
            return Step::goOn;
        case ')':
            if (mode_ != Mode::parenthesised) break;
            lastTerminator_ = Terminator::blank;
            return Step::valueEnds;
        case kApostrophe:
            if (valueLength_ != 0) break;
            mode_ = Mode::quoted;
            return Step::goOn;
        default: break;
    }
    addCharacter(c, item);
    return Step::goOn;
}

// A blank (or tab, or line end) before any character of the value is passed
// over, unless a repeat count was just given: then it ends a null value.
FreeFormStatement::Step FreeFormStatement::onBlank() {
    if (mode_ == Mode::parenthesised) return Step::goOn;
    if (valueLength_ == 0 && repeatLeft_ == 0) return Step::goOn;
    lastTerminator_ = Terminator::blank;
    return Step::valueEnds;
}

// A comma right after a blank that ended the previous value belongs to that
// separator; any other comma ends a value, a null one if nothing came before.
FreeFormStatement::Step FreeFormStatement::onComma(const InputItem& item) {
    if (mode_ == Mode::parenthesised) {
        addCharacter(',', item);
        return Step::goOn;
    }
    const bool completesSeparator = valueLength_ == 0 && lastTerminator_ == Terminator::blank && repeatLeft_ == 0;
    lastTerminator_ = Terminator::comma;
    return completesSeparator ? Step::goOn : Step::valueEnds;
}

// What was read so far is a repeat count r: this element and the next r - 1
// take the value that follows.
void FreeFormStatement::onRepeatMark() {
    if (repeatLeft_ > 0) scanner_.fail(failure::kSecondRepeat);
    if (mode_ != Mode::plain) scanner_.fail(failure::kQuotedNumber);
    const IntegerConversion count =
        convertInteger(std::string_view(valueText_.data(), static_cast<std::size_t>(valueLength_)));
    if (count.error != 0) scanner_.fail(count.error);
    if (count.value < 1) scanner_.fail(failure::kRepeatBelowOne);
    repeatLeft_ = count.value - 1;
    valueLength_ = 0;
}

void FreeFormStatement::addCharacter(char c, const InputItem& item) {
    if (valueLength_ == kValueTextRoom) failValueTooLong(item);
    valueText_[static_cast<std::size_t>(valueLength_++)] = c;
}

FreeFormStatement::Step FreeFormStatement::onQuotedCharacter(char c) {
    scanner_.advance();
    if (c == kApostrophe) return closeQuote();
    keepQuotedCharacter(c);
    return Step::goOn;
}

// Two apostrophes stand for one; a single one closes the text. Only a
// separator after it is taken as the terminator; anything else is left to
// begin the next value, as if a blank stood between.
FreeFormStatement::Step FreeFormStatement::closeQuote() {
    const char next = scanner_.peek();
    if (next == kApostrophe) {
        scanner_.advance();
        keepQuotedCharacter(kApostrophe);
        return Step::goOn;
    }
    lastTerminator_ = Terminator::blank;
    switch (next) {
        case kBlank:
        case '\t':
        case ')': scanner_.advance(); break;
        case ',':
            scanner_.advance();
            lastTerminator_ = Terminator::comma;
            break;
        case '/':
            scanner_.advance();
            lastTerminator_ = Terminator::slash;
            break;
        default: break;  // a line end stays unread, and so does the start of a next value
    }
    return Step::valueEnds;
}

// A quoted character goes straight into a text element; the first
// kValueTextRoom are also kept, for the elements that a repeat count gives
// the same text.
void FreeFormStatement::keepQuotedCharacter(char c) {
    if (quotedLength_ < quotedRoom_) quotedInto_[quotedLength_] = c;
    if (quotedLength_ < kValueTextRoom) valueText_[static_cast<std::size_t>(quotedLength_)] = c;
    if (quotedLength_ < kQuotedLengthCap) ++quotedLength_;
}

// Nothing overruns the value text: a value too long for it is as bad as a
// value can be for its item.
void FreeFormStatement::failValueTooLong(const InputItem& item) {
    if (item.kind == InputItem::Kind::text) scanner_.fail(failure::kTextNotQuoted);
    if (mode_ != Mode::plain) scanner_.fail(failure::kQuotedNumber);
    if (item.kind == InputItem::Kind::int32) scanner_.fail(failure::kIntegerTooLarge);
    scanner_.fail(failure::kRealBadForm);
}

// ---------------------------------------------------------------- assignment

void FreeFormStatement::assign(const InputItem& item, int index) {
    const bool null = mode_ == Mode::quoted ? quotedLength_ == 0 : valueLength_ == 0;
    if (null) return;
    if (item.kind == InputItem::Kind::text) return assignText(item, index);
    if (mode_ != Mode::plain) scanner_.fail(failure::kQuotedNumber);

    const std::string_view text(valueText_.data(), static_cast<std::size_t>(valueLength_));
    switch (item.kind) {
        case InputItem::Kind::int32: {
            const IntegerConversion got = convertInteger(text);
            if (got.error != 0) scanner_.fail(got.error);
            *element<std::int32_t>(item, index) = got.value;
            return;
        }
        case InputItem::Kind::real32: {
            const RealConversion<float> got = convertReal32(text);
            if (got.error != 0) scanner_.fail(got.error);
            *element<float>(item, index) = got.value;
            return;
        }
        case InputItem::Kind::real64: {
            const RealConversion<double> got = convertReal64(text);
            if (got.error != 0) scanner_.fail(got.error);
            *element<double>(item, index) = got.value;
            return;
        }
        case InputItem::Kind::text: break;
    }
}

// The quoted characters from the element's first, then blanks to its end.
void FreeFormStatement::assignText(const InputItem& item, int index) {
    if (mode_ != Mode::quoted) scanner_.fail(failure::kTextNotQuoted);
    char* field = textElement(item, index);
    int filled = std::min(quotedLength_, item.length);
    if (field != quotedInto_) {
        // An element given the value by a repeat count.
        filled = std::min(filled, kValueTextRoom);
        std::copy_n(valueText_.data(), filled, field);
    }
    std::fill(field + filled, field + item.length, kBlank);
}

}  // namespace textio
