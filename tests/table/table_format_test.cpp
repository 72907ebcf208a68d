// A site's name is whatever bytes the user typed: every one of them must
// leave a CSV field that reads back as the name and a JSON string that is
// valid JSON.

#include <gtest/gtest.h>

#include <string>

#include "table/table_format.h"
#include "table/table_row.h"

namespace {

// A row with every column empty but the site.
table::TableRow rowNamed(const std::string& site) {
    table::TableRow row;
    row[0] = {table::Kind::text, site};
    return row;
}

std::string csvOf(const std::string& site) {
    std::string line;
    table::appendRowLine(table::Format::csv, rowNamed(site), line);
    return line;
}

std::string jsonSiteOf(const std::string& site) {
    std::string line;
    table::appendRowLine(table::Format::json, rowNamed(site), line);
    const std::string start = "{\"site\":";
    EXPECT_EQ(line.substr(0, start.size()), start);
    return line.substr(start.size(), line.find(",\"year\":null") - start.size());
}

TEST(TableFormat, EveryNameIsOneCsvFieldAndOneValidJsonString) {
    const struct {
        std::string name;
        std::string csv;   // the whole line: the field, then ten empty fields
        std::string json;  // the site's value
        const char* why;
    } cases[] = {
        {"Sample Farm", "Sample Farm,,,,,,,,,,\n", "\"Sample Farm\"", "plain"},
        {"A, B", "\"A, B\",,,,,,,,,,\n", "\"A, B\"", "a comma: quoted in CSV"},
        {"say \"hi\"", "\"say \"\"hi\"\"\",,,,,,,,,,\n", "\"say \\\"hi\\\"\"", "quotes doubled, escaped"},
        {"two\r\nlines", "\"two\r\nlines\",,,,,,,,,,\n", "\"two\\r\\nlines\"", "a line end inside"},
        {"tab\there", "tab\there,,,,,,,,,,\n", "\"tab\\there\"", "a tab needs no CSV quotes"},
        {"back\\slash", "back\\slash,,,,,,,,,,\n", "\"back\\\\slash\"", "a backslash"},
        {std::string("nul\0bell\x07", 9), std::string("nul\0bell\x07,,,,,,,,,,\n", 20), "\"nul\\u0000bell\\u0007\"",
         "control characters"},
        {"Caf\xe9", "Caf\xef\xbf\xbd,,,,,,,,,,\n", "\"Caf\\ufffd\"", "Latin-1: U+FFFD in CSV and in JSON"},
        {"Z\xc3", "Z\xef\xbf\xbd,,,,,,,,,,\n", "\"Z\\ufffd\"", "a character cut in half at the end"},
        {"\xe2\x82!", "\xef\xbf\xbd\xef\xbf\xbd!,,,,,,,,,,\n", "\"\\ufffd\\ufffd!\"",
         "two bytes of a three-byte character: one U+FFFD for each byte"},
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd,,,,,,,,,,\n", "\"\\ufffd\\ufffd\"", "an overlong form is not UTF-8"},
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd,,,,,,,,,,\n", "\"\\ufffd\\ufffd\\ufffd\"",
         "a surrogate is not UTF-8"},
        {"\"\xe9\", Ort", "\"\"\"\xef\xbf\xbd\"\", Ort\",,,,,,,,,,\n", "\"\\\"\\ufffd\\\", Ort\"",
         "replaced inside a quoted field"},
        {"a\xe2\x80\xa8"
         "b\xe2\x80\xa9"
         "c",
         "a\xe2\x80\xa8"
         "b\xe2\x80\xa9"
         "c,,,,,,,,,,\n",
         "\"a\\u2028b\\u2029c\"", "line and paragraph separators: kept in CSV, escaped in JSON"},
        {"\x7f\x1f", "\x7f\x1f,,,,,,,,,,\n", "\"\x7f\\u001f\"", "DEL is plain in JSON, U+001F is escaped"},
        {"Z\xc3\xbcrich", "Z\xc3\xbcrich,,,,,,,,,,\n", "\"Z\xc3\xbcrich\"", "UTF-8 kept"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvOf(c.name), c.csv) << c.why;
        EXPECT_EQ(jsonSiteOf(c.name), c.json) << c.why;
    }
}

