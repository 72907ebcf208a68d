#pragma once
// One variable of a read statement's list (free_form_reader.h): a type of its
// own, which the statement's scanning (free_form_statement.h) takes too.

#include <cstdint>
#include <span>

namespace textio {

// One variable of a read statement's list. `place` points at the first of
// `count` elements stored one after the other; a text element is `length`
// characters.
struct InputItem {
    enum class Kind { int32, real32, real64, text };

    Kind kind = Kind::int32;
    void* place = nullptr;
    int length = 0;
    int count = 1;

    static InputItem integer(std::int32_t& value) { return {Kind::int32, &value, 0, 1}; }
    static InputItem real32(float& value) { return {Kind::real32, &value, 0, 1}; }
    static InputItem real64(double& value) { return {Kind::real64, &value, 0, 1}; }
    static InputItem text(std::span<char> field) {
        return {Kind::text, field.data(), static_cast<int>(field.size()), 1};
    }

    static InputItem integers(std::span<std::int32_t> values) {
        return {Kind::int32, values.data(), 0, static_cast<int>(values.size())};
    }
};

}  // namespace textio
