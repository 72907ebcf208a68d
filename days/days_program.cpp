/*
 * Turns the command line into a checked plan and then carries it out day by day. runDaysProgram
 * finds solargeom, reads the data file, locates its fields, takes the year, chooses the days and
 * checks the folder, and ends through refuse at the first step that fails. Helpers hand back their
 * failure as text, empty for success, so each result is tested before the next step uses it. What
 * passes is gathered in one DaysPlan, which targetsFailure goes through completely before runDays
 * writes the first copy.
 */
#include "days/days_program.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "companion/command_line.h"
#include "companion/exit_status.h"
#include "days/data_file_fields.h"
#include "days/day_choice.h"
#include "days/day_files.h"
#include "days/days_command.h"
#include "days/solargeom_run.h"

namespace days {
namespace {

constexpr std::string_view kProgramName = "solargeom-days";
// A data file holds ten values; one far larger is not one.
constexpr std::size_t kMostDataFileBytes = 1 << 20;
// The size limit is tested after each chunk is added, so at most 1,048,576 + 65,536 bytes are ever
// held.
constexpr std::size_t kReadChunk = 1 << 16;

// The synopsis stands here and in kUsage (days/days_command.h), which usage errors show; an option
// added to one belongs in the other too.
constexpr std::string_view kHelp =
    "usage: solargeom-days [--first DAY] [--last DAY] [--day-of-month D] [--every N]\n"
    "                      [--replace] DATAFILE FOLDER\n"
    "\n"
    "Makes a solargeom report of the site of DATAFILE (a solargeom data file) for\n"
    "each day of its year, in FOLDER (a folder that exists): for each day the data\n"
    "file's copy with only the day of the year changed, FOLDER/NAME-DDD.dat, and the\n"
    "report solargeom makes of it, FOLDER/NAME-DDD.txt (NAME: DATAFILE's name\n"
    "without its extension; DDD: the day of the year, 001 to 366). Each run is\n"
    "`printf '2\\n\\n\\n' | solargeom FOLDER/NAME-DDD.dat FOLDER/NAME-DDD.txt`, by the\n"
    "solargeom in solargeom-days's own folder, and what it prints is shown as it\n"
    "prints it.\n"
    "\n"
    "By default every day of the year (365 or 366 days, by the Gregorian calendar).\n"
    "The options narrow the days, and combine: the days from --first to --last;\n"
    "of those, with --day-of-month, only day D of each month; of those, with\n"
    "--every, the first and every Nth after it.\n"
    "\n"
    "  --first DAY         the first day of the year to make, 1 to 366 (default 1)\n"
    "  --last DAY          the last, 1 to 366 (default the year's last)\n"
    "  --day-of-month D    only day D of each month, 1 to 31 (a month shorter than\n"
    "                      D has none)\n"
    "  --every N           the first day and every Nth after it, 1 to 366\n"
    "  --replace           replace the files of an earlier run (only regular files)\n"
    "  --help              show this help and end\n"
    "  --version           show the program's version and end\n"
    "\n"
    "Nothing is run while a file it would make exists (unless --replace, and never\n"
    "over anything but a regular file). It stops at the first run that fails.\n"
    "\n"
    "Exit status: 0 when every day's report is made; 2 for bad usage, or a data\n"
    "file, folder or file name refused before any run (the reason on standard\n"
    "error); otherwise the status of the solargeom run that failed (128 + the\n"
    "signal's number for a run a signal ended).\n";

// Gives back the exit status, so that a caller can tell the reason and end in one return
// statement.
int refuse(std::string_view reason) {
    companion::tellFailure(kProgramName, reason);
    return companion::exitCode(companion::ExitStatus::refused);
}

// The bytes count only while `failure` is empty: a read that breaks off leaves the part already
// read in them.
struct DataFile {
    std::string bytes;
    FileIdentity identity;
    std::string failure;
};

DataFile readDataFile(const std::string& name) {
    DataFile file;
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        file.failure = name + ": cannot read it: " + std::strerror(errno);
        return file;
    }
    struct stat status {};
    // Taken from the open descriptor, not from the name, so it describes the very file whose bytes
    // are read even if the name is moved meanwhile. When fstat fails the identity keeps its
    // default and reading goes on.
    if (::fstat(descriptor, &status) == 0) file.identity = {status.st_dev, status.st_ino, true};
    std::vector<char> chunk(kReadChunk);
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk.data(), chunk.size());
        // A signal that interrupts the read is no failure, so the read is tried again. The
        // failures below leave the loop by break, not return, so that the descriptor is still
        // closed.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            file.failure = name + ": cannot read it: " + std::strerror(errno);
            break;
        }
        if (got == 0) break;
        file.bytes.append(chunk.data(), static_cast<std::size_t>(got));
        // A file of exactly 1 MiB passes and one byte more is refused. Testing inside the loop
        // also ends the reading of a source that never comes to an end.
        if (file.bytes.size() > kMostDataFileBytes) {
            file.failure = name + ": not a data file (larger than 1 MiB)";
            break;
        }
    }
    ::close(descriptor);
    return file;
}

// The name must not be empty, since its first character is looked at before anything else.
std::string folderFailure(const std::string& folder) {
    // solargeom takes a file name without its leading blanks: the report
    // would land in another folder.
    if (folder.front() == ' ') return "the folder's name " + companion::quotedArgument(folder) + " begins with a blank";
    struct stat status {};
    // stat follows symbolic links, so a link to a folder is accepted as a folder.
    if (::stat(folder.c_str(), &status) != 0) return folder + ": " + std::strerror(errno);
    if (!S_ISDIR(status.st_mode)) return folder + " is not a folder";
    return {};
}

