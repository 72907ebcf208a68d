#pragma once
// Decimal digits written right to left, two at a time, ending just before a
// given place: the common step of the integer and fixed-point field texts.
// Their numbers fit 32 bits (a 32-bit integer's magnitude, at most 2^31; a
// short-road F text's digits, at most 10^7), and a 32-bit division by 100
// is half the instructions of a 64-bit one.

#include <cstdint>
#include <cstring>

namespace textio {

// "00" "01" ... "99": the two digits of every number below 100.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of `value`, without leading zeros (one 0 for zero), ending just
// before `end`; returns where they begin.
inline char* digitsBefore(std::uint32_t value, char* end) {
    for (; value >= 100; value /= 100) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (value % 100), 2);
    }
    if (value >= 10) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * value, 2);
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

// The last `count` digits of `value`, leading zeros included, ending just
// before `end`; returns where they begin. `value` is left with the digits
// before them.
inline char* lastDigitsBefore(std::uint32_t& value, int count, char* end) {
    for (; count >= 2; count -= 2, value /= 100) {
        end -= 2;
        std::memcpy(end, kDigitPairs + 2 * (value % 100), 2);
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return end;
}

}  // namespace textio
