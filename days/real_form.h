#pragma once
// A number as solargeom reads a real from a data file: an optional sign,
// digits with at most one decimal point anywhere among them, then an
// optional exponent, either a letter E or D (either case) with an optional
// sign and digits, or a sign and digits without a letter ("1.5+2" is 150).
// No digit at all reads as zero ("-", "."). The first 18 significant digits
// make the value; later ones count only toward its magnitude.

#include <optional>
#include <string_view>

namespace days {

// The value, or nothing when solargeom would refuse the text: a character
// out of its form, an exponent without digits, more than 100 characters or a
// magnitude beyond the largest double.
std::optional<double> realValue(std::string_view text);

}  // namespace days
