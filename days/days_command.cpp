/*
 * Reads the command line into a DaysCommand. Each argument is offered first to the number options,
 * then to --replace, then to endsTheCommand, and what none of them takes is kept as a name. The
 * first usage error ends the reading. The names are counted only after the last argument, so
 * options and names may be mixed, and dataFile and folder are filled only when there are exactly
 * two names and neither is empty.
 */
#include "days/days_command.h"

#include <charconv>
#include <optional>
#include <vector>

namespace days {
namespace {

constexpr companion::ValuedOption kFirstOption{"--first", {}};
constexpr companion::ValuedOption kLastOption{"--last", {}};
constexpr companion::ValuedOption kDayOfMonthOption{"--day-of-month", {}};
constexpr companion::ValuedOption kEveryOption{"--every", {}};
constexpr std::string_view kReplaceOption = "--replace";
constexpr int kMostEvery = kMostDaysInYear;  // a larger step chooses the first day alone, as this does

struct NumberOption {
    const companion::ValuedOption* option;
    int least;
    int most;
    const char* what;  // "a day of the year"
};

// A whole number of decimal digits from `least` to `most`.
std::optional<int> wholeNumber(std::string_view text, int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars would take a minus sign, so that is refused by hand; a plus sign or a leading
    // blank it refuses itself. The comparison of `end` turns away "12x", and a number too large
    // for an int comes back as an error.
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (value < least || value > most) return std::nullopt;
    return value;
}

std::string rangeText(const NumberOption& number) {
    return std::string(number.what) + ", " + std::to_string(number.least) + " to " + std::to_string(number.most);
}

// Holds a table that pairs each number option with the place its value goes. The table points into
// the command and into this object's own every_, so the command must outlive it and a copy would
// still write to the first object's every_.
class CommandReading {
public:
    explicit CommandReading(DaysCommand& command)
        : command_(command),
          numbers_{{{&kFirstOption, 1, kMostDaysInYear, "a day of the year"}, &command.choice.first},
                   {{&kLastOption, 1, kMostDaysInYear, "a day of the year"}, &command.choice.last},
                   {{&kDayOfMonthOption, 1, kMostDaysInMonth, "a day of the month"}, &command.choice.dayOfMonth},
                   {{&kEveryOption, 1, kMostEvery, "a count of days"}, &every_}} {}

    // Whether the reader's argument is one of the numbers' options; a usage
    // error is set when its value is wrong.
    bool takeNumber(companion::ArgumentReader& reader) {
        for (auto& [number, into] : numbers_) {
            const companion::OptionValue given = reader.valueOf(*number.option);
            if (given == companion::OptionValue::notThisOption) continue;
            const std::string name(number.option->name);
            if (given == companion::OptionValue::missing) {
                // An error still returns true, because the argument was this option's; the caller
                // has to look at usageError after each true.
                command_.usageError = name + " needs " + rangeText(number);
            } else if (into->has_value()) {
                // A value already in place is the sign of an earlier use, which is why each target
                // is an optional.
                command_.usageError = companion::givenTwice(*number.option);
            } else if (const std::optional<int> value = wholeNumber(reader.value(), number.least, number.most)) {
                *into = value;
            } else {
                command_.usageError =
                    name + " " + companion::quotedArgument(reader.value()) + " is not " + rangeText(number);
            }
            return true;
        }
        return false;
    }

    // choice.every has a default and could not show whether --every was given, so the value waits
    // in every_ and is handed over once the arguments are read.
    void finish() { command_.choice.every = every_.value_or(1); }

private:
    DaysCommand& command_;
    std::optional<int> every_;
    std::vector<std::pair<NumberOption, std::optional<int>*>> numbers_;
};

}  // namespace

DaysCommand readDaysCommand(std::span<const std::string_view> arguments) {
    DaysCommand command;
    CommandReading reading(command);
    std::vector<std::string> names;
    for (companion::ArgumentReader reader(arguments); reader.next();) {
        if (reading.takeNumber(reader)) {
            if (!command.usageError.empty()) return command;
        } else if (reader.kind() == companion::ArgumentKind::option && reader.argument() == kReplaceOption) {
            if (command.replace) {
                command.usageError = std::string(kReplaceOption) + " is given twice";
                return command;
            }
            command.replace = true;
        } else if (companion::endsTheCommand(reader.kind(), reader.argument(), command.request, command.usageError)) {
            return command;
        } else {
            names.emplace_back(reader.argument());
        }
    }
    reading.finish();
    if (names.size() < 2) {
        command.usageError = names.empty() ? "no data file and no folder named" : "no folder named";
    } else if (names.size() > 2) {
        command.usageError = "one data file and one folder, not " + std::to_string(names.size()) + " names";
    } else if (names[0].empty() || names[1].empty()) {
        command.usageError = "an empty name";
    } else {
        command.dataFile = names[0];
        command.folder = names[1];
    }
    return command;
}

}  // namespace days
