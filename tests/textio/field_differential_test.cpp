// The field texts against a slow reference that shares nothing with them: it
// expands every binary value exactly with its own big-number arithmetic (the
// value is mantissa x 2^e; for e < 0 that is mantissa x 5^-e / 10^-e), then
// applies the rules with integer arithmetic on the digits. One million values
// in optimised builds (fewer in debug and sanitizer builds, or as many as
// SOLARGEOM_DIFFERENTIAL_VALUES says), from a fixed seed: uniform bit
// patterns of both sizes, the report's range, near-ties at the second decimal
// and at the 17th digit, and small integers and halves.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "tests/support/build_speed.h"
#include "textio/decimal_form.h"
#include "textio/field_edit.h"

namespace {

// Both counts are multiples of 20, the length of the cycle in the reals test, so by default the
// kinds of value get their exact shares: 2000 full cycles in a slow build, 50000 otherwise.
constexpr long kDefaultCount = testsupport::kSlowBuild ? 40000 : 1000000;

// A count of values as SOLARGEOM_DIFFERENTIAL_VALUES gives it: a whole
// number of at least 1, and nothing else (a count that compares nothing
// would let the comparison pass unseen).
std::optional<long> parseValueCount(std::string_view text) {
    long count = 0;
    const char* end = text.data() + text.size();
    // std::from_chars skips no blanks and accepts no plus sign, so " 12" is an error here without
    // a check of its own.
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    // The three conditions catch different inputs. The error covers "", "many" and a number too
    // large for long; stop != end covers "12x", which parses as 12 and stops at the x; count < 1
    // covers "0" and "-5", which parse completely.
    if (error != std::errc{} || stop != end || count < 1) return std::nullopt;
    return count;
}

// The count to compare; 0, with the test failed, when the environment's is bad.
long valueCount() {
    const char* text = std::getenv("SOLARGEOM_DIFFERENTIAL_VALUES");
    // Only an unset variable selects the default. One that is set but empty goes to the parser and
    // is refused.
    if (text == nullptr) return kDefaultCount;
    const std::optional<long> count = parseValueCount(text);
    if (!count.has_value()) {
        // ADD_FAILURE does not end the test, so the 0 returned below has to: both callers assert a
        // count above 0 before they loop.
        ADD_FAILURE() << "SOLARGEOM_DIFFERENTIAL_VALUES=\"" << text << "\" is not a count of values of 1 or more";
        return 0;
    }
    return *count;
}

// ---------------------------------------------------------------------------
// The reference: exact decimal expansion by long multiplication in base 10^9.

class BigDecimal {
public:
    // Splits the value into limbs of nine decimal digits, least significant first:
    // 9007199254740991 becomes 254740991 and 9007199. Zero leaves no limbs at all, and digits()
    // needs at least one, so a caller must deal with zero beforehand.
    explicit BigDecimal(std::uint64_t value) {
        while (value != 0) {
            limbs_[count_++] = static_cast<std::uint32_t>(value % kBase);
            value /= kBase;
        }
    }

    // Long multiplication in place, from the lowest limb up. A limb is below 10^9 and the factor
    // below 2^32, so the product with its carry stays under about 4.3 x 10^18 and fits 64 bits.
    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < count_; ++i) {
            // The cast widens the limb before the multiplication; in 32 bits the product would
            // wrap.
            const std::uint64_t product = static_cast<std::uint64_t>(limbs_[i]) * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        // The last carry can exceed 10^9, since the factor may be as large as 4294967295, so it
        // may need two new limbs and not just one.
        while (carry != 0) {
            limbs_[count_++] = static_cast<std::uint32_t>(carry % kBase);
            carry /= kBase;
        }
    }

    // Multiplies by base^power in batches of base^stepPower, which must fit 32 bits. 5^13 =
    // 1220703125 does and 5^14 would not. For 5^1074 that is 82 batches of 5^13 and a rest of 5^8.
    void multiplyByPowerOf(std::uint32_t base, int power, int stepPower) {
        std::uint32_t step = 1;
        for (int i = 0; i < stepPower; ++i) step *= base;
        for (; power >= stepPower; power -= stepPower) multiply(step);
        // Fewer than stepPower factors remain here. With none left the rest is 1 and the last
        // multiplication changes nothing.
        std::uint32_t rest = 1;
        for (int i = 0; i < power; ++i) rest *= base;
        multiply(rest);
    }

