#pragma once
// A row of fields: a layout of Iw and rFw.d items only, written as the very
// record writeFormatted makes of it, but edited side by side and placed in
// one step. A program that writes one such row per time step spends most of
// its own time here, so the row's common case is inline: with the layout a
// constant of its writer, the compiler knows every field's kind, width and
// decimals, and what remains is the digits and the copy into the buffer.
//
// The common case, and the roads it leaves to the general code:
//
//   step                  common case (inline)                 general road (out of line)
//   the statement         findUnit and beginStatement, once    -
//   an Iw field           integerTextBefore                    -
//   an rFw.d field        floatFixedTextBefore (32-bit reals)  fixedField: 64-bit reals, and the
//                                                              32-bit reals the short road declines
//   a field too narrow    asterisks over the field             -
//   the record            placeRecordInRoom (disk file)        RecordOutput::placeRecord: a
//                                                              console, or a buffer too full
//
// Each step of the common case is the general road's own code or is proved
// equal to it (textio/float_fixed_text.h and tools/float_fixed_proof for the
// F fields), and tests/textio/field_writer_test.cpp writes the same rows
// both ways. Nothing is allocated.

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>
#include <utility>

#include "textio/field_edit.h"
#include "textio/field_scratch.h"
#include "textio/field_writer.h"
#include "textio/float_fixed_text.h"
#include "textio/record_output.h"
#include "textio/run_end.h"
#include "textio/run_state.h"
#include "textio/units.h"

namespace textio {

// A layout of fields only (Iw and rFw.d, no literals or record breaks),
// measured once when it is built, so that a program that writes many rows
// under one layout checks it once rather than at every row: the characters
// the row occupies (each field as wide as its item, Iw and Fw.d always fill
// their width) and the count of values it serves; no width when the layout
// is not such a row or the row is wider than the scratch area. It refers to
// the items, which outlive it (a layout is a constant of its writer).
class FieldRowLayout {
public:
    constexpr explicit FieldRowLayout(std::span<const EditItem> items) : items_(items) {
        for (const EditItem& item : items) {
            if (item.kind != EditItem::Kind::integer && item.kind != EditItem::Kind::fixed) return;
            const int repeat = item.repeat > 1 ? item.repeat : 1;
            values_ += static_cast<std::size_t>(repeat);
            width_ += (item.width > 0 ? item.width : 0) * repeat;
            if (width_ > kScratchCharacters) return;
        }
        isRow_ = true;
    }

