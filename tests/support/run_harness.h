#pragma once
// Drives part of a run in-process and tells how it ended.

#include <optional>
#include <string>
#include <utility>

#include "tests/support/fake_os.h"
#include "textio/failure_numbers.h"

namespace testsupport {

// Runs `step`; the exit status if it ended the process, nothing if it returned.
template <class Step>
std::optional<int> endStatusOf(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const ProcessEnded& ended) {
        return ended.status;
    }
    return std::nullopt;
}

// The exact bytes of an I/O failure report with its number's text.
inline std::string ioReport(int number, const std::string& keyword, const std::string& name) {
    return "\r\nrun-time error F" + std::to_string(number) + keyword + name + ")\r\n- " +
           std::string(textio::failure::failureText(number)) + "\r\n";
}

}  // namespace testsupport
