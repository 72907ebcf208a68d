#include "table/row_line_writer.h"

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

#include "report/calendar.h"
#include "report/sky_direction.h"
#include "table/plane_cell.h"

namespace table {
namespace {

constexpr std::string_view kCsvSeparator = ",";
constexpr std::string_view kJsonNull = "null";
constexpr std::size_t kLongestWholeText = 11;  // "-2147483648"

// A column name that JSON writes as it stands: lower-case letters and '_'.
constexpr bool isPlainName(std::string_view name) {
    for (const char c : name) {
        if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
    }
    return true;
}

// What stands before a value of column `Column` in a JSON line after its
// first member: the comma, the member's name in quotes and the colon. The
// general road escapes the name (table_format.cpp); a plain name is its own
// escape, so the two are the same bytes.
template <std::size_t Column>
constexpr auto kJsonMemberStart = [] {
    constexpr std::string_view name = kColumns[Column];
    static_assert(isPlainName(name));
    std::array<char, name.size() + 4> text{};
    text[0] = ',';
    text[1] = '"';
    for (std::size_t i = 0; i < name.size(); ++i) text[2 + i] = name[i];
    text[name.size() + 2] = '"';
    text[name.size() + 3] = ':';
    return text;
}();

template <std::size_t Size>
char* put(char* at, const std::array<char, Size>& text) {
    std::memcpy(at, text.data(), Size);
    return at + Size;
}

char* put(char* at, std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

template <Format Form, std::size_t Column>
char* putCellStart(char* at) {
    if constexpr (Form == Format::csv) {
        return put(at, kCsvSeparator);
    } else {
        return put(at, kJsonMemberStart<Column>);
    }
}

// A number cell as the general road writes it: the value's text as it
// stands; no value is an empty CSV field or a JSON null. Always inline, as
// putAngle: the compiler would otherwise make a call of one cell of a row.
template <Format Form, std::size_t Column>
[[gnu::always_inline]] inline char* putWhole(std::optional<int> value, char* at) {
    at = putCellStart<Form, Column>(at);
    if (value) return std::to_chars(at, at + kLongestWholeText, *value).ptr;
    if constexpr (Form == Format::json) at = put(at, kJsonNull);
    return at;
}

template <Format Form, std::size_t Column>
[[gnu::always_inline]] inline char* putAngle(std::optional<report::Hundredths> value, char* at) {
    at = putCellStart<Form, Column>(at);
    if (value) return hundredthsChars(*value, at);
    if constexpr (Form == Format::json) at = put(at, kJsonNull);
    return at;
}

// The same starts and numbers appended to a string, for the cells made once
// a day: a second road of their own keeps the row's to_chars inline.
template <Format Form, std::size_t Column>
void appendCellStart(std::string& out) {
    if constexpr (Form == Format::csv) {
        out += kCsvSeparator;
    } else {
        out.append(kJsonMemberStart<Column>.data(), kJsonMemberStart<Column>.size());
    }
}

template <Format Form, std::size_t Column>
void appendWhole(std::optional<int> value, std::string& out) {
    appendCellStart<Form, Column>(out);
    if (value) {
        out += std::to_string(*value);
    } else if constexpr (Form == Format::json) {
        out += kJsonNull;
    }
}

// The room a row's cells take from the hour to the bearing: each cell's
// start and longest value, the clock's cell (at most kClockRoom) between.
constexpr std::size_t kClockRoom = 64;
constexpr std::size_t kRowCellsRoom = kJsonMemberStart<kHour>.size() + kJsonMemberStart<kMinute>.size() +
                                      2 * kLongestWholeText + kClockRoom + kJsonMemberStart<kZenith>.size() +
                                      kJsonMemberStart<kElevation>.size() + kJsonMemberStart<kAzimuth>.size() +
                                      kJsonMemberStart<kBearing>.size() + 4 * kLongestHundredthsText;

}  // namespace

RowLineWriter::RowLineWriter(Format format, const report::ReportHeading& heading) : format_(format), heading_(heading) {
    const TableRow cells = tableRow(heading, report::ReportRow{});
    appendCellOfLine(format, kSite, cells[kSite], siteCell_);
    appendCellOfLine(format, kClock, cells[kClock], clockCell_);
    generalRoad_ = clockCell_.size() > kClockRoom;
}

// The three cells of the day, written as they stand: they depend on the row
// only through the day its hour falls on, and hold digits, hyphens or
// nothing.
template <Format Form>
void RowLineWriter::makeDayCells(std::optional<int> hour) {
    const StepDay day = stepDay(heading_, hour);
    dayCells_.clear();
    appendWhole<Form, kYear>(day.year, dayCells_);
    appendWhole<Form, kDay>(day.dayOfYear, dayCells_);
    appendCellStart<Form, kDate>(dayCells_);
    // The date as it stands, in JSON between quotes; no date is an empty CSV
    // field or a JSON null.
    if (!day.date) {
        if constexpr (Form == Format::json) dayCells_ += kJsonNull;
        return;
    }
    if constexpr (Form == Format::json) dayCells_ += '"';
    dayCells_ += *day.date;
    if constexpr (Form == Format::json) dayCells_ += '"';
}

template <Format Form>
void RowLineWriter::appendRowCells(const report::ReportRow& row, std::string& out) const {
    std::array<char, kRowCellsRoom> room;  // uninitialised: written before it is read
    char* at = room.data();
    at = putWhole<Form, kHour>(row.hour ? std::optional<int>(report::hourOfDay(*row.hour)) : std::nullopt, at);
    at = putWhole<Form, kMinute>(row.minute, at);
    at = put(at, clockCell_);
    at = putAngle<Form, kZenith>(row.zenith, at);
    at = putAngle<Form, kElevation>(elevationOf(row.zenith), at);
    at = putAngle<Form, kAzimuth>(row.azimuth, at);
    at = putAngle<Form, kBearing>(report::reportBearing(heading_.latitude, row.azimuth), at);
    out.append(room.data(), static_cast<std::size_t>(at - room.data()));
}

void RowLineWriter::append(const report::ReportRow& row, std::string& out, const HorizonCells* horizon,
                           const Cell* incidence) {
    if (generalRoad_) return appendRowLine(format_, tableRow(heading_, row), out, horizon, incidence);
    const std::optional<int> later = row.hour ? std::optional<int>(report::daysLater(*row.hour)) : std::nullopt;
    if (!dayMade_ || later != dayLater_) {
        if (format_ == Format::csv) {
            makeDayCells<Format::csv>(row.hour);
        } else {
            makeDayCells<Format::json>(row.hour);
        }
        dayMade_ = true;
        dayLater_ = later;
    }
    out += siteCell_;
    out += dayCells_;
    if (format_ == Format::csv) {
        appendRowCells<Format::csv>(row, out);
    } else {
        appendRowCells<Format::json>(row, out);
    }
    if (horizon) {
        for (std::size_t i = 0; i < horizon->size(); ++i) {
            appendCellOfLine(format_, kColumns.size() + i, (*horizon)[i], out);
        }
    }
    if (incidence) appendCellOfLine(format_, kIncidenceColumn, *incidence, out);
    appendLineEnd(format_, out);
}

}  // namespace table
