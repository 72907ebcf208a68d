/*
 * Runs one report's bytes through the reader, the table writers, the chart and the day and month
 * summaries, and tests what comes out against rules worked out here. checkCompanions is the way
 * in: checkReader reads the bytes three ways and hands back one Reading, and the later checks run
 * on that Reading if the reader reported no failure. The CSV and JSON text is parsed back by small
 * strict readers written here, while the charts are read back through charttest. A rule that does
 * not hold throws Broken, which ends the run at that rule and becomes the verdict's problem.
 */
#include "tests/fuzz_companions/companion_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <exception>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "chart/sky_model.h"
#include "chart/sun_path_chart.h"
#include "companion/horizon_profile.h"
#include "companion/plane.h"
#include "report/byte_source.h"
#include "report/day_summary.h"
#include "report/month_summary.h"
#include "report/reader.h"
#include "table/plane_cell.h"
#include "table/table_format.h"
#include "table/table_row.h"
#include "tests/support/chart_reading.h"

namespace companionfuzz {
namespace {

constexpr std::int64_t kFirstRowLine = 5;  // after the four heading lines
// A field four characters wide has room for three digits after a minus sign or four without one,
// hence -999 to 9999.
constexpr int kLowestHour = -999;          // I4
constexpr int kHighestHour = 9999;
constexpr int kMinutesPerHour = 60;
constexpr int kHalfTurn = 18000;  // hundredths of a degree
constexpr int kWholeTurn = 36000;
// The zenith angle and the elevation add up to this, so checkValues can test them exactly in whole
// hundredths.
constexpr int kRightAngle = 9000;
constexpr int kHoursPerDay = 24;
constexpr double kMinutesPerDay = kHoursPerDay * kMinutesPerHour;
constexpr int kMonths = 12;
constexpr std::size_t kChunkSizes = 7;  // a few bytes at a time: 1 to 7
// Comparisons of drawn positions allow this much, since a point exactly on an edge may be rounded
// to just outside it.
constexpr double kDrawingSlack = 0.01;  // the chart's coordinates are rounded to 2 decimals

// Columns whose JSON values must be strings. A column not listed here must be a JSON number or
// null, and its characters must match the CSV field.
constexpr std::array kTextColumns{std::string_view("site"), std::string_view("date"), std::string_view("clock")};

// Thrown by a rule that does not hold; caught once, as the verdict's problem.
struct Broken {
    std::string what;
};

// The message is an ordinary argument and is built even when the rule holds, so anything it
// dereferences must already be known to exist.
void require(bool holds, const std::string& what) {
    if (!holds) throw Broken{what};
}

// Hands out the text a few bytes at a time, as a pipe might.
class ChunkedSource final : public report::ByteSource {
public:
    // The chunk must be at least 1: with 0, read would return 0 bytes while text was still left.
    // checkReader passes 1 to 7.
    ChunkedSource(std::string_view text, std::size_t chunk) : text_(text), chunk_(chunk) {}
    long read(char* into, std::size_t most) override {
        // The smallest of the room offered, the chunk and what is left; once the text is used up
        // this is 0, and read returns 0 from then on.
        const std::size_t count = std::min({most, chunk_, text_.size()});
        std::copy_n(text_.data(), count, into);
        text_.remove_prefix(count);
        return static_cast<long>(count);
    }

private:
    // A view of the caller's bytes, not a copy, so those bytes must outlive the source. Its front
    // moves forward with each read.
    std::string_view text_;
    std::size_t chunk_;
};

// What one pass of the reader gave. The heading and rows are filled only when headingRead is true,
// and an empty failure means the report was read to its end.
struct Reading {
    bool headingRead = false;
    report::ReportHeading heading;
    std::vector<report::ReportRow> rows;
    std::string failure;
};

// Rows read before a failure stay in the result, so a report that breaks off at its third row
// still yields two rows and a failure.
Reading readAll(report::ByteSource& source) {
    Reading reading;
    report::ReportReader reader(source);
    reading.headingRead = reader.readHeading();
    if (reading.headingRead) {
        reading.heading = reader.heading();
        report::ReportRow row;
        while (reader.nextRow(row)) reading.rows.push_back(row);
    }
    // Asked for after the last nextRow, so it covers a failure among the rows as well as one in
    // the heading.
    reading.failure = reader.failure();
    return reading;
}

bool sameHeading(const report::ReportHeading& a, const report::ReportHeading& b) {
    return a.siteName == b.siteName && a.latitude == b.latitude && a.longitude == b.longitude &&
           a.dayOfYear == b.dayOfYear && a.year == b.year && a.clock == b.clock;
}

bool sameRows(const std::vector<report::ReportRow>& a, const std::vector<report::ReportRow>& b) {
    // The form of std::equal with both ends gives false for lists of different lengths instead of
    // running past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const report::ReportRow& x, const report::ReportRow& y) {
                          return x.lineNumber == y.lineNumber && x.hour == y.hour && x.minute == y.minute &&
                                 x.zenith == y.zenith && x.azimuth == y.azimuth;
                      });
}

// Sorts a failure into one of the known kinds by how its text begins. An unknown beginning gives
// an empty string, which checkReader treats as a broken rule, so a new kind of failure in the
// reader needs its own line here.
std::string outcomeOf(const std::string& failure) {
    if (failure.empty()) return "read";
    if (failure.starts_with("not a solargeom report")) return "not-a-report";
    if (failure.starts_with("truncated heading")) return "truncated-heading";
    if (failure.starts_with("line ") && failure.size() > 5 && failure[5] >= '1' && failure[5] <= '9') return "bad-line";
    return {};
}

