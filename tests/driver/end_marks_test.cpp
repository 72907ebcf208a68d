// The end marks of a data file, each at each place in its 1024-byte chunks,
// in whole runs. The rule: the Ctrl-Z and NUL bytes that end a chunk are
// dropped and met again as the start of the next chunk; there, alone, they
// come to nothing and are the file's end, while followed by other bytes they
// are ordinary characters, as is a mark anywhere else in a chunk. So a mark
// that ends the file is not read, one inside a value is part of it, and one
// on a line after the tenth value is never read. And the console's end of
// input, typed or reached, at every read of both dialogues.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/in_process_run.h"
#include "tests/support/sample_site.h"

namespace {

using testsupport::blanks;
using testsupport::FakeOs;
using testsupport::ioReport;
using testsupport::kSampleReport;
using testsupport::runProgram;
namespace failures = testsupport::failures;

constexpr std::size_t kChunk = 1024;  // a data file's buffer

const std::string kValues = "1996 1 'Sample Farm' -5 40 -75 172 12 12 30";

// The sample's values spread with blanks so that the last one ends at byte `size`.
std::string valuesEndingAt(std::size_t size) {
    const std::string head = "1996 1 'Sample Farm' -5 40 -75 172 12 12";
    return head + blanks(size - head.size() - 3) + " 30";
}

// The values with the site name 'Sample<mark>Farm', the mark's last byte
// the last of the first chunk, and the line going on in the second.
std::string nameWithMarkEndingTheChunk(const std::string& mark) {
    const std::string head = "1996 1 ";
    const std::string nameStart = "'Sample";
    return head + blanks(kChunk - head.size() - nameStart.size() - mark.size()) + nameStart + mark +
           "Farm' -5 40 -75 172 12 12 30\n";
}

// The sample's report with another site name.
std::string sampleReportNamed(const std::string& name) {
    std::string report = kSampleReport;
    const std::string sample = "Sample Farm" + blanks(117);
    report.replace(report.find(sample), sample.size(), name + blanks(128 - name.size()));
    return report;
}

enum class Outcome { sampleReport, markInName, badReal };

struct Place {
    std::string (*contents)(const std::string& mark);
    Outcome outcome;
    const char* why;
};

const Place kPlaces[] = {
    {[](const std::string& m) { return kValues + m; }, Outcome::sampleReport, "right after the last value"},
    {[](const std::string& m) { return kValues + " " + m; }, Outcome::sampleReport, "after a blank"},
    {[](const std::string& m) { return kValues + "\r\n" + m; }, Outcome::sampleReport, "after the line end"},
    {[](const std::string& m) { return kValues + "\n" + m + "\n"; }, Outcome::sampleReport,
     "on a line of its own after the values: never read"},
    {[](const std::string& m) { return kValues + "\n" + m + "99 x\n"; }, Outcome::sampleReport,
     "starting a line after the values: never read"},
    {[](const std::string& m) { return valuesEndingAt(kChunk - m.size()) + m; }, Outcome::sampleReport,
     "the last bytes of the first chunk, right after the last value"},
    {[](const std::string& m) { return valuesEndingAt(kChunk) + m; }, Outcome::sampleReport,
     "alone in the second chunk, after a full first one"},
    {[](const std::string& m) { return valuesEndingAt(2 * kChunk - m.size()) + m; }, Outcome::sampleReport,
     "the last bytes of the second chunk"},
    {[](const std::string& m) { return valuesEndingAt(kChunk - m.size() - 1) + "\n" + m; }, Outcome::sampleReport,
     "the last bytes of the first chunk, after the line end"},
    {nameWithMarkEndingTheChunk, Outcome::markInName, "ending the first chunk, the name going on in the second"},
    {[](const std::string& m) { return "1996 1 'Sample" + m + "Farm' -5 40 -75 172 12 12 30\n"; }, Outcome::markInName,
     "inside the quoted name"},
    {[](const std::string& m) { return m + kValues + "\n"; }, Outcome::badReal, "the first bytes of the file"},
    {[](const std::string& m) { return "1996" + m + " 1 'Sample Farm' -5 40 -75 172 12 12 30\n"; }, Outcome::badReal,
     "right after the first value"},
    {[](const std::string& m) { return "1996 " + m + " 1 'Sample Farm' -5 40 -75 172 12 12 30\n"; }, Outcome::badReal,
     "between two values: a value of its own"},
};

TEST(EndMarks, EachMarkAtEachPlaceOfAChunk) {
    const std::string marks[] = {"\x1a", std::string(1, '\0'), std::string("\x1a\0", 2), std::string("\0\x1a", 2),
                                 "\x1a\x1a"};
    for (const std::string& mark : marks) {
        for (const Place& place : kPlaces) {
            const std::string name = (mark == "\x1a"     ? "Ctrl-Z "
                                      : mark.size() == 1 ? "NUL "
                                                         : "two marks ") +
                                     std::string(place.why);
            FakeOs fake;
            fake.addFile("site.dat", place.contents(mark));
            fake.keyboardInput = "2\nsite.dat\nreport.txt\n";
            const int status = runProgram(fake);
            switch (place.outcome) {
                case Outcome::sampleReport:
                    EXPECT_EQ(status, 0) << name << ": " << fake.errors;
                    EXPECT_EQ(fake.contentsOf("report.txt"), kSampleReport) << name;
                    break;
                case Outcome::markInName:
                    EXPECT_EQ(status, 0) << name << ": " << fake.errors;
                    EXPECT_EQ(fake.contentsOf("report.txt"), sampleReportNamed("Sample" + mark + "Farm")) << name;
                    break;
                case Outcome::badReal:
                    EXPECT_EQ(status, 1) << name;
                    EXPECT_EQ(fake.errors, ioReport(failures::kRealBadForm, testsupport::kRead, "site.dat")) << name;
                    EXPECT_EQ(fake.file("report.txt"), nullptr) << name;
                    break;
            }
        }
    }
}

// A file of nothing but marks, and the values cut short before a mark: the
// file ends before the tenth value.
TEST(EndMarks, AFileThatEndsInMarksBeforeTheTenthValueIsTheEndOfInput) {
    const std::string nineValues = "1996 1 'Sample Farm' -5 40 -75 172 12 12";
    const std::string contents[] = {"\x1a",
                                    std::string(1, '\0'),
                                    std::string(kChunk, '\x1a'),
                                    std::string(kChunk + 1, '\0'),
                                    nineValues + "\x1a",
                                    nineValues + "\n" + '\0',
                                    nineValues + blanks(kChunk - nineValues.size() - 1) + "\x1a"};
    for (const std::string& file : contents) {
        FakeOs fake;
        fake.addFile("site.dat", file);
        fake.keyboardInput = "2\nsite.dat\nreport.txt\n";
        EXPECT_EQ(runProgram(fake), 1) << file.size() << " bytes";
        EXPECT_EQ(fake.errors, ioReport(failures::kEndOfInput, testsupport::kRead, "site.dat")) << file.size();
    }
}

// The end of console input at every read of both dialogues: Ctrl-Z typed
// before Enter at a terminal, whatever else the line holds, and redirected
// input that runs out. Either ends the run at that read with F6501 on the
// console, before any report file is named.
TEST(EndMarks, TheEndOfConsoleInputAtEveryReadIsTheEndOfInput) {
    const std::vector<std::vector<std::string>> dialogues = {
        {"1", "1996", "1", "Sample Farm", "-5", "40", "-75", "172", "12", "12", "30", "report.txt"},
        {"2", "site.dat", "report.txt"},
    };
    for (const std::vector<std::string>& answers : dialogues) {
        for (std::size_t read = 0; read < answers.size(); ++read) {
            std::string before;
            for (std::size_t i = 0; i < read; ++i) before += answers[i] + "\n";
            const struct {
                bool terminal;
                std::string keyboard;
                const char* how;
            } ends[] = {
                {true, before + "\x1a\r\n" + answers[read] + "\n", "Ctrl-Z typed alone"},
                {true, before + answers[read] + "\x1a\r\n" + answers[read] + "\n", "Ctrl-Z after the answer"},
                {false, before, "redirected input that ends"},
            };
            for (const auto& end : ends) {
                const std::string why = std::string(end.how) + " at read " + std::to_string(read + 1) + " of " +
                                        (answers.size() > 3 ? "console" : "file") + " entry";
                FakeOs fake;
                fake.keyboardIsTerminal = end.terminal;
                fake.screenIsTerminal = end.terminal;
                fake.addFile("site.dat", testsupport::kSampleData);
                fake.keyboardInput = end.keyboard;
                EXPECT_EQ(runProgram(fake), 1) << why;
                EXPECT_EQ(fake.errors, ioReport(failures::kEndOfInput, testsupport::kRead, "CON")) << why;
                EXPECT_EQ(fake.file("report.txt"), nullptr) << why;
            }
        }
    }
}

}  // namespace
