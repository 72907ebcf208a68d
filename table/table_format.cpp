#include "table/table_format.h"

#include <array>

#include "report/utf8.h"
#include "table/plane_cell.h"

namespace table {
namespace {

constexpr char kLineEnd = '\n';
constexpr char kQuote = '"';
constexpr std::string_view kNull = "null";
constexpr std::string_view kReplacement = "\\ufffd";
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD, for CSV
constexpr unsigned char kFirstNonAscii = 0x80;
constexpr char32_t kFirstPlain = 0x20;  // characters below it are escaped in JSON
// The line and paragraph separators: valid in JSON strings, but line ends to
// JavaScript before ES2019 and to many readers of lines, so escaped too.
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;
constexpr int kHexDigitsOfEscape = 4;  // \uXXXX
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr int kNibbleBits = 4;
constexpr unsigned kNibble = 0xF;

// What a CSV field holds, found in one plain loop over its bytes:
// find_first_of would call memchr on the four quoting characters for every
// character of the field, a fifth of the whole table's time.
struct FieldShape {
    bool needsQuotes = false;  // a comma, a double quote, a CR or an LF
    bool allAscii = true;      // no byte from 0x80: UTF-8 as it stands
};

FieldShape fieldShape(std::string_view field) {
    FieldShape shape;
    for (const char c : field) {
        if (c == ',' || c == kQuote || c == '\r' || c == '\n') shape.needsQuotes = true;
        if (static_cast<unsigned char>(c) >= kFirstNonAscii) shape.allAscii = false;
    }
    return shape;
}

// `text` with every byte that is not part of a well-formed UTF-8 character
// replaced by U+FFFD, one for each such byte, as the JSON strings have it.
std::string wellFormed(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const report::Decoded decoded = report::decodeUtf8(text, at);
        out += decoded.codePoint == report::kNoCharacter ? kReplacementUtf8 : text.substr(at, decoded.length);
        at += decoded.length;
    }
    return out;
}

void appendQuoted(std::string_view field, std::string& out) {
    out += kQuote;
    for (const char c : field) {
        if (c == kQuote) out += kQuote;
        out += c;
    }
    out += kQuote;
}

void appendCsvText(std::string_view field, bool quoted, std::string& out) {
    if (quoted) {
        appendQuoted(field, out);
    } else {
        out += field;
    }
}

void appendCsvField(std::string_view field, std::string& out) {
    const FieldShape shape = fieldShape(field);
    // The replacement adds no quoting character, so the shape's quoting stands.
    if (shape.allAscii) {
        appendCsvText(field, shape.needsQuotes, out);
    } else {
        appendCsvText(wellFormed(field), shape.needsQuotes, out);
    }
}

void appendJsonEscape(char32_t c, std::string& out) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        default:
            out += "\\u";
            for (int digit = kHexDigitsOfEscape - 1; digit >= 0; --digit) {
                out += kHexDigits[(c >> (digit * kNibbleBits)) & kNibble];
            }
    }
}

void appendJsonString(std::string_view text, std::string& out) {
    out += kQuote;
    for (std::size_t at = 0; at < text.size();) {
        const report::Decoded decoded = report::decodeUtf8(text, at);
        if (decoded.codePoint == report::kNoCharacter) {
            out += kReplacement;
        } else if (decoded.codePoint < kFirstPlain || decoded.codePoint == '"' || decoded.codePoint == '\\' ||
                   decoded.codePoint == kLineSeparator || decoded.codePoint == kParagraphSeparator) {
            appendJsonEscape(decoded.codePoint, out);
        } else {
            out += text.substr(at, decoded.length);
        }
        at += decoded.length;
    }
    out += kQuote;
}

// Each column's member name as JSON text with its colon, "\"site\":",
// escaped once for the run rather than again on every row.
using MemberNames = std::array<std::string, kColumns.size() + kHorizonColumns.size() + kPlaneColumns.size()>;

// The name of column `column` as appendCellOfLine counts them.
std::string_view columnName(std::size_t column) {
    if (column < kColumns.size()) return kColumns[column];
    if (column < kIncidenceColumn) return kHorizonColumns[column - kColumns.size()];
    return kPlaneColumns[column - kIncidenceColumn];
}

const MemberNames& memberNames() {
    static const MemberNames names = [] {
        MemberNames built;
        for (std::size_t i = 0; i < built.size(); ++i) {
            appendJsonString(columnName(i), built[i]);
            built[i] += ':';
        }
        return built;
    }();
    return names;
}

void appendCsvCell(const Cell& cell, std::string& out) {
    if (!cell.value) return;
    // A number's digits, sign and point never need quotes or replacing.
    if (cell.kind == Kind::number) {
        out += *cell.value;
    } else {
        appendCsvField(*cell.value, out);
    }
}

void appendJsonMember(const std::string& name, const Cell& cell, std::string& out) {
    out += name;
    if (!cell.value) {
        out += kNull;
    } else if (cell.kind == Kind::text) {
        appendJsonString(*cell.value, out);
    } else {
        out += *cell.value;
    }
}

}  // namespace

std::string headerLine(Format format, bool horizon, bool plane) {
    if (format == Format::json) return {};
    std::string line;
    for (const std::string_view name : kColumns) {
        if (!line.empty()) line += ',';
        line += name;
    }
    if (horizon) {
        for (const std::string_view name : kHorizonColumns) {
            line += ',';
            line += name;
        }
    }
    if (plane) {
        for (const std::string_view name : kPlaneColumns) {
            line += ',';
            line += name;
        }
    }
    return line + kLineEnd;
}

void appendCellOfLine(Format format, std::size_t column, const Cell& cell, std::string& out) {
    if (format == Format::csv) {
        if (column > 0) out += ',';
        appendCsvCell(cell, out);
        return;
    }
    out += column > 0 ? ',' : '{';
    appendJsonMember(memberNames()[column], cell, out);
}

void appendLineEnd(Format format, std::string& out) {
    if (format == Format::json) out += '}';
    out += kLineEnd;
}

void appendRowLine(Format format, const TableRow& row, std::string& out, const HorizonCells* horizon,
                   const Cell* incidence) {
    for (std::size_t i = 0; i < row.size(); ++i) appendCellOfLine(format, i, row[i], out);
    if (horizon) {
        for (std::size_t i = 0; i < horizon->size(); ++i) appendCellOfLine(format, row.size() + i, (*horizon)[i], out);
    }
    if (incidence) appendCellOfLine(format, kIncidenceColumn, *incidence, out);
    appendLineEnd(format, out);
}

}  // namespace table

namespace table {

std::string headerLineOf(std::span<const std::string_view> names, Format format) {
    if (format == Format::json) return {};
    std::string line;
    for (const std::string_view name : names) {
        if (!line.empty()) line += ',';
        line += name;
    }
    return line + kLineEnd;
}

void appendLineOf(Format format, std::span<const std::string_view> names, std::span<const Cell> cells,
                  std::string& out) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (format == Format::csv) {
            if (i > 0) out += ',';
            appendCsvCell(cells[i], out);
            continue;
        }
        out += i > 0 ? ',' : '{';
        std::string name;
        appendJsonString(names[i], name);
        appendJsonMember(name + ':', cells[i], out);
    }
    appendLineEnd(format, out);
}

}  // namespace table
