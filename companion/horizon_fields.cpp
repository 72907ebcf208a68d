/*
 * Turns the fields of a horizon profile into numbers or failure reasons, and a header line into
 * columns with roles. readDecimal checks the spelling itself before std::from_chars converts it,
 * and notANumberReason words the outcome when there is no number. headerColumns walks its line
 * twice, first to settle what parts the fields and then to cut them, and passes each field through
 * comparedName and roleOf.
 */
#include "companion/horizon_fields.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "companion/quoted_text.h"

namespace companion {
namespace {

// Plain ASCII ranges, so no locale changes the answer and a byte above 0x7F, negative where char
// is signed, simply does not match.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The names a bearing and an elevation column go by, as compared.
constexpr std::string_view kBearingNames[] = {"bearing", "azimuth", "az", "a", "a_hor"};
// Both lists must stay in lower case, since comparedName lowers the header's names before roleOf
// looks them up: an entry "H_hor" would match nothing.
constexpr std::string_view kElevationNames[] = {"elevation", "altitude", "height", "h_hor"};

ColumnRole roleOf(std::string_view name) {
    if (std::find(std::begin(kBearingNames), std::end(kBearingNames), name) != std::end(kBearingNames)) {
        return ColumnRole::bearing;
    }
    if (std::find(std::begin(kElevationNames), std::end(kElevationNames), name) != std::end(kElevationNames)) {
        return ColumnRole::elevation;
    }
    return ColumnRole::other;
}

// A header's field as compared: quotes and a trailing unit in (...) or [...] gone, lower case.
std::string comparedName(std::string_view field) {
    std::string name;
    for (const char c : field) {
        if (c == '(' || c == '[') break;
        if (c != '"') name += lower(c);
    }
    while (!name.empty() && isBlank(name.back())) name.pop_back();
    return name;
}

}  // namespace

DecimalReading readDecimal(std::string_view text) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        // std::from_chars takes no leading "+", so the sign is removed here and put back on the
        // result. A second sign, as in "+-5", then stops the scan below with no figures.
        digits.remove_prefix(1);
    }
    std::size_t at = 0;
    std::size_t figures = 0;
    std::size_t points = 0;
    for (; at < digits.size() && (isDigit(digits[at]) || digits[at] == '.'); ++at) {
        if (digits[at] == '.') {
            ++points;
        } else {
            ++figures;
        }
    }
    // Refuses "", "." and "1.2.3", and also "inf" and "nan", which std::from_chars would accept.
    if (figures == 0 || points > 1) return {};
    if (at < digits.size() && (digits[at] == 'e' || digits[at] == 'E')) {
        ++at;
        if (at < digits.size() && (digits[at] == '+' || digits[at] == '-')) ++at;
        const std::size_t exponent = at;
        while (at < digits.size() && isDigit(digits[at])) ++at;
        if (at == exponent) return {};
    }
    if (at != digits.size()) return {};
    double value = 0.0;
    // "-1.5e+01" arrives here as "1.5e+01", reads as 15 and is returned as -15.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) return {DecimalReading::Outcome::outOfRange, 0.0};
    if (error != std::errc() || end != digits.data() + digits.size()) return {};
    return {DecimalReading::Outcome::number, negative ? -value : value};
}

std::string notANumberReason(std::string_view text, DecimalReading::Outcome outcome) {
    if (outcome == DecimalReading::Outcome::outOfRange) {
        return echo(text) + " is out of range: no bearing or elevation is that large or that small";
    }
    if (hasDecimalComma(text)) {
        return echo(text) + " has a decimal comma: write decimals with a point";
    }
    return echo(text) + " is not a number";
}

std::string echo(std::string_view text) { return quotedText(text, kMostEchoed); }

bool hasDecimalComma(std::string_view text) {
    // Both ends are left out so that each comma looked at has two neighbours. Written as i + 1 <
    // size, the test also holds for an empty text, where size - 1 would wrap round.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && isDigit(text[i - 1]) && isDigit(text[i + 1])) return true;
    }
    return false;
}

std::optional<std::vector<HeaderColumn>> headerColumns(std::string_view line) {
    // Commas part the fields where the line has any outside quotes and brackets; else tabs or blanks.
    bool commas = false;
    {
        bool quoted = false;
        int depth = 0;
        for (const char c : line) {
            if (c == '"') quoted = !quoted;
            else if (!quoted && (c == '(' || c == '[')) ++depth;
            else if (!quoted && (c == ')' || c == ']')) --depth;
            else if (!quoted && depth == 0 && c == ',') commas = true;
        }
        // A closing bracket too many leaves depth below 0 and is refused as well. The two kinds
        // are counted together, so "(deg]" balances.
        if (quoted || depth != 0) return std::nullopt;
    }
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    int depth = 0;
    // A comma with no name before it (one that begins or ends the line, or
    // two in a row) leaves a column unnamed: no header, as no point reads so.
    bool unnamed = false;
    const auto close = [&] {
        while (!field.empty() && isBlank(field.back())) field.pop_back();
        // An empty field matters only between commas: "a,,b" is refused, while the two tabs of
        // "a\t\tb" count as one gap.
        if (field.empty()) unnamed = unnamed || commas;
        if (!field.empty()) {
            // A unit alone, "Azimuth (deg)" apart by a blank, belongs to the name before it.
            if ((field.front() == '(' || field.front() == '[') && !fields.empty()) {
                // The unit keeps its bracket, which is where comparedName stops: "Azimuth" and
                // "(deg)" join and compare as "azimuth".
                fields.back() += " " + field;
            } else {
                fields.push_back(field);
            }
        }
        field.clear();
    };
    for (const char c : line) {
        const bool apart = !quoted && depth == 0 && (commas ? c == ',' : isBlank(c));
        if (apart) {
            close();
            continue;
        }
        if (c == '"') quoted = !quoted;
        else if (!quoted && (c == '(' || c == '[')) ++depth;
        else if (!quoted && (c == ')' || c == ']')) --depth;
        // Drops the blanks after a comma, so that the name in "Azimuth, Elevation" starts with its
        // letter for the test below.
        if (field.empty() && isBlank(c)) continue;
        field += c;
    }
    // The last field has no separator after it. This call must come before `unnamed` is tested, as
    // it is what notices a comma at the end of the line.
    close();
    if (fields.empty() || unnamed) return std::nullopt;
    std::vector<HeaderColumn> columns;
    for (const std::string& f : fields) {
        // No field is empty here, so front() is valid. A line of data such as "0,10.5" begins with
        // a digit and so is no header.
        const char first = f.front() == '"' && f.size() > 1 ? f[1] : f.front();
        if (!isLetter(first)) return std::nullopt;
        HeaderColumn column{comparedName(f), ColumnRole::other};
        column.role = roleOf(column.name);
        columns.push_back(std::move(column));
    }
    return columns;
}

}  // namespace companion