    // All decimal digits, most significant first, without leading zeros.
    std::string digits() const {
        // The top limb is written without padding. It is not zero, because limbs are appended only
        // while something is left to store.
        std::string text = std::to_string(limbs_[count_ - 1]);
        for (int i = count_ - 2; i >= 0; --i) {
            std::string limb = std::to_string(limbs_[i]);
            // A lower limb must show all nine of its digits: the limbs 5 and 1 mean 1000000005,
            // and without the padding they would read 15.
            text += std::string(9 - limb.size(), '0') + limb;
        }
        return text;
    }

private:
    // The largest power of ten that fits a 32-bit limb, held as 64 bits so that the divisions by
    // it are done in 64 bits.
    static constexpr std::uint64_t kBase = 1000000000;
    // Room for 900 digits, with no bounds check on appending. The longest expansion a double
    // needs, a 53-bit mantissa times 5^1074, has 767 digits and takes 86 limbs.
    std::array<std::uint32_t, 100> limbs_{};
    int count_ = 0;
};

// 0.digits x 10^exponent, exactly.
struct ExactDecimal {
    // May end in zeros. For 1.0 the digits are a 1 and 52 zeros, with exponent 1; reference16
    // removes the zeros later.
    std::string digits;
    int exponent = 0;
};

// Takes the double apart into mantissa x 2^twos and expands that. The magnitude must be finite and
// not zero: an infinity or NaN would be read as an ordinary number, and a zero would give
// BigDecimal no limbs.
ExactDecimal exactDecimal(double magnitude) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    // A normal number has an implicit leading 1 at bit 52. A subnormal, with biased exponent 0,
    // has none.
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    // 1075 is the exponent bias 1023 plus the 52 fraction bits, which makes the mantissa an
    // integer. Subnormals share the scale of biased exponent 1, so the smallest one is 1 x
    // 2^-1074.
    const int twos = (biased == 0 ? 1 : biased) - 1075;
    BigDecimal number(mantissa);
    ExactDecimal exact;
    // The value is an integer here, so the point stands after its last digit. For 2^54 twos is 2,
    // and 2^52 x 2^2 has 17 digits, which gives exponent 17.
    if (twos >= 0) {
        number.multiplyByPowerOf(2, twos, 29);
        exact.digits = number.digits();
        exact.exponent = static_cast<int>(exact.digits.size());
    } else {
        // 2^-n equals 5^n / 10^n, so multiplying by 5^n keeps an integer and the division by 10^n
        // only moves the point. For 0.5, 2^52 x 5^53 has 53 digits and twos is -53, which gives
        // exponent 0.
        number.multiplyByPowerOf(5, -twos, 13);
        exact.digits = number.digits();
        exact.exponent = static_cast<int>(exact.digits.size()) + twos;
    }
    return exact;
}

// Exact for powers up to 19, the largest power of ten in 64 bits. A power of 0 gives 1.
std::uint64_t powerOfTen(int power) {
    std::uint64_t result = 1;
    for (int i = 0; i < power; ++i) result *= 10;
    return result;
}

// The value's 16 digits rounded half up: D as an integer of `length` digits.
struct Reference16 {
    bool negative = false;
    // The defaults describe zero completely, so reference16 can return an untouched object for it.
    bool zero = true;
    // D after its trailing zeros are removed: 97.25 is held as 9725 with length 4.
    std::uint64_t number = 0;
    int length = 0;
    int exponent = 0;
};

