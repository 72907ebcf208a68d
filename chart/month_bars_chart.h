#pragma once
// The monthly bar chart (month_bars.h) as a self-contained SVG document:
// the title naming the site or sites, the key, one panel per site with its
// heading, hour grid and labels, a bar per month and the rows of figures
// under the bars, then the notes.
//
// What a reader of the document can rely on (the tests do):
//   - each bar of hours above the horizon is a <rect class="hours-up"> whose
//     data-site gives its panel (from 1), data-month "1996-06", and
//     data-hours its hours a day to 2 decimals; its height is those hours on
//     the panel's axis;
//   - with a horizon profile, inside it, from the same foot, a <rect
//     class="direct-sun"> with the same data and data-hours of direct sun;
//   - each panel's axis is a <line class="hours-axis"> at 0 h with
//     data-site, and its grid lines <line class="grid"> with data-hours;
//   - the rows' figures are <text class="figure"> with data-row
//     ("month", "year", "hours-up", "direct-sun", "plane-hours",
//     "plane-direct", "access", "days"), data-site and, but for a row's name
//     (class "row-name"), data-month; the plane's figures that have a value
//     carry it in data-value too, finer than shown: hours a day to 2
//     decimals, the access 0 to 1 to 3 decimals as the table's
//     plane_access writes it;
//   - the title is the <text class="title"> lines, the subtitle <text
//     class="subtitle">, each panel's heading <text class="panel-heading">,
//     the key's entries <text class="key">, each note a <text class="note">.

#include <string>

#include "chart/month_bars.h"

namespace chart {

std::string drawMonthBars(const MonthsChart& chart);

// "Sun hours by month at Sample Farm", "... at Sample Farm and Tromso",
// "... at A, B and C".
std::string monthsTitle(const MonthsChart& chart);

// "June 1996", "January to December 1996", "July 1996 to June 1997".
std::string monthsSpanText(const std::vector<MonthKey>& months);

// The figures of the rows: "14.6" (hours to one decimal), "87%" (the
// access to a whole percent, but 100% only for a full access and 0% only
// for none: 0.998 is 99%, 0.003 1%), and an en dash where a month has no
// value.
std::string hoursFigure(double hours);
std::string accessFigure(double access);

}  // namespace chart
