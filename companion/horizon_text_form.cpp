// The text form of a horizon profile file, a line at a time: comments,
// PVGIS's description lines, a header naming the columns, the points, and
// PVGIS's footer (horizon_profile.h). What the lines say of the origin goes
// with the points to the rules of horizon_points.cpp.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "companion/horizon_fields.h"
#include "companion/horizon_written.h"

namespace companion {
namespace {

constexpr std::size_t kMostColumns = 2;                      // without a header naming them
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // U+FEFF in UTF-8
constexpr std::string_view kSouthWords = "0 = s";            // PVGIS's footer: "A: Azimuth (0 = S, 90 = W, -90 = E)"
constexpr std::string_view kNorthWords = "0 = n";
constexpr std::string_view kPvgisBearing = "a";  // PVGIS's column names
constexpr std::string_view kPvgisElevation = "h_hor";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isSeparator(char c) { return isBlank(c) || c == ','; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

// The fields of a line with its comment and outer blanks removed; false when
// two fields are apart by more than one comma, or a comma begins or ends the line.
bool splitFields(std::string_view line, std::vector<std::string_view>& fields) {
    fields.clear();
    std::size_t i = 0;
    int commas = 0;
    while (i < line.size()) {
        if (isSeparator(line[i])) {
            if (line[i] == ',') ++commas;
            ++i;
            continue;
        }
        if (commas > (fields.empty() ? 0 : 1)) return false;
        commas = 0;
        const std::size_t start = i;
        while (i < line.size() && !isSeparator(line[i])) ++i;
        fields.push_back(line.substr(start, i - start));
    }
    return commas == 0;
}

std::string_view withoutComment(std::string_view line) {
    const std::size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    return line;
}

// "Name: text", a word and then a colon: PVGIS's description and footer lines.
bool isNamedLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    return colon != std::string_view::npos && colon > 0 && isLetter(line.front());
}

// The blank-apart word of `line` that holds a decimal comma.
std::string_view commaWord(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = start;
        while (end < line.size() && !isBlank(line[end])) ++end;
        const std::string_view word = line.substr(start, end - start);
        if (hasDecimalComma(word)) return word;
        start = end + 1;
    }
    return line;
}

bool looksDecimal(std::string_view field) { return field.find_first_of(".eE") != std::string_view::npos; }

class TextReader {
public:
    explicit TextReader(std::string_view name) : name_(name) {}

    // Takes line `number` (without its LF); false with failure() set when the file is not a profile.
    bool take(std::size_t number, std::string_view line);
    WrittenReading finish(std::size_t lines);
    const std::string& failure() const { return failure_; }

private:
    bool fail(std::size_t number, const std::string& reason) {
        failure_ = std::string(name_) + ": line " + std::to_string(number) + ": " + reason;
        return false;
    }
    bool takeHeader(std::size_t number, std::vector<HeaderColumn> columns);
    bool takeFooter(std::size_t number, std::string_view line);
    bool takePoint(std::size_t number, std::string_view content);
    bool checkFields(std::size_t number);
    bool readsAsDecimalCommas() const;

