#pragma once
// Drives part of a run in-process and tells how it ended.

#include <optional>
#include <string>
#include <utility>

#include "tests/support/failure_table.h"
#include "tests/support/fake_os.h"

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

}  // namespace testsupport
