// The walk over the day and the report heading's fields, through whole runs
// on the fake operating system.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/time_steps.h"
#include "tests/support/in_process_run.h"

namespace {

using testsupport::FakeOs;

// The first four records are the heading, so a step's row n (from 0) is at index 4 + n. The status
// starts at -1 so that an unset result differs from the 0, 1 and 255 that runs are expected to
// give.
struct RunResult {
    int status = -1;
    std::vector<std::string> records;  // report records without their CR LF
    std::string errors;
};

// Runs the program on a data file holding `data` and splits the report.
RunResult runWithData(const std::string& data) {
    FakeOs fake;
    fake.addFile("site.dat", data);
    fake.keyboardInput = "2\nsite.dat\nreport.txt\n";
    RunResult result;
    result.status = testsupport::runProgram(fake);
    const std::string report = fake.contentsOf("report.txt");
    std::size_t start = 0;
    // Text after the last CR LF is not pushed as a record; start then stays short of the report's
    // size, which the check below reports. An empty report passes that check with no records, so
    // callers test the record count themselves.
    for (std::size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
        result.records.push_back(report.substr(start, end - start));
    }
    EXPECT_EQ(start, report.size()) << "every record ends with CR LF";
    result.errors = fake.errors;
    return result;
}

// The argument supplies the last three of the ten values: first hour, last hour and step in
// minutes. The other seven stay fixed, so cases differ only in their walk over the day.
std::string siteData(const std::string& hoursAndStep) { return "1996 0 'Plot' 0 51.5 0 172 " + hoursAndStep + "\n"; }

// Removes leading blanks only, as the number fields are right-aligned; an all-blank field gives an
// empty string.
std::string trimmed(const std::string& field) {
    const auto first = field.find_first_not_of(' ');
    return first == std::string::npos ? std::string{} : field.substr(first);
}

// The hour (I4) and minute (I5) fields of the rows, as "hour:minute".
std::vector<std::string> stepTimes(const RunResult& result) {
    std::vector<std::string> times;
    for (std::size_t i = 4; i < result.records.size(); ++i) {
        const std::string& row = result.records[i];
        // The row "  23   59" gives "23:59". A row shorter than four characters would make the
        // second substr throw std::out_of_range.
        times.push_back(trimmed(row.substr(0, 4)) + ":" + trimmed(row.substr(4, 5)));
    }
    return times;
}

TEST(TimeSteps, StepsPerHour) {
    struct Case {
        std::int32_t interval;
        std::int64_t steps;
        const char* why;
    };
    // The counts agree with (interval + 59) / interval, truncated toward zero: 7 gives 66 / 7 = 9,
    // -5 gives 54 / -5 = -10 and -100 gives -41 / -100 = 0. A count of zero or below means no
    // pass. Zero is left out here because it divides by zero, which a test below covers through a
    // whole run.
    const Case cases[] = {
        {1, 60, "every minute"},
        {7, 9, "minutes 0 to 56"},
        {30, 2, "half hours"},
        {59, 2, "minutes 0 and 59"},
        {60, 1, "one per hour"},
        {90, 1, "longer than an hour: still one"},
        {2147483647, 1, "the 32-bit sum with 59 would wrap"},
        {-5, -10, "negative: no pass"},
        {-100, 0, "negative: no pass"},
        {-2147483647 - 1, 0, "most negative"},
    };
    for (const Case& c : cases) EXPECT_EQ(driver::stepsPerHour(c.interval), c.steps) << c.why;
}

TEST(TimeSteps, RowsForEachKindOfStep) {
    struct Case {
        const char* hoursAndStep;
        std::vector<std::string> times;
        const char* why;
    };
    const Case cases[] = {
        {"12 11 30", {}, "begin after end: heading only"},
        {"6 8 -5", {}, "negative step: every hour passes with no row"},
        {"18 6 0", {}, "step 0 but no hour to walk: no division, normal end"},
        {"6 7 60", {"6:0", "7:0"}, "one row per hour"},
        {"6 7 90", {"6:0", "7:0"}, "a step longer than the hour"},
        {"10 10 7", {"10:0", "10:7", "10:14", "10:21", "10:28", "10:35", "10:42", "10:49", "10:56"}, "sevens"},
        {"-1 0 30", {"-1:0", "-1:30", "0:0", "0:30"}, "hours are not checked"},
        {"2147483646 2147483647 30",
         {"****:0", "****:30", "****:0", "****:30"},
         "the last 32-bit hour ends the loop instead of wrapping; too wide for I4"},
        {"0 0 2147483647", {"0:0"}, "the largest step still gives its row"},
    };
    for (const Case& c : cases) {
        const RunResult result = runWithData(siteData(c.hoursAndStep));
        EXPECT_EQ(result.status, 0) << c.why << result.errors;
        // Without this check a report cut off inside its heading would satisfy the cases that
        // expect no rows, since stepTimes begins at index 4 and would return an empty list.
        ASSERT_GE(result.records.size(), 4u) << c.why;
        EXPECT_EQ(stepTimes(result), c.times) << c.why;
    }
}

TEST(TimeSteps, EveryMinuteOfTheDay) {
    const RunResult result = runWithData(siteData("0 23 1"));
    EXPECT_EQ(result.status, 0);
    ASSERT_EQ(result.records.size(), 4u + 1440u);
    EXPECT_EQ(result.records.back().substr(0, 9), "  23   59");
    // A row is 25 characters wide: hour 4, minute 5 and two angles of 8 each.
    for (std::size_t i = 4; i < result.records.size(); ++i) ASSERT_EQ(result.records[i].size(), 25u) << i;
}

TEST(TimeSteps, StepOfZeroMinutesIsAnIntegerDivisionByZeroAfterTheHeading) {
    // Hours 6 to 6 give one hour to walk, so the division is reached; with 18 to 6 the same zero
    // step ends normally.
    const RunResult result = runWithData(siteData("6 6 0"));
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.errors, "\r\nrun-time error R6003\r\n- integer divide by 0\r\n");
    EXPECT_EQ(result.records.size(), 4u) << "the heading is kept in the file";
}

