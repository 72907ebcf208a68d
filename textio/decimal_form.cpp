#include "textio/decimal_form.h"

#include <charconv>
#include <cmath>

namespace textio {
namespace {

// Rounding half up to 16 digits needs the exact 17th digit, that is the value
// truncated (not rounded) to 17 digits. A correctly rounded conversion to
// kProbeDigits digits has the same first 17 digits as the truncation unless
// its rounding carried into digit 17, and such a carry leaves digits 18 to 20
// all zero. Only then (or when the value simply ends there) is the exact
// expansion needed.
constexpr int kNeededDigits = kDecimalFormDigits + 1;
constexpr int kProbeDigits = 20;
// Every double has at most 767 significant decimal digits, so this many digits
// after the first are its exact expansion.
constexpr int kExactPrecision = 766;

// "d.ddd...de+XX": one digit, the point, the digits, 'e', sign, up to 3 digits.
constexpr int kExponentPartChars = 5;
constexpr int kProbeChars = 2 + kProbeDigits + kExponentPartChars;
constexpr int kExactChars = 2 + kExactPrecision + kExponentPartChars;

// The first kNeededDigits digits of a scientific text, truncated, and its
// decimal exponent as p of 0.d1d2... x 10^p.
struct Truncated {
    std::array<unsigned char, kNeededDigits> digits{};
    int exponent = 0;
};

int digitAt(const char* scientific, int index) {
    // Index 0 is the digit before the point, the others follow the point.
    return scientific[index == 0 ? 0 : index + 1] - '0';
}

int exponentOf(const char* exponentMark, const char* end) {
    const char* cursor = exponentMark + 1;
    const bool negative = *cursor == '-';
    int magnitude = 0;
    for (++cursor; cursor < end; ++cursor) magnitude = magnitude * 10 + (*cursor - '0');
    return negative ? -magnitude : magnitude;
}

// Fills `out` from the scientific text [text, end) of `precision` digits
// after the point; false when the text cannot vouch for its 17th digit.
bool truncatedFrom(const char* text, const char* end, int precision, Truncated& out) {
    for (int i = 0; i < kNeededDigits; ++i) out.digits[i] = static_cast<unsigned char>(digitAt(text, i));
    out.exponent = exponentOf(text + 2 + precision, end) + 1;
    if (precision == kExactPrecision) return true;
    for (int i = kNeededDigits; i <= precision; ++i) {
        if (digitAt(text, i) != 0) return true;
    }
    return false;
}

Truncated truncatedDigits(double magnitude) {
    Truncated result;
    std::array<char, kProbeChars> probe;
    const auto probed = std::to_chars(probe.data(), probe.data() + probe.size(), magnitude,
                                      std::chars_format::scientific, kProbeDigits - 1);
    if (truncatedFrom(probe.data(), probed.ptr, kProbeDigits - 1, result)) return result;

    std::array<char, kExactChars> exact;
    const auto expanded = std::to_chars(exact.data(), exact.data() + exact.size(), magnitude,
                                        std::chars_format::scientific, kExactPrecision);
    truncatedFrom(exact.data(), expanded.ptr, kExactPrecision, result);
    return result;
}

// Half up at digit 16: the 17th digit alone decides, since the truncation
// already holds everything before it.
DecimalForm roundedForm(const Truncated& truncated) {
    DecimalForm form;
    form.exponent = truncated.exponent;
    for (int i = 0; i < kDecimalFormDigits; ++i) form.digits[i] = truncated.digits[i];
    int count = kDecimalFormDigits;
    if (truncated.digits[kDecimalFormDigits] >= 5) {
        while (count > 0 && form.digits[count - 1] == 9) --count;
        if (count == 0) {
            // 9999999999999999|5 and up: the carry leaves the first digit.
            form.digits[0] = 1;
            count = 1;
            ++form.exponent;
        } else {
            ++form.digits[count - 1];
        }
    }
    while (count > 1 && form.digits[count - 1] == 0) --count;
    form.digitCount = count;
    return form;
}

}  // namespace

DecimalForm decimalForm(double value) {
    if (value == 0.0 || !std::isfinite(value)) return DecimalForm{};
    const bool negative = std::signbit(value);
    DecimalForm form = roundedForm(truncatedDigits(negative ? -value : value));
    form.negative = negative;
    return form;
}

DecimalForm decimalForm(float value) { return decimalForm(static_cast<double>(value)); }

}  // namespace textio