// An absent value passes, so this limits a value where there is one but does not demand one. Both
// bounds are included.
template <typename T>
bool within(const std::optional<T>& value, int lowest, int highest) {
    if (!value) return true;
    int v = 0;
    // Chosen at compile time because the two kinds of value are read differently: hundredths
    // through their count member, plain integers directly.
    if constexpr (std::is_same_v<T, report::Hundredths>) {
        v = value->count;
    } else {
        v = *value;
    }
    return v >= lowest && v <= highest;
}

// Declared ahead because checkReader needs it before the text rules further down define it.
bool validUtf8(std::string_view text);

// Fills `whole` for the later checks and returns the kind of outcome. The bytes are read in one
// go, in small pieces and by the whole-report call, and all three must agree on the failure, and
// on heading and rows where those are kept.
std::string checkReader(std::string_view bytes, Reading& whole) {
    report::TextSource source(bytes);
    whole = readAll(source);
    const std::string outcome = outcomeOf(whole.failure);
    require(!outcome.empty(), "a failure the reader does not table: " + whole.failure);
    // A failure is reported as one line, so no CR or LF from the input may slip into it.
    require(whole.failure.find_first_of("\r\n") == std::string::npos, "a failure of more than one line");
    require(validUtf8(whole.failure), "a failure line that is not UTF-8: " + whole.failure);
    require(whole.headingRead || !whole.failure.empty(), "a heading refused without a reason");

    // The piece size follows from the input's length, so the same input always repeats the same
    // run: 20 bytes give 1 + 20 % 7 = 7 at a time, 21 bytes give 1.
    ChunkedSource chunked(bytes, 1 + bytes.size() % kChunkSizes);
    const Reading pieces = readAll(chunked);
    require(pieces.failure == whole.failure, "another failure when the bytes come a few at a time: " + pieces.failure);
    require(pieces.headingRead == whole.headingRead && sameHeading(pieces.heading, whole.heading),
            "another heading when the bytes come a few at a time");
    require(sameRows(pieces.rows, whole.rows), "other rows when the bytes come a few at a time");

    const report::ReportOutcome atOnce = report::readReport(bytes);
    require(atOnce.failure == whole.failure, "the whole-report reader fails otherwise: " + atOnce.failure);
    if (atOnce.ok()) {
        require(sameHeading(atOnce.report.heading, whole.heading), "the whole-report reader reads another heading");
        require(sameRows(atOnce.report.rows, whole.rows), "the whole-report reader reads other rows");
    } else {
        // The whole-report call must drop its rows on failure, while `whole` may still hold those
        // before the bad line, so the two lists are not compared here.
        require(atOnce.report.rows.empty(), "rows kept from a report that failed");
    }

    if (whole.headingRead) {
        // (The clock is an enum of the two clocks: the reader refuses any other word.)
        require(whole.heading.siteName.empty() || whole.heading.siteName.back() != ' ',
                "a name kept with its trailing blank");
    }
    for (std::size_t i = 0; i < whole.rows.size(); ++i) {
        const report::ReportRow& row = whole.rows[i];
        require(row.lineNumber == kFirstRowLine + static_cast<std::int64_t>(i), "rows not numbered one a line");
        // This is the range of the field as printed, not of a clock. The table's hour is held to 0
        // to 23 later, in checkValues.
        require(within(row.hour, kLowestHour, kHighestHour), "an hour out of its field's range");
        require(within(row.minute, 0, kMinutesPerHour - 1), "a minute out of 0 to 59");
        require(within(row.zenith, 0, kHalfTurn), "a zenith angle out of 0 to 180");
        // Both ends are allowed, so 360.00 is accepted beside 0.00.
        require(within(row.azimuth, 0, kWholeTurn), "an azimuth out of 0 to 360");
    }
    return outcome;
}

// ---- text rules, worked out here apart from the product's own code ----

// Well-formed UTF-8: no stray continuation, no overlong form, no surrogate, nothing past U+10FFFF.
bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int more = 0;
        // The smallest code point that needs this many bytes. C0 80 decodes to 0, below 0x80, and
        // is refused as overlong.
        unsigned lowest = 0;
        unsigned code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            // The mask strips the length marker from the lead byte and leaves the top bits of the
            // code point.
            more = 1, lowest = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            more = 2, lowest = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            more = 3, lowest = 0x10000, code = lead & 0x07;
        } else {
            // A continuation byte (80 to BF) standing first, or a byte from F8 up, cannot begin a
            // sequence.
            return false;
        }
        // i + more is the index of the sequence's last byte, so a sequence cut off by the end of
        // the text is refused before the loop reads past it.
        if (i + static_cast<std::size_t>(more) >= text.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 * 64 + 0x29 gives
            // 0xE9.
            code = (code << 6) | (next & 0x3F);
        }
        // Lead bytes F5 to F7 pass the mask above and are caught here, as they decode to values
        // past 0x10FFFF.
        if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// The reverse of validUtf8's decoding: 0xE9 becomes C3 A9. It does not test the code itself;
