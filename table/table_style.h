#pragma once
// How every report's table is written: its form, the skyline (with its rule
// that every report is of one site), shared by the rows and the tables of
// days and months.

#include <optional>
#include <string>

#include "companion/horizon_profile.h"
#include "companion/plane.h"
#include "report/site.h"
#include "report/solar_report.h"
#include "table/table_format.h"

namespace table {

// With a horizon profile every report must be of one site, the first's:
// the profile is the skyline seen from that site (report/site.h).
struct OneSite {
    std::string firstName;
    std::optional<report::ReportHeading> first;

    // Why the report `name` may not join the table, or empty.
    std::string check(const std::string& name, const report::ReportHeading& heading) {
        if (!first) {
            firstName = name;
            first = heading;
        }
        if (report::sameSite(heading, *first)) return {};
        return "is of another site than " + firstName + " (" + report::siteText(heading) + ", not " +
               report::siteText(*first) + "): a horizon profile is the skyline of one site";
    }
};

// What every report's table is written with.
struct TableStyle {
    Format format = Format::csv;
    const companion::HorizonProfile* horizon = nullptr;  // null: no horizon columns
    OneSite* site = nullptr;                             // with a horizon profile: the one site
    const companion::Plane* plane = nullptr;             // null: no plane's columns
};

}  // namespace table
