// Every kind of node the chart's manual page names, as the chart's target,
// on the in-memory file system (fake_file_system.h): what is replaced, what
// is written straight to, what is refused and in which words, what a stop
// leaves, and that no temporary file stays behind.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "chart/chart_files.h"
#include "chart/chart_target.h"
#include "tests/chart/fake_file_system.h"

namespace {

using chart::NodeType;
using chart::TargetKind;
using chartfake::FakeFileSystem;
using chartfake::FakeNode;
using chartfake::FakeStop;

// Twenty-five bytes, as is the old chart below. A file written over in place would therefore have
// the same size as a replaced one, so the tests compare contents, and the byte counts in the cases
// further down are worked from this length.
const std::string kChart = "<svg>the new chart</svg>\n";
const std::string kOldChart = "<svg>the old chart</svg>\n";
// The middle of the bracketed explanation that follows a folder's refusal. Each case adds its own
// closing bracket, because the sticky folder's message goes on after these words.
constexpr const char* kWrittenBeside = "the chart is written beside its target, then renamed onto it";

// /dev/stdout as the system has it: a link to the descriptor's own link in
// the process table, which stands for whatever the descriptor has open.
void standardOutputTo(FakeFileSystem& files, const std::string& opened) {
    // Parents come before what stands in them: the fake throws std::logic_error when a name is
    // added to a folder that is not there yet.
    files.addFolder("/dev");
    files.addFolder("/proc");
    files.addFolder("/proc/self");
    files.addFolder("/proc/self/fd");
    // The opened node must already exist, so a case adds its FIFO or log before calling this
    // function. The text pipe:[4711] names nothing in the fake, which reaches the node through the
    // link itself and not by reading that text.
    files.addDescriptorLink("/proc/self/fd/1", "pipe:[4711]", opened);
    files.addLink("/dev/stdout", "/proc/self/fd/1");
}

// One name handed to findChartTarget and the whole answer expected. Cases for straight and refused
// targets expect no existing node even where something stands at the name; only a replaceable
// target that is already there has one.
struct TargetCase {
    const char* why;
    // Empty for a case that needs only the root and the working folder. The loop tests for this
    // first, since calling an empty std::function throws.
    std::function<void(FakeFileSystem&)> setUp;
    std::string named;
    TargetKind kind;
    std::string path;  // where the chart would go
    // True only where standard output is a regular file: there the bytes must go after what the
    // log already holds.
    bool append;
    bool existing;
    std::string failure;
};

TEST(ChartTargetOnTheFake, EachKindOfNodeIsReplacedWrittenStraightToOrRefused) {
    const auto oldChart = [](FakeFileSystem& files) { files.addFile("/work/old.svg", kOldChart); };
    const TargetCase cases[] = {
        {"a regular file", oldChart, "/work/old.svg", TargetKind::replaceable, "/work/old.svg", false, true, ""},
        {"nothing there yet", nullptr, "/work/new.svg", TargetKind::replaceable, "/work/new.svg", false, false, ""},
        {"a bare name, in the current folder", oldChart, "old.svg", TargetKind::replaceable, "old.svg", false, true,
         ""},
        {"a relative link, read from its own folder",
         [&](FakeFileSystem& files) {
             oldChart(files);
             // The walk goes through this folder before it comes back by the .. in the link's
             // text, so without it the name would end in ENOENT.
             files.addFolder("/work/folder");
             // The path expected is the link's folder followed by the link's text as it stands:
             // /work/ and folder/../old.svg. The .. is kept, since folding it away as text gives
             // the wrong place when the part before it is itself a link.
             files.addLink("/work/up.svg", "folder/../old.svg");
         },
         "/work/up.svg", TargetKind::replaceable, "/work/folder/../old.svg", false, true, ""},
        {"a chain of links, relative and absolute, each read from its own folder",
         [&](FakeFileSystem& files) {
             oldChart(files);
             files.addFolder("/work/a");
             files.addFolder("/work/b");
             // Followed step by step: first.svg leads to /work/a/second.svg, whose absolute text
             // starts again from the root at /work/b/third.svg, whose ../old.svg is read from
             // /work/b. That gives /work/b/../old.svg. Reading any relative text from the folder
             // of the first link would end elsewhere.
             files.addLink("/work/first.svg", "a/second.svg");
             files.addLink("/work/a/second.svg", "/work/b/third.svg");
             files.addLink("/work/b/third.svg", "../old.svg");
         },
         "/work/first.svg", TargetKind::replaceable, "/work/b/../old.svg", false, true, ""},
        {"a link to nothing yet: its target is made",
         [](FakeFileSystem& files) { files.addLink("/work/ahead.svg", "later.svg"); }, "/work/ahead.svg",
         TargetKind::replaceable, "/work/later.svg", false, false, ""},
        {"a FIFO", [](FakeFileSystem& files) { files.addNode("/work/chart.fifo", NodeType::fifo); }, "/work/chart.fifo",
         TargetKind::straight, "/work/chart.fifo", false, false, ""},
        {"a character device", [](FakeFileSystem& files) { files.addNode("/work/null", NodeType::characterDevice); },
         "/work/null", TargetKind::straight, "/work/null", false, false, ""},
        {"a link to a character device: the link is written through",
         [](FakeFileSystem& files) {
             files.addNode("/work/tty", NodeType::characterDevice);
             // The path expected stays the link's own name. Opening follows the link to the
             // device, so nothing has to be resolved by hand, while a rename onto a link would
             // replace the link.
             files.addLink("/work/console.svg", "tty");
         },
         "/work/console.svg", TargetKind::straight, "/work/console.svg", false, false, ""},
        {"a folder: its open says why not", [](FakeFileSystem& files) { files.addFolder("/work/folder"); },
         "/work/folder", TargetKind::straight, "/work/folder", false, false, ""},
        {"/dev/stdout on a pipe: the descriptor's link, whose text is no path",
         [](FakeFileSystem& files) {
             files.addFolder("/pipes");
             files.addNode("/pipes/4711", NodeType::fifo);
             // Called after the FIFO is added, because the descriptor's link is tied to that node
             // and not merely to its name.
             standardOutputTo(files, "/pipes/4711");
         },
         "/dev/stdout", TargetKind::straight, "/dev/stdout", false, false, ""},
        {"/dev/stdout on a log (>> log): at the log's end, never replacing it",
         [&](FakeFileSystem& files) {
             oldChart(files);
             // The same name as in the case before, but with a regular file behind it. The kind
             // stays straight and only the append flag changes, which keeps a log from being
             // renamed over.
             standardOutputTo(files, "/work/old.svg");
         },
         "/dev/stdout", TargetKind::straight, "/dev/stdout", true, false, ""},
        {"a block device", [](FakeFileSystem& files) { files.addNode("/work/disk", NodeType::blockDevice); },
         "/work/disk", TargetKind::refused, "", false, false,
         "a block device: a chart goes to a file, a FIFO or a character device"},
        {"a link to itself", [](FakeFileSystem& files) { files.addLink("/work/loop.svg", "loop.svg"); },
         "/work/loop.svg", TargetKind::refused, "", false, false, "Too many levels of symbolic links"},
        {"two links to each other",
         [](FakeFileSystem& files) {
             // A link may be made before the thing it names, so the two can point at each other in
             // either order.
             files.addLink("/work/ping.svg", "pong.svg");
             files.addLink("/work/pong.svg", "ping.svg");
         },
         "/work/ping.svg", TargetKind::refused, "", false, false, "Too many levels of symbolic links"},
        {"a file as a folder", oldChart, "/work/old.svg/x", TargetKind::refused, "", false, false, "Not a directory"},
        {"a missing folder: a new file there, whose making will say why not", nullptr, "/work/missing/chart.svg",
         TargetKind::replaceable, "/work/missing/chart.svg", false, false, ""},
    };
    // Each case gets a system of its own, so names can be used again and no case sees what another
    // left.
    for (const TargetCase& c : cases) {
        FakeFileSystem files;
        if (c.setUp) c.setUp(files);
        const chart::ChartTarget target = chart::findChartTarget(c.named, files);
        EXPECT_EQ(target.kind, c.kind) << c.why;
        // Compared as text, so two spellings of the same place count as different here.
        EXPECT_EQ(target.path, c.path) << c.why;
        EXPECT_EQ(target.appendToFile, c.append) << c.why;
        EXPECT_EQ(target.existing.has_value(), c.existing) << c.why;
        EXPECT_EQ(target.failure, c.failure) << c.why;
    }
}

// A chart written to each kind of node: the outcome's words, then what every
// name of the folder holds afterwards (a temporary file left would show).
struct WriteCase {
    // One call of writeChart: the words it should fail with, empty for success, and the state of
    // one folder afterwards. That folder need not be the one the name was given in; the chain of
    // links is checked where its last target stands.
    const char* why;
    std::function<void(FakeFileSystem&)> setUp;
    std::string named;
    std::string failure;
    std::string folder;                                         // whose names are checked
    // Listed in the order namesIn returns, since the two lists are compared whole. Links and
    // folders are written with empty contents, because the fake keeps a link's text in another
    // field.
    std::vector<std::pair<std::string, std::string>> contents;  // every name in it and what it holds
};

TEST(ChartFilesOnTheFake, EachKindOfNodeGetsTheWholeChartOrIsLeftAsItWas) {
    const auto oldChart = [](FakeFileSystem& files) { files.addFile("/work/chart.svg", kOldChart); };
    // The last case turns on lengths: exactly-twenty-b.svg is 20 bytes in a folder whose limit is
    // 20, so a temporary name that adds anything to it must lose some of it as well. The fake
    // answers ENAMETOOLONG to a longer one, and the chart would then not be written.
    const WriteCase cases[] = {
        {"a new chart", nullptr, "/work/chart.svg", "", "/work", {{"chart.svg", kChart}}},
        {"an old chart, replaced whole", oldChart, "/work/chart.svg", "", "/work", {{"chart.svg", kChart}}},
        {"an old chart written in many small pieces",
         [&](FakeFileSystem& files) {
             oldChart(files);
             // No write takes more than three bytes, so the chart's 25 need at least nine, the
             // last of a single byte. A writer that took one successful write for the whole chart
             // would leave "<sv".
             files.mostBytesPerWrite = 3;
         },
         "chart.svg",
         "",
         "/work",
         {{"chart.svg", kChart}}},
        {"a chain of links: its last target replaced, every link left as it was",
         [&](FakeFileSystem& files) {
             files.addFolder("/work/charts");
             files.addFile("/work/charts/real.svg", kOldChart);
             files.addLink("/work/chart.svg", "charts/link.svg");
             // The check is made in /work/charts, where this link must still have empty contents.
             // Had the chart been renamed onto it, link.svg would hold the new chart and real.svg
             // the old one.
             files.addLink("/work/charts/link.svg", "/work/charts/real.svg");
         },
         "/work/chart.svg",
         "",
         "/work/charts",
         {{"link.svg", ""}, {"real.svg", kChart}}},
        {"a link to nothing yet makes its target",
         [](FakeFileSystem& files) { files.addLink("/work/chart.svg", "made.svg"); },
         "/work/chart.svg",
         "",
         "/work",
         {{"chart.svg", ""}, {"made.svg", kChart}}},
        {"a hard link: the name given gets the new chart, the other keeps the old one whole",
         [&](FakeFileSystem& files) {
             oldChart(files);
             // Both names share one node, so writing into the old file would change copy.svg too.
             // Only a rename, which gives chart.svg another node, lets the two differ.
             files.addHardLink("/work/copy.svg", "/work/chart.svg");
         },
         "/work/chart.svg",
         "",
         "/work",
         {{"chart.svg", kChart}, {"copy.svg", kOldChart}}},
        {"a read-only chart is left as the shell's > would leave it",
         [&](FakeFileSystem& files) {
             oldChart(files);
             // The fake's rename does not look at this flag, and neither does a real one look at
             // the target's permissions. The refusal therefore has to come from asking about the
             // old chart before replacing it.
             files.node("/work/chart.svg")->writable = false;
         },
         "/work/chart.svg",
         "Permission denied",
         "/work",
         {{"chart.svg", kOldChart}}},
        {"a full disk",
         [&](FakeFileSystem& files) {
             oldChart(files);
             // Less than the chart's 25 bytes: a write can take ten at most, and the one after
             // that finds nothing left and gets ENOSPC. The failure thus comes with a temporary
             // file partly written, which must not remain.
             files.diskBytesLeft = 10;
         },
         "/work/chart.svg",
         "No space left on device",
         "/work",
         {{"chart.svg", kOldChart}}},
        {"a file-size limit",
         [&](FakeFileSystem& files) {
             oldChart(files);
             // Here the first ten bytes also go in, and the next write, starting at position 10,
             // gets EFBIG. It differs from the full disk in that the limit belongs to one file's
             // length.
             files.fileSizeLimit = 10;
         },
         "/work/chart.svg",
         "File too large",
         "/work",
         {{"chart.svg", kOldChart}}},
        {"a FIFO gets the whole chart, in pieces, and stays a FIFO",
         [](FakeFileSystem& files) {
             files.addNode("/work/chart.fifo", NodeType::fifo);
             // Seven writes at the least, six of four bytes and one of one. The fake appends each
             // piece to the FIFO's contents, so a piece lost or sent twice would show.
             files.mostBytesPerWrite = 4;
         },
         "/work/chart.fifo",
         "",
         "/work",
         {{"chart.fifo", kChart}}},
        {"a FIFO whose reader has gone",
         [](FakeFileSystem& files) { files.addNode("/work/chart.fifo", NodeType::fifo).writeError = EPIPE; },
         "/work/chart.fifo",
         "Broken pipe",
         "/work",
         {{"chart.fifo", ""}}},
        {"a device that discards (as /dev/null)",
         [](FakeFileSystem& files) { files.addNode("/work/null", NodeType::characterDevice).discards = true; },
         "/work/null",
         "",
         "/work",
         {{"null", ""}}},
        {"a device that is full (as /dev/full)",
         [](FakeFileSystem& files) { files.addNode("/work/full", NodeType::characterDevice).writeError = ENOSPC; },
         "/work/full",
         "No space left on device",
         "/work",
         {{"full", ""}}},
        {"a block device",
         [](FakeFileSystem& files) { files.addNode("/work/disk", NodeType::blockDevice); },
         "/work/disk",
         "a block device: a chart goes to a file, a FIFO or a character device",
         "/work",
         {{"disk", ""}}},
        {"a folder",
         [](FakeFileSystem& files) { files.addFolder("/work/chart.svg"); },
         "/work/chart.svg",
         "Is a directory",
         "/work",
         {{"chart.svg", ""}}},
        {"/dev/stdout on a log: at its end, the log not replaced",
         [&](FakeFileSystem& files) {
             oldChart(files);
             // Afterwards the log holds 50 bytes, the old chart and then the new one. Opened
             // without appending, the writing would start at 0 and cover the old chart exactly.
             standardOutputTo(files, "/work/chart.svg");
         },
         "/dev/stdout",
         "",
         "/work",
         {{"chart.svg", kOldChart + kChart}}},
        {"a missing folder", nullptr, "/work/missing/chart.svg", "No such file or directory", "/work", {}},
        {"a folder that lets no new file be made in it",
         [](FakeFileSystem& files) { files.addFolder("/work/locked").createError = EACCES; },
         "/work/locked/chart.svg",
         std::string("its folder /work/locked lets no new file be made in it: Permission denied (") + kWrittenBeside +
             ")",
         "/work/locked",
         {}},
        {"the current folder lets no new file be made in it",
         [](FakeFileSystem& files) { files.node("/work")->createError = EACCES; },
         "chart.svg",
         std::string("the current folder lets no new file be made in it: Permission denied (") + kWrittenBeside + ")",
         "/work",
         {}},
        {"a read-only file system",
         [](FakeFileSystem& files) { files.node("/work")->createError = EROFS; },
         "/work/chart.svg",
         std::string("its folder /work lets no new file be made in it: Read-only file system (") + kWrittenBeside + ")",
         "/work",
         {}},
        {"another user's chart in a sticky folder",
         [](FakeFileSystem& files) {
             FakeNode& shared = files.addFolder("/work/shared");
             // The mode alone refuses nothing in the fake; the refusal is the renameError below.
             // The bit is set so that the message can explain it, and the next case, with the same
             // error and no sticky bit, expects no such explanation.
             shared.mode = 01777;
             shared.renameError = EPERM;
             files.addFile("/work/shared/chart.svg", kOldChart).owner = 0;
         },
         "/work/shared/chart.svg",
         std::string("its folder /work/shared does not let it be replaced: Operation not permitted (") +
             kWrittenBeside + "; a sticky folder lets only the file's owner or the folder's do that)",
         "/work/shared",
         {{"chart.svg", kOldChart}}},
        {"a folder that refuses the rename, not sticky",
         [](FakeFileSystem& files) {
             files.addFolder("/work/held").renameError = EPERM;
             // The file is added after renameError is set, which is no hindrance: that error is
             // met only by putInPlace, not by adding or creating names.
             files.addFile("/work/held/chart.svg", kOldChart);
         },
         "/work/held/chart.svg",
         std::string("its folder /work/held does not let it be replaced: Operation not permitted (") + kWrittenBeside +
             ")",
         "/work/held",
         {{"chart.svg", kOldChart}}},
        {"a name as long as the folder holds: the temporary name is cut to fit",
         [](FakeFileSystem& files) { files.addFolder("/work/short").nameLimit = 20; },
         "/work/short/exactly-twenty-b.svg",
         "",
         "/work/short",
         {{"exactly-twenty-b.svg", kChart}}},
    };
    for (const WriteCase& c : cases) {
        FakeFileSystem files;
        if (c.setUp) c.setUp(files);
        // The outcome's text is compared even on success, when it must be empty.
        EXPECT_EQ(chart::writeChart(c.named, kChart, files).failure, c.failure) << c.why;
        std::vector<std::string> names;
        for (const auto& [name, contents] : c.contents) {
            names.push_back(name);
            // The lookup does not follow a last link, so a link is judged as itself and not by the
            // file it leads to.
            const FakeNode* node = files.node(c.folder + "/" + name);
            // Ends the whole test, not just this case, because the next line reads through the
            // pointer.
            ASSERT_NE(node, nullptr) << c.why << ": " << name;
            EXPECT_EQ(node->contents, contents) << c.why << ": " << name;
        }
        // Comparing the full list catches both a temporary file left over and a name that has
        // vanished. It also covers the cases with no contents, where the loop above checks
        // nothing.
        EXPECT_EQ(files.namesIn(c.folder), names) << c.why << ": no other name, no temporary file";
        // Failed charts count too: each way out of writeChart tried here has to close what it
        // opened.
        EXPECT_EQ(files.openHandles(), 0) << c.why;
    }
}

// The replacement keeps the old chart's permission bits (not set-user-ID,
// set-group-ID or sticky), its group where this user may choose it and its
// owner where this user may give files away; a new chart has 0666 less the
// umask and is this user's.
TEST(ChartFilesOnTheFake, TheReplacementKeepsTheOldModeGroupAndOwnerAsFarAsAllowed) {
    // The old file's attributes, whether this user may give files away, and then what the new file
    // should have. Modes such as 0666 are expected unmasked: the umask applies when a file is
    // created, not when its mode is changed afterwards.
    struct {
        const char* why;
        unsigned oldMode, oldOwner, oldGroup;
        // Without it the fake refuses an owner and group asked for together if either is not
        // allowed, and changes neither. The case of another's file, where the group is kept and
        // the owner is not, therefore needs a request that leaves the foreign owner out.
        bool mayGiveAway;
        unsigned mode, owner, group;
    } cases[] = {
        {"mode and a group of ours kept", 0640, chartfake::kUser, chartfake::kSharedGroup, false, 0640,
         chartfake::kUser, chartfake::kSharedGroup},
        {"set-user-ID, set-group-ID and sticky not carried over", 07755, chartfake::kUser, chartfake::kUserGroup, false,
         0755, chartfake::kUser, chartfake::kUserGroup},
        {"another's file: its group kept, the owner ours", 0666, 0, chartfake::kSharedGroup, false, 0666,
         chartfake::kUser, chartfake::kSharedGroup},
        {"a group we are not in: ours", 0664, 0, 0, false, 0664, chartfake::kUser, chartfake::kUserGroup},
        {"one who may give files away keeps both", 0600, 0, 0, true, 0600, 0, 0},
    };
    for (const auto& c : cases) {
        FakeFileSystem files;
        FakeNode& old = files.addFile("/work/chart.svg", kOldChart);
        old.mode = c.oldMode;
        old.owner = c.oldOwner;
        old.group = c.oldGroup;
        files.mayGiveFilesAway = c.mayGiveAway;
        ASSERT_TRUE(chart::writeChart("/work/chart.svg", kChart, files).ok()) << c.why;
        // Looked up afresh, because the name now belongs to another node. The reference old must
        // not be used after the write: the node it refers to may be gone once its name is taken.
        const FakeNode* chart = files.node("/work/chart.svg");
        EXPECT_EQ(chart->mode, c.mode) << c.why;
        EXPECT_EQ(chart->owner, c.owner) << c.why;
        EXPECT_EQ(chart->group, c.group) << c.why;
    }
    // With no old chart there is nothing to copy from, so the mode and owner are those the file
    // was created with.
    FakeFileSystem files;
    ASSERT_TRUE(chart::writeChart("/work/new.svg", kChart, files).ok());
    EXPECT_EQ(files.node("/work/new.svg")->mode, chartfake::kUmaskedNewMode);
    EXPECT_EQ(files.node("/work/new.svg")->owner, chartfake::kUser);
}

// A stop in the middle of a chart: the temporary file removed and the old
// chart whole ("no chart written"); straight to a FIFO, the reader has part
// of it ("cut short"); once the chart is in place, a stop says nothing and
// leaves it.
TEST(ChartFilesOnTheFake, AStopMidWriteLeavesTheOldChartOrSaysTheChartIsCutShort) {
    {
        FakeFileSystem files;
        files.addFile("/work/chart.svg", kOldChart);
        files.mostBytesPerWrite = 5;
        // The stop comes as the third write begins, before it takes a byte. Two writes of five are
        // done by then, so the temporary file exists and holds ten of the 25 bytes.
        files.stopAtWrite = 3;
        // A real signal would end the process; the fake throws instead, which lets the test look
        // at what is left.
        EXPECT_THROW(chart::writeChart("/work/chart.svg", kChart, files), FakeStop);
        EXPECT_EQ(files.standardError, "solargeom-chart: stopped by SIGINT: no chart written\n");
        EXPECT_EQ(files.node("/work/chart.svg")->contents, kOldChart);
        EXPECT_EQ(files.namesIn("/work"), std::vector<std::string>{"chart.svg"}) << "the temporary file removed";
    }
    {
        FakeFileSystem files;
        files.addNode("/work/chart.fifo", NodeType::fifo);
        files.mostBytesPerWrite = 5;
        files.stopAtWrite = 3;
        EXPECT_THROW(chart::writeChart("/work/chart.fifo", kChart, files), FakeStop);
        EXPECT_EQ(files.standardError, "solargeom-chart: stopped by SIGINT: the chart is cut short\n");
        // That is "<svg>the n". Bytes given to a FIFO cannot be taken back, which is why the
        // message differs from the one above.
        EXPECT_EQ(files.node("/work/chart.fifo")->contents, kChart.substr(0, 10)) << "two writes of five bytes";
        EXPECT_EQ(files.node("/work/chart.fifo")->type, NodeType::fifo);
    }
    {
        FakeFileSystem files;
        files.addFile("/work/chart.svg", kOldChart);
        ASSERT_TRUE(chart::writeChart("/work/chart.svg", kChart, files).ok());
        // Sent by hand after writeChart has returned. The rename has marked the chart as in place,
        // so the stop must neither print nor remove anything.
        EXPECT_THROW(files.stop(SIGTERM), FakeStop);
        EXPECT_EQ(files.standardError, "");
        EXPECT_EQ(files.node("/work/chart.svg")->contents, kChart);
    }
}

// Another chart's temporary file of the same random name is never taken
// over: the next name is tried.
TEST(ChartFilesOnTheFake, ATemporaryNameInUseIsPassedOver) {
    FakeFileSystem files;
    // This tests something only while it is the first name tried: a dot, the chart's name,
    // .partial- and the random part. If the form of temporary names changes, this line has to
    // change with it.
    files.addFile("/work/.chart.svg.partial-beef", "another chart's half");
    ASSERT_TRUE(chart::writeChart("/work/chart.svg", kChart, files).ok());
    // Checked as well as the success, since a writer that opened the existing file would also end
    // with a good chart, at the cost of the other one's half.
    EXPECT_EQ(files.node("/work/.chart.svg.partial-beef")->contents, "another chart's half");
    EXPECT_EQ(files.node("/work/chart.svg")->contents, kChart);
}

}  // namespace