// JsonLine::string refuses surrogates beforehand, and a joined pair cannot exceed 0x10FFFF.
void appendUtf8(unsigned code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// RFC 4180 records with LF line ends; every record ends with its LF.
std::vector<std::vector<std::string>> csvRecords(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    std::size_t at = 0;
    while (at < text.size()) {
        std::vector<std::string> record;
        // Runs at least once per record, so an empty line is a record of one empty field, and a
        // comma just before the LF adds a last empty field.
        for (bool more = true; more;) {
            std::string field;
            // A quote opens a quoted field only as the field's first character; later in an
            // unquoted field it breaks the rule below.
            if (at < text.size() && text[at] == '"') {
                ++at;
                for (;;) {
                    require(at < text.size(), "a CSV quoted field without its closing quote");
                    if (text[at] == '"') {
                        // A doubled quote stands for one quote and the field goes on; a single one
                        // closes it. The field \"a\"\"b\" is thus read as a\"b.
                        if (at + 1 < text.size() && text[at + 1] == '"') {
                            field += '"';
                            at += 2;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    // Inside quotes commas and line ends are data, so one record may span several
                    // lines of text.
                    field += text[at++];
                }
            } else {
                while (at < text.size() && text[at] != ',' && text[at] != '\n') {
                    require(text[at] != '"' && text[at] != '\r', "a CSV field holding a quote or CR without quotes");
                    field += text[at++];
                }
            }
            // Must come before the next test, which reads text[at]. It also refuses a last record
            // that ends without its LF.
            require(at < text.size(), "a CSV record without its line end");
            // An unquoted field stops at one of these two anyway, so this catches text after a
            // closing quote.
            require(text[at] == ',' || text[at] == '\n', "a CSV quoted field followed by more than a separator");
            more = text[at] == ',';
            // Steps over the comma or the LF alike, leaving `at` at the start of the next field or
            // the next record.
            ++at;
            record.push_back(std::move(field));
        }
        records.push_back(std::move(record));
    }
    return records;
}

// One JSON value of ours: a string, a number or null, as its decoded text
// (a number's own characters); `isString` says which.
struct JsonValue {
    std::optional<std::string> text;  // absent for null
    bool isString = false;
};

// A strict reader for one flat JSON object, working through the line with a single forward
// position. It takes no blanks between tokens and no nested values, true or false, so a table line
// using any of these breaks a rule.
class JsonLine {
public:
    explicit JsonLine(std::string_view text) : text_(text) {}

    // Members are kept in written order, repeated keys included, because checkTable compares them
    // with the columns one by one. It reads from the current position to the end of the line, so
    // one JsonLine serves for one call.
    std::vector<std::pair<std::string, JsonValue>> object() {
        std::vector<std::pair<std::string, JsonValue>> members;
        expect('{');
        if (peek() == '}') {
            ++at_;
        } else {
            for (;;) {
                std::string key = string();
                expect(':');
                // std::move is only a cast here; the key is moved inside emplace_back, after
                // value() has read the rest of the member.
                members.emplace_back(std::move(key), value());
                if (peek() == ',') {
                    ++at_;
                    continue;
                }
                expect('}');
                break;
            }
        }
        // Nothing may follow the closing brace, not even a blank; checkTable has already cut off
        // the LF.
        require(at_ == text_.size(), "a JSON line with more after its object");
        return members;
    }

private:
    // Gives NUL at the end instead of reading past it. NUL matches no character this reader looks
    // for, so a cut-off line fails at the next test.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void expect(char c) {
        require(peek() == c && at_ < text_.size(), std::string("a JSON line wanting '") + c + "'");
        ++at_;
    }
    // Called with the position just after the u of an escape; reads four digits of either case and
    // moves past them.
    unsigned hex4() {
        unsigned code = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = peek();
            require(std::isxdigit(static_cast<unsigned char>(c)) != 0, "a JSON \\u escape without four hex digits");
            // Setting bit 0x20 turns a capital letter into its small one, so 'C' and 'c' both give
            // 12. Digits sort before letters in ASCII, which makes the first comparison enough.
            code = code * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
            ++at_;
        }
        return code;
    }
    std::string string() {
        expect('"');
        std::string out;
        // Marks the start of the raw characters, so that the UTF-8 test at the end covers the line
        // as written, not the decoded text.
        std::size_t rawStart = at_;
        for (;;) {
            require(at_ < text_.size(), "a JSON string without its closing quote");
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') break;
            // Refuses raw control characters, a raw LF among them, as JSON demands that they be
            // escaped.
            require(c >= 0x20, "a control character unescaped in a JSON string");
            if (c != '\\') {
                // Bytes of a longer UTF-8 character are copied one at a time; whether they belong
                // together is settled after the loop.
                out += static_cast<char>(c);
                ++at_;
                continue;
            }
            ++at_;
            const char e = peek();
            // With a backslash as the line's last character, `e` is NUL and the position ends one
            // past the text; the default case throws before it is used again.
            ++at_;
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned code = hex4();
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        expect('\\');
                        expect('u');
                        const unsigned low = hex4();
                        require(low >= 0xDC00 && low <= 0xDFFF, "a JSON high surrogate without its low one");
                        // Joins two surrogates into one code point: D83D and DE00 give 0x10000 +
                        // (0x3D << 10) + 0x200 = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else {
                        require(code < 0xDC00 || code > 0xDFFF, "a lone JSON low surrogate");
                    }
                    appendUtf8(code, out);
                    break;
                }
                default: require(false, "an unknown JSON escape");
            }
        }
        require(validUtf8(text_.substr(rawStart, at_ - rawStart)), "a JSON string that is not UTF-8");
        // The loop stopped on the closing quote without taking it; this steps over it.
        ++at_;
        return out;
    }
    // Returns the characters as written, not a numeric value, so that checkTable can compare a
    // number with its cell exactly: 12.5 and 12.50 are different here.
    std::string number() {
        const std::size_t start = at_;
        auto digits = [&] {
            const std::size_t from = at_;
            while (std::isdigit(static_cast<unsigned char>(peek())) != 0) ++at_;
            return at_ - from;
        };
        if (peek() == '-') ++at_;
        const std::size_t first = at_;
        const std::size_t whole = digits();
        // A lone 0 before the point is allowed, as in 0.50 or -0.50, but 00.50 and .50 are
        // refused.
        require(whole > 0 && (whole == 1 || text_[first] != '0'), "a JSON number without digits or with a leading 0");
        if (peek() == '.') {
            ++at_;
            require(digits() > 0, "a JSON number without digits after its point");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (peek() == '+' || peek() == '-') ++at_;
            require(digits() > 0, "a JSON exponent without digits");
        }
        return std::string(text_.substr(start, at_ - start));
    }
    JsonValue value() {
        if (peek() == '"') return {string(), true};
        // Only the four letters are looked at; anything stuck to them, as in nullx, is refused by
        // object(), which then wants a comma or a brace.
        if (text_.substr(at_).starts_with("null")) {
            at_ += 4;
            return {std::nullopt, false};
        }
        // Any other text ends up here too, and breaks the rule on digits unless it starts like a
        // number.
        return {number(), false};
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// "-12.34" as -1234 hundredths; absent when not written so.
std::optional<int> hundredthsOf(const std::string& text) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t point = text.find('.');
    // Demands at least one digit before the point and exactly two characters after it, so \"-.50\"
    // and \"12.3\" are both absent.
    if (point == std::string::npos || point == at || text.size() != point + 3) return std::nullopt;
    int count = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        if (i == point) continue;
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return std::nullopt;
        count = count * 10 + (text[i] - '0');
    }
    // The sign is put on last, so it is not lost when the whole part is 0: \"-0.05\" gives -5. For
    // \"-12.34\" the count grows 1, 12, 123, 1234 and becomes -1234.
    return at == 1 ? -count : count;
}