Reference16 reference16(double value) {
    Reference16 r;
    // True for -0.0 too, which therefore comes out without a sign. It also keeps zero away from
    // BigDecimal.
    if (value == 0) return r;
    r.zero = false;
    r.negative = std::signbit(value);
    const ExactDecimal exact = exactDecimal(std::fabs(value));
    // Some expansions have just 16 digits, as 2^53-1 does; the padding then supplies a 17th digit
    // of 0.
    const std::string first17 = (exact.digits + std::string(17, '0')).substr(0, 17);
    r.number = std::stoull(first17.substr(0, 16));
    r.exponent = exact.exponent;
    // One digit decides because the expansion is exact: a 17th digit of 5 or more means at least
    // half a unit, and a 4 means less than half however many 9s follow it.
    if (first17[16] >= '5') ++r.number;
    // Sixteen 9s rounded up become 10^16, which has 17 digits. 1e24 is really
    // 999999999999999983222784, so D turns into 10^15 and the exponent goes from 24 to 25.
    if (r.number == powerOfTen(16)) {
        r.number = powerOfTen(15);
        ++r.exponent;
    }
    r.length = 16;
    // Ends because the number is not zero: its first digit is at least 1.
    while (r.number % 10 == 0) {
        r.number /= 10;
        --r.length;
    }
    return r;
}

// Fw.d by the rules: keep k = min(p + d, limit) significant digits, rounding
// the rest half up on D, then put the point d digits from the right.
std::string referenceFixedText(const Reference16& r, int decimals, int limit) {
    std::uint64_t kept = 0;
    int zerosAfter = 0;
    // When p + d is negative the value is below a tenth of the last decimal place and rounds to
    // nothing, so kept stays 0. For 1e-300 this also avoids a power of ten far beyond 64 bits.
    if (!r.zero && r.exponent + decimals >= 0) {
        // The limit caps the digits of large values. 1e23 with 3 decimals asks for 26 digits, 16
        // are kept, and the other 10 places are filled with zeros.
        const int keep = std::min(r.exponent + decimals, limit);
        const int dropped = r.length - keep;
        if (dropped <= 0) {
            // D is shorter than the digits wanted, so zeros are appended: 0.5 with 2 decimals
            // becomes 50.
            kept = r.number * powerOfTen(-dropped);
        } else {
            // Adding half of the divisor before an integer division rounds half up: 125 with one
            // digit dropped is 130 / 10 = 13. It also works when no digit is kept: 0.005 with 2
            // decimals is (5 + 5) / 10 = 1, hence ".01".
            kept = (r.number + 5 * powerOfTen(dropped - 1)) / powerOfTen(dropped);
        }
        zerosAfter = r.exponent + decimals - keep;
    }
    // A kept value of 0 must contribute no digit, or the "0" of std::to_string would count as one.
    const std::string all = kept == 0 ? std::string() : std::to_string(kept) + std::string(zerosAfter, '0');
    std::string whole;
    std::string fraction;
    if (static_cast<int>(all.size()) > decimals) {
        whole = all.substr(0, all.size() - decimals);
        fraction = all.substr(all.size() - decimals);
    } else {
        // Zeros fill the gap between the point and the first digit: a kept 1 with 2 decimals
        // becomes "01".
        fraction = std::string(decimals - all.size(), '0') + all;
    }
    // Below one the field normally starts with its point, but with 0 decimals that would leave a
    // lone "."; it reads "0." instead.
    if (whole.empty() && decimals == 0) whole = "0";
    // The sign depends on the rounded result: -0.004 with 2 decimals keeps nothing and is written
    // ".00".
    return (r.negative && kept != 0 ? "-" : "") + whole + "." + fraction;
}

std::string referenceFixedField(const Reference16& r, int width, int decimals, int limit) {
    const std::string text = referenceFixedText(r, decimals, limit);
    // The minus and the point count towards the width: "-105.00" has seven characters and gives
    // six asterisks under F6.2.
    if (static_cast<int>(text.size()) > width) return std::string(width, '*');
    return std::string(width - text.size(), ' ') + text;
}

