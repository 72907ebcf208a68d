// The table's lines as a report's RowLineWriter writes them are the lines of
// the general road, appendRowLine(tableRow(...)): in both forms, under
// headings that leave each column its every kind of value (a site to quote
// and escape, a year or day unknown, a date beyond four digits, a latitude
// on the equator or unknown, either clock), and over rows that give each
// column every value a report can show: every hour of the I4 field, every
// minute, every zenith angle and every azimuth in hundredths, and asterisks
// for each. The rows go back and forth across days, so the day's cells are
// made again each time their day changes.

#include "table/row_line_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "report/solar_report.h"
#include "table/table_format.h"
#include "table/table_row.h"

namespace {

struct HeadingCase {
    std::string site;
    std::optional<int> year;
    std::optional<int> day;
    std::optional<int> latitude;
    companion::ReportClock clock;
    const char* why;
};

const HeadingCase kHeadings[] = {
    {"Sample Farm", 1996, 172, 4000, companion::ReportClock::summer, "the sample farm"},
    {"say \"hi\", Caf\xe9\t\x01", 1996, 366, -3350, companion::ReportClock::winter,
     "a site to quote (CSV) and escape (JSON), south of the equator, the year's last day"},
    {"", std::nullopt, 172, 0, companion::ReportClock::summer, "no name, the year unknown, the equator"},
    {"Nord", 9999, std::nullopt, std::nullopt, companion::ReportClock::winter, "the day and the latitude unknown"},
    {"Edge", 9999, 365, 9100, companion::ReportClock::summer, "a date past 9999-12-31, a latitude beyond the pole"},
    {"Zero", 0, 1, -1, companion::ReportClock::winter, "the year 0: dates before it have no four digits"},
};

report::ReportHeading headingOf(const HeadingCase& c) {
    report::ReportHeading heading;
    heading.siteName = c.site;
    heading.year = c.year;
    heading.dayOfYear = c.day;
    if (c.latitude) heading.latitude = report::Hundredths{*c.latitude};
    heading.longitude = report::Hundredths{-7500};
    heading.clock = c.clock;
    return heading;
}

// Every value of each row field, and its asterisks (none) last.
std::vector<std::optional<int>> valuesFrom(int first, int last) {
    std::vector<std::optional<int>> values;
    for (int v = first; v <= last; ++v) values.emplace_back(v);
    values.emplace_back(std::nullopt);
    return values;
}

std::optional<report::Hundredths> hundredths(std::optional<int> count) {
    if (!count) return std::nullopt;
    return report::Hundredths{*count};
}

TEST(RowLineWriter, WritesTheGeneralRoadsLinesForEveryValueOfEveryColumn) {
    const std::vector<std::optional<int>> hours = valuesFrom(-999, 9999);   // I4
    const std::vector<std::optional<int>> minutes = valuesFrom(0, 59);      // 0 to 59
    const std::vector<std::optional<int>> zeniths = valuesFrom(0, 18000);   // 0 to 180 degrees
    const std::vector<std::optional<int>> azimuths = valuesFrom(0, 36000);  // 0 to 360 degrees
    const std::size_t rows = std::max({hours.size(), zeniths.size(), azimuths.size()});
    for (const HeadingCase& c : kHeadings) {
        const report::ReportHeading heading = headingOf(c);
        for (const table::Format format : {table::Format::csv, table::Format::json}) {
            table::RowLineWriter writer(format, heading);
            std::string line;
            std::string general;
            std::size_t differing = 0;
            for (std::size_t k = 0; k < rows; ++k) {
                report::ReportRow row;
                // Strides prime to each count: every value comes, and the
                // hours jump back and forth across days.
                row.hour = hours[(k * 7919) % hours.size()];
                row.minute = minutes[k % minutes.size()];
                row.zenith = hundredths(zeniths[k % zeniths.size()]);
                row.azimuth = hundredths(azimuths[(k * 31) % azimuths.size()]);
                line.clear();
                general.clear();
                writer.append(row, line);
                table::appendRowLine(format, table::tableRow(heading, row), general);
                if (line != general && differing++ == 0) {
                    ADD_FAILURE() << c.why << ": the first line that differs\n" << line << general;
                }
            }
            EXPECT_EQ(differing, 0u) << c.why << (format == table::Format::csv ? " (CSV)" : " (JSON)");
        }
    }
}

// The horizon's cells follow the bearing as the general road has them.
TEST(RowLineWriter, PutsTheHorizonsCellsAfterTheBearing) {
    const report::ReportHeading heading = headingOf(kHeadings[0]);
    report::ReportRow row;
    row.hour = 12;
    row.minute = 30;
    row.zenith = report::Hundredths{2105};
    row.azimuth = report::Hundredths{13726};
    const table::HorizonCells cells[] = {
        {table::Cell{table::Kind::number, "true"}, table::Cell{table::Kind::number, "12.50"}},
        {table::Cell{table::Kind::number, std::nullopt}, table::Cell{table::Kind::number, std::nullopt}},
    };
    for (const table::Format format : {table::Format::csv, table::Format::json}) {
        table::RowLineWriter writer(format, heading);
        for (const table::HorizonCells& horizon : cells) {
            std::string line;
            std::string general;
            writer.append(row, line, &horizon);
            table::appendRowLine(format, table::tableRow(heading, row), general, &horizon);
            EXPECT_EQ(line, general);
        }
    }
    std::string csv;
    table::RowLineWriter(table::Format::csv, heading).append(row, csv, &cells[0]);
    EXPECT_EQ(csv, "Sample Farm,1996,172,1996-06-20,12,30,SUMMER TIME,21.05,68.95,137.26,137.26,true,12.50\n");
}

}  // namespace