// A whole number of at most six characters, a limit that keeps the sum well inside an int. Leading
// zeros are accepted, as the \"03\" of a date needs; an empty text, a lone minus or any other
// character gives no value.
std::optional<int> wholeOf(const std::string& text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    std::size_t at = text.starts_with('-') ? 1 : 0;
    if (at == text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return at == 1 ? -value : value;
}

// The Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool leapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the array unchecked; callers test or limit it first.
int daysInMonth(int year, int month) {
    constexpr std::array<int, kMonths> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leapYear(year) ? 1 : 0);
}

// A name that is not a column gives the number of columns, and callers index with the result
// directly, so the names used in this file must match those in table::kColumns.
std::size_t columnNamed(std::string_view name) {
    return static_cast<std::size_t>(std::find(table::kColumns.begin(), table::kColumns.end(), name) -
                                    table::kColumns.begin());
}

// The rules on one row's values, as the table wrote them (absent: empty / null).
void checkValues(const std::vector<std::optional<std::string>>& values) {
    const auto& zenith = values[columnNamed("zenith")];
    const auto& elevation = values[columnNamed("elevation")];
    require(zenith.has_value() == elevation.has_value(), "an elevation without its zenith angle or the reverse");
    if (zenith) {
        const auto z = hundredthsOf(*zenith);
        const auto e = hundredthsOf(*elevation);
        // Compared in whole hundredths, free of rounding: 30.25 and 59.75 give 3025 + 5975 = 9000.
        require(z && e && *z + *e == kRightAngle, "an elevation that is not 90 less the zenith angle: " + *elevation);
    }
    if (const auto& hour = values[columnNamed("hour")]) {
        const auto h = wholeOf(*hour);
        require(h && *h >= 0 && *h < kHoursPerDay, "an hour of the day out of 0 to 23: " + *hour);
    }
    if (const auto& date = values[columnNamed("date")]) {
        // YYYY-MM-DD, the year as written (a year of the report is 4 digits at most)
        const std::size_t dash = date->rfind('-', date->size() - 4);
        require(date->size() >= 10 && dash != std::string::npos && (*date)[date->size() - 3] == '-',
                "a date not written YYYY-MM-DD: " + *date);
        const auto year = wholeOf(date->substr(0, dash));
        const auto month = wholeOf(date->substr(dash + 1, 2));
        const auto day = wholeOf(date->substr(date->size() - 2));
        // The order matters: the month's range is tested before daysInMonth is called with it.
        require(
            year && month && day && *month >= 1 && *month <= kMonths && *day >= 1 && *day <= daysInMonth(*year, *month),
            "a date that is no calendar day: " + *date);
        // Counts the day of the year from the date itself: 2024-03-05 gives 5 + 31 + 29 = 65.
        int ordinal = *day;
        for (int m = 1; m < *month; ++m) ordinal += daysInMonth(*year, m);
        const auto& yearColumn = values[columnNamed("year")];
        const auto& dayColumn = values[columnNamed("day_of_year")];
        // A date may only be written when the year and day columns have values too, and they must
        // name the same day.
        require(yearColumn && wholeOf(*yearColumn) == year, "a year that is not the date's");
        require(dayColumn && wholeOf(*dayColumn) == ordinal, "a day of the year that is not the date's");
    }
}

