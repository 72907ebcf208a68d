/*
 * Writes the report's heading and rows to kReportUnit, each from a constant layout and an array of
 * values. The values fill the layout's fields that are not literals, in order, so the two must
 * agree in number, order and kind.
 */
#include "driver/report_writer.h"

#include <array>

#include "driver/site_parameters.h"
#include "textio/field_row.h"

namespace driver {
namespace {

namespace layout = textio::layout;

// The sign and the point count toward the width: -75.00 fills all six characters.
constexpr int kAngleWidth = 6;  // latitude and longitude fields, F6.2
constexpr int kAngleDecimals = 2;
constexpr int kDayWidth = 3;       // I3
constexpr int kYearWidth = 4;      // I4
constexpr int kHourWidth = 4;      // I4
constexpr int kMinuteWidth = 5;    // I5
constexpr int kRowAngleWidth = 8;  // 2F8.2: zenith angle and azimuth
constexpr int kRowAngleDecimals = 2;
constexpr int kRowAngles = 2;

// Three breaks make four records; the last has none after it, since the end of the write closes
// it.
constexpr std::array kHeadingLayout{
    layout::literal(" Solar geometry at "),
    layout::text(),
    layout::recordBreak(),
    layout::literal(" lat="),
    layout::fixed(kAngleWidth, kAngleDecimals),
    layout::literal(" long="),
    layout::fixed(kAngleWidth, kAngleDecimals),
    layout::literal(" DOY="),
    layout::integer(kDayWidth),
    layout::literal(" Year="),
    layout::integer(kYearWidth),
    layout::recordBreak(),
    layout::literal(" the time is "),
    layout::text(),
    layout::literal(" TIME"),
    layout::recordBreak(),
    layout::literal(" hour   min   sza      az"),
};

// 4 + 5 + 2 * 8 = 25 characters, the same length as the heading's line of column titles. A change
// of width here needs new spacing there.
constexpr std::array kRowLayout{
    layout::integer(kHourWidth),
    layout::integer(kMinuteWidth),
    layout::fixed(kRowAngleWidth, kRowAngleDecimals, kRowAngles),
};

}  // namespace

void writeReportHeading(textio::RunState& run, std::string_view siteName, double latitude, double longitude,
                        std::int32_t dayWhole, std::int32_t yearWhole, std::string_view seasonWord) {
    using textio::OutputValue;
    const std::array values{
        OutputValue::ofText(siteName),    OutputValue::ofReal64(latitude),   OutputValue::ofReal64(longitude),
        OutputValue::ofInteger(dayWhole), OutputValue::ofInteger(yearWhole), OutputValue::ofText(seasonWord),
    };
    textio::writeFormatted(run, kReportUnit, kHeadingLayout, values);
}

void writeReportRow(textio::RunState& run, std::int32_t stepHour, std::int32_t stepMinute, float sza, float az) {
    using textio::OutputValue;
    // Four values for three layout entries: the last entry repeats, taking `sza` and then `az`. A
    // zenith angle of 21.05 is written with three blanks before it.
    const std::array values{
        OutputValue::ofInteger(stepHour),
        OutputValue::ofInteger(stepMinute),
        OutputValue::ofReal32(sza),
        OutputValue::ofReal32(az),
    };
    textio::writeFieldRow<kRowLayout>(run, kReportUnit, values);
}

}  // namespace driver