    std::string_view name_;
    std::string failure_;
    std::vector<std::string_view> fields_;
    WrittenProfile written_;
    std::size_t columns_ = 0;  // of the first point, or the header's where it names both; 0 before
    std::size_t columnsLine_ = 0;
    bool header_ = false;
    bool named_ = false;  // the header names the bearing and elevation columns
    std::size_t bearingColumn_ = 0;
    std::size_t elevationColumn_ = 1;
    std::size_t headerColumns_ = 0;  // of the header line, 0 without one
    std::size_t footerLine_ = 0;     // of the footer's first line, 0 before it
    // A decimal comma, or a comma apart two whole numbers: "1,5".
    std::size_t tightCommaLine_ = 0;
    std::string tightComma_;
    bool commasApart_ = false;     // something in the file shows its commas part fields
    bool everyPointTight_ = true;  // every point's line is "whole,whole"
};

bool TextReader::take(std::size_t number, std::string_view line) {
    if (number > kMostHorizonLines) {
        // Built by appending: GCC 12 warns falsely (-Wrestrict) of + on
        // a string on 32-bit targets.
        std::string why = "the file goes on past ";
        why.append(std::to_string(kMostHorizonLines)).append(" lines: too long to be a horizon profile");
        return fail(number, why);
    }
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() > kMostHorizonLineBytes) {
        std::string why = "longer than ";
        why.append(std::to_string(kMostHorizonLineBytes)).append(" bytes: not a line of a horizon profile");
        return fail(number, why);
    }
    if (line.find('\r') != std::string_view::npos) {
        return fail(number,
                    "holds a CR that ends no line: the file's lines end in CR alone, where a profile's lines "
                    "end in LF (or CR LF)");
    }
    if (line.find(kByteOrderMark) != std::string_view::npos) {
        return fail(number, "a byte-order mark (U+FEFF) inside the file, where only its very start may have one");
    }
    const std::string_view content = withoutComment(line);
    if (content.empty()) return true;
    if (written_.points.empty() && !header_ && isNamedLine(content)) return true;  // "Latitude (deg.): 46.620"
    if (!written_.points.empty() && isNamedLine(content)) return takeFooter(number, content);
    if (footerLine_ != 0) {
        return fail(number,
                    "a point after the file's closing lines, which begin at line " + std::to_string(footerLine_));
    }
    if (!header_ && written_.points.empty()) {
        if (auto columns = headerColumns(content)) return takeHeader(number, std::move(*columns));
    }
    return takePoint(number, content);
}

bool TextReader::takeHeader(std::size_t number, std::vector<HeaderColumn> columns) {
    header_ = true;
    headerColumns_ = columns.size();
    const auto find = [&](ColumnRole role) {
        return static_cast<std::size_t>(
            std::find_if(columns.begin(), columns.end(), [&](const HeaderColumn& c) { return c.role == role; }) -
            columns.begin());
    };
    const std::size_t bearing = find(ColumnRole::bearing);
    const std::size_t elevation = find(ColumnRole::elevation);
    if (bearing < columns.size() && elevation < columns.size()) {
        named_ = true;
        bearingColumn_ = bearing;
        elevationColumn_ = elevation;
        columns_ = columns.size();
        columnsLine_ = number;
        commasApart_ = true;
        if (columns[bearing].name == kPvgisBearing && columns[elevation].name == kPvgisElevation) {
            written_.form = HorizonForm::pvgisText;
            written_.saidOrigin = HorizonOrigin::south;
            written_.saidBy = OriginReason::pvgisColumns;
            written_.saidWhere = "line " + std::to_string(number);
        }
    } else if (columns.size() == kMostColumns) {
        commasApart_ = true;
    }
    return true;
}

bool TextReader::takeFooter(std::size_t number, std::string_view line) {
    if (footerLine_ == 0) footerLine_ = number;
    const std::string words = lowered(line);
    // Only the line about the azimuth column, "A: Azimuth (0 = S, ...)", says the origin.
    if (withoutComment(std::string_view(words).substr(0, words.find(':'))) != kPvgisBearing) return true;
    std::optional<HorizonOrigin> said;
    if (words.find(kSouthWords) != std::string::npos) said = HorizonOrigin::south;
    if (words.find(kNorthWords) != std::string::npos) said = HorizonOrigin::north;
    if (!said) return true;
    if (written_.saidOrigin && *written_.saidOrigin != *said) {
        return fail(number, "says azimuths count from " + std::string(originName(*said)) + ", where the column line (" +
                                written_.saidWhere + ") is PVGIS's, whose azimuths count from south");
    }
    if (!written_.saidOrigin) {
        written_.saidOrigin = said;
        written_.saidBy = OriginReason::pvgisFooter;
        written_.saidWhere = "line " + std::to_string(number);
    }
    return true;
}

