#include "textio/value_conversion.h"

#include <array>
#include <cfenv>
#include <charconv>
#include <system_error>

#include "textio/failure_numbers.h"

namespace textio {
namespace {

constexpr int kDecimalRadix = 10;
// digitValue's answer for a character that is no digit in any radix.
constexpr int kNotADigit = kLargestRadix + 1;

// Exponents are added up only this far; anything larger is overflow or
// underflow long before, and the sum must not wrap.
constexpr std::int64_t kExponentClamp = 100000;
// Decimal orders (the value lies in [10^(order-1), 10^order)) beyond which the
// result is surely out of range of a 64-bit real either way; inside them
// from_chars decides.
constexpr std::int64_t kSurelyOverflowOrder = 400;
constexpr std::int64_t kSurelyUnderflowOrder = -400;

// The 32-bit limit 3.402823466385289e38, as its significant digits and the
// order of its leading digit (10^38 has order 39).
constexpr std::string_view kReal32LimitDigits = "3402823466385289";
constexpr std::int64_t kReal32LimitOrder = 39;

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + kDecimalRadix;
    if (c >= 'a' && c <= 'z') return c - 'a' + kDecimalRadix;
    return kNotADigit;
}

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool isSign(char c) { return c == '+' || c == '-'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// ---------------------------------------------------------------- integers

struct RadixScan {
    int radix = kDecimalRadix;
    int error = 0;
    std::size_t stop = 0;
};

// The decimal radix written in text[begin, hash) before a '#'.
RadixScan scanRadix(std::string_view text, std::size_t begin, std::size_t hash) {
    if (begin == hash) return {kDefaultHashRadix, 0, hash};
    int radix = 0;
    for (std::size_t i = begin; i < hash; ++i) {
        if (!isDecimalDigit(text[i])) return {0, failure::kIntegerBadCharacter, i};
        // Held just above the largest radix so long digit runs cannot wrap.
        if (radix <= kLargestRadix) radix = radix * kDecimalRadix + (text[i] - '0');
    }
    if (radix < kSmallestRadix || radix > kLargestRadix) return {0, failure::kIntegerBadRadix, hash};
    return {radix, 0, hash};
}

IntegerConversion scanMagnitude(std::string_view text, std::size_t begin, int radix, bool negative) {
    std::int64_t magnitude = 0;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (text[i] == '#') return {0, failure::kIntegerSecondHash, i};
        int digit = digitValue(text[i]);
        if (digit >= radix) return {0, failure::kIntegerBadCharacter, i};
        magnitude = magnitude * radix + digit;
        if (magnitude > kIntegerMagnitudeLimit) return {0, failure::kIntegerTooLarge, i};
    }
    auto value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return {value, 0, text.size()};
}

// ---------------------------------------------------------------- reals

// A real as scanned: value = (sign) digits x 10^scale, with the significant
// digits that make the mantissa.
struct ScannedDecimal {
    bool negative = false;
    bool anyMantissaDigit = false;
    std::array<char, kMantissaDigits> digits{};
    int digitCount = 0;
    std::int64_t scale = 0;

    std::int64_t order() const { return digitCount + scale; }
};

struct RealScan {
    ScannedDecimal decimal;
    int error = 0;
    std::size_t stop = 0;
};

void takeMantissaDigit(ScannedDecimal& decimal, char c, bool afterPoint) {
    decimal.anyMantissaDigit = true;
    bool significant = decimal.digitCount > 0 || c != '0';
    if (significant && decimal.digitCount < kMantissaDigits) {
        decimal.digits[static_cast<std::size_t>(decimal.digitCount++)] = c;
        if (afterPoint) --decimal.scale;
    } else if (significant) {
        // Beyond the mantissa: only the magnitude counts.
        if (!afterPoint) ++decimal.scale;
    } else if (afterPoint) {
        --decimal.scale;  // a zero between the point and the first significant digit
    }
}

// Digits with at most one point; stops at the first character that is neither.
RealScan scanMantissa(std::string_view text, std::size_t i, RealScan scan) {
    bool afterPoint = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (isDecimalDigit(c)) {
            takeMantissaDigit(scan.decimal, c, afterPoint);
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (c == '.' && !scan.decimal.anyMantissaDigit) {
            scan.error = failure::kRealSecondPoint;
            break;
        } else {
            break;
        }
    }
    scan.stop = i;
    return scan;
}

// The exponent, if one starts at scan.stop; then nothing may be left over.
RealScan scanExponent(std::string_view text, RealScan scan) {
    std::size_t i = scan.stop;
    if (i < text.size() && (isExponentLetter(text[i]) || isSign(text[i]))) {
        if (isExponentLetter(text[i])) ++i;
        bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && isSign(text[i])) ++i;
        if (i == text.size() || !isDecimalDigit(text[i])) return {scan.decimal, failure::kRealBadForm, i};
        std::int64_t exponent = 0;
        for (; i < text.size() && isDecimalDigit(text[i]); ++i) {
            if (exponent < kExponentClamp) exponent = exponent * kDecimalRadix + (text[i] - '0');
        }
        scan.decimal.scale += negative ? -exponent : exponent;
    }
    if (i != text.size()) return {scan.decimal, failure::kRealBadForm, i};
    scan.stop = i;
    return scan;
}

