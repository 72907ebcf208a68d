#pragma once
// The days whose paths a chart draws when the reports give more days than
// a reader wants to see: --paths LIST. The hour lines are still drawn from
// every day given (analemma_lines.h); only the paths, their ticks, labels
// and legend lines are of the chosen days.
//
// LIST is one or more items parted by commas, each either
//   DD      the day DD of every month (1 to 31): "21" is the 21st of each
//           month, the year diagram of twelve days; a month without that
//           day (the 31st of April) has none;
//   MM-DD   one date of the year (month 1 to 12, its day within the
//           month's longest length, so 02-29 is taken): "06-21,12-21".
// A day is chosen when its calendar date is one of them, in whatever year
// it is; a day whose date is unknown (its year shown as asterisks) is never
// chosen.

#include <optional>
#include <string_view>
#include <vector>

#include "chart/sky_model.h"

namespace chart {

struct PathDays {
    std::vector<int> daysOfEachMonth;  // DD items
    struct Date {
        int month = 0;
        int day = 0;
    };
    std::vector<Date> dates;  // MM-DD items
};

// The choice LIST names, or none when it is not one.
std::optional<PathDays> readPathDays(std::string_view list);
inline constexpr std::string_view kPathsForm =
    "a day of each month (1 to 31) or dates MM-DD, parted by commas (21, or 06-21,12-21)";

// Whether `day` is one of the chosen.
bool chosen(const PathDays& choice, const SkyDay& day);

}  // namespace chart
