#pragma once
// What the companion programs share on their command lines: the arguments
// every one of them knows, and the one line a failure is told in.
//
//   --help      the usage and the options, on the standard output, status 0
//   --version   "<program> <version>", on the standard output, status 0
//   --          every later argument is a name, even one beginning with "-"
//   -x, --xyz   an option: the program's own, or a usage error (status 2)
//   anything else, and a lone "-", is a name

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "companion/exit_status.h"

namespace companion {

enum class ArgumentKind { name, endOfOptions, help, version, option };

ArgumentKind argumentKind(std::string_view argument);

// What a command line asks for.
enum class Request { run, help, version };

// For --help, --version or an option the program does not know (the
// program tells its own first): sets `request` or `usageError` and is true,
// the end of the command line's reading. False for any other argument.
bool endsTheCommand(ArgumentKind kind, std::string_view argument, Request& request, std::string& usageError);

// An option that takes a value: "--name VALUE" or "--name=VALUE", and
// "-s VALUE" where it has a short name.
struct ValuedOption {
    std::string_view name;       // "--horizon"
    std::string_view shortName;  // "-o", or empty
};

enum class OptionValue { notThisOption, given, missing };

// An argument as a usage error quotes it: between double quotes, valid
// UTF-8 with "?" for a control character or a stray byte, a long one cut
// between whole characters (quoted_text.h).
inline constexpr std::size_t kMostQuotedArgumentCharacters = 60;
std::string quotedArgument(std::string_view argument);

// The usage error of an option that takes one value given a second time
// ("-o a -o b"): "--output (-o) is given twice (it takes one value)".
std::string givenTwice(const ValuedOption& option);

// Whether arguments[at] is `option`: `given` with its `value` (and `at` past
// the argument the value was taken from), or `missing` when nothing follows.
OptionValue readOptionValue(const ValuedOption& option, std::span<const std::string_view> arguments, std::size_t& at,
                            std::string_view& value);

// Reads a command line an argument at a time, the way both companions
// read theirs: the "--" that ends the options is taken here (every later
// argument is a name, even "--" again), and an option's value through
// valueOf.
class ArgumentReader {
public:
    explicit ArgumentReader(std::span<const std::string_view> arguments) : arguments_(arguments) {}

    // Moves to the next argument; false after the last.
    bool next();
    std::string_view argument() const { return arguments_[at_]; }
    // A name once the options have ended.
    ArgumentKind kind() const { return options_ ? argumentKind(argument()) : ArgumentKind::name; }
    // Whether the argument is `option` (never once the options have ended);
    // when `given`, its value is value().
    OptionValue valueOf(const ValuedOption& option);
    std::string_view value() const { return value_; }

private:
    std::span<const std::string_view> arguments_;
    std::size_t at_ = 0;
    bool started_ = false;
    bool options_ = true;
    std::string_view value_;
};

// Writes the help or "<program> <version>" on the standard output: done,
// or refused with the failure line when it cannot be written.
ExitStatus answerRequest(Request request, std::string_view program, std::string_view help);

// "<program>: <reason>" and a line end, on the standard error.
void tellFailure(std::string_view program, std::string_view reason);

}  // namespace companion
