#include "table/table_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "companion/command_line.h"
#include "companion/horizon_profile.h"
#include "companion/standard_output.h"
#include "report/byte_source.h"
#include "report/reader.h"
#include "table/row_line_writer.h"
#include "table/table_format.h"
#include "table/table_row.h"

namespace table {
namespace {

constexpr std::string_view kProgramName = "solargeom-table";

constexpr std::string_view kHelp =
    "usage: solargeom-table [--format csv|json] REPORT...\n"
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
    "the bearing is unknown, and direct_sun where the zenith angle is asterisks.\n"
    "\n"
    "  --format csv|json  the form of the table (default: csv)\n"
    "  --horizon FILE     the skyline seen from the site: a horizon profile, one\n"
    "                     point a line, \"bearing elevation\" in degrees (bearing\n"
    "                     from true north, clockwise) or elevations alone at equal\n"
    "                     steps of bearing from north; '#' begins a comment\n"
    "  --help             show this help and end\n"
    "  --version          show the program's version and end\n"
    "\n"
    "Exit status: 0 when every report is written, 2 when one is not (the reason on\n"
    "standard error; nothing of that report on standard output).\n";

int refuse(std::string_view reason) {
    companion::tellFailure(kProgramName, reason);
    return kTableRefused;
}

// Copies every byte it reads to a second file, so a pipe read once can be read again.
class CopyingSource final : public report::ByteSource {
public:
    CopyingSource(report::ByteSource& from, std::FILE* copy) : from_(from), copy_(copy) {}
    long read(char* into, std::size_t most) override {
        const long got = from_.read(into, most);
        if (got > 0 && std::fwrite(into, 1, static_cast<std::size_t>(got), copy_) != static_cast<std::size_t>(got)) {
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

struct Command {
    Format format = Format::csv;
    std::optional<std::string> horizon;  // the horizon profile file
    std::vector<std::string> reports;
    companion::Request request = companion::Request::run;
    std::string usageError;
};

std::optional<Format> formatNamed(std::string_view name) {
    if (name == "csv") return Format::csv;
    if (name == "json") return Format::json;
    return std::nullopt;
}

constexpr companion::ValuedOption kFormatOption{"--format", {}};
constexpr companion::ValuedOption kHorizonOption{"--horizon", {}};

Command refused(Command& command, std::string usageError) {
    command.usageError = std::move(usageError);
    return command;
}

Command readCommand(std::span<const std::string_view> arguments) {
    Command command;
    using enum companion::OptionValue;
    for (companion::ArgumentReader reader(arguments); reader.next();) {
        if (const companion::OptionValue format = reader.valueOf(kFormatOption); format != notThisOption) {
            if (format == missing) return refused(command, "--format needs csv or json");
            const std::optional<Format> named = formatNamed(reader.value());
            if (!named) {
                return refused(command, "unknown format \"" + std::string(reader.value()) + "\" (csv or json)");
            }
            command.format = *named;
        } else if (const companion::OptionValue horizon = reader.valueOf(kHorizonOption); horizon != notThisOption) {
            if (horizon == missing) return refused(command, "--horizon needs the horizon profile's file name");
            command.horizon = std::string(reader.value());
        } else if (companion::endsTheCommand(reader.kind(), reader.argument(), command.request, command.usageError)) {
            return command;
        } else {
            command.reports.emplace_back(reader.argument());
        }
    }
    if (command.reports.empty()) command.usageError = "no report named";
    for (const std::string& name : command.reports) {
        if (name.empty()) command.usageError = "an empty report name";
    }
    if (command.horizon && command.horizon->empty()) command.usageError = "an empty horizon profile name";
    return command;
}

// Reads the whole report through `source`; the failure, or empty.
std::string checkReport(report::ByteSource& source) {
    report::ReportReader reader(source);
    if (!reader.readHeading()) return reader.failure();
    report::ReportRow row;
    while (reader.nextRow(row)) {
    }
    return reader.failure();
}

// What every report's table is written with.
struct TableStyle {
    Format format = Format::csv;
    const companion::HorizonProfile* horizon = nullptr;  // null: no horizon columns
};

std::string writeRows(report::ByteSource& source, const TableStyle& style, bool& headerDue,
                      companion::BlockOutput& output) {
    report::ReportReader reader(source);
    if (!reader.readHeading()) return reader.failure();
    if (headerDue && !output.write(headerLine(style.format, style.horizon != nullptr))) return {};
    headerDue = false;
    RowLineWriter lines(style.format, reader.heading());
    report::ReportRow row;
    while (reader.nextRow(row)) {
        if (style.horizon) {
            const HorizonCells horizon = horizonCells(reader.heading(), row, *style.horizon);
            lines.append(row, output.pending(), &horizon);
        } else {
            lines.append(row, output.pending());
        }
        if (!output.written()) return {};
    }
    return reader.failure();
}

bool regularFile(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Checks the report, then writes its rows; the failure, or empty.
std::string tableOf(const std::string& name, const TableStyle& style, bool& headerDue, companion::BlockOutput& output) {
    report::FileSource source(name);
    if (!source.ok()) return "cannot read it: " + source.failure();
    if (regularFile(source.descriptor())) {
        if (std::string failure = checkReport(source); !failure.empty()) return failure;
        if (::lseek(source.descriptor(), 0, SEEK_SET) != 0)
            return "cannot read it again: " + std::string(std::strerror(errno));
        return writeRows(source, style, headerDue, output);
    }
    std::FILE* copy = std::tmpfile();
    if (copy == nullptr) return "cannot keep a copy of it: " + std::string(std::strerror(errno));
    CopyingSource copying(source, copy);
    std::string failure = checkReport(copying);
    if (failure.empty() && (std::fflush(copy) != 0 || std::fseek(copy, 0, SEEK_SET) != 0)) {
        failure = "cannot keep a copy of it: " + std::string(std::strerror(errno));
    }
    if (failure.empty()) {
        report::FileSource again(::dup(::fileno(copy)));
        failure = writeRows(again, style, headerDue, output);
    }
    std::fclose(copy);
    return failure;
}

}  // namespace

int runTableProgram(std::span<const std::string_view> arguments) {
    const Command command = readCommand(arguments);
    if (command.request != companion::Request::run)
        return companion::answerRequest(command.request, kProgramName, kHelp);
    if (!command.usageError.empty()) return refuse(command.usageError + "; " + std::string(kUsage));
    std::optional<companion::HorizonProfile> horizon;
    if (command.horizon) {
        companion::HorizonReading reading = companion::readHorizonFile(*command.horizon);
        if (!reading.profile) return refuse(reading.failure);
        horizon = std::move(reading.profile);
    }
    const TableStyle style{command.format, horizon ? &*horizon : nullptr};
    companion::BlockOutput output;
    bool headerDue = true;
    for (const std::string& name : command.reports) {
        const std::string failure = tableOf(name, style, headerDue, output);
        if (!output.failure().empty()) return refuse("standard output: cannot write the table: " + output.failure());
        if (!failure.empty()) {
            output.flush();
            return refuse(name + ": " + failure);
        }
    }
    if (!output.flush()) return refuse("standard output: cannot write the table: " + output.failure());
    return kTableDone;
}

}  // namespace table
