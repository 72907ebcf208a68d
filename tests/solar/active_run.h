#pragma once
// A run on the fake operating system, made the active run, so that the
// solar routines can report their failures in a test. A report ends the
// fake process by throwing; outcomeOf catches that and returns what the run
// left behind.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "driver/solar_reports.h"
#include "tests/support/fake_os.h"
#include "textio/active_run.h"
#include "textio/run_state.h"

namespace solartest {

struct RunOutcome {
    bool ended = false;  // the run ended (a report was made)
    int status = 0;      // its exit status, when it ended
    std::string errors;  // everything written on the standard error
};

inline constexpr const char* kTlossSin = "\r\nrun-time error M6205: MATH\r\n- sin: TLOSS error\r\n";
inline constexpr const char* kTlossCos = "\r\nrun-time error M6205: MATH\r\n- cos: TLOSS error\r\n";
inline constexpr const char* kDomainAsin = "\r\nrun-time error M6201: MATH\r\n- asin: DOMAIN error\r\n";
inline constexpr const char* kDomainAtan2 = "\r\nrun-time error M6201: MATH\r\n- atan2: DOMAIN error\r\n";
inline constexpr const char* kFaultInvalid = "\r\nrun-time error M6101: MATH\r\n- floating-point error: invalid\r\n";
inline constexpr const char* kFaultDivide = "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by 0\r\n";
inline constexpr const char* kFaultOverflow = "\r\nrun-time error M6104: MATH\r\n- floating-point error: overflow\r\n";

// A fresh run on the fake, active for as long as this object lives, with the
// solar routines' failure reports connected to it as the program connects
// them; the run that was active before comes back afterwards. The
// floating-point flags are cleared at both ends.
class ActiveRun {
public:
    ActiveRun() { driver::connectSolarReports(); }
    ActiveRun(const ActiveRun&) = delete;
    ActiveRun& operator=(const ActiveRun&) = delete;

    // Runs `action`; a report it makes ends this run, and the outcome says how.
    template <typename Action>
    RunOutcome outcomeOf(Action&& action) {
        try {
            action();
        } catch (const testsupport::ProcessEnded& end) {
            return {true, end.status, fake_.errors};
        }
        return {false, 0, fake_.errors};
    }

private:
    testsupport::FakeOs fake_;
    textio::RunState run_{fake_};
    textio::ActiveRun active_{run_};
};

// A test with a run active throughout, so that an unexpected report ends the
// fake process instead of the test program.
class ActiveRunTest : public ::testing::Test {
protected:
    template <typename Action>
    RunOutcome outcomeOf(Action&& action) {
        return run_.outcomeOf(std::forward<Action>(action));
    }

private:
    ActiveRun run_;
};

}  // namespace solartest
