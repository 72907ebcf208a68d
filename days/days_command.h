#pragma once
// The command line of solargeom-days:
//
//   solargeom-days [--first DAY] [--last DAY] [--day-of-month D] [--every N]
//                  [--replace] DATAFILE FOLDER

#include <span>
#include <string>
#include <string_view>

#include "companion/command_line.h"
#include "days/day_choice.h"

namespace days {

inline constexpr std::string_view kUsage =
    "usage: solargeom-days [--first DAY] [--last DAY] [--day-of-month D] [--every N] [--replace] DATAFILE FOLDER";

struct DaysCommand {
    DayChoice choice;
    bool replace = false;
    std::string dataFile;
    std::string folder;
    companion::Request request = companion::Request::run;
    std::string usageError;
};

DaysCommand readDaysCommand(std::span<const std::string_view> arguments);

}  // namespace days
