/*
 * Parses one fixed-width field into a number, a mark that the number did not fit, or a malformed
 * state, which is what a bare {} returns. Both readers test for asterisks first, then drop leading
 * blanks and one minus and require digits up to the field's end, so trailing blanks are refused.
 * Fixed-point numbers stay whole numbers scaled by their decimals, which avoids rounding.
 */
#include "report/fields.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace report {
namespace {

constexpr char kBlank = ' ';
constexpr char kMinus = '-';
constexpr char kPoint = '.';
constexpr char kAsterisk = '*';
// Wider than any report field; keeps an int from overflowing.
constexpr std::size_t kLongestIntegerField = 9;
constexpr int kDecimalBase = 10;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allAsterisks(std::string_view field) {
    return !field.empty() && field.find_first_not_of(kAsterisk) == std::string_view::npos;
}

// The field after its leading blanks: the number's own text.
std::string_view numberText(std::string_view field) {
    const std::size_t start = field.find_first_not_of(kBlank);
    return start == std::string_view::npos ? std::string_view{} : field.substr(start);
}

// How many digits stand at the start of `text`.
std::size_t leadingDigits(std::string_view text) {
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count])) ++count;
    return count;
}

std::string_view withoutSign(std::string_view text) {
    return !text.empty() && text.front() == kMinus ? text.substr(1) : text;
}

}  // namespace

IntegerField readIntegerField(std::string_view field) {
    if (allAsterisks(field)) return {FieldState::asterisks, 0};
    const std::string_view text = numberText(field);
    const std::string_view digits = withoutSign(text);
    // The length limit counts the sign too. A "-" alone leaves no digits and is malformed.
    if (digits.empty() || leadingDigits(digits) != digits.size() || text.size() > kLongestIntegerField) return {};
    int value = 0;
    // from_chars reads the minus itself, so it is given `text` and not `digits`.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return {FieldState::value, value};
}

FixedField readFixedField(std::string_view field, int decimals) {
    if (allAsterisks(field)) return {FieldState::asterisks, 0};
    const std::string_view text = numberText(field);
    const std::string_view unsignedText = withoutSign(text);
    const std::size_t whole = leadingDigits(unsignedText);
    const std::string_view afterWhole = unsignedText.substr(whole);
    if (afterWhole.empty() || afterWhole.front() != kPoint) return {};
    const std::string_view fraction = afterWhole.substr(1);
    // With 2 decimals "40.5" is refused, while ".50" passes with no whole digits.
    if (fraction.size() != static_cast<std::size_t>(decimals) || leadingDigits(fraction) != fraction.size()) {
        return {};
    }
    if (whole == 0 && decimals == 0) return {};  // "." alone shows no digit at all
    // Nine digits give at most 999999999, which fits a 32-bit int, so the sums below cannot
    // overflow.
    if (whole + fraction.size() > kLongestIntegerField) return {};
    int scaled = 0;
    for (const char c : unsignedText.substr(0, whole)) scaled = scaled * kDecimalBase + (c - '0');
    // "-75.00" gives 75 from the whole part, then 750 and 7500; the sign is applied last.
    for (const char c : fraction) scaled = scaled * kDecimalBase + (c - '0');
    return {FieldState::value, text.front() == kMinus ? -scaled : scaled};
}

}  // namespace report
