#include "textio/field_edit.h"

#include <algorithm>
#include <cstdlib>

#include "textio/decimal_digits.h"
#include "textio/float_fixed_text.h"

namespace textio {
namespace {

// A fixed-point text with this many digits or more is too long for any field.
constexpr std::int64_t kTooManyDigits = kScratchCharacters;

// Free-form fields of reals: decimals and exponent digits by size.
constexpr int kReal64FreeDecimals = 15;
constexpr int kReal32FreeDecimals = 6;
constexpr int kReal64ExponentDigits = 3;
constexpr int kReal32ExponentDigits = 2;
// The fixed-point text serves free-form reals with 1 to 7 digits before the point.
constexpr int kFreeFixedLowestExponent = 1;
constexpr int kFreeFixedHighestExponent = 7;

constexpr unsigned char kFirstRoundedUpDigit = 5;

int significantDigits(RealSize size) { return size == RealSize::bits32 ? kReal32Digits : kReal64Digits; }

// D with its sign while a field rounds it: a = digits before the point,
// n = digits to produce (both may grow by one through a carry).
struct FieldDigits {
    std::array<unsigned char, kDecimalFormDigits> digits{};
    int count = 0;
    bool negative = false;
    std::int64_t before = 0;    // a
    std::int64_t produced = 0;  // n

    char at(std::int64_t index) const {
        return static_cast<char>('0' + (index < count ? digits[static_cast<std::size_t>(index)] : 0));
    }
};

// Keeps the first `keep` digits, half away from zero on the first one
// dropped. Returns true when the carry left the first digit: D is then "1".
bool roundToDigits(FieldDigits& field, std::int64_t keep) {
    if (field.count <= keep) return false;
    const bool up = field.digits[static_cast<std::size_t>(keep)] >= kFirstRoundedUpDigit;
    field.count = static_cast<int>(keep);
    if (!up) return false;
    while (field.count > 0 && field.digits[static_cast<std::size_t>(field.count - 1)] == 9) --field.count;
    if (field.count == 0) {
        field.digits[0] = 1;
        field.count = 1;
        return true;
    }
    ++field.digits[static_cast<std::size_t>(field.count - 1)];
    return false;
}

bool allZero(const FieldDigits& field) {
    for (int i = 0; i < field.count; ++i) {
        if (field.digits[static_cast<std::size_t>(i)] != 0) return false;
    }
    return true;
}

FieldDigits startFrom(const DecimalForm& form) {
    FieldDigits field;
    field.digits = form.digits;
    field.count = form.digitCount;
    field.negative = form.negative;
    return field;
}

// Rounds D to what an Fw.d field of a real of `size` shows.
FieldDigits fixedDigits(const DecimalForm& form, RealSize size, int decimals) {
    FieldDigits field = startFrom(form);
    const std::int64_t p = form.exponent;
    field.before = p;
    field.produced = p + decimals;
    if (p < -static_cast<std::int64_t>(decimals)) {
        // Wholly beyond the last decimal: nothing to round.
        field.produced = 0;
        field.before = -static_cast<std::int64_t>(decimals);
        field.count = 0;
    } else if (roundToDigits(field, std::min<std::int64_t>(field.produced, significantDigits(size)))) {
        ++field.before;
        ++field.produced;
    }
    if (allZero(field)) field.negative = false;
    return field;
}

std::int64_t fixedTextLength(const FieldDigits& f) {
    std::int64_t length = f.negative ? 1 : 0;
    if (f.before > 0) {
        length += f.before;
    } else if (f.before == 0 && f.produced == 0) {
        length += 1;  // the lone "0" of a value that shows no digit at all
    }
    length += 1;  // the point
    if (f.before < 0) length += -f.before;
    return length + f.produced - std::max<std::int64_t>(f.before, 0);
}

std::string_view buildFixedText(const FieldDigits& f, FieldScratch& scratch) {
    const std::int64_t length = fixedTextLength(f);
    if (f.produced >= kTooManyDigits || length > kScratchCharacters) return {};
    char* out = scratch.chars.data();
    if (f.negative) *out++ = '-';
    if (f.before > 0) {
        for (std::int64_t i = 0; i < f.before; ++i) *out++ = f.at(i);
    } else if (f.before == 0 && f.produced == 0) {
        *out++ = '0';
    }
    *out++ = '.';
    for (std::int64_t i = f.before; i < 0; ++i) *out++ = '0';
    for (std::int64_t i = std::max<std::int64_t>(f.before, 0); i < f.produced; ++i) *out++ = f.at(i);
    return {scratch.chars.data(), static_cast<std::size_t>(length)};
}

// d1 "." d2...dL "E" sign exponent, D rounded to L digits first.
std::string_view exponentText(const DecimalForm& form, RealSize size, FieldScratch& scratch) {
    const int keep = significantDigits(size);
    FieldDigits field = startFrom(form);
    std::int64_t exponent = form.exponent;
    if (roundToDigits(field, keep)) ++exponent;
    exponent = form.isZero() ? 0 : exponent - 1;

    char* out = scratch.chars.data();
    if (field.negative) *out++ = '-';
    *out++ = field.at(0);
    *out++ = '.';
    for (int i = 1; i < keep; ++i) *out++ = field.at(i);
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int exponentDigits = size == RealSize::bits32 ? kReal32ExponentDigits : kReal64ExponentDigits;
    std::int64_t magnitude = exponent < 0 ? -exponent : exponent;
    for (int i = exponentDigits - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    out += exponentDigits;
    return {scratch.chars.data(), static_cast<std::size_t>(out - scratch.chars.data())};
}

EditedField placed(std::string_view text, int width) {
    width = std::max(width, 0);
    if (text.empty() || static_cast<std::int64_t>(text.size()) > width) return {0, width, {}};
    return {width - static_cast<int>(text.size()), 0, text};
}

}  // namespace

std::string_view integerText(std::int32_t value, FieldScratch& scratch) {
    char* const end = scratch.chars.data() + scratch.chars.size();
    const char* start = integerTextBefore(value, end);
    return {start, static_cast<std::size_t>(end - start)};
}

std::string_view fixedText(const DecimalForm& form, RealSize size, int decimals, FieldScratch& scratch) {
    if (decimals < 0) std::abort();  // see the header: never built, whatever the value
    return buildFixedText(fixedDigits(form, size, decimals), scratch);
}

std::string_view freeFormRealText(const DecimalForm& form, RealSize size, FieldScratch& scratch) {
    if (form.exponent >= kFreeFixedLowestExponent && form.exponent <= kFreeFixedHighestExponent) {
        return fixedText(form, size, size == RealSize::bits32 ? kReal32FreeDecimals : kReal64FreeDecimals, scratch);
    }
    return exponentText(form, size, scratch);
}

EditedField integerField(std::int32_t value, int width, FieldScratch& scratch) {
    return placed(integerText(value, scratch), width);
}

EditedField fixedField(const DecimalForm& form, RealSize size, int width, int decimals, FieldScratch& scratch) {
    return placed(fixedText(form, size, decimals, scratch), width);
}

EditedField fixedField(double value, int width, int decimals, FieldScratch& scratch) {
    return fixedField(decimalForm(value), RealSize::bits64, width, decimals, scratch);
}

EditedField fixedField(float value, int width, int decimals, FieldScratch& scratch) {
    // The report's angles take the short road; it yields to the general one
    // wherever the two could differ (float_fixed_text.h).
    if (const auto text = floatFixedText(value, decimals, scratch)) return placed(*text, width);
    return fixedField(decimalForm(value), RealSize::bits32, width, decimals, scratch);
}

}  // namespace textio