TEST(ReportHeading, FieldsAsEntered) {
    struct Case {
        const char* data;
        const char* line2;
        const char* line3;
        const char* why;
    };
    // Each case begins at hour 12 and ends at 11, so no hour is walked and the report is the four
    // heading records alone. Latitude and longitude fields are 6 wide, the day 3 and the year 4; a
    // value too wide fills its field with asterisks, as -122.42 does with its 7 characters.
    const Case cases[] = {
        {"1996 1 'S' -8 37.77 -122.42 172 12 11 30", " lat= 37.77 long=****** DOY=172 Year=1996",
         " the time is SUMMER TIME", "a longitude of 100 W or more needs 7 characters"},
        {"1996 0 'S' -5 35.5 -99.99 5 12 11 30", " lat= 35.50 long=-99.99 DOY=  5 Year=1996",
         " the time is WINTER TIME", "fits exactly; a one-digit day"},
        {"1996 0.5 'S' 0 0.5 -0.25 172 12 11 30", " lat=   .50 long=  -.25 DOY=172 Year=1996",
         " the time is WINTER TIME", "no zero before the point; flag 0.5 is winter"},
        {"1996.6 1.9 'S' 0 0 0 172.9 12 11 30", " lat=   .00 long=   .00 DOY=172 Year=1996", " the time is SUMMER TIME",
         "year and day truncated; flag 1.9 is summer"},
        {"10000 0 'S' 0 0 0 1000 12 11 30", " lat=   .00 long=   .00 DOY=*** Year=****", " the time is WINTER TIME",
         "day and year too wide"},
        {"1e10 -3 'S' 0 0 0 -1e12 12 11 30", " lat=   .00 long=   .00 DOY=*** Year=****", " the time is WINTER TIME",
         "beyond 32 bits: asterisks; a flag below 0 is winter"},
        {"1996 7 'S' 0 0 0 172 12 11 30", " lat=   .00 long=   .00 DOY=172 Year=1996", " the time is SUMMER TIME",
         "a flag above 1 is summer"},
    };
    for (const Case& c : cases) {
        const RunResult result = runWithData(std::string(c.data) + "\n");
        EXPECT_EQ(result.status, 0) << c.why << result.errors;
        // Must stop the test on a short report, because the lines below index the records
        // directly.
        ASSERT_EQ(result.records.size(), 4u) << c.why;
        EXPECT_EQ(result.records[1], c.line2) << c.why;
        EXPECT_EQ(result.records[2], c.line3) << c.why;
    }
}

TEST(ReportHeading, EmptySiteNameIsOneHundredTwentyEightBlanks) {
    FakeOs fake;
    // The empty third answer after the menu's 1 is the site name.
    fake.keyboardInput = "1\n1996\n0\n\n0\n0\n0\n172\n12\n11\n30\nreport.txt\n";
    EXPECT_EQ(testsupport::runProgram(fake), 0);
    const std::string report = fake.contentsOf("report.txt");
    // The text before the name is 19 characters long, and the last 2 of the count are the CR LF.
    EXPECT_EQ(report.substr(0, 19 + 128 + 2), " Solar geometry at " + std::string(128, ' ') + "\r\n");
}

TEST(ReportHeading, WholeForHeading) {
    // The fraction is dropped toward zero, so 2147483647.9 still fits. From 2147483648.0 on, a
    // plain conversion to 32 bits would be undefined in C++; the expected result is the smallest
    // 32-bit value, whose 11 characters overflow both heading fields into asterisks.
    EXPECT_EQ(driver::wholeForHeading(1996.6), 1996);
    EXPECT_EQ(driver::wholeForHeading(-0.5), 0);
    EXPECT_EQ(driver::wholeForHeading(2147483647.9), 2147483647);
    EXPECT_EQ(driver::wholeForHeading(-2147483647.9), -2147483647);
    EXPECT_EQ(driver::wholeForHeading(2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(driver::wholeForHeading(-1e300), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
