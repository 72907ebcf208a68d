#pragma once
// The ten inputs of a run and the three operations on them: entry at the
// console, entry from a data file, and the echo of what was entered.

#include <array>
#include <cstdint>
#include <string_view>

#include "textio/run_state.h"

namespace driver {

// The site name is held in a fixed field of this many characters, padded
// with blanks. File names are held whole, as textio::ConnectionName: cut to a
// field, a longer name would name another file.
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
    double timeZone = 0.0;  // hours from Greenwich
    double latitude = 0.0;
    double longitude = 0.0;
    double dayOfYear = 0.0;
    std::int32_t beginHour = 0;  // local clock hours
    std::int32_t endHour = 0;
    std::int32_t intervalMinutes = 0;
};

// The words the heading uses for the clock: index 0 winter, index 1 summer.
inline constexpr std::array<std::string_view, 2> seasonWords{"WINTER", "SUMMER"};

// The season word for a summer-time flag: the flag truncated toward zero
// indexes seasonWords; a flag below 0 shows winter, above 1 summer.
std::string_view seasonWord(double summerTimeFlag);

// Unit numbers of the program's two files.
inline constexpr int kDataFileUnit = 50;
inline constexpr int kReportUnit = 55;

// Ten prompts at the console, each answer read by a statement of its own.
void enterFromScreen(textio::RunState& run, SiteParameters& site);
// Describes the data file, asks for its name, connects it as kDataFileUnit
// (it must exist) and reads the ten values with one free-form read.
void enterFromFile(textio::RunState& run, SiteParameters& site, textio::ConnectionName& inputFileName);
// One free-form write of the ten values, as entered, in the echo's order.
void echoParameters(textio::RunState& run, const SiteParameters& site);

// Single console answers: one read statement each.
void readConsoleInteger(textio::RunState& run, std::int32_t& value);
void readConsoleReal(textio::RunState& run, double& value);
void readConsoleLine(textio::RunState& run, NameField& text);
void readConsoleFileName(textio::RunState& run, textio::ConnectionName& name);
// One console record holding `text`.
void writeConsoleLine(textio::RunState& run, std::string_view text);

}  // namespace driver