// A JSON string read back by the grammar's own rules (RFC 8259): the text it
// stands for, or "invalid" when a character below U+0020 stands in it raw,
// an escape is not one of the grammar's, or the quotes are missing.
std::string decodedJsonString(const std::string& json) {
    const std::string invalid = "invalid";
    if (json.size() < 2 || json.front() != '"' || json.back() != '"') return invalid;
    std::string text;
    for (std::size_t at = 1; at + 1 < json.size(); ++at) {
        const unsigned char c = static_cast<unsigned char>(json[at]);
        if (c < 0x20 || c == '"') return invalid;
        if (c != '\\') {
            text += static_cast<char>(c);
            continue;
        }
        if (++at + 1 >= json.size()) return invalid;
        const std::string simple = "\"\\/bfnrt";
        const std::string meant = "\"\\/\b\f\n\r\t";
        if (const std::size_t which = simple.find(json[at]); which != std::string::npos) {
            text += meant[which];
        } else if (json[at] == 'u' && at + 4 < json.size() - 1) {
            const unsigned code = static_cast<unsigned>(std::stoul(json.substr(at + 1, 4), nullptr, 16));
            if (code >= 0x80) return invalid;  // only ASCII is asked of this reader
            text += static_cast<char>(code);
            at += 4;
        } else {
            return invalid;
        }
    }
    return text;
}

// The first field of a CSV line read back by RFC 4180: unquoted, it runs to
// the first comma and may hold no comma, double quote, CR or LF; quoted, it
// runs to the lone closing quote, each doubled quote standing for one.
std::string firstCsvField(const std::string& line) {
    if (line.empty() || line.front() != '"') {
        const std::string field = line.substr(0, line.find(','));
        return field.find_first_of("\"\r\n") == std::string::npos ? field : "invalid";
    }
    std::string field;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] != '"') {
            field += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
            field += '"';
            ++at;
        } else {
            return line.compare(at + 1, 1, ",") == 0 ? field : "invalid";
        }
    }
    return "invalid";
}

// Every ASCII character, each control character (NUL to U+001F, the last
// before the blank) and DEL among them, alone, between letters and at each
// end of a name: the JSON string reads back as the name with no control
// character raw in it, and the CSV field reads back as the name.
TEST(TableFormat, EveryAsciiCharacterReadsBackFromBothForms) {
    for (int code = 0; code < 0x80; ++code) {
        const std::string c(1, static_cast<char>(code));
        // The names built by append: "a" + c trips GCC 12's false -Wrestrict at -O3.
        const auto joined = [](std::string_view first, std::string_view second, std::string_view third = {}) {
            std::string text(first);
            text.append(second).append(third);
            return text;
        };
        for (const std::string& name : {c, joined("a", c, "b"), joined(c, "z"), joined("z", c)}) {
            EXPECT_EQ(decodedJsonString(jsonSiteOf(name)), name) << "character " << code;
            EXPECT_EQ(firstCsvField(csvOf(name)), name) << "character " << code;
        }
    }
    EXPECT_EQ(decodedJsonString("\"a\x1f\""), "invalid") << "the reader refuses U+001F raw";
    EXPECT_EQ(firstCsvField("a\"b,"), "invalid") << "and an unquoted double quote";
}

TEST(TableFormat, AnglesKeepTheirTwoDecimals) {
    const struct {
        int hundredths;
        const char* text;
    } cases[] = {{2105, "21.05"}, {-5, "-0.05"}, {0, "0.00"}, {36000, "360.00"}, {-1416, "-14.16"}, {50, "0.50"}};
    for (const auto& c : cases) EXPECT_EQ(table::hundredthsText(report::Hundredths{c.hundredths}), c.text);
}

}  // namespace
