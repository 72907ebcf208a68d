/*
 * Runs the solargeom-table command: it turns the arguments into a Command, reads the skyline if
 * profiles are named, and writes rows, days or months to standard output. Rows are written here;
 * writeDays and writeMonths do the other two tables. Each report of the rows table is read twice,
 * first by checkReport to its end and then by writeRows, so that a faulty report is refused before
 * a line of it is put out. The second reading needs input that can be rewound, so anything but a
 * regular file is copied to a temporary file during the first. Failures travel as strings, empty
 * for success, while a failure of the output itself is kept in the BlockOutput and looked at
 * first.
 */
#include "table/table_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "companion/command_line.h"
#include "companion/horizon_options.h"
#include "companion/horizon_skyline.h"
#include "companion/own_input.h"
#include "companion/plane_option.h"
#include "companion/standard_output.h"
#include "report/byte_source.h"
#include "report/reader.h"
#include "report/site.h"
#include "table/day_lines.h"
#include "table/plane_cell.h"
#include "table/row_line_writer.h"
#include "table/table_format.h"
#include "table/table_row.h"
#include "table/table_style.h"

namespace table {
namespace {

constexpr std::string_view kProgramName = "solargeom-table";

// This text repeats the column names, options and defaults in prose, and nothing ties it to
// readCommand or the column lists, so a change there has to be made here as well.
constexpr std::string_view kHelp =
    "usage: solargeom-table [--format csv|json] [--horizon FILE]...\n"
    "                       [--horizon-origin north|south] [--plane TILT,AZIMUTH]\n"
    "                       REPORT...\n"
    "       solargeom-table --days|--months [--format csv|json] [--horizon FILE]...\n"
    "                       [--horizon-origin north|south] [--plane TILT,AZIMUTH]\n"
    "                       REPORT...\n"
    "\n"
    "Writes every row of the solargeom reports named to the standard output as a\n"
    "table: CSV with a header line (RFC 4180 quoting, LF line ends), or JSON Lines\n"
    "(one JSON object a row), in UTF-8. Columns: site, year, day_of_year, date (ISO\n"
    "8601), hour, minute, clock, zenith, elevation, azimuth (as the report gives it)\n"
    "and bearing (from true north, clockwise). A value the report shows as asterisks\n"
    "is an empty CSV field or a JSON null; so is the bearing where the latitude is\n"
    ".00 or asterisks, which cannot tell from which pole the azimuths count.\n"
    "\n"
    "With --horizon, two further columns: direct_sun (true when the sun is above\n"
    "the horizontal and above the skyline at its bearing) and skyline (the\n"
    "skyline's elevation at the sun's bearing, 2 decimals); empty or null where\n"
    "the bearing is unknown, and direct_sun where the zenith angle or the hour is\n"
    "asterisks. The profile is one site's skyline: a report of another site than\n"
    "the first is refused.\n"
    "\n"
    "With --days, a line a calendar day of each report instead: site, date, clock,\n"
    "sunrise, sunrise_bearing, sunset, sunset_bearing (the day's first sunrise and\n"
    "last sunset, HH:MM as the chart labels them, none where the sun does not rise\n"
    "or set that day), noon and noon_elevation (the step with the sun highest),\n"
    "hours_up (the hours up that the day's steps span), sun (up: a polar day; down:\n"
    "a polar night; rises: a sunrise or sunset that day; none where the steps hold\n"
    "too little of the day to tell), with --horizon first_direct_sun,\n"
    "last_direct_sun, direct_sun_hours and direct_sun_share (of hours_up), then\n"
    "year and day_of_year. The numbers are the chart's legend's and labels'.\n"
    "With --months, a line a site and month: site, year, month, days (covered by a\n"
    "report), missing_days, hours_up and with --horizon direct_sun_hours and\n"
    "direct_sun_share; a day of a site given twice is refused.\n"
    "\n"
    "With --plane, one further column of the rows, last: incidence, the angle\n"
    "between the sun and the plane's normal (degrees, 2 decimals; below 90 the sun\n"
    "is in front of the plane), from the zenith angle and the bearing; empty or\n"
    "null where either is unknown. With --days or --months, the plane's columns\n"
    "come last: plane_hours (the sun above the horizon and in front of the plane),\n"
    "and with --horizon plane_direct_hours (and in direct sun) and plane_access, a\n"
    "geometric solar access, beam geometry only, no atmosphere: the sum of cos i\n"
    "over the steps in direct sun and in front, against the same sum without the\n"
    "skyline (0 to 1, 3 decimals; none where the sun is never in front).\n"
    "\n"
    "  --format csv|json  the form of the table (default: csv)\n"
    "  --days             a line a day (see above)\n"
    "  --months           a line a site and month (see above); not with --days\n"
    "  --horizon FILE     the skyline seen from the site: a horizon profile, one\n"
    "                     point a line, \"bearing elevation\" in degrees (bearing\n"
    "                     from true north, clockwise) or elevations alone at equal\n"
    "                     steps of bearing from north; '#' begins a comment;\n"
    "                     a survey CSV with a header naming its columns, or\n"
    "                     PVGIS's text or JSON output. Given more than once:\n"
    "                     the highest skyline of them at each bearing\n"
    "  --horizon-origin north|south\n"
    "                     where the profiles' azimuths count from, for a file\n"
    "                     that does not say it (PVGIS's files say south; one of\n"
    "                     bearings within 0 to 360 that says nothing: north)\n"
    "  --plane TILT,AZIMUTH\n"
    "                     a plane (a panel, a sensor, a wall), in degrees: its\n"
    "                     tilt from the horizontal, 0 to 180 (0 faces the sky,\n"
    "                     90 is upright), and the way it faces, from true north,\n"
    "                     clockwise, 0 to 360 (180: south)\n"
    "  --help             show this help and end\n"
    "  --version          show the program's version and end\n"
    "\n"
    "Exit status: 0 when every report is written, 2 when one is not (the reason on\n"
    "standard error; nothing of that report on standard output).\n";

// Callers return its result directly, so telling the reason and ending with the refused status
// stay one step.
companion::ExitStatus refuse(std::string_view reason) {
    companion::tellFailure(kProgramName, reason);
    return companion::ExitStatus::refused;
}

// Copies every byte it reads to a second file, so a pipe read once can be read again.
class CopyingSource final : public report::ByteSource {
public:
    // Neither argument is owned: the source and the open file must outlive this object, and
    // tableOf closes the file.
    CopyingSource(report::ByteSource& from, std::FILE* copy) : from_(from), copy_(copy) {}
    long read(char* into, std::size_t most) override {
        const long got = from_.read(into, most);
        // Only a positive count is copied; an end or a failure of the inner source passes through
        // unchanged. A short write counts as a failed read: if 4096 bytes came in and 4000 were
        // written, the reader gets -1, since a copy with a gap must not be read as the report.
        if (got > 0 && std::fwrite(into, 1, static_cast<std::size_t>(got), copy_) != static_cast<std::size_t>(got)) {
            // EIO stands in when errno is 0, so the text is not empty: failure() takes an empty
            // copyFailure_ to mean that the copying went well and asks the inner source instead.
            copyFailure_ = std::strerror(errno != 0 ? errno : EIO);
            return -1;
        }
        return got;
    }
    std::string failure() const override { return copyFailure_.empty() ? from_.failure() : copyFailure_; }

private:
    report::ByteSource& from_;
    std::FILE* copy_;
    std::string copyFailure_;
};

// What the table's lines are: the reports' rows, their days, or the months of those days.
enum class Lines { rows, days, months };

// The defaults describe a command without options: CSV rows, no skyline, no plane. A usageError
// that is not empty stops the run, but only after `request` has been looked at.
struct Command {
    Format format = Format::csv;
    Lines lines = Lines::rows;
    std::vector<std::string> horizons;                      // the horizon profile files, in their order
    std::optional<companion::HorizonOrigin> horizonOrigin;  // --horizon-origin
    std::optional<companion::Plane> plane;                  // --plane
    std::vector<std::string> reports;
    companion::Request request = companion::Request::run;
    std::string usageError;
};

// The match is exact, so "CSV" has no format and is refused by readCommand.
std::optional<Format> formatNamed(std::string_view name) {
    if (name == "csv") return Format::csv;
    if (name == "json") return Format::json;
    return std::nullopt;
}

constexpr companion::ValuedOption kFormatOption{"--format", {}};
constexpr std::string_view kDaysOption = "--days";
constexpr std::string_view kMonthsOption = "--months";

// --days or --months: the usage error, or empty.
std::string takeLines(Lines lines, Command& command) {
    const std::string_view name = lines == Lines::days ? kDaysOption : kMonthsOption;
    // `lines` is days or months here, not rows, so equality can only come from an earlier use of
    // the same option. This test has to stand before the next one, which would otherwise report
    // "--days --days" as two different tables.
    if (command.lines == lines) return std::string(name) + " is given twice";
    if (command.lines != Lines::rows) return "--days and --months: one table at a time";
    // Rows is the default and has no option of its own, so it doubles as the mark that neither
    // option was given yet.
    command.lines = lines;
    return {};
}

// Puts the reason into the command and hands back a copy, which lets readCommand stop at the first
// bad option in one statement.
Command refused(Command& command, std::string usageError) {
    command.usageError = std::move(usageError);
    return command;
}

Command readCommand(std::span<const std::string_view> arguments) {
    Command command;
    // Kept apart from command.format, whose default is csv: the format alone could not tell
    // "--format csv" from no option, and a second --format would go unnoticed.
    bool formatGiven = false;
    using enum companion::OptionValue;
    for (companion::ArgumentReader reader(arguments); reader.next();) {
        if (const companion::OptionValue format = reader.valueOf(kFormatOption); format != notThisOption) {
            // Tested before the repeat, so "--format csv --format" is told that the value is
            // missing.
            if (format == missing) return refused(command, "--format needs csv or json");
            if (formatGiven) return refused(command, companion::givenTwice(kFormatOption));
            formatGiven = true;
            const std::optional<Format> named = formatNamed(reader.value());
            if (!named) {
                return refused(command,
                               "unknown format " + companion::quotedArgument(reader.value()) + " (csv or json)");
            }
            command.format = *named;
        } else if (reader.kind() == companion::ArgumentKind::option &&
                   (reader.argument() == kDaysOption || reader.argument() == kMonthsOption)) {
            const Lines lines = reader.argument() == kDaysOption ? Lines::days : Lines::months;
            if (std::string failure = takeLines(lines, command); !failure.empty()) return refused(command, failure);
        } else if (const companion::HorizonOptionTaken horizon =
                       companion::takeHorizonOption(reader, command.horizons, command.horizonOrigin);
                   horizon.taken) {
            // An option can be taken and still be wrong. The branch is therefore chosen by `taken`
            // and the failure looked at inside it; choosing by success would pass a bad option on
            // to the branches below.
            if (!horizon.failure.empty()) return refused(command, horizon.failure);
        } else if (const companion::PlaneOptionTaken plane = companion::takePlaneOption(reader, command.plane);
                   plane.taken) {
            if (!plane.failure.empty()) return refused(command, plane.failure);
        } else if (companion::endsTheCommand(reader.kind(), reader.argument(), command.request, command.usageError)) {
            // Leaves without the checks after the loop, so a request such as help is not turned
            // into a usage error for want of a report.
            return command;
        } else {
            // What no branch above took is a report name, kept in the order given, which is the
            // order of the output.
            command.reports.emplace_back(reader.argument());
        }
    }
    // From here on a later check overwrites an earlier one, so a single reason is told: with no
    // report named and a horizon failure, it is the horizon failure.
    if (command.reports.empty()) command.usageError = "no report named";
    for (const std::string& name : command.reports) {
        if (name.empty()) command.usageError = "an empty report name";
    }
    if (std::string failure = companion::horizonOptionsFailure(command.horizons, command.horizonOrigin);
        !failure.empty()) {
        command.usageError = std::move(failure);
    }
    return command;
}

// Every file the command reads: its reports and its horizon profiles.
std::vector<std::string> inputsOf(const Command& command) {
    // The profiles count as inputs too: the caller compares the whole list with standard output
    // before it opens a report or profile.
    std::vector<std::string> inputs = command.reports;
    inputs.insert(inputs.end(), command.horizons.begin(), command.horizons.end());
    return inputs;
}

// Reads the whole report through `source`; the failure, or empty. `site`:
// null, or the rule that every report is of one site.
std::string checkReport(report::ByteSource& source, const std::string& name, OneSite* site) {
    report::ReportReader reader(source);
    if (!reader.readHeading()) return reader.failure();
    // The site is compared as soon as the heading is read, so a report of another site is refused
    // without going through its rows. writeRows does not repeat this test and relies on this pass
    // having been made.
    if (site != nullptr) {
        if (std::string other = site->check(name, reader.heading()); !other.empty()) return other;
    }
    report::ReportRow row;
    // The body is empty on purpose: the rows are read only to bring out a fault anywhere in the
    // report, even in its last line, before writeRows puts out the first.
    while (reader.nextRow(row)) {
    }
    // nextRow gives false both at the end and at a fault; the reader's failure, empty at a plain
    // end, tells them apart.
    return reader.failure();
}

std::string writeRows(report::ByteSource& source, const TableStyle& style, bool& headerDue,
                      companion::BlockOutput& output) {
    report::ReportReader reader(source);
    if (!reader.readHeading()) return reader.failure();
    // The header waits until a report has passed its check and its heading is read again, so a run
    // whose first report is refused puts out no header. The two flags must agree with the pointers
    // given to lines.append below, or header and rows would differ in their number of columns.
    if (headerDue && !output.write(headerLine(style.format, style.horizon != nullptr, style.plane != nullptr))) {
        return {};
    }
    // Shared by all reports of the run through the reference: with three reports, the first clears
    // it and the other two add rows only.
    headerDue = false;
    RowLineWriter lines(style.format, reader.heading());
    report::ReportRow row;
    HorizonCells horizon;
    Cell incidence;
    while (reader.nextRow(row)) {
        if (style.horizon) horizon = horizonCells(reader.heading(), row, *style.horizon);
        if (style.plane) incidence = incidenceCell(reader.heading(), row, *style.plane);
        // The cells are declared outside the loop and refilled for each row; a null pointer, not
        // an empty cell, leaves the columns out.
        lines.append(row, output.pending(), style.horizon ? &horizon : nullptr, style.plane ? &incidence : nullptr);
        // An output failure returns an empty string, like success, because it is not the report's
        // fault. The caller has to ask output.failure() to tell the two apart.
        if (!output.written()) return {};
    }
    return reader.failure();
}

bool regularFile(int descriptor) {
    struct stat status {};
    // Asks about the open descriptor rather than the name, so the answer concerns the very file
    // being read. If fstat fails the answer is false, which leads to copying, a way that does not
    // need the input to be rewound.
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Checks the report, then writes its rows; the failure, or empty.
std::string tableOf(const std::string& name, const TableStyle& style, bool& headerDue, companion::BlockOutput& output) {
    report::FileSource source(name);
    if (!source.ok()) return "cannot read it: " + source.failure();
    if (regularFile(source.descriptor())) {
        // A failure here returns before writeRows is reached, so nothing of the report is in the
        // output.
        if (std::string failure = checkReport(source, name, style.site); !failure.empty()) return failure;
        // The first reading left the descriptor at the end of the file; without the rewind
        // writeRows would find no heading.
        if (::lseek(source.descriptor(), 0, SEEK_SET) != 0)
            return "cannot read it again: " + std::string(std::strerror(errno));
        return writeRows(source, style, headerDue, output);
    }
    // A pipe gives its bytes once, so they are kept while they are checked. The temporary file has
    // no name to clean up and disappears when it is closed.
    std::FILE* copy = std::tmpfile();
    if (copy == nullptr) return "cannot keep a copy of it: " + std::string(std::strerror(errno));
    CopyingSource copying(source, copy);
    std::string failure = checkReport(copying, name, style.site);
    // The second reading goes through the descriptor, not through `copy`, so bytes still in the
    // stream's buffer must be flushed to the file first, and the position set back to 0. Both are
    // skipped when the check has failed, which keeps the check's reason.
    if (failure.empty() && (std::fflush(copy) != 0 || std::fseek(copy, 0, SEEK_SET) != 0)) {
        failure = "cannot keep a copy of it: " + std::string(std::strerror(errno));
    }
    if (failure.empty()) {
        // A duplicated descriptor shares its file position with the original, so reading begins at
        // the 0 just set. The inner block ends `again` before the stream is closed.
        report::FileSource again(::dup(::fileno(copy)));
        failure = writeRows(again, style, headerDue, output);
    }
    // Reached on success and failure alike once the temporary file exists; an early return added
    // above would leak it.
    std::fclose(copy);
    return failure;
}

// Every report's rows, in turn: the failure ("NAME: reason"), or empty.
std::string writeAllRows(const std::vector<std::string>& names, const TableStyle& style,
                         companion::BlockOutput& output) {
    bool headerDue = true;
    for (const std::string& name : names) {
        const std::string failure = tableOf(name, style, headerDue, output);
        // Must come before the test of `failure`, which is empty when the output broke; otherwise
        // the loop would go on to the next report. The caller reads the reason from the output
        // itself.
        if (!output.failure().empty()) return {};
        // The first bad report ends the run: of A, B and C with B faulty, A's rows are written, B
        // is named in the failure and C is not opened.
        if (!failure.empty()) return name + ": " + failure;
    }
    return {};
}

}  // namespace

companion::ExitStatus runTableProgram(std::span<const std::string_view> arguments) {
    const Command command = readCommand(arguments);
    if (command.request != companion::Request::run)
        return companion::answerRequest(command.request, kProgramName, kHelp);
    if (!command.usageError.empty()) return refuse(command.usageError + "; " + std::string(kUsage));
    // Done before any profile or report is read and before anything is written, so a command whose
    // output would go into one of its own inputs is refused with that file untouched.
    if (const std::string own = companion::standardOutputIsInput(inputsOf(command)); !own.empty()) return refuse(own);
    const companion::SkylineReading skyline = companion::readSkyline(command.horizons, {command.horizonOrigin});
    if (!skyline.failure.empty()) return refuse(skyline.failure);
    OneSite site;
    // The style only points into `skyline`, `site` and `command`, which live to the end of this
    // function. Null means that the option was not given. The rule of one site goes with the
    // skyline, so without --horizon reports of different sites may share a table.
    const TableStyle style{command.format, skyline.skyline ? &*skyline.skyline : nullptr,
                           skyline.skyline ? &site : nullptr, command.plane ? &*command.plane : nullptr};
    companion::BlockOutput output;
    std::string failure;
    if (command.lines == Lines::days) {
        failure = writeDays(command.reports, style, output);
    } else if (command.lines == Lines::months) {
        failure = writeMonths(command.reports, style, output);
    } else {
        failure = writeAllRows(command.reports, style, output);
    }
    // Looked at before `failure`, since a broken output leaves that string empty in the rows
    // table.
    if (!output.failure().empty()) return refuse("standard output: cannot write the table: " + output.failure());
    if (!failure.empty()) {
        // Sends out what is still held of the reports before the bad one; the run is refused
        // whether or not this succeeds.
        output.flush();
        return refuse(failure);
    }
    // The last block may still be pending, so a full disk can show up only here; success is not
    // returned until this has gone through.
    if (!output.flush()) return refuse("standard output: cannot write the table: " + output.failure());
    return companion::ExitStatus::done;
}

}  // namespace table