// Writes each row as CSV and as JSON, parses both back and compares them with the row's cells,
// then holds the values to the rules of checkValues.
void checkTable(const Reading& reading) {
    std::vector<table::TableRow> rows;
    for (const report::ReportRow& row : reading.rows) rows.push_back(table::tableRow(reading.heading, row));

    std::string csv = table::headerLine(table::Format::csv);
    for (const table::TableRow& row : rows) table::appendRowLine(table::Format::csv, row, csv);
    const auto records = csvRecords(csv);
    // This also ensures that records[0] exists for the header test, even for a report without
    // rows.
    require(records.size() == rows.size() + 1, "a CSV table of another number of records than rows and header");
    require(std::equal(records[0].begin(), records[0].end(), table::kColumns.begin(), table::kColumns.end()),
            "a CSV header that is not the column names");

    std::string json = table::headerLine(table::Format::json);
    require(json.empty(), "a JSON Lines table with a header line");
    for (const table::TableRow& row : rows) table::appendRowLine(table::Format::json, row, json);
    std::vector<std::string_view> jsonLines;
    // Splitting at each LF is enough, because an LF inside a JSON string has to be escaped; a raw
    // one would cut the object short and break a rule in JsonLine.
    for (std::size_t at = 0; at < json.size();) {
        const std::size_t end = json.find('\n', at);
        require(end != std::string::npos, "a JSON line without its line end");
        jsonLines.push_back(std::string_view(json).substr(at, end - at));
        at = end + 1;
    }
    require(jsonLines.size() == rows.size(), "another number of JSON lines than rows");

    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Record 0 is the header, so row r is record r + 1.
        const std::vector<std::string>& record = records[r + 1];
        require(record.size() == table::kColumns.size(), "a CSV record of another number of fields than columns");
        const auto members = JsonLine(jsonLines[r]).object();
        require(members.size() == table::kColumns.size(), "a JSON object of another number of members than columns");
        std::vector<std::optional<std::string>> values;
        for (std::size_t c = 0; c < table::kColumns.size(); ++c) {
            const std::string_view column = table::kColumns[c];
            const JsonValue& member = members[c].second;
            require(members[c].first == column, "a JSON member out of the columns' order: " + members[c].first);
            const bool text = std::find(kTextColumns.begin(), kTextColumns.end(), column) != kTextColumns.end();
            require(!member.text || member.isString == text, "a JSON " + std::string(column) + " of the wrong type");
            const std::optional<std::string>& cell = rows[r][c].value;
            // Bytes that are not UTF-8 cannot appear unchanged in JSON, so for such a cell the
            // comparison is left out; the JSON string itself must still be valid UTF-8, which
            // JsonLine tests.
            if (cell && validUtf8(*cell)) {
                require(record[c] == *cell, "a CSV field that does not read back as its value: " + std::string(column));
                // Compares two optionals, so a null written for a present value fails as well.
                require(member.text == cell,
                        "a JSON value that does not read back as its value: " + std::string(column));
            }
            if (!cell) {
                // CSV writes an absent value and an empty text alike; only JSON, with null, tells
                // them apart.
                require(record[c].empty(), "a CSV field written for no value: " + std::string(column));
                require(!member.text, "a JSON value written for no value: " + std::string(column));
            }
            if (!text) {
                require(record[c] == member.text.value_or(""), "CSV and JSON disagree on " + std::string(column));
            }
            // Taken from the JSON side, where an absent value stays absent instead of turning into
            // an empty text.
            values.push_back(member.text);
        }
        checkValues(values);
    }
}

// ---- the day and month summaries ----

constexpr double kWholeTurnDegrees = 360.0;

// A crossing at a clock minute of its day and a bearing of one turn.
void requireCrossingPlaced(const std::optional<report::HorizonCrossing>& crossing, const std::string& what) {
    if (!crossing) return;
    // The end is left out: a crossing at midnight belongs to minute 0, not to minute 1440.
    require(crossing->minuteOfDay >= 0.0 && crossing->minuteOfDay < kMinutesPerDay,
            what + " outside the day's clock minutes");
    require(crossing->bearing >= 0.0 && crossing->bearing < kWholeTurnDegrees, what + " at a bearing past one turn");
}

// The doubles are compared exactly: under an open sky the first direct sun must be the very
// sunrise crossing, not one close to it. Two absent crossings count as the same.
bool sameCrossing(const std::optional<report::HorizonCrossing>& a, const std::optional<report::HorizonCrossing>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->rising == b->rising && a->bearing == b->bearing && a->minuteOfDay == b->minuteOfDay));
}

// A share of 0 to 1, present exactly where `defined`.
void requireShare(const std::optional<double>& share, bool defined, const std::string& what) {
    require(share.has_value() == defined, what + " present where it is not defined, or missing where it is");
    require(!share || (*share >= 0.0 && *share <= 1.0), what + " outside 0 to 1");
}

// One day's numbers: the direct sun within the time up within 24 h, the
// plane's minutes within those, the shares 0 to 1, a polar day or night
// without sunrise and sunset, every crossing placed in the day. Under an
// open sky direct sun is the time up, and its first and last crossings the
// sunrise and sunset.
void checkDaySummary(const report::DaySummary& day, bool profiled) {
    // The bounds are written as what must hold, so a NaN fails them too, every comparison with it
    // being false.
    require(day.directMinutes >= 0.0, "a day's direct sun below 0");
    require(day.directMinutes <= day.minutesUp, "a day's direct sun longer than its time up");
    require(day.minutesUp <= kMinutesPerDay, "a day's time up longer than 24 h");
    // A share needs a divisor above 0, so it must be absent on a day without any time up.
    requireShare(report::shareOf(day.directMinutes, day.minutesUp), day.minutesUp > 0.0, "a day's share of direct sun");

    const report::PlaneDay& plane = day.plane;
    require(plane.directMinutes >= 0.0, "a day's direct sun on the plane below 0");
    require(plane.directMinutes <= plane.minutes, "a day's direct sun on the plane longer than its sun on it");
    require(plane.minutes <= day.minutesUp, "a day's sun on the plane longer than its time up");
    require(plane.directMinutes <= day.directMinutes, "a day's direct sun on the plane longer than its direct sun");
    require(plane.directCosines >= 0.0 && plane.directCosines <= plane.openCosines,
            "a plane's direct sum of cos i outside 0 to its open sum");
    requireShare(report::planeAccess(plane), plane.openCosines > 0.0, "a plane's access");

    if (day.sun == report::DaySun::up || day.sun == report::DaySun::down) {
        require(!day.sunrise && !day.sunset, "a sunrise or sunset on a day the sun stays up or down");
    }
    if (day.sun == report::DaySun::down) require(day.minutesUp == 0.0, "time up on a day the sun stays down");
    requireCrossingPlaced(day.sunrise, "a sunrise");
    requireCrossingPlaced(day.sunset, "a sunset");
    requireCrossingPlaced(day.firstDirectSun, "a first direct sun");
    requireCrossingPlaced(day.lastDirectSun, "a last direct sun");
    require(!day.noon || (day.noon->minute >= 0 && day.noon->minute < kMinutesPerDay), "a noon outside the day");

    // The rules below hold only with nothing in front of the sky; behind a skyline direct sun may
    // start late, end early or be missing.
    if (profiled) return;
    require(day.directMinutes == day.minutesUp, "direct sun under an open sky other than the day's time up");
    require(plane.directMinutes == plane.minutes, "direct sun on the plane under an open sky other than its sun");
    require(!report::planeAccess(plane) || *report::planeAccess(plane) == 1.0,
            "a plane's access under an open sky below 1");
    // Tested one way only: a day with a sunrise but no first direct sun passes.
    require(!day.firstDirectSun || sameCrossing(day.firstDirectSun, day.sunrise),
            "a first direct sun under an open sky that is not the sunrise");
    require(!day.lastDirectSun || sameCrossing(day.lastDirectSun, day.sunset),
            "a last direct sun under an open sky that is not the sunset");
}

