/*
 * Splits a data file into values by free-form rules and notes where the day's characters stand, so
 * that a copy can swap them and nothing else. ValueScanner::next hands over one value per item of
 * kItems; it scans only when no repeat is owed, and the last terminator carries over from one scan
 * to the next. findDataFileFields checks each value as it comes and stops at the first failure.
 * The positions index the caller's own bytes, so withDay needs the same data, and fields whose
 * failure is empty.
 */
#include "days/data_file_fields.h"

#include <array>
#include <optional>
#include <string>

#include "days/real_form.h"

namespace days {
namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kApostrophe = '\'';
constexpr char kNul = '\0';
constexpr char kCtrlZ = '\x1a';
// solargeom keeps at most this many characters of a value that is not quoted.
constexpr std::size_t kValueTextRoom = 260;

enum class Kind { real, text };
struct Item {
    Kind kind;
    const char* name;  // as a refusal calls it
};
// The data file's values up to the day of the year, in solargeom's order.
constexpr std::array<Item, 7> kItems{{{Kind::real, "the year"},
                                      {Kind::real, "the summer-time flag"},
                                      {Kind::text, "the site name"},
                                      {Kind::real, "the time zone"},
                                      {Kind::real, "the latitude"},
                                      {Kind::real, "the longitude"},
                                      {Kind::real, "the day of the year"}}};
constexpr std::size_t kYearItem = 0;
constexpr std::size_t kDayItem = 6;

// How the last value ended matters to the next scan: a comma after a blank belongs to the same
// separator, a comma after a comma leaves a null value, and a slash lets no further scan start.
enum class Terminator { comma, blank, slash };
enum class Mode { plain, parenthesised, quoted };

// One value as the reader took it.
struct Value {
    Mode mode = Mode::plain;
    bool null = true;
    std::size_t begins = 0;  // a plain value's characters
    std::size_t ends = 0;
    bool shared = false;  // a repeat count gives it to more items than one
};

bool isLineEnd(char c) { return c == kLineFeed || c == kCarriageReturn; }

constexpr int kDecimalRadix = 10;
constexpr int kHashOnlyRadix = 16;  // "#1F"
constexpr int kSmallestRadix = 2;
constexpr int kLargestRadix = 36;  // digits 0 to 9, then A to Z
constexpr long kLargestInteger = 2147483647;

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + kDecimalRadix;
    if (c >= 'a' && c <= 'z') return c - 'a' + kDecimalRadix;
    return kLargestRadix;  // a digit of no radix
}

// A repeat count read as solargeom reads an integer: an optional sign, then
// decimal digits, or r#digits in radix r (2 to 36), or #digits in radix 16;
// a lone sign, or nothing, is 0. Nothing when it does not read.
std::optional<long> repeatCount(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (text.starts_with('+') || negative) text.remove_prefix(1);
    int radix = kDecimalRadix;
    if (const std::size_t hash = text.find('#'); hash != std::string_view::npos) {
        // With digits before the '#' the radix is built up from 0; with none it is 16 already and
        // the loop has nothing to read.
        radix = hash == 0 ? kHashOnlyRadix : 0;
        for (const char c : text.substr(0, hash)) {
            if (c < '0' || c > '9') return std::nullopt;
            // Growth stops once the radix is past 36, so a long run of digits cannot overflow:
            // "1000#1" stops at 100 and is refused below.
            if (radix <= kLargestRadix) radix = radix * kDecimalRadix + (c - '0');
        }
        if (radix < kSmallestRadix || radix > kLargestRadix) return std::nullopt;
        text.remove_prefix(hash + 1);
    }
    long magnitude = 0;
    for (const char c : text) {
        if (digitValue(c) >= radix) return std::nullopt;
        magnitude = magnitude * radix + digitValue(c);
        // Checked after each digit, so the next multiplication starts from at most 2147483647 and
        // stays far inside a 64-bit long.
        if (magnitude > kLargestInteger) return std::nullopt;
    }
    return negative ? -magnitude : magnitude;
}

// The values of the file in order, as solargeom's free-form reader splits them.
class ValueScanner {
public:
    // The copy differs from `data` at most by a line feed added at the end, so positions found in
    // it hold for `data` as well.
    explicit ValueScanner(std::string_view data) : text_(data) {
        // The last line of a file always ends, as solargeom reads it.
        if (text_.empty() || text_.back() != kLineFeed) text_ += kLineFeed;
    }

