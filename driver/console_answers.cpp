/*
 * Wraps the textio calls on kConsoleUnit, so that a question or an answer of the dialogue is one
 * call that names just the run and the variable or text concerned.
 */
#include <array>

#include "driver/site_parameters.h"
#include "textio/field_writer.h"
#include "textio/free_form_reader.h"

namespace driver {

using textio::InputItem;
using textio::kConsoleUnit;

void readConsoleInteger(textio::RunState& run, std::int32_t& value) {
    // The item is bound to the caller's variable, so the read fills it directly and nothing is
    // copied back.
    std::array items{InputItem::integer(value)};
    textio::readFreeForm(run, kConsoleUnit, items);
}

void readConsoleReal(textio::RunState& run, double& value) {
    std::array items{InputItem::real64(value)};
    textio::readFreeForm(run, kConsoleUnit, items);
}

void readConsoleLine(textio::RunState& run, NameField& text) {
    InputItem item = InputItem::text(text);
    textio::readTextLine(run, kConsoleUnit, item);
}

void readConsoleFileName(textio::RunState& run, textio::ConnectionName& name) {
    textio::readNameLine(run, kConsoleUnit, name);
}

void writeConsoleLine(textio::RunState& run, std::string_view text) {
    const std::array values{textio::OutputValue::ofText(text)};
    textio::writeFreeForm(run, kConsoleUnit, values);
}

}  // namespace driver
