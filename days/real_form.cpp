#include "days/real_form.h"

#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>

namespace days {
namespace {

constexpr std::size_t kMostRealCharacters = 100;
constexpr std::size_t kSignificantDigits = 18;
// Exponents beyond this are far past a double's range either way; counting
// stops there, so no sum of them can overflow.
constexpr long kExponentCap = 100000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

struct Mantissa {
    std::string digits;  // significant digits, no leading zero
    long exponent = 0;   // of the last kept digit
};

// The digits and the one decimal point; `at` is left on the first other character.
std::optional<Mantissa> readMantissa(std::string_view text, std::size_t& at) {
    Mantissa mantissa;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
            continue;
        }
        if (!isDigit(c)) break;
        if (mantissa.digits.empty() && c == '0') {
            if (point) --mantissa.exponent;
        } else if (mantissa.digits.size() < kSignificantDigits) {
            mantissa.digits += c;
            if (point) --mantissa.exponent;
        } else if (!point) {
            ++mantissa.exponent;
        }
    }
    return mantissa;
}

// The exponent from `at` to the end: nothing there is 0.
std::optional<long> readExponent(std::string_view text, std::size_t at) {
    if (at == text.size()) return 0;
    if (isExponentLetter(text[at])) {
        ++at;
    } else if (!isSign(text[at])) {
        return std::nullopt;
    }
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && isSign(text[at])) ++at;
    if (at == text.size()) return std::nullopt;
    long exponent = 0;
    for (; at < text.size(); ++at) {
        if (!isDigit(text[at])) return std::nullopt;
        if (exponent < kExponentCap) exponent = exponent * 10 + (text[at] - '0');
    }
    return negative ? -exponent : exponent;
}

}  // namespace

std::optional<double> realValue(std::string_view text) {
    if (text.size() > kMostRealCharacters) return std::nullopt;
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && isSign(text[at])) ++at;
    const std::optional<Mantissa> mantissa = readMantissa(text, at);
    if (!mantissa) return std::nullopt;
    const std::optional<long> exponent = readExponent(text, at);
    if (!exponent) return std::nullopt;
    if (mantissa->digits.empty()) return negative ? -0.0 : 0.0;
    const long scale = mantissa->exponent + *exponent;
    const std::string written = mantissa->digits + "e" + std::to_string(scale);
    double value = 0;
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small a value is the nearest one, zero at the end; too large is refused.
        if (scale + static_cast<long>(mantissa->digits.size()) > 0) return std::nullopt;
        value = 0;
    }
    return negative ? -value : value;
}

}  // namespace days