// What a month must sum to, worked out here from the days.
struct MonthSums {
    int year = 0;
    int month = 0;
    // Also serves to recognise a day that comes twice, which addToSums counts once.
    std::vector<int> daysOfYear;  // the covered ones, each once
    double minutesUp = 0.0;
    double directMinutes = 0.0;
    report::PlaneDay plane;
};

// The month of a report's day of the year (a day past the year's end runs on into the next).
std::pair<int, int> monthOf(int year, int dayOfYear) {
    // Takes off whole years first: day 366 of 2023 becomes day 1 of 2024. The day must be at least
    // 1, which addToSums ensures.
    for (;;) {
        const int length = leapYear(year) ? 366 : 365;
        if (dayOfYear <= length) break;
        dayOfYear -= length;
        ++year;
    }
    // Then whole months: day 60 of 2023 loses 31 and 28 and is 1 March. Stopping at December keeps
    // the index of daysInMonth in range.
    int month = 1;
    while (month < kMonths && dayOfYear > daysInMonth(year, month)) dayOfYear -= daysInMonth(year, month++);
    return {year, month};
}

void addToSums(std::vector<MonthSums>& sums, const report::DaySummary& day) {
    // Days without a year or a day number, days of midnight alone and day numbers below 1 count
    // toward no month.
    if (!day.year || !day.dayOfYear || day.onlyMidnight || *day.dayOfYear < 1) return;
    const std::pair<int, int> month = monthOf(*day.year, *day.dayOfYear);
    auto at =
        std::find_if(sums.begin(), sums.end(), [&](const MonthSums& m) { return std::pair(m.year, m.month) == month; });
    // A new month goes at the end, in order of arrival; checkMonths sorts them afterwards. The
    // initialiser goes by position, so it depends on the order of the fields in MonthSums.
    if (at == sums.end()) at = sums.insert(sums.end(), MonthSums{month.first, month.second, {}, 0.0, 0.0, {}});
    // When the same day number comes again in a month, its first summary stands and the later one
    // adds nothing.
    if (std::find(at->daysOfYear.begin(), at->daysOfYear.end(), *day.dayOfYear) != at->daysOfYear.end()) return;
    at->daysOfYear.push_back(*day.dayOfYear);
    // Added in order of arrival. Floating-point sums depend on the order of adding, and
    // checkMonths compares them exactly, so sorting the days first could break a rule that really
    // holds.
    at->minutesUp += day.minutesUp;
    at->directMinutes += day.directMinutes;
    at->plane.minutes += day.plane.minutes;
    at->plane.directMinutes += day.plane.directMinutes;
    at->plane.openCosines += day.plane.openCosines;
    at->plane.directCosines += day.plane.directCosines;
}

// The month tally of one report's days: every month with a covered day, its
// days and missing days the month's length, its sums exactly its covered
// days' summed in their order (as the tally sums them).
void checkMonths(const std::vector<report::DaySummary>& days) {
    report::MonthTally tally;
    std::vector<MonthSums> sums;
    for (const report::DaySummary& day : days) {
        tally.add(day);
        addToSums(sums, day);
    }
    // The tally is expected to give its months in calendar order, so the sums are put in that
    // order before the two are compared by position.
    std::sort(sums.begin(), sums.end(), [](const MonthSums& a, const MonthSums& b) {
        return std::tie(a.year, a.month) < std::tie(b.year, b.month);
    });
    const std::vector<report::MonthSummary> months = tally.months();
    require(months.size() == sums.size(), "another number of months than the days cover");
    for (std::size_t m = 0; m < months.size(); ++m) {
        const report::MonthSummary& month = months[m];
        const MonthSums& expected = sums[m];
        require(month.year == expected.year && month.month == expected.month, "a month that no covered day is in");
        require(month.days == static_cast<int>(expected.daysOfYear.size()),
                "a month's days other than its covered days");
        require(month.days + month.missingDays == daysInMonth(month.year, month.month),
                "a month's days and missing days other than its length");
        require(month.minutesUp == expected.minutesUp, "a month's time up other than its days' sum");
        require(month.directMinutes == expected.directMinutes, "a month's direct sun other than its days' sum");
        require(month.plane.minutes == expected.plane.minutes &&
                    month.plane.directMinutes == expected.plane.directMinutes &&
                    month.plane.openCosines == expected.plane.openCosines &&
                    month.plane.directCosines == expected.plane.directCosines,
                "a month's sun on the plane other than its days' sums");
    }
}

// A skyline of hills and a dip below the horizontal, for direct sun apart from the time up.
const companion::HorizonProfile& skyline() {
    // Built on the first call and kept until the program ends, so the collectors and the chart can
    // hold a pointer to it without owning it.
    static const companion::HorizonProfile profile(
        {{0.0, 4.0}, {80.0, 25.0}, {150.0, -2.0}, {200.0, 12.0}, {270.0, 35.0}, {350.0, 8.0}});
    return profile;
}

