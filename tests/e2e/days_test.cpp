// solargeom-days as users run it: a folder of reports, one solargeom run a
// day, each report and everything printed exactly what solargeom gives for
// a data file of that day written by hand.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/process_runner.h"

namespace {

using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

// Runs the built solargeom-days binary as a child process and judges it by its exit status, its
// two output streams and the exact contents of the output folder. A `Setting` gives a test its own
// working folder, `daysProgram` runs the program there, and `solargeomByHand` makes the reference
// reports by running solargeom on data files from `farmData`. References for the same file names
// go into a second `Setting`, so neither run sees the other's files. `folderNames` and `dayNames`
// both return sorted lists, so one comparison shows missing and unexpected files alike.
constexpr mode_t kEveryoneMayRun = 0755;

// Must match the program's own text byte for byte: the bad usage test expects it whole after the
// reason and "; ".
constexpr char kUsage[] =
    "usage: solargeom-days [--first DAY] [--last DAY] [--day-of-month D] [--every N] [--replace] DATAFILE FOLDER";

// A data file of the sample farm, spread over CR LF lines as a hand may write
// it, with `day` in its place; hours 4 to 20, every 15 minutes.
std::string farmData(int year, const std::string& day, const std::string& step = "15") {
    // The day stands alone on the fourth line, so the files of two days differ in that line only.
    // The CR LF ends matter too: the program's copies are compared with this text byte for byte.
    return std::to_string(year) + ", 1,\r\n'Sample Farm'\r\n-5 40 -75\r\n" + day + "\r\n4 20 " + step + "\r\n";
}

std::string padded(int day) {
    std::string digits = std::to_string(day);
    // The sizes are unsigned, so `min` keeps 3 minus the length from wrapping round when a number
    // has more than three digits. Day 7 gives "007" and day 172 gives "172"; a longer number would
    // pass unpadded.
    return std::string(3 - std::min<std::size_t>(3, digits.size()), '0') + digits;
}

// As the user nobody, solargeom-days is started from copies of it and of
// solargeom side by side in a folder open to everyone: a build inside a
// folder only root may enter is out of that user's reach, and the runner's
// own copy of the program alone would have no solargeom beside it to run.
ProgramOutcome daysProgram(const TempDir& dir, std::vector<std::string> arguments, bool asNobody = false) {
    ProgramRun run;
    run.program = SOLARGEOM_DAYS_BINARY;
    run.arguments = std::move(arguments);
    run.workingDirectory = dir.path();
    run.asOrdinaryUser = asNobody;
    // One call covers a whole series of days, up to 365 solargeom runs in the default case, so the
    // limit is for all of them together.
    run.timeout = std::chrono::seconds(120);
    // Declared outside the `if` so that the folder object holding the copies lives until
    // `runProgram` has returned; inside the block it would be gone before the program starts.
    std::optional<TempDir> programs;
    if (asNobody) {
        programs.emplace();
        programs->openToEveryone();
        // Each copy keeps its own file name, because solargeom-days looks for a program named
        // solargeom in the folder it is started from.
        for (const std::filesystem::path binary : {SOLARGEOM_DAYS_BINARY, SOLARGEOM_BINARY}) {
            const std::string copy = programs->file(binary.filename().string());
            std::filesystem::copy_file(binary, copy);
            // Sets the mode outright, since `copy_file` carries over the build's permissions,
            // which may shut other users out. It is an EXPECT because ASSERT macros cannot be used
            // in a function that returns a value.
            EXPECT_EQ(::chmod(copy.c_str(), kEveryoneMayRun), 0) << copy;
        }
        run.program = programs->file(std::filesystem::path(SOLARGEOM_DAYS_BINARY).filename().string());
    }
    return runProgram(run);
}

// What solargeom itself gives, run by hand on the data file `name` of `data`:
// `printf '2\n\n\n' | solargeom out/NAME.dat out/NAME.txt` in `dir`.
struct ByHand {
    std::string standardOutput;
    std::string standardError;
    int status = 0;
};

ByHand solargeomByHand(const TempDir& dir, const std::string& name, const std::string& data, bool asNobody = false) {
    // The folder `out` must already exist in `dir`. The data and report names are given relative
    // to the working folder, so the temporary folder's own path is not part of what solargeom is
    // told.
    writeFile(dir.file("out/" + name + ".dat"), data);
    ProgramRun run;
    run.program = SOLARGEOM_BINARY;
    run.arguments = {"out/" + name + ".dat", "out/" + name + ".txt"};
    run.inputBytes = "2\n\n\n";
    run.workingDirectory = dir.path();
    run.asOrdinaryUser = asNobody;
    const ProgramOutcome outcome = runProgram(run);
    // A run that ended without an exit status becomes -1, which no real exit status equals, so the
    // checks against 0 fail for it.
    return {outcome.standardOutput, outcome.standardError, outcome.exitStatus.value_or(-1)};
}

std::vector<std::string> folderNames(const std::string& folder) {
    std::vector<std::string> names;
    // Hidden files are listed as well, so a leftover temporary file would break the comparisons.
    // Folders inside are named but not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no set order; without the sort the comparisons
    // would depend on the file system.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> dayNames(const std::string& base, const std::vector<int>& days) {
    std::vector<std::string> names;
    for (const int day : days) {
        // A day stands for two files, the data copy and the report: base "site" with days 1 and 2
        // gives site-001.dat, site-001.txt, site-002.dat and site-002.txt.
        names.push_back(base + "-" + padded(day) + ".dat");
        names.push_back(base + "-" + padded(day) + ".txt");
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<int> range(int first, int last) {
    std::vector<int> days;
    // Both ends are included, so 360 to 366 is seven days; a first day after the last gives an
    // empty list.
    for (int day = first; day <= last; ++day) days.push_back(day);
    return days;
}

// A folder `out` with the data file `site.dat` beside it, in a fresh folder.
struct Setting {
    TempDir dir;
    explicit Setting(const std::string& data) {
        std::filesystem::create_directory(dir.file("out"));
        writeFile(dir.file("site.dat"), data);
    }
};

// Runs solargeom-days and, in a second folder, solargeom by hand on each
// day's data file written by hand, and holds the two alike: the standard
// output and error, the status, and every file of the folder.
void expectTheSameAsByHand(int year, const std::vector<std::string>& options, const std::vector<int>& days) {
    // The source file says day 172 whichever days are asked for, so a copy that kept the original
    // day shows up when the copies are compared below.
    Setting days_(farmData(year, "172"));
    std::vector<std::string> arguments = options;
    arguments.insert(arguments.end(), {"site.dat", "out"});
    const ProgramOutcome outcome = daysProgram(days_.dir, arguments);
    // An ASSERT here leaves only this helper, not the test that called it; a test looping over
    // cases goes on to its next case.
    ASSERT_TRUE(outcome.exitedWith(0)) << outcome.describe() << outcome.standardError;
    EXPECT_EQ(outcome.standardError, "");
    // Checked before any file is read, so the reads below can count on both files of each day
    // being there, and a file too many is caught as well.
    ASSERT_EQ(folderNames(days_.dir.file("out")), dayNames("site", days));

    Setting hand(farmData(year, "172"));
    std::string printed;
    for (const int day : days) {
        const std::string name = "site-" + padded(day);
        const std::string data = farmData(year, std::to_string(day));
        const ByHand run = solargeomByHand(hand.dir, name, data);
        ASSERT_EQ(run.status, 0) << run.standardError;
        // Joined in the order of `days`, so the final comparison also demands that the program
        // runs the days in that order and adds nothing of its own to standard output.
        printed += run.standardOutput;
        EXPECT_EQ(readFile(days_.dir.file("out/" + name + ".dat")), data) << name;
        EXPECT_EQ(readFile(days_.dir.file("out/" + name + ".txt")), readFile(hand.dir.file("out/" + name + ".txt")))
            << name;
    }
    EXPECT_EQ(outcome.standardOutput, printed);
}

TEST(DaysProgram, ByDefaultEveryDayOfTheYearIsWhatSolargeomGivesForItsDataFileByHand) {
    expectTheSameAsByHand(1997, {}, range(1, 365));
}

TEST(DaysProgram, ALeapYearHas366DaysByTheGregorianCalendar) {
    // The two years are leap years by different rules: 1996 divides by 4, and 2000 by 400. 1900
    // divides by 100 but not by 400, hence its 365 days below.
    for (const int year : {1996, 2000}) {
        SCOPED_TRACE(year);
        expectTheSameAsByHand(year, {"--first", "360"}, range(360, 366));
    }
    // 1900 is no leap year: its last day is 365.
    Setting setting(farmData(1900, "1"));
    // With no --last the series runs to the end of the year, so starting at 365 leaves exactly one
    // day.
    const ProgramOutcome outcome = daysProgram(setting.dir, {"--first=365", "site.dat", "out"});
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
    EXPECT_EQ(folderNames(setting.dir.file("out")), dayNames("site", {365}));
    // Runs in the folder that already holds the files of day 365. The message expected is still
    // the one about day 366, so the range has to be checked before existing files are.
    const ProgramOutcome past = daysProgram(setting.dir, {"--last", "366", "site.dat", "out"});
    EXPECT_TRUE(past.exitedWith(2));
    EXPECT_EQ(past.standardError, "solargeom-days: day 366 is past the end of 1900 (365 days)\n");
}

TEST(DaysProgram, TheOptionsChooseTheDaysAndCombine) {
    struct Case {
        std::vector<std::string> options;
        std::vector<int> days;
    };
    // Worked for 1997, with 365 days. Every 73 days from 1 reaches 293, and the next, 366, is past
    // the end. With --day-of-month, --every counts among the matching days and not among all days:
    // of the twelve 21sts it takes the first, fourth, seventh and tenth, where 21 April is 90 + 21
    // = 111. From 32 to 90 the firsts of a month are 32 and 60, as 1 April is day 91. From 40 to
    // 70 by tens the last day is itself included.
    const Case cases[] = {
        {{"--first", "100", "--last", "103"}, {100, 101, 102, 103}},
        {{"--every", "73"}, {1, 74, 147, 220, 293}},
        // 31 January, March, May, July, August, October, December of 1997.
        {{"--day-of-month", "31"}, {31, 90, 151, 212, 243, 304, 365}},
        // The 21st of January, April, July, October.
        {{"--day-of-month=21", "--every=3"}, {21, 111, 202, 294}},
        {{"--first", "40", "--last", "70", "--every", "10"}, {40, 50, 60, 70}},
        {{"--first", "32", "--last", "90", "--day-of-month", "1"}, {32, 60}},
    };
    for (const Case& c : cases) {
        // The label takes the first and last option, so a case needs at least one; `front` and
        // `back` are undefined on an empty vector.
        SCOPED_TRACE(c.options.front() + " " + c.options.back());
        expectTheSameAsByHand(1997, c.options, c.days);
    }
}

TEST(DaysProgram, BadUsageIsStatus2WithTheReasonAndTheUsageAndRunsNothing) {
    struct Case {
        std::vector<std::string> arguments;
        std::string reason;
    };
    // The data file in the folder is a good one, so each refusal comes from the arguments alone.
    // Numbers must be plain digits within their range: a sign, a trailing letter, 0 and 32 for a
    // day of the month are all turned down. Options are also read after the names, as the case
    // ending in --every shows.
    const Case cases[] = {
        {{}, "no data file and no folder named"},
        {{"site.dat"}, "no folder named"},
        {{"site.dat", "out", "more"}, "one data file and one folder, not 3 names"},
        {{"--every", "0", "site.dat", "out"}, "--every \"0\" is not a count of days, 1 to 366"},
        {{"site.dat", "out", "--every"}, "--every needs a count of days, 1 to 366"},
        {{"--first", "1", "--first", "2", "site.dat", "out"}, "--first is given twice (it takes one value)"},
        {{"--day-of-month", "32", "site.dat", "out"}, "--day-of-month \"32\" is not a day of the month, 1 to 31"},
        {{"--last=+5", "site.dat", "out"}, "--last \"+5\" is not a day of the year, 1 to 366"},
        {{"--first", "1x", "site.dat", "out"}, "--first \"1x\" is not a day of the year, 1 to 366"},
        {{"--replace", "--replace", "site.dat", "out"}, "--replace is given twice"},
        {{"--bogus", "site.dat", "out"}, "unknown option \"--bogus\""},
        {{"", "out"}, "an empty name"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so that `out` starts empty and a file found in it can only
        // come from this run.
        Setting setting(farmData(1997, "1"));
        const ProgramOutcome outcome = daysProgram(setting.dir, c.arguments);
        EXPECT_TRUE(outcome.exitedWith(2)) << c.reason << ": " << outcome.describe();
        EXPECT_EQ(outcome.standardError, "solargeom-days: " + c.reason + "; " + kUsage + "\n");
        EXPECT_EQ(outcome.standardOutput, "");
        EXPECT_TRUE(folderNames(setting.dir.file("out")).empty()) << c.reason;
    }
}

TEST(DaysProgram, ADataFileOrFolderItCannotUseIsRefusedOnOneLineBeforeAnyRun) {
    struct Case {
        std::string data;
        std::vector<std::string> arguments;
        std::string line;
    };
    // In the repeat count case 2*1 stands for both the longitude and the day, so the day could not
    // be changed without moving the longitude. In the last case days 32 to 59 are 1 to 28 February
    // of 1997, which holds no 31st, so the options are each valid but choose nothing.
    const Case cases[] = {
        {farmData(1997, "1"), {"nothing.dat", "out"}, "nothing.dat: cannot read it: No such file or directory"},
        {farmData(1997, "1"), {"site.dat", "nowhere"}, "nowhere: No such file or directory"},
        {farmData(1997, "1"), {"site.dat", "site.dat"}, "site.dat is not a folder"},
        {farmData(1997, "1"), {"site.dat", " out"}, "the folder's name \" out\" begins with a blank"},
        {"1997 1 Sample Farm -5 40 -75 1 4 20 15\n",
         {"site.dat", "out"},
         "site.dat: cannot read it as solargeom does: the site name is not between apostrophes"},
        {"1997 1 'Sample Farm' -5 40 2*1 4 20 15\n",
         {"site.dat", "out"},
         "site.dat: cannot read it as solargeom does: a repeat count gives the day of the year to other values too"},
        {"1997 1 'Sample Farm' -5 40\n",
         {"site.dat", "out"},
         "site.dat: cannot read it as solargeom does: the file ends before the longitude"},
        {farmData(0, "1"), {"site.dat", "out"}, "site.dat: the year is not one of 1 to 9999"},
        {farmData(1997, "1"),
         {"--first", "20", "--last", "10", "site.dat", "out"},
         "the first day (20) is after the last (10)"},
        {farmData(1997, "1"),
         {"--day-of-month", "31", "--first", "32", "--last", "59", "site.dat", "out"},
         "no day of 1997 is chosen"},
    };
    for (const Case& c : cases) {
        Setting setting(c.data);
        const ProgramOutcome outcome = daysProgram(setting.dir, c.arguments);
        EXPECT_TRUE(outcome.exitedWith(2)) << c.line << ": " << outcome.describe();
        // The status is 2 as for bad usage, but the line ends without the usage text.
        EXPECT_EQ(outcome.standardError, "solargeom-days: " + c.line + "\n");
        EXPECT_EQ(outcome.standardOutput, "");
        EXPECT_TRUE(folderNames(setting.dir.file("out")).empty()) << c.line;
    }
}

TEST(DaysProgram, HelpAndVersion) {
    Setting setting(farmData(1997, "1"));
    // The unknown option after --help must not matter: help is given with status 0 instead of the
    // usage error.
    const ProgramOutcome help = daysProgram(setting.dir, {"--help", "--bogus"});
    EXPECT_TRUE(help.exitedWith(0));
    EXPECT_TRUE(help.standardOutput.starts_with("usage: solargeom-days [--first DAY]")) << help.standardOutput;
    EXPECT_NE(help.standardOutput.find("--day-of-month D"), std::string::npos);
    const ProgramOutcome version = daysProgram(setting.dir, {"--version"});
    EXPECT_TRUE(version.exitedWith(0));
    EXPECT_EQ(version.standardOutput, std::string("solargeom-days ") + SOLARGEOM_VERSION + "\n");
    // After "--" a name may begin with "-".
    writeFile(setting.dir.file("-site.dat"), farmData(1997, "1"));
    // The name's leading "-" is kept in the files made, which become -site-001.dat and
    // -site-001.txt. The exact listing below also shows that the help and version runs left
    // nothing in `out`.
    const ProgramOutcome dashed = daysProgram(setting.dir, {"--last", "1", "--", "-site.dat", "out"});
    EXPECT_TRUE(dashed.exitedWith(0)) << dashed.standardError;
    EXPECT_EQ(folderNames(setting.dir.file("out")), dayNames("-site", {1}));
}

TEST(DaysProgram, AFileItWouldMakeThatExistsStopsEverythingUnlessReplacedAndOnlyARegularFileIsReplaced) {
    Setting setting(farmData(1997, "1"));
    const std::string mine = setting.dir.file("out/site-003.txt");
    writeFile(mine, "my own notes\n");
    const std::vector<std::string> arguments = {"--first", "1", "--last", "5", "site.dat", "out"};
    const ProgramOutcome refused = daysProgram(setting.dir, arguments);
    EXPECT_TRUE(refused.exitedWith(2));
    EXPECT_EQ(refused.standardError,
              "solargeom-days: out/site-003.txt exists (--replace replaces the files of an earlier run)\n");
    EXPECT_EQ(refused.standardOutput, "");
    // Days 1 and 2 come before the file in the way, yet nothing of theirs is there: the program
    // has to look at the files of every chosen day before it makes the first.
    EXPECT_EQ(folderNames(setting.dir.file("out")), std::vector<std::string>{"site-003.txt"});
    EXPECT_EQ(readFile(mine), "my own notes\n");

    // A link (even to a regular file), a folder: never replaced.
    writeFile(setting.dir.file("victim"), "untouched\n");
    // The target is relative to the link's own folder, so from `out` it leads to `victim` beside
    // it. Writing through the link would change that file, which is read back below.
    ASSERT_EQ(::symlink("../victim", setting.dir.file("out/site-002.dat").c_str()), 0);
    std::vector<std::string> replacing = arguments;
    // The same days with --replace; this list serves the link, folder and replacement runs that
    // follow.
    replacing.insert(replacing.begin(), "--replace");
    const ProgramOutcome link = daysProgram(setting.dir, replacing);
    EXPECT_TRUE(link.exitedWith(2));
    EXPECT_EQ(link.standardError, "solargeom-days: out/site-002.dat exists and is not a regular file\n");
    EXPECT_EQ(readFile(setting.dir.file("victim")), "untouched\n");
    // Removes the link and not what it points to. It has to go before the next run, which would
    // otherwise stop at day 2 and not reach the folder at day 4.
    std::filesystem::remove(setting.dir.file("out/site-002.dat"));
    std::filesystem::create_directory(setting.dir.file("out/site-004.txt"));
    const ProgramOutcome folder = daysProgram(setting.dir, replacing);
    EXPECT_TRUE(folder.exitedWith(2));
    EXPECT_EQ(folder.standardError, "solargeom-days: out/site-004.txt exists and is not a regular file\n");
    std::filesystem::remove(setting.dir.file("out/site-004.txt"));
    EXPECT_EQ(folderNames(setting.dir.file("out")), std::vector<std::string>{"site-003.txt"});

    // The data file itself is never replaced, whatever its name there (here
    // a second name of it, a hard link).
    ASSERT_EQ(::link(setting.dir.file("site.dat").c_str(), setting.dir.file("out/site-001.dat").c_str()), 0);
    const ProgramOutcome itself = daysProgram(setting.dir, {"--replace", "--last", "2", "site.dat", "out"});
    EXPECT_TRUE(itself.exitedWith(2));
    EXPECT_EQ(itself.standardError, "solargeom-days: out/site-001.dat is the data file read\n");
    EXPECT_EQ(readFile(setting.dir.file("site.dat")), farmData(1997, "1"));
    // Takes away only the second name; site.dat keeps the contents for the runs below.
    std::filesystem::remove(setting.dir.file("out/site-001.dat"));

    // A regular file is replaced with --replace: the day as by hand.
    const ProgramOutcome replaced = daysProgram(setting.dir, replacing);
    EXPECT_TRUE(replaced.exitedWith(0)) << replaced.standardError;
    EXPECT_EQ(folderNames(setting.dir.file("out")), dayNames("site", range(1, 5)));
    Setting hand(farmData(1997, "1"));
    // The result is not needed here, only the report it leaves in `out` for the comparison.
    solargeomByHand(hand.dir, "site-003", farmData(1997, "3"));
    EXPECT_EQ(readFile(mine), readFile(hand.dir.file("out/site-003.txt")));

    // A whole earlier run, a data file copy changed since: all made again.
    writeFile(setting.dir.file("out/site-002.dat"), "changed by hand\n");
    const ProgramOutcome again = daysProgram(setting.dir, replacing);
    EXPECT_TRUE(again.exitedWith(0)) << again.standardError;
    // The copy is written anew from site.dat and not taken over from the earlier run, so the edit
    // is gone and the day is 2 again.
    EXPECT_EQ(readFile(setting.dir.file("out/site-002.dat")), farmData(1997, "2"));
    EXPECT_EQ(folderNames(setting.dir.file("out")), dayNames("site", range(1, 5)));
}

TEST(DaysProgram, AFailingRunStopsTheDaysWithItsReportItsOutputAndItsStatus) {
    // A step of 0 minutes: solargeom writes the heading, then fails (R6003).
    Setting setting(farmData(1997, "1", "0"));
    const ProgramOutcome outcome = daysProgram(setting.dir, {"--first", "10", "--last", "12", "site.dat", "out"});
    Setting hand(farmData(1997, "1", "0"));
    const ByHand run = solargeomByHand(hand.dir, "site-010", farmData(1997, "10", "0"));
    // The comparisons below mean something only if solargeom really fails on this data, so the
    // test stops here if it does not.
    ASSERT_NE(run.status, 0);
    // The left side is an optional: a run that ended without a status is empty and equals no
    // number, so it fails the check.
    EXPECT_EQ(outcome.exitStatus, run.status);
    EXPECT_EQ(outcome.standardOutput, run.standardOutput);
    // solargeom's own message comes first and unchanged, and the program adds a single line after
    // it.
    EXPECT_EQ(outcome.standardError, run.standardError +
                                         "solargeom-days: day 10 (out/site-010.dat): solargeom ended with status " +
                                         std::to_string(run.status) + "; the days after it are not made\n");
    // Both files of the failing day stay, the report as far as solargeom got with it; days 11 and
    // 12 leave no trace.
    EXPECT_EQ(folderNames(setting.dir.file("out")), dayNames("site", {10}));
    EXPECT_EQ(readFile(setting.dir.file("out/site-010.txt")), readFile(hand.dir.file("out/site-010.txt")));
}

TEST(DaysProgram, AsAUserAReportItMayNotWriteStopsTheDaysThereAndAFolderItMayNotWriteRunsNothing) {
    if (const auto reason = testsupport::whyNoOrdinaryUserRuns()) GTEST_SKIP() << *reason;
    // Day 2's report is a read-only file of an earlier run: replacing is
    // asked for, but solargeom, run as the user, may not write it.
    Setting setting(farmData(1997, "1"));
    Setting hand(farmData(1997, "1"));
    // Both folders get the same obstacle, so the run by hand fails in the same way and supplies
    // the expected status and messages.
    for (const Setting* each : {&setting, &hand}) {
        each->dir.openToEveryone();
        ASSERT_EQ(::chmod(each->dir.file("out").c_str(), 0777), 0);
        writeFile(each->dir.file("out/site-002.txt"), "an earlier run's\n");
        // Only after the file is written, because a read-only mode would stop a test run by an
        // ordinary user from filling it.
        ASSERT_EQ(::chmod(each->dir.file("out/site-002.txt").c_str(), 0444), 0);
    }
    // --replace gets the program past its own check for existing files, so the refusal must come
    // from solargeom when it opens the report of day 2.
    const ProgramOutcome outcome =
        daysProgram(setting.dir, {"--replace", "--last", "3", "site.dat", "out"}, /*asNobody=*/true);
    const ByHand first = solargeomByHand(hand.dir, "site-001", farmData(1997, "1"), true);
    const ByHand second = solargeomByHand(hand.dir, "site-002", farmData(1997, "2"), true);
    ASSERT_EQ(first.status, 0);
    if (second.status == 0) GTEST_SKIP() << "this user may write a read-only file (not run as root?)";
    EXPECT_EQ(outcome.exitStatus, second.status);
    EXPECT_EQ(outcome.standardOutput, first.standardOutput + second.standardOutput);
    EXPECT_EQ(outcome.standardError, second.standardError +
                                         "solargeom-days: day 2 (out/site-002.dat): solargeom ended with status " +
                                         std::to_string(second.status) + "; the days after it are not made\n");
    // The data copy of day 2 is made before solargeom starts, so it is there although the report
    // could not be written; day 3 has neither file.
    EXPECT_EQ(folderNames(setting.dir.file("out")), dayNames("site", {1, 2}));
    EXPECT_EQ(readFile(setting.dir.file("out/site-002.txt")), "an earlier run's\n");
    EXPECT_EQ(readFile(setting.dir.file("out/site-001.txt")), readFile(hand.dir.file("out/site-001.txt")));

    // A folder the user may not write: the first copy fails, nothing runs.
    Setting closed(farmData(1997, "1"));
    closed.dir.openToEveryone();
    // Mode 0555 still lets the folder be entered and listed, which the last check needs, but lets
    // an ordinary user make nothing in it. The folder around it is open, so the refusal can only
    // come from `out`.
    ASSERT_EQ(::chmod(closed.dir.file("out").c_str(), 0555), 0);
    const ProgramOutcome refused = daysProgram(closed.dir, {"site.dat", "out"}, true);
    EXPECT_TRUE(refused.exitedWith(2));
    EXPECT_EQ(refused.standardError, "solargeom-days: day 1: cannot write out/site-001.dat: Permission denied\n");
    EXPECT_EQ(refused.standardOutput, "");
    EXPECT_TRUE(folderNames(closed.dir.file("out")).empty());
}

// Data files laid out in the ways solargeom's reader allows, each of day
// 172: solargeom itself reads the copy of day 173, and its report differs
// from the original's only in the day (the heading's DOY, the rows' angles),
// so no other value moved and the day was found where solargeom finds it.
TEST(DaysProgram, TheDayIsChangedWhereSolargeomReadsItInEveryLayout) {
    // Several layouts set traps for a simple search for the number. A site name holds "172" or a
    // comma and a slash, which separate nothing between apostrophes; 2*40 fills two values, so the
    // day comes one item sooner; two commas in a row leave a value out but still count it. 1.72+2
    // is 172 written with an exponent without its letter, and -.5D1 is -5. After a slash the
    // reader takes nothing more.
    const std::string layouts[] = {
        "1996 1 'Sample Farm' -5 40 -75 172 12 12 30\n",
        "1996, 1,\n'Sample Farm'\n-5 40 -75\n172\n4 20 15\n",
        "1996,1,'Sample Farm',-5,40,-75,172,4,20,15",
        "1996 , 1 , 'Sample Farm' , -5 , 40 , -75 , 172 , 4 , 20 , 15\r\n",
        "1996\t1\t'Miller''s, 3/4 Farm'\t-5\t40\t-75\t172\t4\t20\t15\n",
        "1996 1 'Sample Farm'-5 40 -75 172 12 12 30\n",
        "1996 1 'Long\n 172 Name' -5 40 -75 172 4 20 15\n",
        "1996 1 'Sample Farm' -5 40 -75\r 999\n172 4 20 15\n",
        "1996 1 'Sample Farm' -5 2*40 172 4 20 15\n",
        "1996 1 'Sample Farm' -5 2#10*40 172 4 20 15\n",
        "1996 1 'Sample Farm' -5 40 -75 1*172 4 20 15\n",
        "1996,,'Sample Farm',-5,40,-75,172,4,20,15\n",
        "1.996E3 1 'Sample Farm' -.5D1 40 -75 1.72+2 4 20 15\n",
        "1996 1 'Sample Farm' -5 40 -75 172 4 20 15/ trailing words\n",
    };
    for (const std::string& data : layouts) {
        SCOPED_TRACE(data);
        Setting setting(data);
        // Uses the name "original" in the same `out`, which cannot collide with the site-173 files
        // made next.
        const ByHand original = solargeomByHand(setting.dir, "original", data);
        ASSERT_EQ(original.status, 0) << original.standardError;
        const ProgramOutcome outcome = daysProgram(setting.dir, {"--first", "173", "--last", "173", "site.dat", "out"});
        ASSERT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
        const std::string before = readFile(setting.dir.file("out/original.txt"));
        const std::string after = readFile(setting.dir.file("out/site-173.txt"));
        const std::size_t day = before.find("DOY=172 ");
        ASSERT_NE(day, std::string::npos) << before;
        // The column heading marks where the rows begin; from there on the angles rightly differ
        // between the two days.
        const std::size_t rows = before.find(" hour ");
        // Rebuilds the expected heading from the original: the text before "DOY=172 ", the new
        // day, then the rest after those 8 characters up to the column heading. The two days have
        // equally many digits, so `rows` cuts both reports at the same place.
        EXPECT_EQ(after.substr(0, rows), before.substr(0, day) + "DOY=173 " + before.substr(day + 8, rows - day - 8));
        // The angles are not compared, but an equal number of lines shows that the hours and the
        // step still give as many rows.
        EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), std::count(before.begin(), before.end(), '\n'));
        EXPECT_NE(after, before);
    }
}

// The solargeom it runs is the one beside it, and no other.
TEST(DaysProgram, WithNoSolargeomBesideItNothingRuns) {
    Setting setting(farmData(1997, "1"));
    std::filesystem::create_directory(setting.dir.file("alone"));
    const std::string alone = setting.dir.file("alone/solargeom-days");
    std::filesystem::copy_file(SOLARGEOM_DAYS_BINARY, alone);
    ProgramRun run;
    // Started by its full path from another working folder, so the place searched is the program's
    // own folder and not the current one.
    run.program = alone;
    run.arguments = {"site.dat", "out"};
    run.workingDirectory = setting.dir.path();
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(2)) << outcome.describe();
    EXPECT_EQ(outcome.standardError, "solargeom-days: finds no solargeom program to run beside it (" +
                                         std::filesystem::canonical(setting.dir.file("alone")).string() +
                                         "/solargeom)\n");
    EXPECT_TRUE(folderNames(setting.dir.file("out")).empty());
}

// A data file read from a pipe: its copies are named after it.
TEST(DaysProgram, ADataFileMayComeFromAPipe) {
    Setting setting(farmData(1997, "1"));
    ProgramRun run;
    run.program = SOLARGEOM_DAYS_BINARY;
    // What comes through a pipe can be read only once, so the copies of both days have to be made
    // from one reading. The name has no extension to drop, hence the base "stdin".
    run.arguments = {"--last", "2", "/dev/stdin", "out"};
    run.workingDirectory = setting.dir.path();
    run.inputBytes = farmData(1997, "1");
    const ProgramOutcome outcome = runProgram(run);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.standardError;
    EXPECT_EQ(folderNames(setting.dir.file("out")), dayNames("stdin", {1, 2}));
    EXPECT_EQ(readFile(setting.dir.file("out/stdin-002.dat")), farmData(1997, "2"));
}

TEST(DaysProgram, NamesAreNeverReadAsCommands) {
    // Given to a shell, the first three would create `pwned` in the working folder, and the last
    // would fall apart into two words. Each must instead be taken as the plain name of a folder.
    for (const std::string folder : {"a;touch pwned;b", "$(touch pwned)", "`touch pwned`", "a b"}) {
        Setting setting(farmData(1997, "1"));
        std::filesystem::create_directory(setting.dir.file(folder));
        const ProgramOutcome outcome = daysProgram(setting.dir, {"--last", "2", "site.dat", folder});
        EXPECT_TRUE(outcome.exitedWith(0)) << folder << ": " << outcome.standardError;
        EXPECT_EQ(folderNames(setting.dir.file(folder)), dayNames("site", {1, 2})) << folder;
        EXPECT_FALSE(testsupport::fileExists(setting.dir.file("pwned"))) << folder;
    }
}

}  // namespace
