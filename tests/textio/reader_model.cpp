#include "tests/textio/reader_model.h"

#include <cmath>
#include <cstdlib>

#include "tests/support/failure_table.h"

namespace readermodel {
namespace {

namespace failures = testsupport::failures;

constexpr std::size_t kValueTextRoom = 260;
constexpr std::size_t kRealTextLimit = 100;
constexpr int kMantissaDigits = 18;
constexpr std::int64_t kIntegerLimit = 2147483647;

// Thrown where a rule ends the statement with a failure.
struct Failed {
    int number;
};

// ---------------------------------------------------------------- conversions

struct IntegerResult {
    int failure = 0;
    std::int32_t value = 0;
};

// [sign] decimal digits; a lone sign (or nothing) is 0.
IntegerResult toInteger(std::string_view text) {
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') return {failures::kIntegerBadCharacter};
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kIntegerLimit) return {failures::kIntegerTooLarge};
    }
    return {0, static_cast<std::int32_t>(negative ? -magnitude : magnitude)};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct RealResult {
    int failure = 0;
    double value = 0;
};

// [sign] digits and at most one point, then E or D [sign] digits, or a sign and
// digits; no mantissa digit at all reads as zero.
RealResult toReal(std::string_view text) {
    if (text.size() > kRealTextLimit) return {failures::kRealBadForm};
    std::size_t at = 0;
    std::string mantissa;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) mantissa += text[at++];
    bool point = false;
    bool digit = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.') {
            if (point) return {digit ? failures::kRealBadForm : failures::kRealSecondPoint};
            point = true;
        } else if (isDigit(c)) {
            digit = true;
        } else {
            break;
        }
        mantissa += c;
    }
    std::string exponent;
    if (at < text.size()) {
        const char c = text[at];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') ++at;
        else if (c != '+' && c != '-') return {failures::kRealBadForm};
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) exponent += text[at++];
        const std::size_t digitsFrom = at;
        while (at < text.size() && isDigit(text[at])) exponent += text[at++];
        if (at == digitsFrom || at != text.size()) return {failures::kRealBadForm};
    }
    if (!digit) return {0, 0.0};
    // Generated values never hold more significant digits than the mantissa keeps.
    int significant = 0;
    bool leading = true;
    for (char c : mantissa) {
        if (!isDigit(c) || (leading && c == '0')) continue;
        leading = false;
        ++significant;
    }
    if (significant > kMantissaDigits) std::abort();
    const std::string decimal = mantissa + (exponent.empty() ? "" : "e" + exponent);
    const double value = std::strtod(decimal.c_str(), nullptr);
    if (std::isinf(value)) return {failures::kRealTooLarge};
    return {0, value};
}

// ---------------------------------------------------------------- the statement

enum class Terminator { comma, blank, slash };
enum class Mode { plain, parenthesised, quoted };

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

class Statement {
public:
    Statement(std::string_view file, const std::vector<Item>& items) : items_(items) {
        std::size_t end = file.size();
        while (end > 0 && (file[end - 1] == '\x1a' || file[end - 1] == '\0')) --end;
        text_ = std::string(file.substr(0, end));
        if (!text_.empty() && text_.back() != '\n') text_ += '\n';
        outcome_.values.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            outcome_.values[i].integer = kStartInteger;
            outcome_.values[i].real = kStartReal;
            if (items[i].kind == Kind::text) outcome_.values[i].text.assign(items[i].length, kStartTextFill);
        }
    }

    Outcome run() {
        try {
            readItems();
            // End of the statement: pass to the next line, unless the last
            // value was ended by a line end and so already stands there.
            if (!lineFinished_) nextLine();
        } catch (const Failed& failed) {
            outcome_.failure = failed.number;
        }
        outcome_.stop = at_;
        return outcome_;
    }

