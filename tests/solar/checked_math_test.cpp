// The checked math functions: which arguments end the run with which report,
// which are computed without one, and the fault test made before each call.
// Expected library values are from a 200-bit computation.

#include "solar/checked_math.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <string>

#include "tests/solar/active_run.h"

namespace {

using CheckedMath = solartest::ActiveRunTest;

// Tests of the checked sine, cosine, arc sine and arc tangent, sorted by how a call should end:
// with a value, with a report of its own failure, or with a report of a floating-point fault that
// was already pending. The calls run through outcomeOf, which turns the exception that ends the
// fake process into a status and an error text to compare. Tests that expect a report build a new
// run for each case, while the others share the fixture's run.
struct ComputedCase {
    std::function<double()> call;
    double value;  // tolerance 1e-15
    const char* why;
};

TEST_F(CheckedMath, ComputesWithoutAReportUpToTheTotalLoss) {
    // Doubles between 2^30 and 2^31 are 2^-22 apart, so this is 2^31 - 2^-22, the closest argument
    // that must still be computed.
    const double justBelowTotalLoss = std::nextafter(0x1p31, 0.0);
    // The table is local because one of its lambdas refers to justBelowTotalLoss, which must
    // outlive the calls.
    const ComputedCase cases[] = {
        {[] { return solar::checkedSin(0x1p27); }, -0.76340322880198076, "2^27: partial loss, not reported"},
        {[] { return solar::checkedCos(0x1p27); }, 0.64592221687654514, "the same for the cosine"},
        {[&] { return solar::checkedSin(justBelowTotalLoss); }, -0.97131023249271083, "the last argument below 2^31"},
        {[] { return solar::checkedCos(-(0x1p31 - 1)); }, -0.68883669187794383, "a negative argument in the band"},
        {[] { return solar::checkedAsin(1.0); }, 1.5707963267948966, "1 is in the arc sine's domain"},
        {[] { return solar::checkedAsin(-1.0); }, -1.5707963267948966, "and so is -1"},
        {[] { return solar::checkedAtan2(0.0, -1.0); }, 3.1415926535897931, "one zero argument is fine"},
        {[] { return solar::checkedAtan2(-1.0, 0.0); }, -1.5707963267948966, "the other one too"},
    };
    for (const ComputedCase& c : cases) {
        // If a report cuts the call short this stays 0, which matches none of the expected values,
        // so the value check fails as well.
        double value = 0;
        const solartest::RunOutcome outcome = outcomeOf([&] { value = c.call(); });
        EXPECT_FALSE(outcome.ended) << c.why << ": " << outcome.errors;
        EXPECT_NEAR(value, c.value, 1e-15) << c.why;
    }
}

struct FailingCase {
    std::function<void()> call;
    const char* report;
    // Domain and total loss failures end with 1; the faults end with 129 for invalid, 131 for
    // divide by zero and 132 for overflow.
    int status;
    const char* why;
};

const FailingCase kFailingCases[] = {
    {[] { solar::checkedSin(0x1p31); }, solartest::kTlossSin, 1, "2^31 itself: total loss"},
    {[] { solar::checkedSin(-0x1p40); }, solartest::kTlossSin, 1, "far beyond, negative"},
    {[] { solar::checkedCos(-0x1p31); }, solartest::kTlossCos, 1, "the cosine names itself"},
    {[] { solar::checkedSin(HUGE_VAL); }, solartest::kTlossSin, 1, "an infinity has lost everything"},
    {[] { solar::checkedAsin(1.0 + 0x1p-52); }, solartest::kDomainAsin, 1, "the smallest real above 1"},
    {[] { solar::checkedAsin(-2.0); }, solartest::kDomainAsin, 1, "below -1"},
    {[] { solar::checkedAtan2(0.0, 0.0); }, solartest::kDomainAtan2, 1, "both zero"},
    {[] { solar::checkedAtan2(-0.0, -0.0); }, solartest::kDomainAtan2, 1, "both zero, negative"},
    {[] {
         // The fault is raised inside the action and not before it, so that setting up the run
         // cannot clear it.
         std::feraiseexcept(FE_DIVBYZERO);
         solar::checkedAsin(2.0);
     },
     solartest::kFaultDivide, 131, "a pending division by zero comes before the domain failure"},
    {[] {
         std::feraiseexcept(FE_INVALID);
         solar::checkedAtan2(0.0, 0.0);
     },
     solartest::kFaultInvalid, 129, "a pending invalid operation comes before the domain failure"},
    {[] {
         // The argument -2^33 would by itself give the cosine's total loss report with status 1,
         // so status 132 shows which of the two was reported.
         std::feraiseexcept(FE_OVERFLOW);
         solar::checkedCos(-0x1p33);
     },
     solartest::kFaultOverflow, 132, "a pending overflow comes before the total loss of a cosine"},
    {[] {
         std::feraiseexcept(FE_OVERFLOW);
         solar::checkedSin(0x1p31);
     },
     solartest::kFaultOverflow, 132, "the fault came first, so it is the one reported"},
};

TEST_F(CheckedMath, EndsTheRunWithTheReportOfTheFailure) {
    for (const FailingCase& c : kFailingCases) {
        // The outcome carries the fake's whole error text, so a run shared between cases could
        // bring an earlier report into the comparison below.
        solartest::ActiveRun run;  // a fresh run for each case: its report ends it
        const solartest::RunOutcome outcome = run.outcomeOf(c.call);
        EXPECT_TRUE(outcome.ended) << c.why;
        EXPECT_EQ(outcome.status, c.status) << c.why;
        EXPECT_EQ(outcome.errors, c.report) << c.why;
    }
}

TEST_F(CheckedMath, LeavesAPendingFaultToTheRoutinesFinalTestWhenTheCallSucceeds) {
    // The routine's own last step reports it; a successful call only passes it on.
    double value = 0;
    const solartest::RunOutcome outcome = outcomeOf([&] {
        std::feraiseexcept(FE_OVERFLOW);
        // The same pending overflow with the argument 2^31 ends the run with status 132 in the
        // table above. Here 0.5 has no failure of its own, so its sine must be returned.
        value = solar::checkedSin(0.5);
    });
    EXPECT_FALSE(outcome.ended) << outcome.errors;
    EXPECT_NEAR(value, 0.47942553860420301, 1e-15);
    // The overflow was raised by this test itself, so it is removed here and not left for later
    // code.
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST_F(CheckedMath, LetsUnderflowAndInexactPass) {
    double value = 0;
    const solartest::RunOutcome outcome = outcomeOf([&] {
        // Ordinary rounding raises inexact, so treating it as a fault would end runs in which
        // nothing went wrong.
        std::feraiseexcept(FE_UNDERFLOW | FE_INEXACT);
        value = solar::checkedSin(0.5);
    });
    EXPECT_FALSE(outcome.ended) << outcome.errors;
    EXPECT_NEAR(value, 0.47942553860420301, 1e-15);
}

TEST(CheckedMathNaN, ReportsANaNArgumentAsAnInvalidOperation) {
    // A NaN can only come from an invalid operation before the call.
    const double nan = std::nan("");
    // Both argument positions of the arc tangent are covered, because a test of the first alone
    // would miss a NaN in the second.
    const std::function<double()> calls[] = {
        [&] { return solar::checkedSin(nan); },        [&] { return solar::checkedCos(nan); },
        [&] { return solar::checkedAsin(nan); },       [&] { return solar::checkedAtan2(nan, 1.0); },
        [&] { return solar::checkedAtan2(0.0, nan); },
    };
    for (const auto& call : calls) {
        solartest::ActiveRun run;  // a fresh run with clear flags for each
        // No flag is raised by hand here, so the report has to come from the NaN argument itself.
        const solartest::RunOutcome outcome = run.outcomeOf([&] { call(); });
        EXPECT_TRUE(outcome.ended);
        EXPECT_EQ(outcome.status, 129);
        EXPECT_EQ(outcome.errors, solartest::kFaultInvalid);
    }
}

}  // namespace