    // The next item's value; false with `failure` set when it cannot be read.
    bool next(Value& value, std::string& failure, const char* itemName) {
        // Repeats still owed come first: in "2*5/" the second 5 is handed over before the slash
        // refuses the next item.
        if (terminator_ == Terminator::slash && repeatLeft_ == 0) {
            failure = std::string("a slash ends the values before ") + itemName;
            return false;
        }
        if (repeatLeft_ > 0) {
            --repeatLeft_;
            value = current_;
            return true;
        }
        if (!scan(failure, itemName)) return false;
        value = current_;
        return true;
    }
    int repeatLeft() const { return repeatLeft_; }

private:
    bool scan(std::string& failure, const char* itemName) {
        current_ = Value{};
        // Counts the characters outside quotes since the value, or the part after its '*', began;
        // `begins` has no meaning while this is 0.
        std::size_t length = 0;
        std::size_t quoted = 0;
        for (;;) {
            if (at_ >= text_.size()) {
                failure = std::string("the file ends before ") + itemName;
                return false;
            }
            const char c = text_[at_];
            if (isLineEnd(c)) {
                passToNextLine();
                if (current_.mode == Mode::quoted) {
                    // The character passed over may even be an apostrophe, which then does not
                    // close the text. An empty next line has none to pass over, and its line end
                    // is handled on the next turn.
                    if (at_ < text_.size() && !isLineEnd(text_[at_])) ++at_;
                    continue;
                }
                if (blankEnds(length)) break;
                continue;
            }
            // From here at_ is one past `c`, which is why a value begins at at_ - 1 and ends at
            // at_.
            ++at_;
            if (current_.mode == Mode::quoted) {
                if (c != kApostrophe) {
                    ++quoted;
                } else if (at_ < text_.size() && text_[at_] == kApostrophe) {
                    // A doubled apostrophe stands for one character and leaves the text open:
                    // 'O''Brien' counts 7.
                    ++at_;
                    ++quoted;
                } else {
                    closeQuote();
                    break;
                }
                continue;
            }
            if (c == ' ' || c == '\t') {
                if (blankEnds(length)) break;
                continue;
            }
            if (c == ',') {
                if (current_.mode == Mode::parenthesised) {
                    ++length;
                    continue;
                }
                // In "1996 , 0" the blank has ended 1996, so the comma is passed over as part of
                // that separator; in "1996,,0" the second comma finds a comma before it and ends a
                // null value. After a repeat count, as in "2*,", the comma ends the null value
                // being repeated.
                const bool separator = length == 0 && terminator_ == Terminator::blank && repeatLeft_ == 0;
                terminator_ = Terminator::comma;
                if (separator) continue;
                break;
            }
            if (c == '/') {
                terminator_ = Terminator::slash;
                break;
            }
            if (c == '*') {
                if (!takeRepeatCount(length, failure, itemName)) return false;
                // The characters so far were the count, so the value starts afresh: in "1*45"
                // `begins` moves on to the 4.
                length = 0;
                continue;
            }
            if (c == '(' && length == 0) {
                current_.mode = Mode::parenthesised;
                continue;
            }
            if (c == ')' && current_.mode == Mode::parenthesised) {
                terminator_ = Terminator::blank;
                break;
            }
            if (c == kApostrophe && length == 0) {
                current_.mode = Mode::quoted;
                continue;
            }
            // A plain value has no gaps, since a blank, a comma, a slash or a '*' ends the run, so
            // [begins, ends) holds exactly its characters.
            if (length == 0) current_.begins = at_ - 1;
            current_.ends = at_;
            if (++length > kValueTextRoom) {
                failure = std::string(itemName) + " is too long";
                return false;
            }
        }
        current_.null = current_.mode == Mode::quoted ? quoted == 0 : length == 0;
        // A count of 1 leaves nothing over, so the day in "1*45" is still its own and may be
        // replaced.
        current_.shared = repeatLeft_ > 0;
        return true;
    }

    // A blank (a tab, a line end) ends the value once it has a character,
    // or a null one right after a repeat count.
    bool blankEnds(std::size_t length) {
        if (current_.mode == Mode::parenthesised) return false;
        // Blanks ahead of a value are skipped, but in "2* " the blank ends a null value, because a
        // count is waiting for one.
        if (length == 0 && repeatLeft_ == 0) return false;
        terminator_ = Terminator::blank;
        return true;
    }

