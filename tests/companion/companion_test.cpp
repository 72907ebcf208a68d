// The companions' shared layer: the command line's kinds of argument, the
// report's clock and the counting of characters.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "companion/code_points.h"
#include "companion/command_line.h"
#include "companion/report_clock.h"

namespace {

using companion::ArgumentKind;

TEST(CompanionCommandLine, EachArgumentIsOfItsKind) {
    struct Case {
        std::string_view argument;
        ArgumentKind kind;
    };
    const Case cases[] = {
        {"report.txt", ArgumentKind::name}, {"-", ArgumentKind::name},  // a lone "-" is a name
        {"--", ArgumentKind::endOfOptions}, {"--help", ArgumentKind::help},     {"--version", ArgumentKind::version},
        {"-o", ArgumentKind::option},       {"--helpme", ArgumentKind::option}, {"--format=csv", ArgumentKind::option},
        {"", ArgumentKind::name},
    };
    for (const Case& c : cases) EXPECT_EQ(companion::argumentKind(c.argument), c.kind) << c.argument;
}

TEST(CompanionCommandLine, AnUnknownOptionEndsTheCommandWithItsName) {
    companion::Request request = companion::Request::run;
    std::string usageError;
    EXPECT_FALSE(companion::endsTheCommand(ArgumentKind::name, "a.txt", request, usageError));
    EXPECT_TRUE(companion::endsTheCommand(ArgumentKind::option, "-x", request, usageError));
    EXPECT_EQ(usageError, "unknown option \"-x\"");
    // Quoted as a terminal can show it: a stray byte and an escape as "?",
    // UTF-8 kept, a long one cut between whole characters.
    EXPECT_TRUE(companion::endsTheCommand(ArgumentKind::option, "--z\xFCrich\x1B[2J", request, usageError));
    EXPECT_EQ(usageError, "unknown option \"--z?rich?[2J\"");
    std::string accents = "--";
    for (int i = 0; i < 70; ++i) accents += "\xC3\xA9";  // é, two bytes each
    EXPECT_TRUE(companion::endsTheCommand(ArgumentKind::option, accents, request, usageError));
    EXPECT_EQ(usageError, "unknown option \"" + accents.substr(0, 2 + 58 * 2) + "...\"");
    EXPECT_EQ(request, companion::Request::run);
    EXPECT_TRUE(companion::endsTheCommand(ArgumentKind::version, "--version", request, usageError));
    EXPECT_EQ(request, companion::Request::version);
}

TEST(CompanionReportClock, TheHeadingWordsAndTheEnumAgree) {
    using companion::ReportClock;
    EXPECT_EQ(companion::clockOfWord("SUMMER"), ReportClock::summer);
    EXPECT_EQ(companion::clockOfWord("WINTER"), ReportClock::winter);
    for (const std::string_view other : {"summer", "SUMMER TIME", "", "WINTER "}) {
        EXPECT_FALSE(companion::clockOfWord(other).has_value()) << other;
    }
    EXPECT_EQ(companion::clockHeadingText(ReportClock::summer), "SUMMER TIME");
    EXPECT_EQ(companion::clockHeadingText(ReportClock::winter), "WINTER TIME");
    EXPECT_EQ(companion::clockName(ReportClock::summer), "summer time");
    EXPECT_EQ(companion::clockName(ReportClock::winter), "winter time");
    // Clocks sort as their words do, so what is ordered by clock keeps the order it had by word.
    EXPECT_LT(ReportClock::summer, ReportClock::winter);
}

// An option's value is taken from "--name=VALUE" or from the argument after
// "--name" (or its short name), and only from those: a longer option that
// begins with the name is another option.
TEST(CompanionCommandLine, AnOptionsValueComesFromItsOwnArgumentOrTheNext) {
    using companion::OptionValue;
    constexpr companion::ValuedOption kOutput{"--output", "-o"};
    struct Case {
        std::vector<std::string_view> arguments;
        OptionValue found;
        std::string_view value;
        std::size_t after;  // where the reading stands after it
        const char* why;
    };
    const Case cases[] = {
        {{"--output", "chart.svg"}, OptionValue::given, "chart.svg", 1, "the value is the next argument"},
        {{"-o", "chart.svg"}, OptionValue::given, "chart.svg", 1, "so it is after the short name"},
        {{"--output=chart.svg", "day.txt"}, OptionValue::given, "chart.svg", 0, "the value in the argument itself"},
        {{"--output="}, OptionValue::given, "", 0, "an empty value is a value (the program refuses it)"},
        {{"--output", "--help"}, OptionValue::given, "--help", 1, "the next argument, whatever it looks like"},
        {{"--output"}, OptionValue::missing, "", 0, "nothing follows"},
        {{"-o"}, OptionValue::missing, "", 0, "nothing follows the short name"},
        {{"--outputs", "x"}, OptionValue::notThisOption, "", 0, "a longer option"},
        {{"-o=chart.svg"}, OptionValue::notThisOption, "", 0, "the short name takes no '='"},
        {{"--out", "x"}, OptionValue::notThisOption, "", 0, "no abbreviation"},
        {{"day.txt"}, OptionValue::notThisOption, "", 0, "a name"},
    };
    for (const Case& c : cases) {
        std::size_t at = 0;
        std::string_view value;
        EXPECT_EQ(companion::readOptionValue(kOutput, c.arguments, at, value), c.found) << c.why;
        EXPECT_EQ(value, c.value) << c.why;
        EXPECT_EQ(at, c.after) << c.why;
    }
}

// What a program's reading of its command line sees, argument by argument:
// the first "--" is taken by the reader and ends the options; after it every
// argument is a name and no option takes a value.
TEST(CompanionCommandLine, TheReaderTakesTheEndOfOptionsAndOptionValues) {
    constexpr companion::ValuedOption kOutput{"--output", "-o"};
    struct Case {
        std::vector<std::string_view> arguments;
        std::vector<std::string_view> seen;  // "value:" for an option's value, else the argument and its kind
        const char* why;
    };
    const auto read = [&](const std::vector<std::string_view>& arguments) {
        std::vector<std::string> seen;
        for (companion::ArgumentReader reader(arguments); reader.next();) {
            if (reader.valueOf(kOutput) == companion::OptionValue::given) {
                seen.push_back("value:" + std::string(reader.value()));
            } else {
                const bool name = reader.kind() == companion::ArgumentKind::name;
                seen.push_back(std::string(reader.argument()) + (name ? " name" : " other"));
            }
        }
        return seen;
    };
    const Case cases[] = {
        {{"a.txt", "--", "-o", "--"}, {"a.txt name", "-o name", "-- name"}, "after \"--\" all are names, \"--\" too"},
        {{"-o", "--", "b.txt"}, {"value:--", "b.txt name"}, "a value is the next argument, even \"--\""},
        {{"--", "--output=x"}, {"--output=x name"}, "no option after the end of options"},
        {{"--help", "-x"}, {"--help other", "-x other"}, "the others are left to the program"},
        {{}, {}, "nothing"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> seen = read(c.arguments);
        EXPECT_EQ(std::vector<std::string>(c.seen.begin(), c.seen.end()), seen) << c.why;
    }
}

TEST(CompanionCodePoints, CharactersAreCountedNotBytes) {
    struct Case {
        std::string_view text;
        std::size_t characters;
    };
    const Case cases[] = {
        {"", 0},
        {"Sample Farm", 11},
        {"40.00\xC2\xB0 N", 8},       // the degree sign is two bytes, one character
        {"\xE2\x82\xAC", 1},          // a three-byte character
        {"\xF0\x9F\x8C\x9E sun", 5},  // a four-byte character
        {"caf\xE9", 4},               // a Latin-1 byte, not UTF-8, counts as one
    };
    for (const Case& c : cases) EXPECT_EQ(companion::codePointCount(c.text), c.characters) << c.text;
    EXPECT_EQ(companion::kDegreeSign, "\xC2\xB0");
}

}  // namespace