std::string referenceFreeFormText(const Reference16& r, int decimals, int limit, int exponentDigits) {
    // One to seven digits before the point give the fixed form. The choice rests on the exponent
    // of the 16-digit form, before the rounding to limit digits below.
    if (!r.zero && r.exponent >= 1 && r.exponent <= 7) return referenceFixedText(r, decimals, limit);
    std::uint64_t number = r.number;
    int length = r.length;
    int exponent = r.exponent;
    // With a limit of 16 this is not entered, as D has at most 16 digits. With a limit of 7,
    // 16777215 becomes (16777215 + 5) / 10 = 1677722.
    if (length > limit) {
        const int dropped = length - limit;
        number = (number + 5 * powerOfTen(dropped - 1)) / powerOfTen(dropped);
        length = limit;
        // The second rounding can carry as well: 99999999 cut to 7 digits gives 10^7, which is set
        // back to 10^6 with the exponent raised by one.
        if (number == powerOfTen(limit)) {
            number = powerOfTen(limit - 1);
            ++exponent;
        }
    }
    std::string digits = r.zero ? std::string("0") : std::to_string(number);
    digits += std::string(limit - digits.size(), '0');
    // The form is 0.D, but the text shows one digit before its point, so the exponent is one
    // lower. Zero is shown with exponent 0 and not -1.
    const int shown = r.zero ? 0 : exponent - 1;
    std::string magnitude = std::to_string(shown < 0 ? -shown : shown);
    // The exponent must not be longer than exponentDigits, or the padding count would go below
    // zero. The extremes fit: 324 in three digits for doubles and 45 in two for floats.
    magnitude = std::string(exponentDigits - magnitude.size(), '0') + magnitude;
    return std::string(r.negative ? "-" : "") + digits[0] + "." + digits.substr(1) + "E" + (shown < 0 ? "-" : "+") +
           magnitude;
}

std::string referenceIntegerField(std::int32_t value, int width) {
    // Held in 64 bits because the magnitude of -2147483648 does not fit a 32-bit integer.
    std::int64_t magnitude = value;
    const bool negative = magnitude < 0;
    if (negative) magnitude = -magnitude;
    std::string text;
    // The body runs before the test so that 0 still yields one digit.
    do {
        text.insert(text.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) text.insert(text.begin(), '-');
    if (static_cast<int>(text.size()) > width) return std::string(width, '*');
    return std::string(width - text.size(), ' ') + text;
}

// ---------------------------------------------------------------------------
// The values.

class ValueSource {
public:
    // The C++ standard fixes the output of std::mt19937_64, so the same seed gives the same bits
    // with any library and a mismatch can be reproduced.
    explicit ValueSource(std::uint64_t seed) : random_(seed) {}

    std::uint64_t bits() { return random_(); }
    // Uniform in [0, 1) from the top 53 bits, so the stream is the same everywhere.
    double unit() { return static_cast<double>(bits() >> 11) * 0x1p-53; }
    // The bound must be positive. The result lies from 0 to bound - 1.
    long below(long bound) { return static_cast<long>(bits() % static_cast<std::uint64_t>(bound)); }

    // Uniform bit patterns spread the values over the whole range of exponents, which uniform
    // numbers would not do. Infinities and NaNs are drawn again.
    double anyFiniteDouble() {
        for (;;) {
            const double value = std::bit_cast<double>(bits());
            if (std::isfinite(value)) return value;
        }
    }
    float anyFiniteFloat() {
        for (;;) {
            const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
            if (std::isfinite(value)) return value;
        }
    }

    // A number of the report's range (a little beyond it on both sides).
    double reportRange() { return -10.0 + 420.0 * unit(); }

    // The nearest value to x.yy5 for x.yy in the report's range, moved by up
    // to 2 steps either way.
    template <class Real>
    Real nearSecondDecimalTie() {
        // From -40000 to 39999. Appending "5e-3" places a 5 in the third decimal: 8532 becomes
        // "85325e-3", which is 85.325.
        const long hundredths = below(80000) - 40000;
        const std::string text = std::to_string(hundredths) + "5e-3";
        Real value{};
        // Reads straight into Real, so a float is rounded once from the decimal text and not a
        // second time by way of double.
        std::from_chars(text.data(), text.data() + text.size(), value);
        return nudged(value);
    }

    // The nearest double to a 17-digit decimal ending in 5, moved by up to
    // 2 steps either way: D's own rounding is at stake.
    double nearSeventeenthDigitTie() {
        // From 10^15 to 10^16 - 1, so there are 16 digits and the appended 5 is the 17th.
        const std::uint64_t digits = 1000000000000000 + bits() % 9000000000000000;
        const long exponent = below(60) - 30;
        const std::string text = std::to_string(digits) + "5e" + std::to_string(exponent);
        double value{};
        std::from_chars(text.data(), text.data() + text.size(), value);
        return nudged(value);
    }

    double smallIntegerOrHalf() {
        return static_cast<double>(below(40001) - 20000) / static_cast<double>(1 + below(2));
    }

    std::int32_t anyInteger() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits())); }
    // From -11000 to 10999, which crosses both ends of what I4 can hold, -999 and 9999.
    std::int32_t smallInteger() { return static_cast<std::int32_t>(below(22000) - 11000); }

