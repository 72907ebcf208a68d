#include "table/table_format.h"

#include <array>

#include "report/utf8.h"

namespace table {
namespace {

constexpr char kLineEnd = '\n';
constexpr char kQuote = '"';
constexpr std::string_view kNull = "null";
constexpr std::string_view kReplacement = "\\ufffd";
constexpr char32_t kFirstPlain = 0x20;  // characters below it are escaped in JSON
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr int kNibbleBits = 4;
constexpr unsigned kNibble = 0xF;

// A plain loop: find_first_of would call memchr on the four characters for
// every character of the field, a fifth of the whole table's time.
bool needsQuotes(std::string_view field) {
    for (const char c : field) {
        if (c == ',' || c == kQuote || c == '\r' || c == '\n') return true;
    }
    return false;
}

void appendCsvField(std::string_view field, std::string& out) {
    if (!needsQuotes(field)) {
        out += field;
        return;
    }
    out += kQuote;
    for (const char c : field) {
        if (c == kQuote) out += kQuote;
        out += c;
    }
    out += kQuote;
}

void appendJsonEscape(char32_t c, std::string& out) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            out += "\\u00";
            out += kHexDigits[(c >> kNibbleBits) & kNibble];
            out += kHexDigits[c & kNibble];
    }
}

void appendJsonString(std::string_view text, std::string& out) {
    out += kQuote;
    for (std::size_t at = 0; at < text.size();) {
        const report::Decoded decoded = report::decodeUtf8(text, at);
        if (decoded.codePoint == report::kNoCharacter) {
            out += kReplacement;
        } else if (decoded.codePoint < kFirstPlain || decoded.codePoint == '"' || decoded.codePoint == '\\') {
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
using MemberNames = std::array<std::string, kColumns.size()>;

const MemberNames& memberNames() {
    static const MemberNames names = [] {
        MemberNames built;
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            appendJsonString(kColumns[i], built[i]);
            built[i] += ':';
        }
        return built;
    }();
    return names;
}

}  // namespace

std::string headerLine(Format format) {
    if (format == Format::json) return {};
    std::string line;
    for (const std::string_view name : kColumns) {
        if (!line.empty()) line += ',';
        line += name;
    }
    return line + kLineEnd;
}

void appendRowLine(Format format, const TableRow& row, std::string& out) {
    if (format == Format::csv) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) out += ',';
            if (row[i].value) appendCsvField(*row[i].value, out);
        }
        out += kLineEnd;
        return;
    }
    const MemberNames& names = memberNames();
    out += '{';
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i > 0) out += ',';
        out += names[i];
        if (!row[i].value) {
            out += kNull;
        } else if (row[i].kind == Kind::text) {
            appendJsonString(*row[i].value, out);
        } else {
            out += *row[i].value;
        }
    }
    out += '}';
    out += kLineEnd;
}

}  // namespace table
