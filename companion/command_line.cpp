/*
 * Sorts and reads a command line's arguments, and writes the program's answers and failures.
 * ArgumentReader steps through the span and takes the first "--" itself. While options last,
 * valueOf lends its position to readOptionValue, which moves it onto a separate value, so that the
 * following next() goes on after that value. argumentKind knows no program's own options, so these
 * must be tried through valueOf before endsTheCommand calls them unknown.
 */
#include "companion/command_line.h"

#include <cstdio>

#include "companion/exit_status.h"
#include "companion/quoted_text.h"
#include "companion/standard_output.h"

namespace companion {

ArgumentKind argumentKind(std::string_view argument) {
    if (argument == "--") return ArgumentKind::endOfOptions;
    if (argument == "--help") return ArgumentKind::help;
    if (argument == "--version") return ArgumentKind::version;
    if (argument.size() > 1 && argument.front() == '-') return ArgumentKind::option;
    return ArgumentKind::name;
}

bool endsTheCommand(ArgumentKind kind, std::string_view argument, Request& request, std::string& usageError) {
    if (kind == ArgumentKind::help || kind == ArgumentKind::version) {
        request = kind == ArgumentKind::help ? Request::help : Request::version;
        return true;
    }
    if (kind != ArgumentKind::option) return false;
    usageError = "unknown option " + quotedArgument(argument);
    return true;
}

OptionValue readOptionValue(const ValuedOption& option, std::span<const std::string_view> arguments, std::size_t& at,
                            std::string_view& value) {
    const std::string_view argument = arguments[at];
    // The "=" must stand right after the name: for --horizon, "--horizon-origin=south" has "-" at
    // index 9 and is passed over. "--horizon=" is given, with an empty value.
    if (argument.size() > option.name.size() && argument.starts_with(option.name) &&
        argument[option.name.size()] == '=') {
        value = argument.substr(option.name.size() + 1);
        return OptionValue::given;
    }
    // Without the test for an empty short name, an empty argument would equal it and be taken for
    // this option.
    if (argument != option.name && (option.shortName.empty() || argument != option.shortName)) {
        return OptionValue::notThisOption;
    }
    if (at + 1 == arguments.size()) return OptionValue::missing;
    // Whatever follows is the value, even if it looks like an option: "--horizon --help" names a
    // file "--help".
    value = arguments[++at];
    return OptionValue::given;
}

std::string quotedArgument(std::string_view argument) { return quotedText(argument, kMostQuotedArgumentCharacters); }

std::string givenTwice(const ValuedOption& option) {
    std::string text(option.name);
    if (!option.shortName.empty()) {
        text += " (";
        text += option.shortName;
        text += ')';
    }
    return text + " is given twice (it takes one value)";
}

bool ArgumentReader::next() {
    at_ = started_ ? at_ + 1 : 0;
    started_ = true;
    // A "--" that readOptionValue took as a value does not end the options, as at_ is already on
    // it and moves past. A "--" in last place leaves at_ at the end, so next() is false.
    if (at_ < arguments_.size() && options_ && argumentKind(arguments_[at_]) == ArgumentKind::endOfOptions) {
        options_ = false;
        ++at_;
    }
    return at_ < arguments_.size();
}

OptionValue ArgumentReader::valueOf(const ValuedOption& option) {
    return options_ ? readOptionValue(option, arguments_, at_, value_) : OptionValue::notThisOption;
}

ExitStatus answerRequest(Request request, std::string_view program, std::string_view help) {
    const std::string text =
        request == Request::help ? std::string(help) : std::string(program) + " " + SOLARGEOM_VERSION + "\n";
    const std::string failure = writeStandardOutput(text);
    if (failure.empty()) return ExitStatus::done;
    tellFailure(program, "standard output: " + failure);
    return ExitStatus::refused;
}

void tellFailure(std::string_view program, std::string_view reason) {
    std::string line(program);
    line += ": ";
    line += reason;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace companion
