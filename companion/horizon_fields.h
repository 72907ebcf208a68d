#pragma once
// The pieces every form of horizon profile file is read with: a number's
// text, a field quoted in a failure line, and the names a header line gives
// its columns.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace companion {

// A decimal with an optional sign and exponent: "12", "-0.5", ".5", "+3.",
// "1.5e+01". "inf", "nan" and hex are not numbers; "1e400", a decimal past
// the largest double, is out of range (and so is one too small to tell from 0).
struct DecimalReading {
    enum class Outcome { number, notANumber, outOfRange } outcome = Outcome::notANumber;
    double value = 0.0;
};
DecimalReading readDecimal(std::string_view text);

// The reason a field that is no number gives: "\"x2\" is not a number",
// "\"1e400\" is out of range: ...", or the decimal comma named.
std::string notANumberReason(std::string_view text, DecimalReading::Outcome outcome);

// The field as a failure line quotes it (quoted_text.h): valid UTF-8, a long
// one cut after kMostEchoed characters.
inline constexpr std::size_t kMostEchoed = 24;
std::string echo(std::string_view text);

// Whether `text` holds a comma between two digits, "1,5": a decimal comma
// where a field is meant to be one number.
bool hasDecimalComma(std::string_view text);

// What a header line's column is: the bearing (bearing, azimuth, az, A,
// A_hor), the elevation (elevation, altitude, height, H_hor), or another
// (ignored where the header names the two). Case does not matter, nor a
// unit after the name in parentheses or brackets, nor double quotes.
enum class ColumnRole { bearing, elevation, other };

struct HeaderColumn {
    std::string name;  // as compared: lower case, quotes and unit gone ("h_hor")
    ColumnRole role = ColumnRole::other;
};

// The columns of a header line, its fields apart by commas, tabs or blanks
// ("Azimuth (deg),Elevation (deg)", "A\t\tH_hor\t\tA_sun(w)", "\"az\" \"el\"");
// nothing when a field begins with no letter, quote, parenthesis or bracket,
// or a quote or bracket is left open: then it is no header.
std::optional<std::vector<HeaderColumn>> headerColumns(std::string_view line);

}  // namespace companion
