#include "textio/field_writer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "textio/connection_io.h"
#include "textio/field_edit.h"
#include "textio/field_row.h"
#include "textio/record_output.h"
#include "textio/run_end.h"
#include "textio/units.h"

namespace textio {
namespace {

// Free-form records: every record starts with one blank, and the values of a
// record may use this many columns after it.
constexpr int kRecordStartBlanks = 1;
constexpr int kFreeFormLineBudget = 79;
// Standard field widths of free-form numbers, and the separator in front of
// every number after the first of a run of numbers.
constexpr int kIntegerFieldWidth = 11;
constexpr int kReal64FieldWidth = 24;
constexpr int kReal32FieldWidth = 15;
constexpr int kSeparatorWidth = 1;

// The connection of a write statement on `unit`, made the statement's own.
UnitConnection* beginWrite(RunState& run, int unit) {
    UnitConnection* connection = findUnit(run, unit, Direction::write);
    beginStatement(run, Statement::write, connection);
    return connection;
}

// --- Formatted writes ----------------------------------------------------

bool isDataItem(const EditItem& item) {
    return item.kind == EditItem::Kind::text || item.kind == EditItem::Kind::integer ||
           item.kind == EditItem::Kind::fixed;
}

// Walks a layout: places the literals and performs the record breaks between
// data items, and starts the layout again when it ends while values wait.
class LayoutCursor {
public:
    LayoutCursor(std::span<const EditItem> items, RecordOutput& out)
        : items_(items),
          out_(out),
          hasDataItem_(std::any_of(items.begin(), items.end(), isDataItem)) {}

    // The data item that serves the next value; null if the layout has none.
    const EditItem* nextDataItem() {
        if (!hasDataItem_) return nullptr;
        while (repeatLeft_ == 0) {
            if (next_ == items_.size()) {
                out_.endRecord();
                next_ = 0;
            }
            const EditItem& item = items_[next_++];
            if (isDataItem(item)) {
                current_ = &item;
                repeatLeft_ = std::max(item.repeat, 1);
            } else {
                perform(item);
            }
        }
        --repeatLeft_;
        return current_;
    }

    // After the last value: what stands before the next data item or the end.
    void finish() {
        if (repeatLeft_ > 0) return;
        for (; next_ < items_.size() && !isDataItem(items_[next_]); ++next_) perform(items_[next_]);
    }

private:
    void perform(const EditItem& item) {
        if (item.kind == EditItem::Kind::literal) {
            out_.place(item.literal);
        } else {
            out_.endRecord();
        }
    }

    std::span<const EditItem> items_;
    RecordOutput& out_;
    const bool hasDataItem_;
    std::size_t next_ = 0;
    const EditItem* current_ = nullptr;
    int repeatLeft_ = 0;
};

// A value that meets an item of another kind gets asterisks (or, under A,
// nothing): the system's layouts never pair them so.
EditedField editedField(const EditItem& item, const OutputValue& value, FieldScratch& scratch) {
    using Kind = OutputValue::Kind;
    if (item.kind == EditItem::Kind::text) return {0, 0, value.kind == Kind::text ? value.text : std::string_view{}};
    if (item.kind == EditItem::Kind::integer && value.kind == Kind::integer) {
        return integerField(value.integer, item.width, scratch);
    }
    if (item.kind == EditItem::Kind::fixed && value.kind == Kind::real64) {
        return fixedField(value.real64, item.width, item.decimals, scratch);
    }
    if (item.kind == EditItem::Kind::fixed && value.kind == Kind::real32) {
        return fixedField(value.real32, item.width, item.decimals, scratch);
    }
    return {0, std::max(item.width, 0), {}};
}

// --- Rows of fields --------------------------------------------------------

// The field of `value` under `item`, in the `width` characters before `end`,
// which are blank, as are those before them. A text too long for its field
// is blanked again where it ran over, so that holds for the next field.
void putFieldBefore(char* end, int width, const EditItem& item, const OutputValue& value) {
    char* start = nullptr;
    if (item.kind == EditItem::Kind::integer && value.kind == OutputValue::Kind::integer) {
        start = integerTextBefore(value.integer, end);
    } else if (item.kind == EditItem::Kind::fixed && value.kind == OutputValue::Kind::real32) {
        start = floatFixedTextBefore(value.real32, item.decimals, end);
    }
    if (start == nullptr) return field_row_detail::putEditedFieldBefore(end, width, item, value);
    char* const fieldStart = end - width;
    if (start < fieldStart) [[unlikely]] {
        std::memset(start, ' ', static_cast<std::size_t>(fieldStart - start));
        std::memset(fieldStart, '*', static_cast<std::size_t>(width));
    }
}

// --- Free-form writes ----------------------------------------------------

class FreeFormLine {
public:
    explicit FreeFormLine(RecordOutput& out) : out_(out) { out_.owe(kRecordStartBlanks); }

