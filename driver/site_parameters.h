#pragma once
// The ten inputs of a run and the three operations on them: entry at the
// console, entry from a data file, and the echo of what was entered.

#include <array>
#include <cstdint>
#include <string_view>

#include "textio/run_state.h"

namespace driver {

// Texts the user names (site name, file names) are held in fixed fields of
// this many characters, padded with blanks.
inline constexpr int kNameFieldChars = 128;
using NameField = std::array<char, kNameFieldChars>;

inline NameField blankName() {
    NameField field;
    field.fill(' ');
    return field;
}

inline std::string_view view(const NameField& field) { return {field.data(), field.size()}; }

// Entry order, the same at the console and in a data file. Angles in decimal
// degrees; south latitudes, west longitudes and west time zones negative as
// entered. The run driver negates timeZone and longitude once the report
// heading is written, so that both are west positive from then on.
struct SiteParameters {
    double year = 0.0;            // the year in full, fractions kept
    double summerTimeFlag = 0.0;  // 0 winter time, 1 summer time; a real
    NameField siteName = blankName();
    double timeZone = 0.0;        // hours from Greenwich
    double latitude = 0.0;
    double longitude = 0.0;
    double dayOfYear = 0.0;
    std::int32_t beginHour = 0;   // local clock hours
    std::int32_t endHour = 0;
    std::int32_t intervalMinutes = 0;
};

// The words the heading uses for the clock: index 0 winter, index 1 summer.
inline constexpr std::size_t kSeasonWordChars = 6;
inline constexpr std::array<std::string_view, 2> seasonWords{"WINTER", "SUMMER"};

// The season word for a summer-time flag: the flag truncated toward zero
// indexes seasonWords; a flag below 0 shows winter, above 1 summer.
std::string_view seasonWord(double summerTimeFlag);

// Unit numbers of the program's two files.
inline constexpr int kDataFileUnit = 50;
inline constexpr int kReportUnit = 55;

void enterFromScreen(textio::RunState& run, SiteParameters& site);
void enterFromFile(textio::RunState& run, SiteParameters& site);
void echoParameters(textio::RunState& run, const SiteParameters& site);

}  // namespace driver