// The report's days summed as the table and the chart sum them: under an
// open sky and behind a skyline, with a tilted plane.
void checkSummaries(const Reading& reading) {
    const companion::HorizonProfile& kSkyline = skyline();
    constexpr companion::Plane kTilted{35.0, 200.0};
    // The first pass has no skyline and applies the stricter open-sky rules as well; the second
    // applies the general ones.
    for (const bool profiled : {false, true}) {
        // With no limit on the days, the result of add need not be looked at, unlike in the chart
        // checks.
        report::DayCollector collector(profiled ? &kSkyline : nullptr, report::kAnyNumberOfDays,
                                       report::PathPoints::leftOut);
        // Set before the report begins, so the plane is known from the first row on. The collector
        // is given its address, and kTilted is declared outside the loop and so outlives it.
        collector.setPlane(&kTilted);
        collector.beginReport(reading.heading);
        for (const report::ReportRow& row : reading.rows) collector.add(row);
        collector.finish();
        const report::Site site = report::siteOf(reading.heading);
        std::vector<report::DaySummary> days;
        for (const report::SkyDay& day : collector.days()) {
            days.push_back(report::summarizeDay(day, site));
            checkDaySummary(days.back(), profiled);
        }
        checkMonths(days);
    }
}

// The plane's incidence column: a value exactly where the zenith angle and
// the bearing have one, a number of 2 decimals from 0 to 180, and for a
// horizontal plane the zenith angle itself, wherever that is a direction (0
// to 180 degrees).
void checkPlane(const Reading& reading) {
    constexpr companion::Plane kHorizontal{0.0, 0.0};
    constexpr companion::Plane kTilted{35.0, 200.0};
    constexpr int kMostIncidence = 180 * report::kHundredthsPerDegree;
    for (const report::ReportRow& row : reading.rows) {
        const table::TableRow cells = table::tableRow(reading.heading, row);
        const bool placed = cells[table::kZenith].value && cells[table::kBearing].value;
        // A copy of both planes is gone through for each row; the horizontal one has a known
        // answer, the tilted one is held to form and range alone.
        for (const companion::Plane& plane : {kHorizontal, kTilted}) {
            const table::Cell incidence = table::incidenceCell(reading.heading, row, plane);
            require(incidence.value.has_value() == placed, "an incidence where the zenith angle or bearing has none");
            if (!incidence.value) continue;
            const std::string& text = *incidence.value;
            const std::size_t point = text.find('.');
            // Exactly two characters must follow the point, and a leading minus is refused even
            // for a zero such as -0.00.
            require(point != std::string::npos && point + 3 == text.size() && text.front() != '-',
                    "an incidence that is no angle of 2 decimals: " + text);
            // An empty part or one with a character that is no digit gives no value here, and so
            // breaks the next rule.
            const auto whole = wholeOf(text.substr(0, point));
            const auto hundredths = wholeOf(text.substr(point + 1));
            require(whole && hundredths && *whole * report::kHundredthsPerDegree + *hundredths <= kMostIncidence,
                    "an incidence past 180 degrees: " + text);
        }
        if (placed && row.zenith->count >= 0 && row.zenith->count <= kMostIncidence) {
            // Compares the two cells as text, so a difference in rounding or in the way a number
            // is written shows up too.
            require(table::incidenceCell(reading.heading, row, kHorizontal).value == cells[table::kZenith].value,
                    "a horizontal plane's incidence that is not the zenith angle");
        }
    }
}

// The same days in the cartesian diagram: every point inside its frame, and
// no path drawn across the picture: a step, taken the short way round,
// spans at most half its width.
void checkCartesianChart(chart::ChartDays days) {
    // `days` came by value, so the caller's projection stays as it was.
    days.projection = chart::Projection::cartesian;
    charttest::ChartReading drawn;
    try {
        // Drawing and reading back both stand inside the try, so a standard exception from either
        // becomes a broken rule.
        drawn = charttest::readChart(chart::drawSunPathChart(days));
    } catch (const std::exception& error) {
        require(false, std::string("a cartesian chart that does not read back: ") + error.what());
    }
    require(drawn.cartesian, "a cartesian chart without its frame");
    require(static_cast<std::int64_t>(drawn.sunPoints.size()) == days.counts.aboveHorizon,
            "another number of cartesian sun points than steps above the horizon");
    const charttest::CartesianAxes& axes = drawn.axes;
    for (const charttest::Spot& point : drawn.sunPoints) {
        // The y axis of an SVG points down, so the top edge has the smaller y and the horizon the
        // larger.
        require(point.x >= axes.left - kDrawingSlack && point.x <= axes.right + kDrawingSlack &&
                    point.y >= axes.top - kDrawingSlack && point.y <= axes.horizon + kDrawingSlack,
                "a sun point drawn outside the cartesian frame");
    }
    for (const auto& piece : drawn.pathPieces) {
        for (std::size_t k = 1; k < piece.size(); ++k) {
            // A path that passes north must be split there: joined up, a step from bearing 350 to
            // 10 would run back over almost the whole width instead of the 20 degrees it covers.
            require(std::abs(piece[k].x - piece[k - 1].x) <= (axes.right - axes.left) / 2.0 + kDrawingSlack,
                    "a path drawn across the cartesian diagram");
        }
    }
}