    // A text goes on from record to record; no blank goes before it.
    void text(std::string_view text) {
        while (static_cast<int>(text.size()) >= budget_) {
            out_.place(text.substr(0, static_cast<std::size_t>(budget_)));
            text.remove_prefix(static_cast<std::size_t>(budget_));
            newRecord();
        }
        out_.place(text);
        budget_ -= static_cast<int>(text.size());
        separatorOwed_ = false;
    }

    // A number stands right-justified in its standard field, which begins a
    // new record when the budget cannot hold it.
    void number(std::string_view text, int standardWidth) {
        const int width = standardWidth + (separatorOwed_ ? kSeparatorWidth : 0);
        separatorOwed_ = true;
        out_.owe(width - static_cast<int>(text.size()));
        if (width >= budget_) {
            const int owed = out_.owed();
            out_.endRecord();
            out_.owe(owed);
            budget_ = kFreeFormLineBudget;
        }
        out_.place(text);
        budget_ -= width;
    }

private:
    void newRecord() {
        out_.endRecord();
        out_.owe(kRecordStartBlanks);
        budget_ = kFreeFormLineBudget;
    }

    RecordOutput& out_;
    int budget_ = kFreeFormLineBudget;
    bool separatorOwed_ = false;
};

void writeFreeFormValue(FreeFormLine& line, const OutputValue& value, FieldScratch& scratch) {
    switch (value.kind) {
        case OutputValue::Kind::text: return line.text(value.text);
        case OutputValue::Kind::integer: return line.number(integerText(value.integer, scratch), kIntegerFieldWidth);
        case OutputValue::Kind::real32:
            return line.number(freeFormRealText(decimalForm(value.real32), RealSize::bits32, scratch),
                               kReal32FieldWidth);
        case OutputValue::Kind::real64:
            return line.number(freeFormRealText(decimalForm(value.real64), RealSize::bits64, scratch),
                               kReal64FieldWidth);
    }
}

}  // namespace

void writeFormatted(RunState& run, int unit, std::span<const EditItem> items, std::span<const OutputValue> values) {
    UnitConnection* connection = beginWrite(run, unit);
    if (connection == nullptr) return;
    RecordOutput out(run, *connection);
    LayoutCursor cursor(items, out);
    FieldScratch scratch;
    for (const OutputValue& value : values) {
        const EditItem* item = cursor.nextDataItem();
        if (item == nullptr) break;
        out.placeField(editedField(*item, value, scratch));
    }
    cursor.finish();
    out.endRecord();
}

void writeFieldRow(RunState& run, int unit, const FieldRowLayout& layout, std::span<const OutputValue> values) {
    namespace detail = field_row_detail;
    const std::span<const EditItem> items = layout.items();
    const int width = layout.widthFor(values.size());
    if (width < 0) return writeFormatted(run, unit, items, values);
    UnitConnection* connection = beginWrite(run, unit);
    if (connection == nullptr) return;
    detail::RowArea area;
    char* const row = area.row();
    detail::blankRow(row, width);
    char* end = row + width;
    const OutputValue* value = values.data() + values.size();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const int fieldWidth = std::max(item->width, 0);
        for (int i = std::max(item->repeat, 1); i > 0; --i) {
            putFieldBefore(end, fieldWidth, *item, *--value);
            end -= fieldWidth;
        }
    }
    RecordOutput(run, *connection).placeRecord({row, static_cast<std::size_t>(width)});
}

void writeFieldRow(RunState& run, int unit, std::span<const EditItem> items, std::span<const OutputValue> values) {
    writeFieldRow(run, unit, FieldRowLayout(items), values);
}

namespace field_row_detail {

void putEditedFieldBefore(char* end, int width, const EditItem& item, const OutputValue& value) {
    FieldScratch scratch;
    const EditedField field = editedField(item, value, scratch);
    if (field.asterisks > 0) {
        std::memset(end - width, '*', static_cast<std::size_t>(width));
    } else if (!field.text.empty()) {
        std::memcpy(end - field.text.size(), field.text.data(), field.text.size());
    }
}

void placeRowRecord(RunState& run, UnitConnection& connection, std::string_view row) {
    RecordOutput(run, connection).placeRecord(row);
}

}  // namespace field_row_detail

void writeFreeForm(RunState& run, int unit, std::span<const OutputValue> values) {
    UnitConnection* connection = beginWrite(run, unit);
    if (connection == nullptr) return;
    RecordOutput out(run, *connection);
    FreeFormLine line(out);
    FieldScratch scratch;
    for (const OutputValue& value : values) writeFreeFormValue(line, value, scratch);
    out.endRecord();
}

}  // namespace textio
