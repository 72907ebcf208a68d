// The lines of the tables of days and months, from summaries made by hand:
// the times at the minute the chart shows, the bearings as its ticks give
// them, the shares and hours to their decimals, and the site's name quoted
// and escaped as the rows' is.

#include "table/summary_table.h"

#include <gtest/gtest.h>

#include <string>

#include "table/table_format.h"

namespace {

// The one horizon flag goes to both the columns and the cells, which must agree in number; told
// changes only the cells, since an unknown bearing empties a field but does not remove it.
std::string lineOf(table::Format format, const report::DaySummary& day, bool horizon = true, bool told = true) {
    std::string out;
    table::appendLineOf(format, table::dayColumns(horizon), table::dayCells(day, horizon, told), out);
    return out;
}

// Several values sit on a rounding edge, so a change in how minutes or bearings are rounded shows
// in the expected lines. The last direct sun is left unset, to give one empty field among filled
// ones.
report::DaySummary aDay() {
    report::DaySummary day;
    day.site.name = "Tom \"Big\" Farm, East";
    day.year = 1996;
    day.dayOfYear = 60;  // 29 February
    day.clock = companion::ReportClock::summer;
    day.sun = report::DaySun::rises;
    // 5:33.49 shows 5:33; 23:59.6 shows 0:00 (the minute rounds up past the day's last).
    day.sunrise = report::HorizonCrossing{true, 359.996, 333.49};
    // Minute 1439.6 rounds to 1440, shown as 00:00, while the line's date stays that of the day
    // itself.
    day.sunset = report::HorizonCrossing{false, 300.125, 1439.6};
    // Minute 735 is 12 * 60 + 15, so 12:15; the elevation is 90 - 21.05 = 68.95.
    day.noon = report::HighestStep{735, report::Hundredths{2105}, report::Hundredths{18000}};
    day.minutesUp = 549.6;      // 9.16 h
    day.directMinutes = 372.0;  // 6.20 h, 0.67686 of it
    day.firstDirectSun = report::HorizonCrossing{true, 127.48, 481.0};
    return day;
}

TEST(SummaryTable, ADaysLineInBothForms) {
    EXPECT_EQ(lineOf(table::Format::csv, aDay()),
              "\"Tom \"\"Big\"\" Farm, East\",1996-02-29,SUMMER TIME,05:33,0.00,00:00,300.12,12:15,68.95,9.16,rises,"
              "08:01,,6.20,0.677,1996,60\n")
        << "a bearing that rounds to 360.00 is north; 300.125, exact in binary, a tie: to the even hundredth, as the "
           "chart's ticks";
    // The same cells as the CSV line: numbers stand unquoted with their trailing zeros, and the
    // unset last direct sun is null, not an empty string.
    EXPECT_EQ(lineOf(table::Format::json, aDay()),
              "{\"site\":\"Tom \\\"Big\\\" Farm, East\",\"date\":\"1996-02-29\",\"clock\":\"SUMMER TIME\","
              "\"sunrise\":\"05:33\",\"sunrise_bearing\":0.00,\"sunset\":\"00:00\",\"sunset_bearing\":300.12,"
              "\"noon\":\"12:15\",\"noon_elevation\":68.95,\"hours_up\":9.16,\"sun\":\"rises\","
              "\"first_direct_sun\":\"08:01\",\"last_direct_sun\":null,\"direct_sun_hours\":6.20,"
              "\"direct_sun_share\":0.677,\"year\":1996,\"day_of_year\":60}\n");
}

TEST(SummaryTable, WhatADayDoesNotTellHasNoValue) {
    // Fields left at their defaults still print some values: the winter clock, and 0.00 for both
    // counts of hours.
    report::DaySummary day;
    day.site.name = "Post";
    day.dayOfYear = 172;  // the year unknown: no date
    EXPECT_EQ(lineOf(table::Format::csv, day), "Post,,WINTER TIME,,,,,,,0.00,,,,0.00,,,172\n")
        << "no steps placed: no noon, no kind of day, no share of no time";
    // Only the kind of day changes; the crossings stay set, and the lines below still show their
    // times, so the cells follow the fields and not the kind.
    report::DaySummary polar = aDay();
    polar.sun = report::DaySun::up;
    EXPECT_EQ(lineOf(table::Format::csv, polar, false, false),
              "\"Tom \"\"Big\"\" Farm, East\",1996-02-29,SUMMER TIME,05:33,,00:00,,12:15,68.95,9.16,up,1996,60\n")
        << "without a horizon the direct sun's columns are not there; an origin not told leaves the bearings out";
    EXPECT_EQ(lineOf(table::Format::csv, polar, true, false),
              "\"Tom \"\"Big\"\" Farm, East\",1996-02-29,SUMMER TIME,05:33,,00:00,,12:15,68.95,9.16,up,,,,,1996,60\n")
        << "nor the direct sun, which needs the bearing";
}

TEST(SummaryTable, AMonthsLine) {
    // The shares and hours by hand: 1320 / 60 = 22.00, 1152 / 60 = 19.20 and 1152 / 1320 = 0.8727,
    // shown as 0.873. Days and missing days make up the 29 of February 1996.
    report::MonthSummary month;
    month.site.name = "Sample Farm";
    month.year = 1996;
    month.month = 2;
    month.days = 2;
    month.missingDays = 27;
    month.minutesUp = 1320.0;
    month.directMinutes = 1152.0;
    std::string out;
    table::appendLineOf(table::Format::csv, table::monthColumns(true), table::monthCells(month, true), out);
    EXPECT_EQ(out, "Sample Farm,1996,2,2,27,22.00,19.20,0.873\n");
    EXPECT_EQ(table::headerLineOf(table::monthColumns(false), table::Format::csv),
              "site,year,month,days,missing_days,hours_up\n");
    // JSON has no header line, as each of its lines carries the column names itself.
    EXPECT_EQ(table::headerLineOf(table::monthColumns(false), table::Format::json), "");
}

}  // namespace