// The year as the report's heading shows it, when it is a calendar year.
std::string yearFailure(double year, int& calendarYear) {
    const double whole = std::trunc(year);
    // Written as a negated "inside the range" so that a NaN, which fails both comparisons, is
    // refused too. The test also comes before the conversion to int, which is undefined for a
    // value that does not fit. A fraction is dropped: 1996.7 gives 1996.
    if (!(whole >= kFirstCalendarYear && whole <= kLastCalendarYear)) {
        return "the year is not one of " + std::to_string(kFirstCalendarYear) + " to " +
               std::to_string(kLastCalendarYear);
    }
    calendarYear = static_cast<int>(whole);
    return {};
}

// What the days' runs share, read once from the command line and the data file.
struct DaysPlan {
    // A reference, like `data` below: both objects must outlive the plan. The other members are
    // the plan's own.
    const DaysCommand& command;
    std::string program;  // the solargeom to run
    const DataFile& data;
    DataFileFields fields;
    std::string base;       // the days' files' names begin with it
    std::vector<int> days;  // rising
};

std::string dayFailure(int day, const std::string& failure) { return "day " + std::to_string(day) + ": " + failure; }

// Why one of a day's two files may not be made now, or empty.
std::string dayFilesFailure(const DaysPlan& plan, const DayFiles& files) {
    // The copy is tested before the report, so when neither may be made it is the copy's failure
    // that is told.
    for (const std::string* path : {&files.data, &files.report}) {
        if (std::string failure = targetFailure(*path, plan.command.replace, plan.data.identity); !failure.empty())
            return failure;
    }
    return {};
}

// Every file the days would make, checked before anything runs.
std::string targetsFailure(const DaysPlan& plan) {
    for (const int day : plan.days) {
        if (std::string failure = dayFilesFailure(plan, dayFiles(plan.command.folder, plan.base, day));
            !failure.empty())
            return failure;
    }
    return {};
}

// The days' runs, in order; the process's status.
int runDays(const DaysPlan& plan) {
    for (const int day : plan.days) {
        const DayFiles files = dayFiles(plan.command.folder, plan.base, day);
        // Checked again at the day's turn: a name may have come meanwhile.
        if (std::string failure = dayFilesFailure(plan, files); !failure.empty())
            return refuse(dayFailure(day, failure));
        // Each copy is made from the bytes first read, not from the day before's copy, so changes
        // never pile up. The fields were found in these same bytes and fit no others.
        const std::string copy = withDay(plan.data.bytes, plan.fields, day);
        // The copy must be written before the run starts, because solargeom is given only its
        // name.
        if (std::string failure = writeCopy(files.data, copy, plan.command.replace); !failure.empty())
            return refuse(dayFailure(day, failure));
        const RunEnd end = runSolargeom(plan.program, files.data, files.report);
        // Tested before the status: a run that could not be started leaves the status at 0, which
        // would pass for success.
        if (!end.failure.empty()) return refuse(dayFailure(day, end.failure));
        // The status is passed on unchanged, so a run ended by signal 9 ends this program with 128
        // + 9 = 137.
        if (end.status != 0) {
            companion::tellFailure(kProgramName, "day " + std::to_string(day) + " (" + files.data +
                                                     "): solargeom ended with status " + std::to_string(end.status) +
                                                     "; the days after it are not made");
            return end.status;
        }
    }
    return companion::exitCode(companion::ExitStatus::done);
}

}  // namespace

int runDaysProgram(std::span<const std::string_view> arguments) {
    const DaysCommand command = readDaysCommand(arguments);
    // Comes before the usage error is looked at, so a request such as help is answered whether or
    // not one was noted.
    if (command.request != companion::Request::run)
        return companion::exitCode(companion::answerRequest(command.request, kProgramName, kHelp));
    if (!command.usageError.empty()) return refuse(command.usageError + "; " + std::string(kUsage));

    std::string failure;
    std::string program = solargeomBesideThisProgram(failure);
    if (program.empty()) return refuse(failure);
    const DataFile data = readDataFile(command.dataFile);
    if (!data.failure.empty()) return refuse(data.failure);
    DataFileFields fields = findDataFileFields(data.bytes);
    if (!fields.failure.empty())
        return refuse(command.dataFile + ": cannot read it as solargeom does: " + fields.failure);
    int year = 0;
    // `year` stays 0 until yearFailure accepts the value, so the days, which depend on the length
    // of the year, can be chosen only after this.
    if (failure = yearFailure(fields.year, year); !failure.empty()) return refuse(command.dataFile + ": " + failure);
    ChosenDays chosen = chosenDays(command.choice, year);
    if (!chosen.failure.empty()) return refuse(chosen.failure);
    if (failure = folderFailure(command.folder); !failure.empty()) return refuse(failure);
    // Program, fields and days are moved into the plan and must not be used from their old names
    // afterwards; the year has already been taken from the fields. The command and the data are
    // only referred to, and live until this function returns.
    const DaysPlan plan{command,           std::move(program),         data,
                        std::move(fields), baseName(command.dataFile), std::move(chosen.days)};
    if (failure = targetsFailure(plan); !failure.empty()) return refuse(failure);
    return runDays(plan);
}

}  // namespace days
