// A null answer at every free-form read of a run: at the menu, at each of the
// nine free-form prompts of console entry and at each value of a data file.
// A null value leaves its item as it was and is no failure; nothing is asked
// again except the menu's choice prompt, since the choice is then still
// neither 1 nor 2. The record starts with every number zero and the name
// blank, so a null answer's run is, byte for byte, the run with 0 typed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/in_process_run.h"
#include "tests/support/sample_site.h"

namespace {

using testsupport::blanks;
using testsupport::FakeOs;
using testsupport::kSampleData;
using testsupport::kSampleReport;
using testsupport::runProgram;

// One value alone, a slash, a null before a value that is never read, a
// blank and comma, and a repeated null.
const std::string kNullAnswers[] = {",", "/", ",9", " , ", "2*"};

const std::string kChoicePrompt = "\r\n" + testsupport::kChoicePromptText;

struct DialogueRun {
    int status;
    std::string screen, errors, report;
};

DialogueRun dialogue(const std::string& keyboard, bool terminal, const std::string& data = kSampleData) {
    FakeOs fake;
    fake.keyboardIsTerminal = terminal;
    fake.screenIsTerminal = terminal;
    fake.addFile("site.dat", data);
    fake.keyboardInput = keyboard;
    const int status = runProgram(fake);
    return {status, fake.screen, fake.errors, fake.contentsOf("report.txt")};
}

void expectSameRun(const DialogueRun& got, const DialogueRun& expected, const std::string& why) {
    EXPECT_EQ(got.status, expected.status) << why;
    EXPECT_EQ(got.screen, expected.screen) << why;
    EXPECT_EQ(got.errors, expected.errors) << why;
    EXPECT_EQ(got.report, expected.report) << why;
}

TEST(NullAnswers, AtTheMenuTheChoicePromptIsAskedAgain) {
    for (const bool terminal : {false, true}) {
        const DialogueRun clean = dialogue("2\nsite.dat\nreport.txt\n", terminal);
        ASSERT_EQ(clean.report, kSampleReport);
        const std::size_t menuEnd = clean.screen.find(kChoicePrompt) + kChoicePrompt.size();
        for (const std::string& null : kNullAnswers) {
            for (const std::string& before : {std::string(), std::string("3\n")}) {
                const std::string why =
                    "\"" + null + "\" after \"" + before + "\"" + (terminal ? " at a terminal" : "");
                const DialogueRun got = dialogue(before + null + "\n2\nsite.dat\nreport.txt\n", terminal);
                const std::string prompts = before.empty() ? kChoicePrompt : kChoicePrompt + kChoicePrompt;
                DialogueRun expected = clean;
                expected.screen.insert(menuEnd, prompts);
                expectSameRun(got, expected, why);
            }
        }
    }
}

// The answers of console entry, the sample's, in prompt order; the name is
// read whole, so a null value has no meaning there.
const std::vector<std::string> kConsoleAnswers = {"1996", "1",   "Sample Farm", "-5", "40",
                                                  "-75",  "172", "12",          "12", "30"};
constexpr std::size_t kNameAnswer = 2;

std::string consoleKeyboard(const std::vector<std::string>& answers) {
    std::string keyboard = "1\n";
    for (const std::string& answer : answers) keyboard += answer + "\n";
    return keyboard + "report.txt\n";
}

TEST(NullAnswers, AtEachPromptOfConsoleEntryTheValueStaysAsItWas) {
    for (const bool terminal : {false, true}) {
        for (std::size_t prompt = 0; prompt < kConsoleAnswers.size(); ++prompt) {
            if (prompt == kNameAnswer) continue;
            std::vector<std::string> answers = kConsoleAnswers;
            answers[prompt] = std::string(1, '0');  // (not from a literal: GCC 12 -O3 warns falsely of it)
            const DialogueRun zero = dialogue(consoleKeyboard(answers), terminal);
            for (const std::string& null : kNullAnswers) {
                answers[prompt] = null;
                expectSameRun(
                    dialogue(consoleKeyboard(answers), terminal), zero,
                    "\"" + null + "\" at prompt " + std::to_string(prompt + 1) + (terminal ? " at a terminal" : ""));
            }
        }
    }
}

// The sample's ten data values; a null in place of each.
const std::vector<std::string> kDataValues = {"1996", "1", "'Sample Farm'", "-5", "40", "-75", "172", "12", "12", "30"};

std::string dataFile(const std::vector<std::string>& values, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i == 0 ? "" : separator) + values[i];
    return text + "\n";
}

TEST(NullAnswers, AtEachValueOfADataFileTheValueStaysAsItWas) {
    const std::string keyboard = "2\nsite.dat\nreport.txt\n";
    for (std::size_t value = 0; value < kDataValues.size(); ++value) {
        std::vector<std::string> values = kDataValues;
        values[value] = value == kNameAnswer ? "''" : "0";
        const DialogueRun zero = dialogue(keyboard, false, dataFile(values, ","));
        if (value == kNameAnswer) {
            std::string blankNamed = kSampleReport;
            blankNamed.replace(blankNamed.find("Sample Farm"), 11, blanks(11));
            EXPECT_EQ(zero.report, blankNamed) << "an empty quoted name leaves the name blank";
        }
        // An empty value between commas is null; so is one before the first
        // comma. A comma that ends a line makes none, so the tenth is ",,".
        values[value] = "";
        std::string nullFile = dataFile(values, ",");
        if (value + 1 == kDataValues.size()) nullFile.insert(nullFile.end() - 1, ',');
        expectSameRun(dialogue(keyboard, false, nullFile), zero, "a null as data value " + std::to_string(value + 1));
    }
}

}  // namespace