RealScan scanReal(std::string_view text) {
    RealScan scan;
    if (text.size() > kRealTextLimit) {
        scan.error = failure::kRealBadForm;
        scan.stop = kRealTextLimit;
        return scan;
    }
    std::size_t i = 0;
    if (i < text.size() && isSign(text[i])) {
        scan.decimal.negative = text[i] == '-';
        ++i;
    }
    scan = scanMantissa(text, i, scan);
    if (scan.error != 0) return scan;
    return scanExponent(text, scan);
}

// Is the decimal's magnitude beyond 3.402823466385289e38?
bool beyondReal32Limit(const ScannedDecimal& decimal) {
    if (decimal.digitCount == 0) return false;  // zero, whatever its exponent
    if (decimal.order() != kReal32LimitOrder) return decimal.order() > kReal32LimitOrder;
    std::string_view digits(decimal.digits.data(), static_cast<std::size_t>(decimal.digitCount));
    // Same order: compare digit by digit, the shorter one padded with zeros.
    for (std::size_t i = 0; i < digits.size(); ++i) {
        char limit = i < kReal32LimitDigits.size() ? kReal32LimitDigits[i] : '0';
        if (digits[i] != limit) return digits[i] > limit;
    }
    return false;
}

// Holds the floating-point environment for the length of one conversion: the
// caller's exception flags are kept aside and put back untouched, and the
// conversion runs with round to nearest and no traps.
class HeldFloatingPointEnvironment {
public:
    HeldFloatingPointEnvironment() {
        std::feholdexcept(&saved_);
        std::fesetround(FE_TONEAREST);
    }
    ~HeldFloatingPointEnvironment() { std::fesetenv(&saved_); }
    HeldFloatingPointEnvironment(const HeldFloatingPointEnvironment&) = delete;
    HeldFloatingPointEnvironment& operator=(const HeldFloatingPointEnvironment&) = delete;

private:
    std::fenv_t saved_{};
};

// Sign, the mantissa digits, 'e' and the scale: a text that from_chars reads
// exactly as we mean it.
constexpr std::size_t kCanonicalTextRoom = 1 + kMantissaDigits + 1 + 8;

template <typename Real>
RealConversion<Real> convertDecimal(const ScannedDecimal& decimal, std::size_t stop) {
    Real zero = decimal.negative ? -Real{0} : Real{0};
    if (decimal.digitCount == 0) return {decimal.anyMantissaDigit ? zero : Real{0}, 0, stop};
    if (decimal.order() > kSurelyOverflowOrder) return {0, failure::kRealTooLarge, stop};
    if (decimal.order() < kSurelyUnderflowOrder) return {zero, 0, stop};

    std::array<char, kCanonicalTextRoom> canonical{};
    char* end = canonical.data();
    if (decimal.negative) *end++ = '-';
    for (int i = 0; i < decimal.digitCount; ++i) *end++ = decimal.digits[static_cast<std::size_t>(i)];
    *end++ = 'e';
    end = std::to_chars(end, canonical.data() + canonical.size(), decimal.scale).ptr;

    Real value = 0;
    std::from_chars_result result{};
    {
        HeldFloatingPointEnvironment held;
        result = std::from_chars(canonical.data(), end, value);
    }
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars says the same for both ends of the range.
        if (decimal.order() > 0) return {0, failure::kRealTooLarge, stop};
        return {zero, 0, stop};
    }
    return {value, 0, stop};
}

template <typename Real>
RealConversion<Real> failedReal(const RealScan& scan) {
    return {0, scan.error, scan.stop};
}

}  // namespace

IntegerConversion convertInteger(std::string_view text) {
    std::size_t begin = 0;
    bool negative = false;
    if (!text.empty() && isSign(text[0])) {
        negative = text[0] == '-';
        begin = 1;
    }
    std::size_t hash = text.find('#', begin);
    if (hash == std::string_view::npos) return scanMagnitude(text, begin, kDecimalRadix, negative);
    RadixScan radix = scanRadix(text, begin, hash);
    if (radix.error != 0) return {0, radix.error, radix.stop};
    return scanMagnitude(text, hash + 1, radix.radix, negative);
}

RealConversion<double> convertReal64(std::string_view text) {
    RealScan scan = scanReal(text);
    if (scan.error != 0) return failedReal<double>(scan);
    return convertDecimal<double>(scan.decimal, scan.stop);
}

RealConversion<float> convertReal32(std::string_view text) {
    RealScan scan = scanReal(text);
    if (scan.error != 0) return failedReal<float>(scan);
    if (beyondReal32Limit(scan.decimal)) return {0, failure::kRealTooLarge, scan.stop};
    return convertDecimal<float>(scan.decimal, scan.stop);
}

}  // namespace textio
