// Reading a whole report back: the heading's values, every row, both line
// ends, and a failure that names what is wrong for every kind of bad file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/reader.h"
#include "tests/report/report_text.h"

namespace {

using reporttest::HeadingText;
using reporttest::reportText;

// The sample farm's two documented steps, as solargeom writes them.
const std::vector<std::string> kSampleRows = {"  12    0   21.05  137.26", "  12   30   17.86  155.68"};

// The defaults of HeadingText supply the sample farm's heading, so the values expected here are
// tied to them: a change to those defaults has to be carried over to these checks.
TEST(ReportReader, ReadsTheHeadingAndTheRows) {
    const report::ReportOutcome outcome = report::readReport(reportText(HeadingText{}, kSampleRows));
    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    const report::ReportHeading& heading = outcome.report.heading;
    EXPECT_EQ(heading.siteName, "Sample Farm");  // the 117 trailing blanks are not part of the name
    // Angles are held as whole hundredths of a degree, so " 40.00" reads as 4000 and "-75.00" as
    // -7500. The comparison is exact and needs no tolerance.
    EXPECT_EQ(heading.latitude, report::Hundredths{4000});
    EXPECT_EQ(heading.longitude, report::Hundredths{-7500});
    EXPECT_EQ(heading.dayOfYear, 172);
    EXPECT_EQ(heading.year, 1996);
    EXPECT_EQ(heading.clock, companion::ReportClock::summer);
    // An ASSERT, because rows[1] is read next and would lie past the end of the vector if fewer
    // than two rows came back.
    ASSERT_EQ(outcome.report.rows.size(), 2u);
    const report::ReportRow& second = outcome.report.rows[1];
    EXPECT_EQ(second.lineNumber, 6);
    EXPECT_EQ(second.hour, 12);
    EXPECT_EQ(second.minute, 30);
    EXPECT_EQ(second.zenith, report::Hundredths{1786});
    EXPECT_EQ(second.azimuth, report::Hundredths{15568});
}

// A value too wide for its field is printed as asterisks. That is a lost value and not a bad
// report, so the reader must accept the line and leave the field without a value.
TEST(ReportReader, HeadingValuesShownAsAsterisksAreAbsent) {
    HeadingText heading;
    heading.siteName = "Marin Headlands";
    // Each text is given at the full width of its field: 6 places for lat and long, 3 for the day,
    // 4 for the year. The site line is read by column, so a shorter text would shift everything
    // after it.
    heading.latitude = " 37.83";
    heading.longitude = "******";  // -122.52: 7 characters do not fit F6.2
    heading.day = "***";
    heading.year = "****";
    heading.season = "WINTER";
    const report::ReportOutcome outcome = report::readReport(reportText(heading, {}));
    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    EXPECT_EQ(outcome.report.heading.latitude, report::Hundredths{3783});
    // Absent means no value at all, which differs from zero: a longitude of .00, a day 0 or a year
    // 0 is a value that reads.
    EXPECT_FALSE(outcome.report.heading.longitude);
    EXPECT_FALSE(outcome.report.heading.dayOfYear);
    EXPECT_FALSE(outcome.report.heading.year);
    EXPECT_EQ(outcome.report.heading.clock, companion::ReportClock::winter);
    EXPECT_TRUE(outcome.report.rows.empty());  // no time steps: the heading alone is a report
}

TEST(ReportReader, RowFieldsShownAsAsterisksAreAbsent) {
    // In the second row the asterisks fill all 8 places of the sza and touch the minute before
    // them. Splitting at blanks would join the two, so this row reads only if the fields are cut
    // by width: 4, 5, 8 and 8 characters. The other fields of each row must keep their values.
    const report::ReportOutcome outcome =
        report::readReport(reportText(HeadingText{}, {"****    0   21.05  137.26", "  12   15********  140.00"}));
    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    EXPECT_FALSE(outcome.report.rows[0].hour);
    EXPECT_EQ(outcome.report.rows[0].zenith, report::Hundredths{2105});
    EXPECT_FALSE(outcome.report.rows[1].zenith);
    EXPECT_EQ(outcome.report.rows[1].azimuth, report::Hundredths{14000});
}

TEST(ReportReader, LineEndsMayBeCrLfOrLfAlone) {
    // Both texts are joined from this one list, so they differ in their line ends and in nothing
    // else.
    const std::vector<std::string> lines = [] {
        std::vector<std::string> all = reporttest::headingLines(HeadingText{});
        all.insert(all.end(), kSampleRows.begin(), kSampleRows.end());
        return all;
    }();
    const std::string crlf = reporttest::joinLines(lines, "\r\n");
    const std::string lf = reporttest::joinLines(lines, "\n");
    struct Case {
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {crlf, "as solargeom writes it"},
        {lf, "copied through a tool that keeps LF alone"},
    };
    for (const Case& c : cases) {
        const report::ReportOutcome outcome = report::readReport(c.bytes);
        ASSERT_TRUE(outcome.ok()) << c.why << ": " << outcome.failure;
        ASSERT_EQ(outcome.report.rows.size(), 2u) << c.why;
        // The azimuth is the last field of the row, next to the line end. A CR left on the line
        // would make the row 26 characters long and have it refused.
        EXPECT_EQ(outcome.report.rows[1].azimuth, report::Hundredths{15568}) << c.why;
        // The title line may vary in length, so a CR left on it would not be caught by a length
        // check; it would show up at the end of the name.
        EXPECT_EQ(outcome.report.heading.siteName, "Sample Farm") << c.why;
    }
}

// The title line is normally 147 characters: 19 of fixed text, then the name filled with blanks to
// 128 (11 for "Sample Farm" and 117 blanks). Here it is 30, as after a tool that strips trailing
// blanks, and the name must come out the same.
TEST(ReportReader, ANameWhoseTrailingBlanksWereLostStillReads) {
    std::vector<std::string> lines = reporttest::headingLines(HeadingText{});
    lines[0] = " Solar geometry at Sample Farm";
    const report::ReportOutcome outcome = report::readReport(reporttest::joinLines(lines));
    ASSERT_TRUE(outcome.ok()) << outcome.failure;
    EXPECT_EQ(outcome.report.heading.siteName, "Sample Farm");
}

// Shared by the tests of refused files below. The message is compared whole, so a change to the
// reader's wording, quoting or column counts has to be made in these tables too.
struct BadCase {
    std::string bytes;
    std::string failure;  // the whole message
    const char* why;
};

std::string withLine(std::size_t index, const std::string& line) {
    std::vector<std::string> lines = reporttest::headingLines(HeadingText{});
    lines.insert(lines.end(), kSampleRows.begin(), kSampleRows.end());
    lines[index] = line;
    return reporttest::joinLines(lines);
}

std::string firstLines(std::size_t count) {
    std::vector<std::string> lines = reporttest::headingLines(HeadingText{});
    lines.resize(count);
    return reporttest::joinLines(lines);
}

TEST(ReportReader, EveryBadFileGetsAFailureNamingWhatIsWrong) {
    // The site line's 41 characters are 5 + 6 for lat, 6 + 6 for long, 5 + 3 for DOY and 6 + 4 for
    // Year, which puts " long=" at column 12. In the rows, a field is first read as a number and
    // then held to its range: "  1a" fails the first step, while "   60" is a whole number and
    // fails the second. Fields are quoted with their padding, at full width.
    const BadCase cases[] = {
        {"", "not a solargeom report: the file is empty", "an empty file"},
        {"1996 1 'Sample Farm' -5 40 -75 172 12 12 30\r\n",
         "not a solargeom report: it does not begin with \" Solar geometry at \"", "the data file, not the report"},
        {"<svg/>\n", "not a solargeom report: it does not begin with \" Solar geometry at \"", "a chart given back"},
        {"Solar geometry at Sample Farm\r\n", "not a solargeom report: it does not begin with \" Solar geometry at \"",
         "the leading blank of the record is part of the report"},
        {firstLines(1), "truncated heading: the file ends after 1 of the 4 heading lines", "cut after line 1"},
        {reporttest::joinLines(reporttest::headingLines(HeadingText{}), "\r") + "  12    0   17.23  180.00\r",
         "not a solargeom report: its lines end in CR alone, where a report's lines end in LF (or CR LF)",
         "CR alone ends each line"},
        {firstLines(3), "truncated heading: the file ends after 3 of the 4 heading lines", "cut after line 3"},
        {firstLines(1) + " lat= 40.00 long=-7", "truncated heading: line 2 has 19 of its 41 characters",
         "cut inside line 2"},
        {firstLines(2) + " the time is SUM", "truncated heading: line 3 is cut short", "cut inside line 3"},
        {firstLines(3) + " hour   min", "truncated heading: line 4 is cut short", "cut inside line 4"},
        {withLine(1, " lat= 40.00 long=-75.00 DOY=172 Year=19960"),
         "line 2 is not the heading's site line: it has 42 characters, the report writes 41", "line 2 too long"},
        {withLine(1, " lat= 40.00 lon= -75.00 DOY=172 Year=1996"),
         "line 2 is not the heading's site line: \" long=\" expected at column 12", "a literal changed"},
        {withLine(1, " lat= 4O.00 long=-75.00 DOY=172 Year=1996"),
         "line 2: the latitude field \" 4O.00\" is not a number with 2 decimals", "letter O for zero"},
        {withLine(1, " lat= 40.00 long=-75.0  DOY=172 Year=1996"),
         "line 2: the longitude field \"-75.0 \" is not a number with 2 decimals", "a decimal lost"},
        {withLine(1, " lat= 40.00 long=-75.00 DOY=1.2 Year=1996"),
         "line 2: the day field \"1.2\" is not a whole number", "a fraction of a day"},
        {withLine(1, " lat= 40.00 long=-75.00 DOY=172 Year=  x6"),
         "line 2: the year field \"  x6\" is not a whole number", "a letter in the year"},
        {withLine(2, " the time is SPRING TIME"),
         "line 3 is not the heading's clock line \" the time is WINTER TIME\" or \" the time is SUMMER TIME\"",
         "no such season word"},
        {withLine(3, " hour   min   sza      azimuth"),
         "line 4 is not the column heading \" hour   min   sza      az\"", "column heading changed"},
        {withLine(4, "  12    0   21.05  137.2"),
         "line 5 is not a report row: \"  12    0   21.05  137.2\": 24 characters, a row has 25", "a row cut short"},
        {withLine(5, ""), "line 6 is not a report row: \"\": 0 characters, a row has 25",
         "a blank line among the rows"},
        {withLine(4, "  12    0   21.05  137.26 "),
         "line 5 is not a report row: \"  12    0   21.05  137.26 \": 26 characters, a row has 25", "a blank after"},
        {withLine(4, "  12    0   21,05  137.26"),
         "line 5 is not a report row: \"  12    0   21,05  137.26\": the sza \"   21,05\" is not a number with 2 "
         "decimals",
         "a decimal comma"},
        {withLine(4, "  1a    0   21.05  137.26"),
         "line 5 is not a report row: \"  1a    0   21.05  137.26\": the hour \"  1a\" is not a whole number",
         "a letter in the hour"},
        {withLine(4, "  12   60   21.05  137.26"),
         "line 5 is not a report row: \"  12   60   21.05  137.26\": the minute \"   60\" is outside 0 to 59",
         "no step has minute 60"},
        {withLine(4, "  12    0  180.01  137.26"),
         "line 5 is not a report row: \"  12    0  180.01  137.26\": the sza \"  180.01\" is outside 0 to 180",
         "a zenith angle past the nadir"},
        {withLine(4, "  12    0   -0.01  137.26"),
         "line 5 is not a report row: \"  12    0   -0.01  137.26\": the sza \"   -0.01\" is outside 0 to 180",
         "a negative zenith angle"},
        {withLine(4, "  12    0   21.05  360.01"),
         "line 5 is not a report row: \"  12    0   21.05  360.01\": the az \"  360.01\" is outside 0 to 360",
         "an azimuth past a full turn"},
        {withLine(4, std::string("  12    0   21.05\t 137.26")),
         "line 5 is not a report row: \"  12    0   21.05? 137.26\": the az \"? 137.26\" is not a number with 2 "
         "decimals",
         "a tab, shown as ? in the message"},
    };
    for (const BadCase& c : cases) {
        const report::ReportOutcome outcome = report::readReport(c.bytes);
        // EXPECT and not ASSERT, so one wrong message does not keep the later cases from running;
        // the reason printed with it tells which case it was.
        EXPECT_EQ(outcome.failure, c.failure) << c.why;
        EXPECT_TRUE(outcome.report.rows.empty()) << c.why << ": nothing is half read";
    }
}

// solargeom ends every line, the last too, with CR LF: a file that ends
// inside a line was cut (a signal, a full disk), and reads as no report. (A
// file cut just after a line end cannot be told from a shorter report.)
TEST(ReportReader, AFileThatEndsInsideALineIsCutShort) {
    std::vector<std::string> lines = reporttest::headingLines(HeadingText{});
    // Joined before the rows are added to the list, so that it holds the four heading lines alone.
    const std::string heading = reporttest::joinLines(lines, "\r\n");
    lines.insert(lines.end(), kSampleRows.begin(), kSampleRows.end());
    // The line ends are spelled out because the cuts below count bytes: taking 2 off the end
    // removes CR and LF, taking 1 removes the LF and leaves the CR.
    const std::string crlf = reporttest::joinLines(lines, "\r\n");
    const std::string lf = reporttest::joinLines(lines, "\n");
    const BadCase cases[] = {
        {crlf.substr(0, crlf.size() - 2), "line 6 is cut short: the file ends inside it, before its line end",
         "the last line end lost: the row is whole, the file is not"},
        {crlf.substr(0, crlf.size() - 1),
         "line 6 is cut short: the file ends between the CR and the LF of its line end",
         "the last LF lost, its CR kept: no report line ends in CR"},
        {lf.substr(0, lf.size() - 1), "line 6 is cut short: the file ends inside it, before its line end",
         "a copy with LF alone, its last LF lost"},
        {heading.substr(0, heading.size() - 2), "line 4 is cut short: the file ends inside it, before its line end",
         "the heading whole but its last line end, no row"},
        {heading.substr(0, heading.size() - 1),
         "line 4 is cut short: the file ends between the CR and the LF of its line end", "the heading's last LF lost"},
        {heading + "\r", "line 5 is cut short: the file ends between the CR and the LF of its line end",
         "a row cut after the first byte of the line end of an empty line"},
    };
    for (const BadCase& c : cases) {
        const report::ReportOutcome outcome = report::readReport(c.bytes);
        EXPECT_EQ(outcome.failure, c.failure) << c.why;
        EXPECT_TRUE(outcome.report.rows.empty()) << c.why;
    }
    // The counterpart to the cuts above: the same heading with its last line end in place reads,
    // so those failures come from the lost bytes and not from the lack of rows.
    const report::ReportOutcome noRows = report::readReport(heading);
    EXPECT_TRUE(noRows.ok()) << "a heading and its line end, no row: " << noRows.failure;
}

// A heading line longer than any report line is named as such, not as a
// heading that ends early.
TEST(ReportReader, AnOverlongHeadingLineIsNamed) {
    std::vector<std::string> lines = reporttest::headingLines(HeadingText{});
    lines.insert(lines.end(), kSampleRows.begin(), kSampleRows.end());
    // Adding a full bound's worth of characters to a line that is not empty passes the bound
    // whatever the line's own length, and the line still begins as a report's title does.
    const std::string longName = lines[0] + std::string(report::kLongestLine, 'x');
    std::vector<std::string> badClockThenOverlong = lines;
    badClockThenOverlong[2] = " the time is LOCAL TIME";
    badClockThenOverlong[3] = lines[3] + std::string(report::kLongestLine, ' ');
    const BadCase cases[] = {
        {withLine(0, longName), "line 1 is more than 1024 characters long: not a line of a report",
         "a site name past the bound: the title line reads as far as it goes"},
        {withLine(0, longName).substr(0, 2000), "line 1 is more than 1024 characters long: not a line of a report",
         "and the file ends inside it"},
        {withLine(1, lines[1] + std::string(report::kLongestLine, ' ')),
         "line 2 is more than 1024 characters long: not a line of a report",
         "the site line past the bound: not \"it has 1024 characters\", the part held"},
        {withLine(3, lines[3] + std::string(report::kLongestLine, ' ')),
         "line 4 is more than 1024 characters long: not a line of a report",
         "the column heading and blanks past the bound"},
        {withLine(0, std::string(2 * report::kLongestLine, 'x')),
         "not a solargeom report: it does not begin with \" Solar geometry at \"",
         "a first line past the bound that does not begin as a report's"},
        {reporttest::joinLines(badClockThenOverlong),
         "line 3 is not the heading's clock line \" the time is WINTER TIME\" or \" the time is SUMMER TIME\"",
         "a whole line before the overlong one is judged first"},
    };
    for (const BadCase& c : cases) {
        const report::ReportOutcome outcome = report::readReport(c.bytes);
        EXPECT_EQ(outcome.failure, c.failure) << c.why;
    }
}

// At 200 characters the line is far below the bound of 1024, so it is refused as a row of the
// wrong length and not as overlong. The message quotes its first 60 characters and three dots, but
// gives the full length of 200.
TEST(ReportReader, ALongBadLineIsQuotedCutShort) {
    const std::string line(200, 'x');
    const report::ReportOutcome outcome = report::readReport(withLine(4, line));
    EXPECT_EQ(outcome.failure,
              "line 5 is not a report row: \"" + std::string(60, 'x') + "...\": 200 characters, a row has 25");
}

}  // namespace
