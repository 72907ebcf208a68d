// The ends of a report's lines: a line ends at its LF, and one CR straight
// before the LF belongs to the line end, as solargeom writes CR LF. A file
// that ends after a CR, or with no line end at all, was cut short. Anything
// else at a line's end is part of the line: a second CR, a blank or a tab
// makes a row of 26 characters, and a heading line that is not the text
// solargeom writes, each refused where it stands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/reader.h"
#include "tests/report/report_text.h"

namespace {

using reporttest::HeadingText;

const std::string kRow = "  12    0   21.05  137.26";  // hour 12, minute 0, sza 21.05, az 137.26
const std::string kLastRow = "  12   15   20.90  141.02";

std::string headingText() { return reporttest::joinLines(reporttest::headingLines(HeadingText{})); }

TEST(ReportLineEnds, OneCrBeforeTheLfOrAtTheFilesEndIsTheLineEndsAndNothingMore) {
    const struct {
        std::string ends;  // after the first row, then after the last
        std::string lastEnd;
        const char* why;
    } cases[] = {
        {"\r\n", "\r\n", "CR LF, as solargeom writes it"},
        {"\n", "\n", "LF alone"},
    };
    for (const auto& c : cases) {
        const report::ReportOutcome outcome = report::readReport(headingText() + kRow + c.ends + kLastRow + c.lastEnd);
        ASSERT_TRUE(outcome.ok()) << c.why << ": " << outcome.failure;
        ASSERT_EQ(outcome.report.rows.size(), 2u) << c.why;
        EXPECT_EQ(outcome.report.rows[1].minute, 15) << c.why;
    }
}

// The last row is line 6: four heading lines, then two rows.
TEST(ReportLineEnds, ALastRowWithoutItsLfWasCutShort) {
    const struct {
        std::string lastEnd;
        std::string failure;
    } cases[] = {
        {"", "line 6 is cut short: the file ends inside it, before its line end"},
        {"\r", "line 6 is cut short: the file ends between the CR and the LF of its line end"},
    };
    for (const auto& c : cases) {
        const report::ReportOutcome outcome = report::readReport(headingText() + kRow + "\r\n" + kLastRow + c.lastEnd);
        EXPECT_FALSE(outcome.ok()) << c.failure;
        EXPECT_EQ(outcome.failure, c.failure);
    }
}

TEST(ReportLineEnds, AnythingMoreAtARowsEndIsPartOfTheRow) {
    const struct {
        std::string end;
        const char* why;
    } cases[] = {
        {"\r\r\n", "a second CR before the line end"},
        {" \r\n", "a blank before CR LF"},
        {"\t\r\n", "a tab before CR LF"},
        {"\r \r\n", "a CR, a blank, then CR LF"},
    };
    for (const auto& c : cases) {
        for (const bool last : {false, true}) {
            const std::string text =
                headingText() + (last ? kLastRow + "\r\n" + kRow + c.end : kRow + c.end + kLastRow);
            const report::ReportOutcome outcome = report::readReport(text);
            const std::string line = last ? "6" : "5";
            const std::string length = std::to_string(kRow.size() + c.end.size() - 2);
            EXPECT_TRUE(outcome.failure.starts_with("line " + line + " is not a report row: "))
                << c.why << ": " << outcome.failure;
            EXPECT_TRUE(outcome.failure.ends_with(length + " characters, a row has 25"))
                << c.why << ": " << outcome.failure;
        }
    }
}

// The heading's lines 2 to 4 have fixed texts; a second CR at the end of one
// makes it another text, refused by its line number.
TEST(ReportLineEnds, ASecondCrAtAHeadingLinesEndIsRefusedOnThatLine) {
    const std::vector<std::string> heading = reporttest::headingLines(HeadingText{});
    for (std::size_t at = 1; at < heading.size(); ++at) {
        std::vector<std::string> lines = heading;
        lines[at] += "\r";
        const report::ReportOutcome outcome = report::readReport(reporttest::joinLines(lines) + kRow + "\r\n");
        EXPECT_FALSE(outcome.ok()) << "line " << at + 1;
        EXPECT_NE(outcome.failure.find("line " + std::to_string(at + 1)), std::string::npos)
            << "line " << at + 1 << ": " << outcome.failure;
    }
}

}  // namespace
