#include <array>

#include "driver/site_parameters.h"
#include "textio/field_writer.h"
#include "textio/free_form_reader.h"
#include "textio/units.h"

namespace driver {
namespace {

// What the user is told about the data file. It does not say that the site
// name must stand between apostrophes; the README does.
constexpr std::array<std::string_view, 18> kDataFileDescription{
    "------------------------------------------------------",
    "The file may be unformatted or in any type of format.",
    "It must contain the following data in the order listed.",
    "All the data can be in one or more lines provided they",
    "are separated by spaces:",
    " ",
    "Year in full (example 1996);",
    "Integer Indicator of Winter (0) or Summer (1) Time;",
    "Name of Study Site;",
    "Time Zone wrt Greenwich Meridian (West is -ve);",
    "Latitude in degrees in decimal form (South is -ve);",
    "Longitude in degrees in decimal form (West is -ve);",
    "Day of the Year number;",
    "Hour of day to begin computation (Local clock time);",
    "Hour of day to end computation (Local clock time);",
    "Time interval for computation (in minutes).",
    "------------------------------------------------------",
    " ",
};

}  // namespace

void enterFromScreen(textio::RunState& run, SiteParameters& site) {
    writeConsoleLine(run, "Year in full (eg. 1996) ?:");
    readConsoleReal(run, site.year);
    writeConsoleLine(run, "Is it Winter Time (0) or Summer Time (1) ?:");
    readConsoleReal(run, site.summerTimeFlag);
    writeConsoleLine(run, "Name of the study site ?: ");
    readConsoleLine(run, site.siteName);
    writeConsoleLine(run, "Time zone wrt Greenwich meridian (West is -ve) ?:");
    readConsoleReal(run, site.timeZone);
    writeConsoleLine(run, "Latitude in degrees in decimal form (South is -ve) ?:");
    readConsoleReal(run, site.latitude);
    writeConsoleLine(run, "Longitude in degrees in decimal form (West is -ve) ?:");
    readConsoleReal(run, site.longitude);
    writeConsoleLine(run, "Day of the Year number ?:");
    readConsoleReal(run, site.dayOfYear);
    writeConsoleLine(run, "Hour of day to begin computation (Local clock time) ?:");
    readConsoleInteger(run, site.beginHour);
    writeConsoleLine(run, "Hour of day to end computation (Local clock time) ?:");
    readConsoleInteger(run, site.endHour);
    writeConsoleLine(run, "Time interval for computation (in minutes) ?:");
    readConsoleInteger(run, site.intervalMinutes);
}

void enterFromFile(textio::RunState& run, SiteParameters& site, NameField& inputFileName) {
    for (std::string_view line : kDataFileDescription) writeConsoleLine(run, line);
    writeConsoleLine(run, "Name of input file ?: ");
    readConsoleLine(run, inputFileName);
    textio::openUnit(run, kDataFileUnit, view(inputFileName), textio::OpenStatus::old);

    using textio::InputItem;
    std::array items{
        InputItem::real64(site.year),
        InputItem::real64(site.summerTimeFlag),
        InputItem::text(site.siteName),
        InputItem::real64(site.timeZone),
        InputItem::real64(site.latitude),
        InputItem::real64(site.longitude),
        InputItem::real64(site.dayOfYear),
        InputItem::integer(site.beginHour),
        InputItem::integer(site.endHour),
        InputItem::integer(site.intervalMinutes),
    };
    textio::readFreeForm(run, kDataFileUnit, items);
}

void echoParameters(textio::RunState& run, const SiteParameters& site) {
    using textio::OutputValue;
    const std::array values{
        OutputValue::ofText(view(site.siteName)),   OutputValue::ofReal64(site.year),
        OutputValue::ofReal64(site.dayOfYear),      OutputValue::ofReal64(site.timeZone),
        OutputValue::ofReal64(site.summerTimeFlag), OutputValue::ofReal64(site.latitude),
        OutputValue::ofReal64(site.longitude),      OutputValue::ofInteger(site.beginHour),
        OutputValue::ofInteger(site.endHour),       OutputValue::ofInteger(site.intervalMinutes),
    };
    textio::writeFreeForm(run, textio::kConsoleUnit, values);
}

}  // namespace driver
