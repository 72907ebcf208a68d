#pragma once
// The tables of days (--days) and of months (--months) written from the
// reports named: each report read once, its days gathered without their
// path points (report/sky_days.h) and summed (report/day_summary.h), the
// lines made by summary_table.h.
//
// --days writes each report's lines once it has read well, so that nothing
// of a bad report is written and the lines of the reports before it stay;
// --months writes its lines once every report has read well, from a small
// record a site and month (report/month_summary.h).

#include <string>
#include <vector>

#include "companion/standard_output.h"
#include "table/table_style.h"

namespace table {

// Each returns the failure ("NAME: reason"), or empty; a failure of the
// output is the output's own (companion::BlockOutput::failure).
std::string writeDays(const std::vector<std::string>& names, const TableStyle& style, companion::BlockOutput& output);
std::string writeMonths(const std::vector<std::string>& names, const TableStyle& style, companion::BlockOutput& output);

}  // namespace table