// The minutes of "H h M min" at `at` in `text`, M below 60; absent otherwise.
std::optional<long> minutesWritten(std::string_view text, std::size_t& at) {
    const auto number = [&]() -> std::optional<long> {
        const std::size_t from = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0) ++at;
        // Nine digits at most keep std::stol in range even where a long has 32 bits.
        if (at == from || at - from > 9) return std::nullopt;
        return std::stol(std::string(text.substr(from, at - from)));
    };
    const auto word = [&](std::string_view expected) {
        // The position moves only on a match, so it cannot pass the end of the text here.
        if (text.substr(at, expected.size()) != expected) return false;
        at += expected.size();
        return true;
    };
    const auto hours = number();
    if (!hours || !word(" h ")) return std::nullopt;
    const auto minutes = number();
    if (!minutes || *minutes >= kMinutesPerHour || !word(" min")) return std::nullopt;
    // \"7 h 5 min\" gives 7 * 60 + 5 = 425, with `at` left just behind the text, where the caller
    // goes on reading.
    return *hours * kMinutesPerHour + *minutes;
}

// The chart over a skyline: each day's legend ends with its direct sun and
// time up, the day's summary's minutes rounded to the minute.
void checkLegendHours(const Reading& reading) {
    chart::DayCollector collector(&skyline(), chart::kMostDays);
    collector.beginReport(reading.heading);
    for (const report::ReportRow& row : reading.rows) {
        // add refuses a day beyond the chart's limit; nothing is drawn then, so there is nothing
        // to check.
        if (!collector.add(row)) return;  // more days than a chart holds
    }
    collector.finish();
    chart::ChartDays days;
    days.heading = reading.heading;
    days.horizon = &skyline();
    days.days = collector.days();
    days.counts = collector.counts();
    charttest::ChartReading drawn;
    try {
        drawn = charttest::readChart(chart::drawSunPathChart(days));
    } catch (const std::exception& error) {
        require(false, std::string("a chart over a skyline that does not read back: ") + error.what());
    }
    require(drawn.legend.size() == days.days.size(), "another number of legend lines than days");
    constexpr std::string_view kDirect = ": direct sun ";
    for (std::size_t i = 0; i < days.days.size(); ++i) {
        // Summed anew from the same collected day that the chart was drawn from; legend line i
        // must belong to day i.
        const report::DaySummary summary = report::summarizeDay(days.days[i]);
        const std::string_view line = drawn.legend[i];
        // Searches from the end, so the same words earlier in the line, in a label for instance,
        // are passed over.
        const std::size_t found = line.rfind(kDirect);
        require(found != std::string_view::npos, "a legend line over a skyline without its direct sun");
        std::size_t at = found + kDirect.size();
        const auto direct = minutesWritten(line, at);
        const bool of = line.substr(at, 4) == " of ";
        // Moves on even when \" of \" is missing and may then pass the end, but `up` stays absent
        // in that case and the rule below fails without reading further.
        at += 4;
        const auto up = of ? minutesWritten(line, at) : std::nullopt;
        require(direct && up && at == line.size(), "a legend's hours not written H h M min of H h M min");
        // Each total is rounded to whole minutes before it is split into hours and minutes: 425.6
        // becomes 426 and must read 7 h 6 min.
        require(*direct == std::lround(summary.directMinutes) && *up == std::lround(summary.minutesUp),
                "a legend's hours other than the day's summary");
    }
}

void checkChart(const Reading& reading) {
    // No skyline is given, so direct sun must equal the time above the horizon for each day.
    chart::DayCollector collector(nullptr, chart::kMostDays);
    collector.beginReport(reading.heading);
    for (const report::ReportRow& row : reading.rows) {
        if (!collector.add(row)) return;  // more days than a chart holds: the program refuses, nothing drawn
    }
    collector.finish();
    for (const chart::SkyDay& day : collector.days()) {
        const double above = chart::minutesOfSun(day, false);
        require(above >= 0.0 && above <= kMinutesPerDay, "a day's hours above the horizon outside 0 to 24 h");
        // The flag asks for direct sun only; with an open sky it must change nothing, to the last
        // bit.
        require(chart::minutesOfSun(day, true) == above, "direct sun under an open sky other than the time up");
    }
    chart::ChartDays days;
    days.heading = reading.heading;
    days.days = collector.days();
    days.counts = collector.counts();
    // Drawn outside the try below, so an exception from drawing leaves checkCompanions, while one
    // from reading the chart back becomes a broken rule.
    const std::string svg = chart::drawSunPathChart(days);

    charttest::ChartReading drawn;
    try {
        drawn = charttest::readChart(svg);
    } catch (const std::exception& error) {
        require(false, std::string("a chart that does not read back: ") + error.what());
    }
    require(drawn.horizonRadius > 0, "a chart without its horizon");
    // Ties the picture to the collector's own count, so a point lost or drawn twice shows up.
    require(static_cast<std::int64_t>(drawn.sunPoints.size()) == days.counts.aboveHorizon,
            "another number of sun points than steps above the horizon");
    for (const charttest::Spot& point : drawn.sunPoints) {
        // In this diagram the horizon is a circle, so a point above it lies no farther from the
        // centre than the radius.
        const double distance = std::hypot(point.x - drawn.centre.x, point.y - drawn.centre.y);
        require(distance <= drawn.horizonRadius + kDrawingSlack, "a sun point drawn outside the horizon");
    }
    checkCartesianChart(days);
}

}  // namespace

// Gives the reader's outcome and the first broken rule, if there was one. If checkReader itself
// breaks a rule, the outcome stays empty, as it is set only on its return. Exceptions other than
// Broken pass through to the caller.
Verdict checkCompanions(std::string_view bytes) {
    Verdict verdict;
    try {
        Reading reading;
        verdict.outcome = checkReader(bytes, reading);
        // Reports that the reader refused end here with no problem set: refusing them is a correct
        // result, and the later checks count on a heading and rows read in full.
        if (verdict.outcome == "read") {
            checkTable(reading);
            checkPlane(reading);
            checkChart(reading);
            checkSummaries(reading);
            checkLegendHours(reading);
        }
    } catch (const Broken& broken) {
        verdict.problem = broken.what;
    }
    return verdict;
}

}  // namespace companionfuzz
