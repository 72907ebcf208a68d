#include "textio/decimal_form.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace textio {
namespace {

// Rounding half up to 16 digits needs the exact 17th digit: the value
// truncated (not rounded) to 17 digits.
constexpr int kNeededDigits = kDecimalFormDigits + 1;

// The first kNeededDigits digits, truncated, and the decimal exponent as p of
// 0.d1d2... x 10^p.
struct Truncated {
    std::array<unsigned char, kNeededDigits> digits{};
    int exponent = 0;
};

// A finite positive double as m x 2^e, m odd.
struct BinaryValue {
    std::uint64_t mantissa = 0;
    int twos = 0;
};

BinaryValue binaryValue(double magnitude) {
    constexpr int kFractionBits = 52;
    constexpr int kExponentBias = 1075;  // 1023, and the 52 fraction bits
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> kFractionBits);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << kFractionBits) - 1);
    if (biased != 0) mantissa |= std::uint64_t{1} << kFractionBits;
    const int zeros = std::countr_zero(mantissa);
    return {mantissa >> zeros, (biased == 0 ? 1 : biased) - kExponentBias + zeros};
}

// --- Values of everyday size: exact digits by integer arithmetic ----------
//
// When the integer part m x 2^e fits 64 bits and e >= -60, so that ten times
// the fraction's numerator over 2^-e does too, the digits come exactly from
// one division chain and one multiplication chain. That holds for every value
// below 2^64 down to 2^-8 (64-bit) or about 1e-11 (32-bit, widened), the
// report's values among them.
constexpr int kLowestIntegerTwos = -60;
constexpr int kIntegerBits = 64;

bool fitsIntegerDigits(const BinaryValue& value) {
    if (value.twos < 0) return value.twos >= kLowestIntegerTwos;
    return std::bit_width(value.mantissa) + value.twos <= kIntegerBits;
}

Truncated truncatedByIntegers(const BinaryValue& value) {
    Truncated result;
    const int shift = value.twos < 0 ? -value.twos : 0;
    std::uint64_t whole = value.twos < 0 ? value.mantissa >> shift : value.mantissa << value.twos;
    std::uint64_t fraction = value.twos < 0 ? value.mantissa & ((std::uint64_t{1} << shift) - 1) : 0;

    int count = 0;
    if (whole != 0) {
        // At most 20 digits; the ones past the 17th are dropped.
        std::array<unsigned char, 20> reversed{};
        std::size_t length = 0;
        for (; whole != 0; whole /= 10) reversed[length++] = static_cast<unsigned char>(whole % 10);
        result.exponent = static_cast<int>(length);
        for (; count < kNeededDigits && length > 0; ++count) {
            result.digits[static_cast<std::size_t>(count)] = reversed[--length];
        }
    }
    const std::uint64_t fractionMask = (std::uint64_t{1} << shift) - 1;
    while (count < kNeededDigits && fraction != 0) {
        fraction *= 10;
        const auto digit = static_cast<unsigned char>(fraction >> shift);
        fraction &= fractionMask;
        if (count == 0 && digit == 0) {
            --result.exponent;  // a leading zero after the point
        } else {
            result.digits[static_cast<std::size_t>(count++)] = digit;
        }
    }
    return result;  // digits not reached are zero: the value ends there
}

// --- Any other value: std::to_chars, and the exact expansion when needed ---
//
// A correctly rounded conversion to kProbeDigits digits has the same first 17
// digits as the truncation unless its rounding carried into digit 17, and
// such a carry leaves digits 18 to 20 all zero. Only then, and unless the
// value simply ends there, is the exact expansion needed.
constexpr int kProbeDigits = 20;
// Every double has at most 767 significant decimal digits.
constexpr int kExactPrecision = 766;

// "d.ddd...de+XX": one digit, the point, the digits, 'e', sign, up to 3 digits.
constexpr int kExponentPartChars = 5;
constexpr int kProbeChars = 2 + kProbeDigits + kExponentPartChars;
constexpr int kExactChars = 2 + kExactPrecision + kExponentPartChars;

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

void takeDigits(const char* text, const char* end, int precision, Truncated& out) {
    for (int i = 0; i < kNeededDigits; ++i) {
        out.digits[static_cast<std::size_t>(i)] = static_cast<unsigned char>(digitAt(text, i));
    }
    out.exponent = exponentOf(text + 2 + precision, end) + 1;
}

bool endsInZeros(const char* text, int precision) {
    for (int i = kNeededDigits; i <= precision; ++i) {
        if (digitAt(text, i) != 0) return false;
    }
    return true;
}

// Digits after the first that the exact expansion needs, given the decimal
// exponent p (one too high at worst, which only asks for one zero more). For
// e >= 0 the value is an integer of at most p digits; for e < 0 it is
// m x 5^-e / 10^-e, whose last digit (odd, as m and 5^-e are) is at 10^e.
int exactPrecision(const BinaryValue& value, int exponent) {
    return value.twos >= 0 ? exponent - 1 : exponent - value.twos - 1;
}

Truncated truncatedByToChars(double magnitude, const BinaryValue& value) {
    Truncated result;
    std::array<char, kProbeChars> probe;
    const auto probed = std::to_chars(probe.data(), probe.data() + probe.size(), magnitude,
                                      std::chars_format::scientific, kProbeDigits - 1);
    takeDigits(probe.data(), probed.ptr, kProbeDigits - 1, result);
    if (!endsInZeros(probe.data(), kProbeDigits - 1)) return result;
    const int precision = std::min(exactPrecision(value, result.exponent), kExactPrecision);
    if (precision <= kProbeDigits - 1) return result;  // the probe was the exact value

    std::array<char, kExactChars> exact;
    const auto expanded =
        std::to_chars(exact.data(), exact.data() + exact.size(), magnitude, std::chars_format::scientific, precision);
    takeDigits(exact.data(), expanded.ptr, precision, result);
    return result;
}

// --- Half up at digit 16 ----------------------------------------------------

// The 17th digit alone decides, since the truncation holds everything before it.
DecimalForm roundedForm(const Truncated& truncated) {
    DecimalForm form;
    form.exponent = truncated.exponent;
    std::copy_n(truncated.digits.begin(), kDecimalFormDigits, form.digits.begin());
    int count = kDecimalFormDigits;
    if (truncated.digits[kDecimalFormDigits] >= 5) {
        while (count > 0 && form.digits[static_cast<std::size_t>(count - 1)] == 9) --count;
        if (count == 0) {
            // 9999999999999999|5 and up: the carry leaves the first digit.
            form.digits[0] = 1;
            count = 1;
            ++form.exponent;
        } else {
            ++form.digits[static_cast<std::size_t>(count - 1)];
        }
    }
    while (count > 1 && form.digits[static_cast<std::size_t>(count - 1)] == 0) --count;
    form.digitCount = count;
    return form;
}

}  // namespace

DecimalForm decimalForm(double value) {
    if (value == 0.0 || !std::isfinite(value)) return DecimalForm{};
    const bool negative = std::signbit(value);
    const double magnitude = negative ? -value : value;
    const BinaryValue binary = binaryValue(magnitude);
    DecimalForm form =
        roundedForm(fitsIntegerDigits(binary) ? truncatedByIntegers(binary) : truncatedByToChars(magnitude, binary));
    form.negative = negative;
    return form;
}

DecimalForm decimalForm(float value) { return decimalForm(static_cast<double>(value)); }

}  // namespace textio
