/*
 * Fills SiteParameters in one of two ways and echoes the result. Console entry walks a table that
 * pairs each prompt with the field it fills, one read per answer; file entry asks for a file name,
 * opens that file and takes all the values in a single read. Both use the same entry order, so a
 * change of order or of a field's type has to be made in the table and in the file's item list
 * alike.
 */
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

// The ten questions of console entry, in entry order, each with the field its
// answer fills: a real, the site name as a whole line, or an integer.
struct ScreenQuestion {
    std::string_view prompt;
    // Pointers to members, so the table can be constant and name a field without having a site;
    // enterFromScreen applies them to the site it is given. The pointer that is set also decides
    // how the answer is read.
    double SiteParameters::*real = nullptr;
    NameField SiteParameters::*text = nullptr;
    std::int32_t SiteParameters::*integer = nullptr;
};

// A row sets exactly one of the three pointers. Trailing pointers left out stay null, while
// earlier ones need an explicit nullptr, as in the site name's row and the three integer rows.
constexpr std::array<ScreenQuestion, 10> kScreenQuestions{{
    {"Year in full (eg. 1996) ?:", &SiteParameters::year},
    {"Is it Winter Time (0) or Summer Time (1) ?:", &SiteParameters::summerTimeFlag},
    {"Name of the study site ?: ", nullptr, &SiteParameters::siteName},
    {"Time zone wrt Greenwich meridian (West is -ve) ?:", &SiteParameters::timeZone},
    {"Latitude in degrees in decimal form (South is -ve) ?:", &SiteParameters::latitude},
    {"Longitude in degrees in decimal form (West is -ve) ?:", &SiteParameters::longitude},
    {"Day of the Year number ?:", &SiteParameters::dayOfYear},
    {"Hour of day to begin computation (Local clock time) ?:", nullptr, nullptr, &SiteParameters::beginHour},
    {"Hour of day to end computation (Local clock time) ?:", nullptr, nullptr, &SiteParameters::endHour},
    {"Time interval for computation (in minutes) ?:", nullptr, nullptr, &SiteParameters::intervalMinutes},
}};

}  // namespace

void enterFromScreen(textio::RunState& run, SiteParameters& site) {
    for (const ScreenQuestion& question : kScreenQuestions) {
        writeConsoleLine(run, question.prompt);
        // The three tests are independent: they read one answer per prompt only because a row has
        // one pointer set. With none set the prompt would get no answer, and with two it would
        // wait for a second.
        if (question.real != nullptr) readConsoleReal(run, site.*question.real);
        if (question.text != nullptr) readConsoleLine(run, site.*question.text);
        if (question.integer != nullptr) readConsoleInteger(run, site.*question.integer);
    }
}

void enterFromFile(textio::RunState& run, SiteParameters& site, textio::ConnectionName& inputFileName) {
    for (std::string_view line : kDataFileDescription) writeConsoleLine(run, line);
    writeConsoleLine(run, "Name of input file ?: ");
    readConsoleFileName(run, inputFileName);
    // Opened with status old and for reading, since the data must already be there; the report is
    // opened with status unknown instead.
    textio::openUnit(run, kDataFileUnit, inputFileName.view(), textio::OpenStatus::old, textio::Direction::read);

    using textio::InputItem;
    // The order here is the order of the values in the file, and the item's kind must match the
    // field: the first seven are reals apart from the site name in third place, the last three are
    // integers.
    std::array items{
        InputItem::real64(site.year),      InputItem::real64(site.summerTimeFlag),
        InputItem::text(site.siteName),    InputItem::real64(site.timeZone),
        InputItem::real64(site.latitude),  InputItem::real64(site.longitude),
        InputItem::real64(site.dayOfYear), InputItem::integer(site.beginHour),
        InputItem::integer(site.endHour),  InputItem::integer(site.intervalMinutes),
    };
    textio::readFreeForm(run, kDataFileUnit, items);
}

void echoParameters(textio::RunState& run, const SiteParameters& site) {
    using textio::OutputValue;
    // This is not the entry order: the site name comes first, then year, day and time zone, and
    // the summer-time flag moves from second to fifth place. The list therefore cannot be shared
    // with the one in enterFromFile.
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