    constexpr std::span<const EditItem> items() const { return items_; }
    // The row's width when it serves `valueCount` values exactly; -1 otherwise.
    constexpr int widthFor(std::size_t valueCount) const { return isRow_ && valueCount == values_ ? width_ : -1; }

private:
    std::span<const EditItem> items_;
    std::size_t values_ = 0;
    int width_ = 0;
    bool isRow_ = false;
};

namespace field_row_detail {

// A row is edited right to left, each field's text ending where the field
// ends; a text too long for its field runs into the fields on its left, not
// yet edited, or into this much room before the row.
inline constexpr int kRoomBefore = std::max(kIntegerLongestText, kFloatFixedLongestText);

struct RowArea {
    std::array<char, kRoomBefore + kScratchCharacters> chars;  // uninitialised: the row is blanked first
    char* row() { return chars.data() + kRoomBefore; }
};

// A row at most this wide is blanked in one stroke of this many characters
// (a fixed count the compiler turns into a few wide stores); the area holds
// it, and a wider row is blanked to its own width.
inline constexpr int kShortRowCharacters = 64;
static_assert(kShortRowCharacters <= kScratchCharacters);

inline void blankRow(char* row, int width) {
    if (width <= kShortRowCharacters) {
        std::memset(row, ' ', static_cast<std::size_t>(kShortRowCharacters));
    } else {
        std::memset(row, ' ', static_cast<std::size_t>(width));
    }
}

// The connection of the row's write statement on `unit`, made the
// statement's own; null when the unit is not connected.
[[gnu::always_inline]] inline UnitConnection* beginRowWrite(RunState& run, int unit) {
    UnitConnection* connection = findUnit(run, unit, Direction::write);
    beginStatement(run, Statement::write, connection);
    return connection;
}

// The general road of one field: the field made in a scratch area by the
// layout walk's own editing, then copied into the `width` characters before
// `end`, which are blank.
void putEditedFieldBefore(char* end, int width, const EditItem& item, const OutputValue& value);

// The row placed through the statement's record output: a console, or a
// buffer without the room for the row and its end.
void placeRowRecord(RunState& run, UnitConnection& connection, std::string_view row);

// What a constant layout's row needs to know of each of its fields, worked
// out when the program is compiled: the field's item (repeats spelled out,
// one field for each value) and where in the row it ends.
template <std::size_t Count>
struct RowPlan {
    std::array<EditItem, Count> fields{};
    std::array<int, Count> ends{};
};

template <std::size_t Count>
constexpr RowPlan<Count> rowPlan(std::span<const EditItem> items) {
    RowPlan<Count> plan;
    std::size_t field = 0;
    int end = 0;
    for (const EditItem& item : items) {
        for (int i = std::max(item.repeat, 1); i > 0; --i) {
            end += std::max(item.width, 0);
            plan.fields[field] = item;
            plan.ends[field] = end;
            ++field;
        }
    }
    return plan;
}

// The field of `value` under an item of this kind, width and decimals, in
// the `Width` characters before `end`, which are blank, as are those before
// them. A text too long for its field is blanked again where it ran over, so
// that holds for the next field.
template <EditItem::Kind Kind, int Width, int Decimals>
[[gnu::always_inline]] inline void putFieldBefore(char* end, const OutputValue& value) {
    char* start = nullptr;
    if constexpr (Kind == EditItem::Kind::integer) {
        if (value.kind == OutputValue::Kind::integer) start = integerTextBefore(value.integer, end);
    } else if constexpr (Kind == EditItem::Kind::fixed) {
        if (value.kind == OutputValue::Kind::real32) start = floatFixedTextBefore(value.real32, Decimals, end);
    }
    if (start == nullptr) [[unlikely]] {
        // A copy: handed the row's own value, the call would keep the values
        // in memory on the common path too.
        const OutputValue copy = value;
        putEditedFieldBefore(end, Width, {Kind, {}, Width, Decimals, 1}, copy);
        return;
    }
    char* const fieldStart = end - Width;
    if (start < fieldStart) [[unlikely]] {
        std::memset(start, ' ', static_cast<std::size_t>(fieldStart - start));
        std::memset(fieldStart, '*', static_cast<std::size_t>(Width));
    }
}

}  // namespace field_row_detail

// The same record as writeFormatted(run, unit, layout.items(), values) when
// the layout is a row of fields that serves `values` exactly: the fields are
// edited side by side and the whole row is placed in one step. Any other
// layout is handed to writeFormatted.
void writeFieldRow(RunState& run, int unit, const FieldRowLayout& layout, std::span<const OutputValue> values);

// The same record again, for a layout that is a constant of its writer
// (`Items`, a constexpr array of EditItem): each field's kind, width and
// decimals are constants here, so the row costs its digits and its copy
// into the buffer, and no walk over the layout.
template <const auto& Items, std::size_t Count>
[[gnu::always_inline]] inline void writeFieldRow(RunState& run, int unit,
                                                 const std::array<OutputValue, Count>& values) {
    namespace detail = field_row_detail;
    constexpr int width = FieldRowLayout(Items).widthFor(Count);
    if constexpr (width < 0) {
        writeFormatted(run, unit, Items, values);
    } else {
        constexpr detail::RowPlan<Count> plan = detail::rowPlan<Count>(Items);
        UnitConnection* connection = detail::beginRowWrite(run, unit);
        if (connection == nullptr) return;
        detail::RowArea area;
        char* const row = area.row();
        detail::blankRow(row, width);
        // Right to left: the last field first.
        [&]<std::size_t... Field>(std::index_sequence<Field...>) {
            (detail::putFieldBefore<plan.fields[Count - 1 - Field].kind,
                                    std::max(plan.fields[Count - 1 - Field].width, 0),
                                    plan.fields[Count - 1 - Field].decimals>(row + plan.ends[Count - 1 - Field],
                                                                             values[Count - 1 - Field]),
             ...);
        }
        (std::make_index_sequence<Count>{});
        const std::string_view record{row, static_cast<std::size_t>(width)};
        if (!placeRecordInRoom(*connection, record)) detail::placeRowRecord(run, *connection, record);
    }
}

// The same, the layout measured at this call.
void writeFieldRow(RunState& run, int unit, std::span<const EditItem> items, std::span<const OutputValue> values);

}  // namespace textio