private:
    template <class Real>
    Real nudged(Real value) {
        // From -2 to 2. With 0 steps the nearest value itself is used.
        const long steps = below(5) - 2;
        const Real toward = steps < 0 ? -INFINITY : INFINITY;
        for (long i = 0; i < std::labs(steps); ++i) value = std::nextafter(value, toward);
        // Half of the values change sign. For the 17-digit ties, which are built positive,
        // negative values come from here alone.
        if (bits() % 2 == 0) value = -value;
        return value;
    }

    std::mt19937_64 random_;
};

// ---------------------------------------------------------------------------

class Comparison {
public:
    // The value serves the message only; the verdict is the comparison of the two texts.
    template <class Value>
    void check(Value value, const char* what, std::string_view got, const std::string& expected) {
        if (got == expected) return;
        // Counted before the limit is applied, so the total at the end includes the mismatches
        // that were not shown.
        ++mismatches_;
        if (mismatches_ > kShownMismatches) return;
        std::ostringstream out;
        if constexpr (std::is_floating_point_v<Value>) {
            // Hexadecimal form gives the exact binary value, which can be copied into a test as a
            // literal. The size tells a float from a double, since both are printed as doubles.
            out << std::hexfloat << static_cast<double>(value) << " (" << sizeof(Value) * 8 << "-bit)";
        } else {
            out << value;
        }
        out << " " << what << ": got \"" << got << "\", reference \"" << expected << "\"";
        ADD_FAILURE() << out.str();
    }
    long mismatches() const { return mismatches_; }

private:
    static constexpr long kShownMismatches = 10;
    long mismatches_ = 0;
};

// Joins the parts of an edited field into the full text, so that a wrong count of blanks or
// asterisks shows up as well as a wrong digit.
std::string shown(const textio::EditedField& field) {
    return std::string(static_cast<std::size_t>(field.leadingBlanks), ' ') +
           std::string(static_cast<std::size_t>(field.asterisks), '*') + std::string(field.text);
}

std::string digitsOf(const textio::DecimalForm& form) {
    std::string text;
    for (int i = 0; i < form.digitCount; ++i) text += static_cast<char>('0' + form.digits[static_cast<std::size_t>(i)]);
    return text;
}

// Sends one value through four comparisons: its decimal form, F6.2, F8.2 and the free form. One
// reference form and one product form serve all of them, so a fault in the decimal form is likely
// to be reported under several names.
template <class Real>
void compareReal(Real value, Comparison& comparison, textio::FieldScratch& scratch) {
    constexpr bool is32 = sizeof(Real) == 4;
    // The significant digits a field may show for each size. The free form below has one decimal
    // fewer, 6 or 15, because one digit stands before the point.
    constexpr int limit = is32 ? 7 : 16;
    const textio::RealSize size = is32 ? textio::RealSize::bits32 : textio::RealSize::bits64;
    // Widening a float is exact, so one reference routine serves both sizes.
    const Reference16 r = reference16(static_cast<double>(value));

    const textio::DecimalForm form = textio::decimalForm(value);
    const std::string referenceDigits = r.zero ? "0" : std::to_string(r.number);
    // Digits, exponent and sign are packed into one string, so a single check covers all three:
    // -97.25 reads "9725e2-".
    comparison.check(
        value, "decimal form", digitsOf(form) + "e" + std::to_string(form.exponent) + (form.negative ? "-" : "+"),
        referenceDigits + "e" + std::to_string(r.zero ? 0 : r.exponent) + (r.negative && !r.zero ? "-" : "+"));
    comparison.check(value, "F6.2", shown(textio::fixedField(form, size, 6, 2, scratch)),
                     referenceFixedField(r, 6, 2, limit));
    comparison.check(value, "F8.2", shown(textio::fixedField(form, size, 8, 2, scratch)),
                     referenceFixedField(r, 8, 2, limit));
    comparison.check(value, "free form", textio::freeFormRealText(form, size, scratch),
                     referenceFreeFormText(r, is32 ? 6 : 15, limit, is32 ? 2 : 3));
}

