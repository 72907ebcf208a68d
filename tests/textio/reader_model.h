#pragma once
// A reference model of one free-form read statement on a data file, written
// from the reading rules and kept simple rather than fast: the whole file is
// one string, each rule is one branch in the order the rules give them, and
// nothing is shared with the reader under test. The comparison test
// (reader_model_test.cpp) runs both on generated statements.
//
// The file: what the system delivers is the file's bytes without the Ctrl-Z
// and NUL bytes that end it; at the true end of the input the last line always
// ends, so an LF follows a last line that has none. Reading past that is the
// end of the input.
//
// Number conversions cover the forms the generated statements hold: a sign
// and decimal digits for integers and repeat counts; a sign, digits with
// points and an exponent (E or D and a sign, or a sign alone) for reals, of at
// most 18 significant digits. Anything else in a number is a bad character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace readermodel {

enum class Kind { integer, real, text };

struct Item {
    Kind kind = Kind::integer;
    int length = 0;  // characters of a text item
};

// What an item holds after the statement. Every item starts unassigned with
// the start content below; a text item may be changed in part by a quoted
// text that the statement fails in.
struct Value {
    bool assigned = false;
    std::int32_t integer = 0;
    double real = 0;
    std::string text;
};

inline constexpr std::int32_t kStartInteger = -7777;
inline constexpr double kStartReal = -7777.25;
inline constexpr char kStartTextFill = '#';

struct Outcome {
    std::vector<Value> values;  // one per item
    int failure = 0;            // the failure number, 0 when the statement ended well
    // Where the reader stands in the delivered text: the start of the next
    // statement, or where the failure was met. Not known after the end of the input.
    std::size_t stop = 0;
};

Outcome readStatement(std::string_view file, const std::vector<Item>& items);

}  // namespace readermodel
