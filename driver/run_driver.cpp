/*
 * Runs the whole dialogue and report in a fixed order: choice of entry, the ten inputs, their
 * echo, the report file, heading, rows and the end of the run. One SiteParameters is filled by the
 * entry step and passed along, and its signs change partway, so steps cannot be freely reordered
 * around that point.
 */
#include "driver/run_driver.h"

#include "driver/report_writer.h"
#include "driver/site_parameters.h"
#include "driver/solar_reports.h"
#include "driver/time_steps.h"
#include "textio/run_end.h"
#include "textio/units.h"

namespace driver {
namespace {

constexpr std::int32_t kChoiceScreen = 1;
constexpr std::int32_t kChoiceFile = 2;

std::int32_t askEntryChoice(textio::RunState& run) {
    writeConsoleLine(run, "Do you wish to:");
    writeConsoleLine(run, "1. Supply the input data directly on the screen");
    writeConsoleLine(run, "2. Supply the name of a file containing input data");
    std::int32_t entryChoice = 0;
    // Any other integer, 3 for instance, repeats this prompt but not the menu above it.
    do {
        writeConsoleLine(run, "Please give the number corresponding to your choice :");
        readConsoleInteger(run, entryChoice);
    } while (entryChoice != kChoiceScreen && entryChoice != kChoiceFile);
    return entryChoice;
}

void openReport(textio::RunState& run, textio::ConnectionName& outputFileName) {
    writeConsoleLine(run, "Name of output file ?: ");
    readConsoleFileName(run, outputFileName);
    textio::openUnit(run, kReportUnit, outputFileName.view(), textio::OpenStatus::unknown, textio::Direction::write);
}

}  // namespace

void RunDriver(textio::RunState& run) {
    // Connected before anything is computed, so that a failure in the solar routine already has
    // the run's reports to go to.
    connectSolarReports();
    SiteParameters site;
    textio::ConnectionName inputFileName;
    textio::ConnectionName outputFileName;

    if (askEntryChoice(run) == kChoiceScreen) {
        enterFromScreen(run, site);
    } else {
        enterFromFile(run, site, inputFileName);
    }
    echoParameters(run, site);
    openReport(run, outputFileName);

    // Must stay ahead of the sign changes: below them, a longitude entered as -75 would be headed
    // as 75.00.
    writeReportHeading(run, view(site.siteName), site.latitude, site.longitude, wholeForHeading(site.dayOfYear),
                       wholeForHeading(site.year), seasonWord(site.summerTimeFlag));
    // From here on both are west positive, the sense the solar routine takes.
    site.timeZone = -site.timeZone;
    site.longitude = -site.longitude;

    writeTimeSteps(run, site);
    textio::stopRun(run);
}

}  // namespace driver
