// Every command the documents show with its output is run, and what the
// programs print is compared with what the document shows: in README.md and
// docs/*.md an indented block's line "$ command", in the manual pages
// (docs/*.1) a line "$ command" of an example block (.EX or .nf), the lines
// after it up to the next command or the block's end being what it prints.
// The commands are found in the documents themselves, so one added later is
// tried too.
//
// The commands of one document run in order, by /bin/sh, in one folder of
// their own that holds a copy of examples/ (so a command may make a file a
// later one reads, and a `cd` holds for the commands after it), with the
// built programs first on the PATH and the folder as HOME; the manual pages'
// /usr/share/doc/solargeom/examples is that copy. Standard error goes where
// standard output goes, as a terminal shows both. A shown line "..." stands
// for any lines, none too.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/process_runner.h"

namespace {

using testsupport::ProgramOutcome;
using testsupport::ProgramRun;
using testsupport::readFile;
using testsupport::TempDir;

constexpr std::string_view kIndent = "    ";  // a Markdown code block's
constexpr std::string_view kPrompt = "$ ";
constexpr std::string_view kAnyLines = "...";

struct ShownCommand {
    std::string where;  // "docs/shading.md:64"
    std::string command;
    std::vector<std::string> output;
    // A manual page shows a command alone for what it does (a report, a
    // chart written), not for what it prints: it is run, and must succeed.
    bool outputShown = true;
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool isCommand(const std::string& line) { return line.starts_with(std::string(kIndent) + std::string(kPrompt)); }

// The shown commands of a Markdown document's `lines`, `name` as the
// failures call it.
std::vector<ShownCommand> shownCommands(const std::vector<std::string>& lines, const std::string& name) {
    std::vector<ShownCommand> commands;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (!isCommand(lines[at])) continue;
        ShownCommand shown;
        shown.where = name + ":" + std::to_string(at + 1);
        shown.command = lines[at].substr(kIndent.size() + kPrompt.size());
        while (shown.command.ends_with('\\') && at + 1 < lines.size()) {
            ++at;
            shown.command += "\n" + lines[at].substr(std::min(kIndent.size(), lines[at].size()));
        }
        while (at + 1 < lines.size() && lines[at + 1].starts_with(kIndent) && !isCommand(lines[at + 1])) {
            shown.output.push_back(lines[++at].substr(kIndent.size()));
        }
        commands.push_back(shown);
    }
    return commands;
}

std::vector<ShownCommand> commandsIn(const std::string& path, const std::string& name) {
    return shownCommands(linesOf(readFile(path)), name);
}

// Where the manual pages' examples are installed, and the roff requests
// that begin and end an example block.
constexpr std::string_view kInstalledExamples = "/usr/share/doc/solargeom/examples";
constexpr std::string_view kExampleBegins[] = {".EX", ".nf"};
constexpr std::string_view kExampleEnds[] = {".EE", ".fi"};

bool isOneOf(const std::string& line, std::span<const std::string_view> requests) {
    return std::any_of(requests.begin(), requests.end(),
                       [&](std::string_view request) { return line.starts_with(request); });
}

// A roff text line as the manual shows it: the escapes the pages use.
std::string unescaped(const std::string& line) {
    static const std::pair<std::string_view, std::string_view> kEscapes[] = {
        {"\\-", "-"}, {"\\e", "\\"}, {"\\(aq", "'"}, {"\\(de", "\xC2\xB0"}, {"\\&", ""}};
    std::string text;
    for (std::size_t at = 0; at < line.size();) {
        const auto escape = std::find_if(std::begin(kEscapes), std::end(kEscapes), [&](const auto& pair) {
            return std::string_view(line).substr(at).starts_with(pair.first);
        });
        if (escape == std::end(kEscapes)) {
            text += line[at++];
        } else {
            text += escape->second;
            at += escape->first.size();
        }
    }
    return text;
}

// The shown commands of a manual page: the lines of its example blocks,
// unescaped, read as a Markdown document's indented blocks are.
std::vector<ShownCommand> manualCommandsIn(const std::string& path, const std::string& name) {
    const std::vector<std::string> lines = linesOf(readFile(path));
    std::vector<std::string> asMarkdown;  // a line for each of the page's, so that its line numbers hold
    bool inExample = false;
    for (const std::string& line : lines) {
        if (isOneOf(line, inExample ? std::span(kExampleEnds) : std::span(kExampleBegins))) {
            inExample = !inExample;
            asMarkdown.emplace_back();  // a block's end
        } else {
            asMarkdown.push_back(inExample ? std::string(kIndent) + unescaped(line) : std::string());
        }
    }
    std::vector<ShownCommand> commands = shownCommands(asMarkdown, name);
    for (ShownCommand& shown : commands) shown.outputShown = !shown.output.empty();
    return commands;
}

// Whether `printed` is `shown`, each "..." of it any run of lines.
bool sameLines(const std::vector<std::string>& shown, std::size_t s, const std::vector<std::string>& printed,
               std::size_t p) {
    if (s == shown.size()) return p == printed.size();
    if (shown[s] == kAnyLines) {
        for (std::size_t skip = p; skip <= printed.size(); ++skip) {
            if (sameLines(shown, s + 1, printed, skip)) return true;
        }
        return false;
    }
    return p < printed.size() && shown[s] == printed[p] && sameLines(shown, s + 1, printed, p + 1);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A folder for one document's commands: examples/ and bin/ with the programs.
void prepare(const TempDir& dir) {
    std::filesystem::copy(std::string(SOLARGEOM_SOURCE) + "/examples", dir.file("examples"));
    std::filesystem::create_directory(dir.file("bin"));
    for (const char* program :
         {SOLARGEOM_BINARY, SOLARGEOM_CHART_BINARY, SOLARGEOM_TABLE_BINARY, SOLARGEOM_DAYS_BINARY}) {
        const std::filesystem::path built(program);
        std::filesystem::create_symlink(built, dir.file("bin/" + built.filename().string()));
    }
}

// The folder a document's commands have reached (a `cd` holds for the
// commands after it), kept in a file outside the folder they see.
struct ShellState {
    TempDir where;
    std::string folder;
};

ProgramOutcome runShown(const TempDir& dir, ShellState& state, std::string command) {
    for (std::size_t at; (at = command.find(kInstalledExamples)) != std::string::npos;) {
        command.replace(at, kInstalledExamples.size(), dir.file("examples"));
    }
    if (state.folder.empty()) state.folder = dir.path();
    const std::string reached = state.where.file("folder");
    ProgramRun run;
    run.program = "/bin/sh";
    run.arguments = {"-c", "PATH='" + dir.file("bin") + "':\"$PATH\"; HOME='" + dir.path() + "'; exec 2>&1\n" +
                               command + "\nshown=$?; pwd > '" + reached + "'; exit $shown"};
    run.workingDirectory = state.folder;
    ProgramOutcome outcome = runProgram(run);
    std::string folder = readFile(reached);
    if (folder.ends_with('\n')) folder.pop_back();
    state.folder = folder;
    return outcome;
}

std::vector<std::string> documents() {
    std::vector<std::string> names = {"README.md"};
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SOLARGEOM_SOURCE) + "/docs")) {
        const std::filesystem::path extension = entry.path().extension();
        if (extension == ".md" || extension == ".1") names.push_back("docs/" + entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DocsCommands, EveryShownCommandPrintsWhatTheDocumentShows) {
    bool anyShown = false;
    for (const std::string& name : documents()) {
        const std::string path = std::string(SOLARGEOM_SOURCE) + "/" + name;
        const std::vector<ShownCommand> commands =
            name.ends_with(".1") ? manualCommandsIn(path, name) : commandsIn(path, name);
        if (commands.empty()) continue;
        anyShown = true;
        TempDir dir;
        prepare(dir);
        ShellState state;
        for (const ShownCommand& shown : commands) {
            const ProgramOutcome outcome = runShown(dir, state, shown.command);
            EXPECT_TRUE(outcome.exitStatus.has_value()) << shown.where << ": " << outcome.describe();
            if (!shown.outputShown) {
                EXPECT_TRUE(outcome.exitedWith(0)) << shown.where << ": $ " << shown.command << "\n"
                                                   << outcome.describe() << outcome.standardOutput;
                continue;
            }
            EXPECT_TRUE(sameLines(shown.output, 0, linesOf(outcome.standardOutput), 0))
                << shown.where << ": $ " << shown.command << "\nshown:\n"
                << joined(shown.output) << "printed:\n"
                << outcome.standardOutput;
        }
    }
    EXPECT_TRUE(anyShown) << "no document shows a command: the reading of the documents has gone wrong";
}

// The reading itself, on a document of our own: a command's output runs to
// the next command or the block's end, and "..." stands for any lines.
TEST(DocsCommands, ShownOutputIsReadToTheBlocksEndAndDotsStandForAnyLines) {
    TempDir dir;
    testsupport::writeFile(
        dir.file("doc.md"),
        "Text.\n\n    $ one\n    a\n    ...\n    z\n    $ two \\\n    --more\n\nAfter.\n    $ three\n");
    const std::vector<ShownCommand> commands = commandsIn(dir.file("doc.md"), "doc.md");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].where, "doc.md:3");
    EXPECT_EQ(commands[0].output, (std::vector<std::string>{"a", "...", "z"}));
    EXPECT_EQ(commands[1].command, "two \\\n--more");
    EXPECT_TRUE(commands[1].output.empty());
    EXPECT_TRUE(commands[2].output.empty());
    const std::vector<std::string> shown = commands[0].output;
    EXPECT_TRUE(sameLines(shown, 0, {"a", "z"}, 0));
    EXPECT_TRUE(sameLines(shown, 0, {"a", "b", "c", "z"}, 0));
    EXPECT_FALSE(sameLines(shown, 0, {"a", "b"}, 0));
    EXPECT_FALSE(sameLines(shown, 0, {"a", "z", "extra"}, 0));
}

}  // namespace

namespace {

// A manual page's example blocks: its escapes undone, the lines before a
// block's first command no command's output, a command alone not held to
// printing nothing, and the page's own line numbers.
TEST(DocsCommands, AManualPagesExampleBlocksAreReadUnescaped) {
    TempDir dir;
    testsupport::writeFile(dir.file("page.1"),
                           ".SH EXAMPLES\n.nf\n$ tool \\-\\-flag \\(aqa\\(aq \\e\n    more\nline \\-1\n.fi\ntext\n"
                           ".RS\n.EX\nprog: shown alone\n$ quiet\n.EE\n.RE\n$ outside\n");
    const std::vector<ShownCommand> commands = manualCommandsIn(dir.file("page.1"), "page.1");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].where, "page.1:3");
    EXPECT_EQ(commands[0].command, "tool --flag 'a' \\\n    more");
    EXPECT_EQ(commands[0].output, std::vector<std::string>{"line -1"});
    EXPECT_TRUE(commands[0].outputShown);
    EXPECT_EQ(commands[1].where, "page.1:11");
    EXPECT_EQ(commands[1].command, "quiet");
    EXPECT_FALSE(commands[1].outputShown);
}

}  // namespace
