#include <array>
#include <charconv>

#include "textio/connection_io.h"
#include "textio/free_form_reader.h"
#include "textio/name_text.h"
#include "textio/units.h"

namespace textio {
namespace {

constexpr std::string_view kMissingNameQuestion = "File name missing or blank - please enter file name\r\nUNIT ";
constexpr std::string_view kQuestionEnd = "? ";

// The pending output line is ended, but stays marked: with the screen
// redirected the next record then starts on a line of its own, and at a
// terminal the reply's read clears the mark as any console read does.
void endPendingLine(RunState& run) {
    if (run.consoleForWrite().line.pending()) writeDirect(run.os, kScreenHandle, "\r\n");
}

void askAtConsole(RunState& run, int unit) {
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), unit).ptr;
    writeDirect(run.os, kScreenHandle, kMissingNameQuestion);
    writeDirect(run.os, kScreenHandle, std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    writeDirect(run.os, kScreenHandle, kQuestionEnd);
}

}  // namespace

ConnectionName askFileName(RunState& run, int unit) {
    ConnectionName name;
    if (run.nextArgument < run.os.argumentCount()) {
        const std::string_view argument = run.os.argument(run.nextArgument++);
        name.assign(trimBlanks(argument));
        if (!name.empty()) return name;
    }
    // The reply is read through the console input connection, so that lines
    // already in its buffer (redirected input) are taken first and in order.
    endPendingLine(run);
    do {
        askAtConsole(run, unit);
        readNameLine(run, kConsoleUnit, name);
    } while (name.empty());
    return name;
}

}  // namespace textio