    // Takes at most one separator after the closing apostrophe. Anything else stays for the next
    // scan, so in 'A'5 the 5 begins the next value.
    void closeQuote() {
        terminator_ = Terminator::blank;
        if (at_ >= text_.size()) return;
        switch (text_[at_]) {
            case ' ':
            case '\t':
            case ')': ++at_; break;
            case ',':
                ++at_;
                terminator_ = Terminator::comma;
                break;
            case '/':
                ++at_;
                terminator_ = Terminator::slash;
                break;
            default: break;  // a line end, or the start of the next value
        }
    }

    bool takeRepeatCount(std::size_t length, std::string& failure, const char* itemName) {
        if (repeatLeft_ > 0 || current_.mode != Mode::plain) {
            failure = std::string("a stray '*' in ") + itemName;
            return false;
        }
        // With nothing before the '*', `begins` points at no count, so an empty text is read
        // instead; it comes out as 0 and is refused.
        const std::string_view count =
            length == 0 ? std::string_view() : std::string_view(text_).substr(current_.begins, length);
        const std::optional<long> r = repeatCount(count);
        if (!r || *r < 1) {
            failure = std::string("a repeat count that is not a whole number from 1 in ") + itemName;
            return false;
        }
        // The scan under way yields the first of the r values, so "3*" leaves 2 for later calls of
        // next().
        repeatLeft_ = static_cast<int>(*r - 1);
        return true;
    }

    void passToNextLine() {
        const std::size_t lineFeed = text_.find(kLineFeed, at_);
        at_ = lineFeed == std::string::npos ? text_.size() : lineFeed + 1;
    }

    std::string text_;
    std::size_t at_ = 0;
    Terminator terminator_ = Terminator::comma;
    int repeatLeft_ = 0;
    Value current_;
};

std::string numberFailure(const Item& item, const Value& value, std::string_view data) {
    if (value.mode != Mode::plain) return std::string(item.name) + " is not a number (it is quoted or in parentheses)";
    if (!realValue(data.substr(value.begins, value.ends - value.begins))) {
        return std::string(item.name) + " is not a number";
    }
    return {};
}

std::string itemFailure(const Item& item, const Value& value, std::string_view data) {
    // Null values pass here whatever the item; findDataFileFields and dayFailure refuse them for
    // the year and the day.
    if (value.null) return {};
    if (item.kind == Kind::text) {
        return value.mode == Mode::quoted ? std::string() : std::string(item.name) + " is not between apostrophes";
    }
    return numberFailure(item, value, data);
}

std::string dayFailure(const Value& day, int repeatLeft) {
    if (day.null) return "the day of the year is a null value (nothing between its separators)";
    // `shared` stays set on the last repeat, when repeatLeft is already 0: "4*1" after the site
    // name makes the day the fourth 1, and it is refused.
    if (day.shared || repeatLeft > 0) return "a repeat count gives the day of the year to other values too";
    return {};
}

}  // namespace

DataFileFields findDataFileFields(std::string_view data) {
    DataFileFields fields;
    ValueScanner scanner(data);
    for (std::size_t at = 0; at < kItems.size(); ++at) {
        Value value;
        if (!scanner.next(value, fields.failure, kItems[at].name)) return fields;
        fields.failure = itemFailure(kItems[at], value, data);
        if (!fields.failure.empty()) return fields;
        if (at == kYearItem) {
            if (value.null) {
                fields.failure = "the year is a null value (nothing between its separators)";
                return fields;
            }
            // itemFailure has already had realValue accept these same characters, and a null year
            // has returned above, so there is a value to dereference.
            fields.year = *realValue(data.substr(value.begins, value.ends - value.begins));
        }
        if (at == kDayItem) {
            fields.failure = dayFailure(value, scanner.repeatLeft());
            if (!fields.failure.empty()) return fields;
            fields.dayBegins = value.begins;
            fields.dayEnds = value.ends;
        }
    }
    const std::string_view beforeDayEnds = data.substr(0, fields.dayEnds);
    if (beforeDayEnds.find(kNul) != std::string_view::npos || beforeDayEnds.find(kCtrlZ) != std::string_view::npos) {
        fields.failure = "a NUL or Ctrl-Z byte stands before the day of the year's end";
    }
    return fields;
}

// The length may change: 45 replaced by 120 makes the copy one byte longer and moves what follows.
std::string withDay(std::string_view data, const DataFileFields& fields, int day) {
    std::string copy(data.substr(0, fields.dayBegins));
    copy += std::to_string(day);
    copy += data.substr(fields.dayEnds);
    return copy;
}

}  // namespace days
