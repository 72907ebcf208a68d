// Every command the documents show with its output (README.md and
// docs/*.md: an indented block's line "$ command", the lines after it up to
// the next command or the block's end being what it prints) is run, and
// what the programs print is compared with what the document shows. The
// commands are found in the documents themselves, so one added later is
// tried too.
//
// The commands of one document run in order, by /bin/sh, in one folder of
// their own that holds a copy of examples/ (so a command may make a file a
// later one reads), with the built programs first on the PATH; standard
// error goes where standard output goes, as a terminal shows both. A shown
// line "..." stands for any lines, none too.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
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

// The shown commands of one document, `name` as the failures call it.
std::vector<ShownCommand> commandsIn(const std::string& path, const std::string& name) {
    const std::vector<std::string> lines = linesOf(readFile(path));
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
    for (const char* program : {SOLARGEOM_BINARY, SOLARGEOM_CHART_BINARY, SOLARGEOM_TABLE_BINARY}) {
        const std::filesystem::path built(program);
        std::filesystem::create_symlink(built, dir.file("bin/" + built.filename().string()));
    }
}

ProgramOutcome runShown(const TempDir& dir, const std::string& command) {
    ProgramRun run;
    run.program = "/bin/sh";
    run.arguments = {"-c", "PATH=\"$PWD/bin:$PATH\"; exec 2>&1\n" + command};
    run.workingDirectory = dir.path();
    return runProgram(run);
}

std::vector<std::string> documents() {
    std::vector<std::string> names = {"README.md"};
    for (const auto& entry : std::filesystem::directory_iterator(std::string(SOLARGEOM_SOURCE) + "/docs")) {
        if (entry.path().extension() == ".md") names.push_back("docs/" + entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DocsCommands, EveryShownCommandPrintsWhatTheDocumentShows) {
    bool anyShown = false;
    for (const std::string& name : documents()) {
        const std::vector<ShownCommand> commands = commandsIn(std::string(SOLARGEOM_SOURCE) + "/" + name, name);
        if (commands.empty()) continue;
        anyShown = true;
        TempDir dir;
        prepare(dir);
        for (const ShownCommand& shown : commands) {
            const ProgramOutcome outcome = runShown(dir, shown.command);
            EXPECT_TRUE(outcome.exitStatus.has_value()) << shown.where << ": " << outcome.describe();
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
    testsupport::writeFile(dir.file("doc.md"),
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