private:
    void readItems() {
        for (item_ = 0; item_ < items_.size(); ++item_) {
            // After a slash with no repeat left, every item keeps its content.
            if (last_ == Terminator::slash && repeatLeft_ == 0) return;
            if (repeatLeft_ > 0) {
                --repeatLeft_;
            } else {
                scanValue();
            }
            assign();
        }
    }

    // ------------------------------------------------ characters and lines

    char peek() {
        if (at_ >= text_.size()) throw Failed{failures::kEndOfInput};
        return text_[at_];
    }
    void take() { ++at_; }
    void nextLine() {
        while (peek() != '\n') take();
        take();
    }

    // ------------------------------------------------ scanning one value

    void scanValue() {
        value_.clear();
        quoted_.clear();
        mode_ = Mode::plain;
        lineFinished_ = false;
        for (;;) {
            const char c = peek();
            if (isLineEnd(c)) {
                if (lineEnd()) return;
            } else if (mode_ == Mode::quoted) {
                if (quotedCharacter(c)) return;
            } else {
                take();
                if (character(c)) return;
            }
        }
    }

    // A CR or LF, left unread: pass to the next line. A quoted text goes on
    // there without the line's first character (an empty line has none);
    // elsewhere the line end is a blank, and a value it ends is line finished.
    bool lineEnd() {
        nextLine();
        if (mode_ == Mode::quoted) {
            if (!isLineEnd(peek())) take();
            return false;
        }
        const bool ends = blank();
        if (ends) lineFinished_ = true;
        return ends;
    }

    bool quotedCharacter(char c) {
        take();
        if (c != '\'') {
            keepQuoted(c);
            return false;
        }
        const char next = peek();
        if (next == '\'') {
            take();
            keepQuoted('\'');
            return false;
        }
        // The apostrophe closes the text. A separator after it is the
        // terminator; anything else is left to begin the next value, as
        // after a blank.
        last_ = Terminator::blank;
        if (next == ',') last_ = Terminator::comma;
        if (next == '/') last_ = Terminator::slash;
        if (next == ' ' || next == '\t' || next == ')' || next == ',' || next == '/') take();
        return true;
    }

    // A quoted character goes straight into a text item, at the next
    // position, up to its length.
    void keepQuoted(char c) {
        const Item& item = items_[item_];
        if (item.kind == Kind::text && quoted_.size() < static_cast<std::size_t>(item.length)) {
            outcome_.values[item_].text[quoted_.size()] = c;
        }
        quoted_ += c;
    }

    // A character of a plain or parenthesised value, already taken; true when
    // it ends the value.
    bool character(char c) {
        switch (c) {
            case ' ':
            case '\t': return blank();
            case '(':
                if (!value_.empty()) break;
                mode_ = Mode::parenthesised;
                return false;
            case ')':
                if (mode_ != Mode::parenthesised) break;
                last_ = Terminator::blank;
                return true;
            case '\'':
                if (!value_.empty()) break;
                mode_ = Mode::quoted;
                return false;
            case '*': repeatMark(); return false;
            case ',': return comma();
            case '/': last_ = Terminator::slash; return true;
            default: break;
        }
        add(c);
        return false;
    }

    // An opening parenthesis begins a value, though it adds nothing to the
    // value text: from there on a blank or a comma is inside the value, and
    // the rules for a blank or comma before any value (skipped, a null after
    // r*, part of a blank-and-comma separator) no longer apply.
    bool blank() {
        if (mode_ == Mode::parenthesised) return false;
        if (value_.empty() && repeatLeft_ == 0) return false;
        // A value text still empty with a repeat left: r* was just given, and
        // the blank ends a null value (as it ends any other value).
        last_ = Terminator::blank;
        return true;
    }

    bool comma() {
        if (mode_ == Mode::parenthesised) {
            add(',');
            return false;
        }
        if (value_.empty() && last_ == Terminator::blank && repeatLeft_ == 0) {
            last_ = Terminator::comma;
            return false;
        }
        last_ = Terminator::comma;
        return true;
    }

    void repeatMark() {
        if (repeatLeft_ > 0) throw Failed{failures::kSecondRepeat};
        if (mode_ != Mode::plain) throw Failed{failures::kQuotedNumber};
        const IntegerResult count = toInteger(value_);
        if (count.failure != 0) throw Failed{count.failure};
        if (count.value < 1) throw Failed{failures::kRepeatBelowOne};
        repeatLeft_ = count.value - 1;
        value_.clear();
    }

    // A value too long for its room is as bad as a value can be for its item.
    void add(char c) {
        if (value_.size() == kValueTextRoom) {
            const Kind kind = items_[item_].kind;
            if (kind == Kind::text) throw Failed{failures::kTextNotQuoted};
            if (mode_ != Mode::plain) throw Failed{failures::kQuotedNumber};
            throw Failed{kind == Kind::integer ? failures::kIntegerTooLarge : failures::kRealBadForm};
        }
        value_ += c;
    }

    // ------------------------------------------------ assignment

    void assign() {
        const Item& item = items_[item_];
        Value& into = outcome_.values[item_];
        const bool null = mode_ == Mode::quoted ? quoted_.empty() : value_.empty();
        if (null) return;
        if (item.kind == Kind::text) {
            if (mode_ != Mode::quoted) throw Failed{failures::kTextNotQuoted};
            into.text = quoted_.substr(0, static_cast<std::size_t>(item.length));
            into.text.resize(static_cast<std::size_t>(item.length), ' ');
            into.assigned = true;
            return;
        }
        if (mode_ != Mode::plain) throw Failed{failures::kQuotedNumber};
        if (item.kind == Kind::integer) {
            const IntegerResult got = toInteger(value_);
            if (got.failure != 0) throw Failed{got.failure};
            into.integer = got.value;
        } else {
            const RealResult got = toReal(value_);
            if (got.failure != 0) throw Failed{got.failure};
            into.real = got.value;
        }
        into.assigned = true;
    }

    const std::vector<Item>& items_;
    std::string text_;
    std::size_t at_ = 0;
    std::size_t item_ = 0;
    Outcome outcome_;

    Terminator last_ = Terminator::comma;
    int repeatLeft_ = 0;
    std::string value_;
    std::string quoted_;
    Mode mode_ = Mode::plain;
    bool lineFinished_ = false;
};

}  // namespace

Outcome readStatement(std::string_view file, const std::vector<Item>& items) { return Statement(file, items).run(); }

}  // namespace readermodel