TEST(FieldDifferential, OnlyACountOfOneOrMoreIsTakenFromTheEnvironment) {
    struct Case {
        const char* text;
        std::optional<long> count;
    };
    const Case cases[] = {
        {"40000", 40000},
        {"1", 1},
        {"0", std::nullopt},
        {"", std::nullopt},
        {"-5", std::nullopt},
        {"many", std::nullopt},
        {"12x", std::nullopt},
        {" 12", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseValueCount(c.text), c.count) << '"' << c.text << '"';
}

TEST(FieldDifferential, RealsAgreeWithTheExactReference) {
    // A constant seed makes each run with the same count compare the same values.
    ValueSource source(20240611);
    Comparison comparison;
    textio::FieldScratch scratch;
    const long count = valueCount();
    // Without this stop a refused count would run no comparison, and the check for zero mismatches
    // would hold for nothing.
    ASSERT_GT(count, 0);
    for (long i = 0; i < count; ++i) {
        // Shares in a cycle of 20: five arbitrary doubles, three arbitrary floats, two report
        // values of each size, two near-ties at the second decimal of each size, three at the 17th
        // digit, and one small integer or half.
        switch (i % 20) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4: compareReal(source.anyFiniteDouble(), comparison, scratch); break;
            case 5:
            case 6:
            case 7: compareReal(source.anyFiniteFloat(), comparison, scratch); break;
            case 8:
            case 9: compareReal(source.reportRange(), comparison, scratch); break;
            case 10:
            case 11: compareReal(static_cast<float>(source.reportRange()), comparison, scratch); break;
            case 12:
            case 13: compareReal(source.nearSecondDecimalTie<double>(), comparison, scratch); break;
            case 14:
            case 15: compareReal(source.nearSecondDecimalTie<float>(), comparison, scratch); break;
            case 16:
            case 17:
            case 18: compareReal(source.nearSeventeenthDigitTie(), comparison, scratch); break;
            default: compareReal(source.smallIntegerOrHalf(), comparison, scratch); break;
        }
    }
    EXPECT_EQ(comparison.mismatches(), 0) << "of " << count << " values";
}

TEST(FieldDifferential, IntegersAgreeWithTheReference) {
    ValueSource source(19960621);
    Comparison comparison;
    textio::FieldScratch scratch;
    // A fifth as many, and never none.
    const long count = (valueCount() + 4) / 5;
    // A refused count arrives as (0 + 4) / 5 = 0 and stops the test here.
    ASSERT_GT(count, 0);
    for (long i = 0; i < count; ++i) {
        // Most arbitrary 32-bit integers are too long for I4 and would test little but asterisks,
        // so every second value is a small one.
        const std::int32_t value = i % 2 == 0 ? source.anyInteger() : source.smallInteger();
        comparison.check(value, "I4", shown(textio::integerField(value, 4, scratch)), referenceIntegerField(value, 4));
        // Eleven characters hold the longest value, -2147483648, so this width checks digits and
        // padding where I4 may show asterisks.
        comparison.check(value, "I11", shown(textio::integerField(value, 11, scratch)),
                         referenceIntegerField(value, 11));
    }
    EXPECT_EQ(comparison.mismatches(), 0) << "of " << count << " values";
}

}  // namespace