bool TextReader::takePoint(std::size_t number, std::string_view content) {
    const bool tight = hasDecimalComma(content);
    const bool blanks = content.find_first_of(" \t") != std::string_view::npos;
    if (tight && blanks) {
        return fail(number,
                    "does not read: " + notANumberReason(commaWord(content), DecimalReading::Outcome::notANumber));
    }
    if (!splitFields(content, fields_)) {
        return fail(number, "does not read: fields are apart by blanks, tabs or one comma");
    }
    if (tight && tightCommaLine_ == 0) {
        tightCommaLine_ = number;
        tightComma_ = std::string(content);
    }
    if (!tight && content.find(',') != std::string_view::npos) commasApart_ = true;
    if (!tight) everyPointTight_ = false;
    return checkFields(number);
}

bool TextReader::checkFields(std::size_t number) {
    const std::vector<std::string_view>& fields = fields_;
    if (!named_ && fields.size() > kMostColumns) {
        return fail(number, std::to_string(fields.size()) +
                                " fields: a point is a bearing and an elevation, "
                                "or an elevation alone" +
                                (headerColumns_ == 0 ? "; a header line naming the two columns lets others be" : ""));
    }
    if (columns_ == 0) {
        columns_ = fields.size();
        columnsLine_ = number;
    } else if (fields.size() != columns_) {
        return fail(number, std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
                                " where line " + std::to_string(columnsLine_) + " has " + std::to_string(columns_));
    }
    const bool oneColumn = columns_ == 1;
    const std::size_t bearingAt = named_ ? bearingColumn_ : 0;
    const std::size_t elevationAt = named_ ? elevationColumn_ : fields.size() - 1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (named_ && i != bearingAt && i != elevationAt) continue;  // a column the header names as another
        const DecimalReading reading = readDecimal(fields[i]);
        if (reading.outcome != DecimalReading::Outcome::number) {
            return fail(number, "does not read: " + notANumberReason(fields[i], reading.outcome));
        }
        if (looksDecimal(fields[i])) commasApart_ = true;
    }
    WrittenPoint point;
    point.where = "line " + std::to_string(number);
    point.elevation = readDecimal(fields[elevationAt]).value;
    point.elevationText = std::string(fields[elevationAt]);
    if (!oneColumn) {
        point.azimuth = readDecimal(fields[bearingAt]).value;
        point.azimuthText = std::string(fields[bearingAt]);
    }
    written_.points.push_back(std::move(point));
    return true;
}

// Whether every point, read as one number with a decimal comma ("1,5" as
// 1.5), is an elevation: only then could the file be a column of them. Where
// one is not ("90,2" is no elevation), the commas part bearing from elevation,
// as they always have.
bool TextReader::readsAsDecimalCommas() const {
    if (!everyPointTight_ || columns_ != kMostColumns) return false;
    return std::all_of(written_.points.begin(), written_.points.end(), [](const WrittenPoint& point) {
        const DecimalReading reading = readDecimal(point.azimuthText + "." + point.elevationText);
        return reading.outcome == DecimalReading::Outcome::number && reading.value >= kLowestSkyline &&
               reading.value <= kHighestSkyline;
    });
}

WrittenReading TextReader::finish(std::size_t lines) {
    if (tightCommaLine_ != 0 && !commasApart_ && readsAsDecimalCommas()) {
        fail(tightCommaLine_, "does not read: " + echo(tightComma_) +
                                  " is two whole numbers apart by a comma, or one with a decimal comma: write decimals "
                                  "with a point, or name the two columns in a header line (bearing,elevation)");
        return {std::nullopt, failure_};
    }
    if (columns_ == 1) written_.form = HorizonForm::oneColumn;
    written_.end = "line " + std::to_string(std::max<std::size_t>(lines, 1));
    return {std::move(written_), {}};
}

}  // namespace

WrittenReading readTextForm(std::string_view name, std::string_view text) {
    TextReader reader(name);
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!reader.take(++number, text.substr(start, end - start))) return {std::nullopt, reader.failure()};
        start = end + 1;
    }
    return reader.finish(number);
}

}  // namespace companion
